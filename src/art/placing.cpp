/*
 * Turns a parsed line of art into a placement in a host clip, or into a picture that a puppet can
 * hold. Each step takes the settings it understands out of the direction: first the span and look,
 * then the timing, then the motion, and last those of the subject itself, which may be a clip, a
 * puppet, an area, a text or a drawing. Whatever remains is an error, except for a puppet, whose
 * performance is given the rest. The order matters, since motion depends on timing and timing on
 * the span. Performances and drawings are remembered and shared between lines.
 */
#include "art/placing.h"

#include <utility>

#include "art/lettering.h"

namespace glowbox {
namespace {

// Keeps a reference only, so the drawing must outlive the picture.
class Still : public Picture {
 public:
  explicit Still(const Drawing& drawing) : drawing_(drawing) {}
  void paint(const Easel& easel) const override { easel.list.sprite(drawing_, easel.matrix); }
  void collect(float scale, Needs& needs) const override { needs.push_back({&drawing_, scale}); }

 private:
  const Drawing& drawing_;
};

// A placement outside the display tree: a prop in a puppet's hand. Loops run on the stage's clock.
class Prop : public Picture {
 public:
  explicit Prop(Placement placement) : placement_(std::move(placement)) {}

  void paint(const Easel& easel) const override {
    const Stance stance = placement_.motion.at(frameOn(placement_.motionTiming, easel));
    // Only what this prop adds to the list is faded. Alphas multiply, so a prop at 0.5 inside
    // another at 0.5 ends up at 0.25.
    const size_t first = easel.list.ops.size();
    placement_.picture->paint(
        {easel.list, easel.matrix * stance.matrix(), frameOn(placement_.pictureTiming, easel), easel.clock});
    for (size_t i = first; i < easel.list.ops.size(); ++i) easel.list.ops[i].alpha *= stance.alpha;
  }
  void collect(float scale, Needs& needs) const override {
    // Prepared for the largest scale that the motion reaches, so that it need not be enlarged
    // there.
    placement_.picture->collect(scale * placement_.motion.largestScale(), needs);
  }

 private:
  static int frameOn(const Timing& timing, const Easel& easel) {
    if (timing.clock != Timing::Clock::Loop) return easel.frame;
    // With clock 50, phase 5 and period 24 this is 55 % 24 = 7. A period of 0 means no wrapping:
    // the picture gets the running clock and sees to its own repeats.
    return timing.period > 0 ? (easel.clock + timing.phase) % timing.period : easel.clock + timing.phase;
  }

  Placement placement_;
};

template <class T>
T choose(std::string_view word, std::initializer_list<std::pair<std::string_view, T>> choices,
         const Where& where) {
  std::string known;
  for (const auto& [name, value] : choices) {
    if (name == word) return value;
    known += " " + std::string(name);
  }
  throw ArtError(where, "\"" + std::string(word) + "\" is none of:" + known);
}

// Six hex digits without a # sign. Letters put the text into their SVG as it is, and the glow is
// read from it with stoul, so both count on this check.
std::string checkedColour(std::string hex, const Where& where) {
  if (hex.size() != 6 || hex.find_first_not_of("0123456789abcdefABCDEF") != hex.npos)
    throw ArtError(where, "\"" + hex + "\" is not a colour like FFC93C");
  return hex;
}

// Text that starts with a digit is a number, anything else a label. An unknown label comes out
// below 1 and is refused with the numbers out of range.
int parseFrame(const std::string& text, const ClipDef& clip, const Where& where) {
  const bool numbered = !text.empty() && std::isdigit(static_cast<unsigned char>(text[0]));
  const int frame = numbered ? parseWhole(text, where) : clip.frameOf(text);
  if (frame < 1 || frame > clip.frames) throw ArtError(where, "there is no frame \"" + text + "\"");
  return frame;
}

FrameSpan parseSpan(const std::string& text, const ClipDef& clip, const Where& where) {
  // The whole text is tried as a label first, so a label may itself contain a dash.
  if (const int labelled = clip.frameOf(text)) return {labelled, labelled};
  // In a clip of 30 frames, "5-9" is 5 to 9 and "5-" is 5 to 30. A lone "5" has one piece, which
  // is both front and back, and so gives 5 to 5.
  const auto ends = split(text, '-');
  const FrameSpan span{parseFrame(ends.front(), clip, where),
                       ends.back().empty() ? clip.frames : parseFrame(ends.back(), clip, where)};
  if (ends.size() > 2 || span.last < span.first)
    throw ArtError(where, "\"" + text + "\" is not a span of frames");
  return span;
}

// Changes the key by the settings that are about stance; false if there are none.
bool takeStance(Settings& settings, Motion::Key& key, const Where& where) {
  const size_t before = settings.pairs.size();
  if (const auto at = settings.take("at")) {
    const auto xy = parseNumbers(*at, 2, 2, where);
    key.stance.position = {xy[0], xy[1]};
  }
  if (const auto scale = settings.take("scale")) {
    const auto xy = parseNumbers(*scale, 1, 2, where);
    // A single number is both front and back, so scale=2 scales both ways alike.
    key.stance.scale = {xy.front(), xy.back()};
  }
  if (const auto rotate = settings.take("rotate")) key.stance.rotation = parseNumber(*rotate, where);
  if (const auto alpha = settings.take("alpha")) key.stance.alpha = parseNumber(*alpha, where);
  // The key comes in as a copy of the one before, so settings not named carry over. The arc does
  // not: it belongs to one move and goes back to 0.
  const auto arc = settings.take("arc");
  key.arc = arc ? parseNumber(*arc, where) : 0;
  if (const auto ease = settings.take("ease"))
    key.ease = choose<Ease>(*ease,
                            {{"smooth", Ease::Smooth},
                             {"linear", Ease::Linear},
                             {"in", Ease::In},
                             {"out", Ease::Out},
                             {"back", Ease::BackOut},
                             {"step", Ease::Step}},
                            where);
  return settings.pairs.size() != before;
}

// Leaves in the direction only the keys that say something else, counted from `firstFrame`.
Motion takeMotion(Direction& direction, int firstFrame) {
  Motion motion;
  // The line's own settings go into the motion's first key, from which the later ones inherit.
  takeStance(direction.settings, motion.keys.front(), direction.where);
  for (Direction::Key& key : direction.keys) {
    if (key.frame < firstFrame)
      throw ArtError(direction.where,
                     "the key at frame " + std::to_string(key.frame) + " comes before its placement");
    // With firstFrame 5, a key at 12 becomes 7. A "like" value is a frame number as well, so it
    // must shift by the same amount to keep naming the same key.
    key.frame -= firstFrame;
    for (auto& [name, value] : key.settings.pairs)
      if (name == "like") value = std::to_string(parseWhole(value, direction.where) - firstFrame);
    Motion::Key next = motion.keys.back();
    next.frame = key.frame;
    // A key with no settings at all holds the last stance until its frame, so that the next move
    // starts from there. This has to be asked before takeStance, which may empty the settings.
    const bool waits = key.settings.empty();
    if (takeStance(key.settings, next, direction.where) || waits) motion.keys.push_back(next);
  }
  // Keys that were only about stance, or only waited, are now empty and would mean nothing to a
  // performance.
  std::erase_if(direction.keys, [](const Direction::Key& key) { return key.settings.empty(); });
  // Done after all the keys are built, so that a scale set by a later key is mirrored too.
  if (direction.settings.takeWord("flip"))
    for (Motion::Key& key : motion.keys) key.stance.scale.x *= -1;
  return motion;
}

// Sets the placement's clocks, and returns the pace for a puppet in it.
Pace takeTiming(Placement& placement, Direction& direction) {
  using Clock = Timing::Clock;
  Settings& settings = direction.settings;
  const auto period = settings.take("loop"), phase = settings.take("phase");
  const bool ownPace = settings.takeWord("loop"), once = settings.takeWord("once");
  // Both ends count: a span from 5 to 9 is 5 frames long.
  const int length = placement.span.last - placement.span.first + 1;
  const int ahead = phase ? parseWhole(*phase, direction.where) : 0;
  if (ahead < 0 || (period && parseWhole(*period, direction.where) < 1))
    throw ArtError(direction.where, "a loop and its phase cannot run backwards");

  // With loop=48 the motion and the picture both repeat every 48 frames, and a puppet is paced to
  // fit them.
  if (period) {
    placement.motionTiming =
        placement.pictureTiming = {Clock::Loop, parseWhole(*period, direction.where), ahead};
    return {placement.motionTiming.period, true};
  }
  // A single frame gives the motion no time to run on the host's frames, so it plays once by
  // itself. "once" and a bare "loop" may stand together: the motion then plays once while the
  // picture repeats.
  if (once || length == 1) placement.motionTiming = {Clock::Once};
  if (once && !ownPace) {
    placement.pictureTiming = {Clock::Once};
    return {0, false};
  }
  if (ownPace || length == 1) {
    // Period 0 lets the picture run on at its own pace, starting `ahead` frames in.
    placement.pictureTiming = {Clock::Loop, 0, ahead};
    return {0, true};
  }
  // Otherwise both clocks stay as the placement had them, and a puppet's pace is the length of the
  // span.
  return {length, false};
}

void takeLook(Placement& placement, Settings& settings, const Where& where) {
  placement.visible = !settings.takeWord("hidden");
  if (const auto presses = settings.take("presses")) placement.presses = parsePresses(*presses, where);
  if (const auto touch = settings.take("touch")) placement.touchArea = parseRect(*touch, where);
  if (const auto crop = settings.take("crop")) placement.crop = parseRect(*crop, where);
  if (const auto glow = settings.take("glow")) {
    const auto pieces = split(*glow, ',');
    // The colour has passed the check for six hex digits, so stoul can neither fail nor overflow.
    placement.glow = {Colour::rgb(unsigned(std::stoul(checkedColour(pieces.front(), where), nullptr, 16))),
                      parseNumber(pieces.back(), where)};
  }
}

void takeText(Placement& placement, Settings& settings, const Where& where) {
  TextStyle style;
  if (const auto size = settings.take("size")) style.size = parseNumber(*size, where);
  if (const auto width = settings.take("width")) style.width = parseNumber(*width, where);
  if (const auto colour = settings.take("colour")) style.colour = checkedColour(*colour, where);
  if (const auto align = settings.take("align"))
    style.align = choose<float>(*align, {{"left", 0.f}, {"centre", 0.5f}, {"right", 1.f}}, where);
  placement.text = settings.take("says").value_or("");
  // A backslash and an n, as written in the art, become one line break. The replacement holds no
  // backslash, so the search comes to an end.
  for (size_t at; (at = placement.text.find("\\n")) != std::string::npos;)
    placement.text.replace(at, 2, "\n");
  // The first text is also the sample, so its letters are among those prepared.
  placement.picture = lettering(style, placement.text);
}

// All that a performance is made of, once its placement has taken the motion and the timing: the same for
// two lines only if they would perform alike.
std::string signature(const Direction& direction, Pace pace) {
  // The zero bytes keep neighbours apart, and a bar marks a key. "lumi sit | 6 mood=yum", looping
  // over 24 frames, gives lumi, sit, |6, mood=yum and 24+. The same settings in another order give
  // another signature, which costs a second performance but never mixes up two.
  std::string text = direction.subject;
  const auto add = [&text](const Settings& settings) {
    for (const std::string& word : settings.words) text.append(1, '\0').append(word);
    for (const auto& [name, value] : settings.pairs)
      text.append(1, '\0').append(name).append(1, '=').append(value);
  };
  add(direction.settings);
  for (const Direction::Key& key : direction.keys) {
    text.append(1, '\0').append(1, '|').append(std::to_string(key.frame));
    add(key.settings);
  }
  return text.append(1, '\0').append(std::to_string(pace.frames)).append(pace.loops ? "+" : "-");
}

void expectNothingLeft(const Settings& settings, const Direction& direction) {
  if (settings.empty()) return;
  const std::string& name = settings.words.empty() ? settings.pairs.front().name : settings.words.front();
  throw ArtError(direction.where, "\"" + name + "\" means nothing to " + direction.subject);
}

}  // namespace

Presses parsePresses(std::string_view text, const Where& where) {
  return choose<Presses>(text,
                         {{"both", {true, true}},
                          {"self", {true, false}},
                          {"children", {false, true}},
                          {"none", {false, false}}},
                         where);
}

// The test for size is negated so that a width or height that is not a number is refused along
// with zero and negative ones.
Rect parseRect(std::string_view text, const Where& where) {
  const auto n = parseNumbers(text, 4, 4, where);
  // An area without a size can never be pressed, which would leave its level stuck.
  if (!(n[2] > 0 && n[3] > 0))
    throw ArtError(where, "\"" + std::string(text) + "\" has no width or no height");
  return {n[0], n[1], n[2], n[3]};
}

void Placer::place(ClipDef& host, std::string name, Direction direction, FrameSpan span) {
  const Where& where = direction.where;
  Settings& settings = direction.settings;
  Placement placement{.name = std::move(name), .span = span};
  placement.clip = findClip_(direction);

  // Replaces the span passed in. It must come before the timing, which needs its length, and the
  // motion, which may count from its first frame.
  if (const auto on = settings.take("on")) placement.span = parseSpan(*on, host, where);
  if (const auto unseen = settings.take("unseen"))
    for (const std::string& text : split(*unseen, ','))
      placement.unseen.push_back(parseSpan(text, host, where));
  if (const auto mask = settings.take("mask")) placement.mask = picture(*mask, where);
  if (const auto socket = settings.take("rides")) {
    placement.socket = *socket;
    seat(placement, host, where);
  }
  takeLook(placement, settings, where);
  const Pace pace = takeTiming(placement, direction);
  // On the parent's clock, keys are written in the host's frames: in a span that starts at 12, a
  // key at 20 becomes 8. On a clock of its own, the motion's keys already count from 0.
  placement.motion =
      takeMotion(direction, placement.motionTiming.clock == Timing::Clock::Parent ? placement.span.first : 0);
  fill(placement, direction, pace);
  // Added last, so that a line that throws leaves no placement behind, and a rider finds only
  // those placed before it.
  host.placements.push_back(std::move(placement));
}

void Placer::fill(Placement& placement, Direction& direction, Pace pace) {
  const Where& where = direction.where;
  Settings& settings = direction.settings;
  // A clip comes first: if one was found for the line, no puppet or drawing of that name is looked
  // for. The start frame is a number or label of that clip, not of the host.
  if (placement.clip) {
    if (const auto frame = settings.take("frame"))
      placement.startFrame = parseFrame(*frame, *placement.clip, where);
  } else if (cast_.has(direction.subject)) {
    // A puppet's props come back through picture() and may add performances while this reference
    // is held, so the map must keep references to its elements valid. If perform() throws, the
    // entry stays null and the next such line tries again.
    PicturePtr& performance = performances_[signature(direction, pace)];
    if (!performance) performance = cast_.perform(direction, pace, *this);
    placement.picture = performance;
    // Lets seat() tell which placements are puppets. The performance is also held in
    // performances_, so its address is not reused for another picture while it is there.
    puppets_[placement.picture.get()] = direction.subject;
    return;
  } else if (direction.subject == "area") {
    // The rectangle is the last bare word. Without one, parseRect throws on the empty text, so
    // pop_back is not reached with no words.
    placement.touchArea = parseRect(settings.words.empty() ? "" : settings.words.back(), where);
    settings.words.pop_back();
  } else if (direction.subject == "text") {
    takeText(placement, settings, where);
  } else if (const Drawing* still = drawing(direction.subject, settings.take("skin").value_or(""))) {
    placement.picture = std::make_shared<Still>(*still);
  } else {
    throw ArtError(where, "there is no drawing, puppet or clip \"" + direction.subject + "\"");
  }
  expectNothingLeft(settings, direction);
  // Motion has already taken the keys about stance, so any that remain say something that only a
  // puppet could act on.
  for (const Direction::Key& key : direction.keys) expectNothingLeft(key.settings, direction);
}

void Placer::seat(Placement& rider, const ClipDef& host, const Where& where) const {
  // Goes backwards to find the nearest puppet before the rider. If that one lacks the socket it is
  // an error; earlier puppets are not tried.
  for (size_t i = host.placements.size(); i-- > 0;) {
    const auto puppet = puppets_.find(host.placements[i].picture.get());
    if (puppet == puppets_.end()) continue;
    if (!cast_.hasSocket(puppet->second, rider.socket))
      throw ArtError(where, puppet->second + " has no socket \"" + rider.socket + "\"");
    // An index, so it holds only while nothing is inserted or removed ahead of that placement.
    rider.rides = int(i);
    return;
  }
  throw ArtError(where, "there is no puppet before it to ride on");
}

const Drawing* Placer::drawing(std::string_view id, std::string_view skin) {
  std::string key;
  key.reserve(id.size() + 1 + skin.size());
  // The zero byte keeps id "ab" with skin "c" apart from id "a" with skin "bc".
  key.append(id).append(1, '\0').append(skin);
  const auto [known, fresh] = drawings_.try_emplace(std::move(key));
  // A null answer is remembered too, so an unknown drawing is searched for once.
  if (fresh) known->second = sheets_.drawing(id, skin);
  return known->second;
}

PicturePtr Placer::picture(std::string_view line, const Where& where) {
  Direction direction = parseDirection(line, where);
  Placement placement;
  const Pace pace = takeTiming(placement, direction);
  // A prop has no span in a host, so its keys count from 0.
  placement.motion = takeMotion(direction, 0);
  // These are the lines now being built, outermost first. A line met again inside itself would go
  // on for ever, so it is refused before it is added.
  if (std::ranges::count(propsInHand_, line))
    throw ArtError(where, "\"" + std::string(line) + "\" holds itself");
  propsInHand_.emplace_back(line);
  try {
    fill(placement, direction, pace);
  } catch (...) {
    // Taken off on failure as well; otherwise a later use of the same line would be refused as
    // holding itself.
    propsInHand_.pop_back();
    throw;
  }
  propsInHand_.pop_back();
  // An area, for one, has a place to touch but no picture, and so cannot be held.
  if (!placement.picture) throw ArtError(where, "\"" + std::string(line) + "\" shows nothing");
  return std::make_shared<Prop>(std::move(placement));
}

}  // namespace glowbox
