/*
 * Keeps the table of walkthroughs and picks the next move from one. Sights and plans are closures
 * that hold copies of their arguments, so a rule can outlive the code that wrote it. On a turn,
 * next() tries the rules in order against the view; a rule decides if its sight holds and its plan
 * gives a move.
 */
#include "driver/walkthrough.h"

#include <algorithm>
#include <tuple>

namespace glowbox {
namespace {

// A local static is built on first use, so Registered constants in different source files can add
// to it during start-up in whatever order they are constructed.
std::vector<Walkthrough>& registry() {
  static std::vector<Walkthrough> all;
  return all;
}

}  // namespace

std::string Move::describe() const {
  switch (kind) {
    case Kind::Press: return "press " + path;
    case Kind::Drop: return "drop on " + path;
    case Kind::Rub: return "rub " + path;
    case Kind::Discard: return "put back what is carried";
    case Kind::Wait: break;
  }
  return "wait";
}

// The empty move returned while a copy glides is a Wait. A plan that gives nothing does not end
// the search, so several rules may share a sight and differ in what must be in hand.
Move Walkthrough::next(const View& view) const {
  if (view.gliding()) return {};
  for (const Rule& rule : rules) {
    if (!rule.when.holds(view)) continue;
    if (std::optional<Move> move = rule.then(view)) {
      move->reason = rule.when.words;
      return *move;
    }
  }
  return {view.carried().empty() ? Move::Kind::Wait : Move::Kind::Discard};
}

// Sorting again after each addition keeps the order right whenever constants are added. It also
// moves the elements, so a pointer from findWalkthrough() does not hold across a later
// registration.
Registered::Registered(Walkthrough walkthrough) {
  registry().push_back(std::move(walkthrough));
  std::ranges::sort(registry(), {},
                    [](const Walkthrough& each) { return std::tie(each.module, each.level); });
}

const std::vector<Walkthrough>& walkthroughs() { return registry(); }

const Walkthrough* findWalkthrough(std::string_view module, int level) {
  for (const Walkthrough& each : registry()) {
    if (each.module == module && each.level == level) return &each;
  }
  return nullptr;
}

Sight operator&&(Sight first, Sight second) {
  return {first.words + " and " + second.words,
          [=](const View& view) { return first.holds(view) && second.holds(view); }};
}

Sight operator||(Sight first, Sight second) {
  return {first.words + " or " + second.words,
          [=](const View& view) { return first.holds(view) || second.holds(view); }};
}

Sight operator!(Sight sight) {
  return {"not " + sight.words, [=](const View& view) { return !sight.holds(view); }};
}

namespace walk {

Sight seen(std::string path) {
  return {path, [=](const View& view) { return view.seen(path); }};
}

// The number counts only if the frame has no label. The test of seen() is needed besides, because
// frame() and label() also answer for a clip that is hidden or off the stage.
Sight shows(std::string path, Frame frame) {
  const bool byNumber = frame.label.empty();
  return {path + " at " + (byNumber ? std::to_string(frame.number) : frame.label), [=](const View& view) {
            return (byNumber ? view.frame(path) == frame.number : view.label(path) == frame.label) &&
                   view.seen(path);
          }};
}

Sight wish(std::string bubble, std::string label) {
  return {"wish " + label, [=](const View& view) { return view.wish(bubble) == label; }};
}

Sight pressable(std::string path) {
  return {path, [=](const View& view) { return view.pressable(path); }};
}

Sight carrying(std::string copy) {
  return {"carrying " + copy, [=](const View& view) { return view.carried() == copy; }};
}

// With something in hand it passes, so a later rule may use what is carried; if none does, next()
// discards it and the press can follow on a later turn.
Plan press(std::string path) {
  return [=](const View& view) -> std::optional<Move> {
    if (!view.carried().empty()) return std::nullopt;
    return Move{Move::Kind::Press, path};
  };
}

Plan dropOn(std::string target, std::string part) {
  return [=](const View&) { return Move{Move::Kind::Drop, target, part}; };
}

Plan rub(std::string path) {
  return [=](const View&) { return Move{Move::Kind::Rub, path}; };
}

Plan stroke(std::string path) {
  return [=](const View& view) -> std::optional<Move> {
    if (!view.carried().empty()) return std::nullopt;
    return Move{Move::Kind::Rub, path};
  };
}

Plan hold() {
  return [](const View&) { return Move{}; };
}

// The default copy name takes what follows the last dot: "shelf.cup" gives "Dcup". Without a dot,
// npos + 1 wraps to 0 and the whole name is used. It reads thing_, which is declared first and so
// already set; the parameter has been moved from.
Bring::Bring(std::string thing, std::string target)
    : thing_(std::move(thing)),
      copy_("D" + thing_.substr(thing_.rfind('.') + 1)),
      delivery_{Move::Kind::Drop, std::move(target)} {}

Bring& Bring::as(std::string copy) {
  copy_ = std::move(copy);
  return *this;
}

Bring& Bring::once(std::string cue) {
  cue_ = std::move(cue);
  return *this;
}

Bring& Bring::by(std::string part) {
  delivery_.part = std::move(part);
  return *this;
}

Bring& Bring::rubbing() {
  delivery_.kind = Move::Kind::Rub;
  return *this;
}

// While the cue is unseen this gives a Wait and not nullopt. Passing would let next() go on to
// other rules, or to discarding the very thing that is to be delivered.
std::optional<Move> Bring::operator()(const View& view) const {
  const std::string carried = view.carried();
  if (carried.empty()) return Move{.kind = Move::Kind::Press, .path = thing_, .goal = delivery_.path};
  if (carried != copy_) return std::nullopt;
  return cue_.empty() || view.seen(cue_) ? delivery_ : Move{};
}

}  // namespace walk
}  // namespace glowbox
