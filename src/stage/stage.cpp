/*
 * Runs the display tree: ticks, clock time and pointer input come in here and go out as events to
 * the clips' listeners. Entry points that call handlers first open an EventScope, and removed
 * clips wait in removed_ until the outermost scope closes, so a handler may remove the clip it
 * runs on. Tick and device events go through broadcast() to one flat list of subscribers, while
 * pointer events climb from the object hit through its ancestors by bubble(). Lists are copied
 * before their handlers are called, since a handler may change them.
 */
#include "stage/stage.h"

#include <utility>

namespace glowbox {
namespace {

// Enough to tell what is wrong, without growing for ever in a game where nobody collects them.
constexpr size_t kMostComplaints = 200;

// Parents come before their children. The shared pointers keep the clips alive while the caller
// runs code that may take the tree apart.
void gather(Clip& clip, std::vector<std::shared_ptr<Clip>>& clips, bool (*wanted)(const Clip&)) {
  if (wanted(clip)) clips.push_back(clip.shared_from_this());
  for (const auto& child : clip.children()) gather(*child, clips, wanted);
}

// Innermost first, starting with the clip itself.
std::vector<std::shared_ptr<Clip>> withAncestors(Clip& clip) {
  std::vector<std::shared_ptr<Clip>> path;
  for (Clip* step = &clip; step->exists(); step = &step->parent()) path.push_back(step->shared_from_this());
  return path;
}

}  // namespace

// Nested scopes only count down. The outermost swaps the list out before destroying it, so clips
// that a destructor adds land in a fresh list and the loop takes another turn.
Stage::EventScope::~EventScope() {
  // Still inside the scope, as a destructor may remove more.
  if (stage_.depth_ == 1)
    while (!stage_.removed_.empty()) std::exchange(stage_.removed_, {});
  --stage_.depth_;
}

Stage::Stage() : root_(std::make_shared<Clip>()) {
  root_->build(*this, root_->def());
  root_->start();
}

Stage::~Stage() {
  // Run as an event so that the clips are destroyed by the scope's end, while the stage's members
  // still exist for their destructors to use.
  run([&] {
    named_.reset();
    std::ranges::move(std::exchange(root_->children_, {}), std::back_inserter(removed_));
    for (const auto& clip : removed_) clip->parent_ = nullptr;
    root_->listeners_.clear();
  });
}

void Stage::run(const std::function<void()>& event) {
  const EventScope scope(*this);
  event();
}

void Stage::bringToLife(Clip& clip, const ClipSource& source, std::string_view className) {
  const EventScope scope(*this);
  const ClipDef* def = source.find(className);
  if (!def && !className.empty()) complain("no clip class \"" + std::string(className) + "\"");

  // Stage and definition are set before script() is called, and the book is filled before build()
  // and start(), so scripts on the first frame are already known when the clip gets there.
  clip.stage_ = this;
  if (def) clip.def_ = def;  // so that script() can name the clip's own class
  clip.book_ = std::make_unique<Scripts>();
  clip.script(*clip.book_);
  checkScripts(*clip.book_, source);
  clip.build(*this, clip.def());
  clip.start();
  clip.created();
}

// A script that no frame will ever run strands a story without a sign, so say so at once.
void Stage::checkScripts(const Scripts& book, const ClipSource& source) {
  for (const auto& [className, scripts] : book) {
    const ClipDef* def = source.find(className);
    if (!def) {
      complain("scripts for an unknown clip class \"" + className + "\"");
      continue;
    }
    for (const auto& [frame, script] : scripts.entries()) {
      // A label wins over a number. Frames count from 1, so an entry left at number 0 without a
      // label is reported too.
      const int number = frame.label.empty() ? frame.number : def->frameOf(frame.label);
      if (number < 1 || number > def->frames)
        complain(className + " has no frame " + (frame.label.empty() ? std::to_string(number) : frame.label) +
                 " for its script");
    }
  }
}

// Time

void Stage::tick() {
  const EventScope scope(*this);
  // Lets go of the clip that the last pointer event returned.
  named_.reset();
  ++ticks_;
  // Tick listeners run before any timeline moves, so what they change counts in this same tick.
  broadcast(On::Tick);

  Path timelines;
  gather(*root_, timelines, [](const Clip& clip) { return clip.totalFrames() > 1; });
  // The conditions are tested at each clip's turn, not when gathered, so a clip stopped or removed
  // by an earlier one's step stays put. Frames wrap: of 10, frame 3 goes to 4 and frame 10 to 1.
  for (const auto& clip : timelines)
    if (clip->playing_ && clip->sentAt_ != ticks_ && clip->onDisplay())
      clip->enter(clip->frame_ % clip->totalFrames() + 1);
}

Tween Stage::tween(Clip& clip, TweenPlan plan) {
  // The stage owns the state and the handle only watches it, so a handle kept after the end simply
  // reports that nothing runs.
  tweens_.push_back(
      std::make_shared<Tween::State>(Tween::State{clip.weak_from_this(), clip.stance(), std::move(plan)}));
  Tween tween;
  tween.state_ = tweens_.back();
  return tween;
}

bool Stage::tweening() const {
  return std::ranges::any_of(tweens_, [](const auto& tween) { return tween->running; });
}

void Stage::advanceClock(double milliseconds) {
  const EventScope scope(*this);
  // A tween started by a callback is not in this copy and first moves on the next call. The states
  // are shared, though, so one stopped by a callback is skipped below.
  for (const auto& tween : std::vector(tweens_)) {
    const auto clip = tween->clip.lock();
    if (!clip) tween->running = false;
    if (!tween->running) continue;

    const TweenPlan& plan = tween->plan;
    const Stance& from = tween->from;
    tween->elapsedMs += milliseconds;
    // Whole milliseconds, so that ten ticks of 40 are 0.4 seconds exactly.
    const double lengthMs = std::round(plan.seconds * 1000.0);
    // A length of 0 is over at once, so the division is not reached. Once over, t is exactly 1
    // whatever the curve.
    const bool over = tween->elapsedMs >= lengthMs;
    const float t = over ? 1 : eased(plan.ease, float(tween->elapsedMs / lengthMs));
    if (plan.position) clip->setPosition(from.position * (1 - t) + *plan.position * t);
    if (plan.alpha) clip->setAlpha(std::clamp(std::lerp(from.alpha, *plan.alpha, t), 0.f, 1.f));
    // Cleared before the callback, so onEnd finds this tween finished and may start the next.
    tween->running = !over;
    if (over && plan.onEnd) plan.onEnd();
  }
  std::erase_if(tweens_, [](const auto& tween) { return !tween->running; });
}

bool Tween::running() const {
  const auto state = state_.lock();
  return state && state->running;
}

void Tween::stop() {
  if (const auto state = state_.lock()) state->running = false;
}

// Events

void Stage::subscribe(const std::shared_ptr<Listener::Entry>& entry) {
  // Relies on the order of On: Tick and what is declared after it are broadcast, except Removed,
  // which leftDisplay() delivers clip by clip.
  if (entry->type >= On::Tick && entry->type != On::Removed) subscribers_.push_back(entry);
}

size_t Stage::listenerCount() const {
  return size_t(std::ranges::count_if(subscribers_, [](const auto& subscriber) {
    const auto entry = subscriber.lock();
    return entry && entry->active;
  }));
}

bool Stage::broadcast(On type, Orientation turningTo) {
  const EventScope scope(*this);
  std::erase_if(subscribers_, [](const auto& subscriber) { return subscriber.expired(); });
  bool prevented = false;
  for (const auto& subscriber : std::vector(subscribers_)) {
    // The lock keeps the entry alive through its own handler, even if that handler drops it.
    const auto entry = subscriber.lock();
    if (!entry || entry->type != type || !entry->active || !entry->clip->onDisplay()) continue;
    Event event{type, *entry->clip, pointer_, turningTo, prevented};
    entry->handler(event);
    // The answer so far is handed to the next listener, and what the last one leaves decides. With
    // no listener the default goes ahead.
    prevented = event.defaultPrevented;
  }
  return !prevented;
}

bool Stage::back() { return broadcast(On::Back); }
bool Stage::turnTo(Orientation orientation) { return broadcast(On::OrientationChanging, orientation); }
void Stage::activate() { broadcast(On::Activate); }
void Stage::deactivate() { broadcast(On::Deactivate); }

void Stage::deliver(Clip& clip, Event& event) {
  for (const auto& entry : std::vector(clip.listeners_))
    if (entry->type == event.type && entry->active) entry->handler(event);
}

void Stage::bubble(On type, Clip& target) {
  Event event{type, target, pointer_};
  // The path is fixed before the first handler runs, so moving or removing the target midway does
  // not change who hears the event.
  for (const auto& clip : withAncestors(target)) deliver(*clip, event);
}

void Stage::leftDisplay(Clip& clip) {
  // Tweens are only marked here, as advanceClock() may be in the middle of its list; it erases
  // them afterwards.
  for (const auto& tween : tweens_)
    if (const auto owner = tween->clip.lock(); owner && clip.contains(*owner)) tween->running = false;
  if (clip.contains(*dragged_)) stopDrag();

  Path gone;
  gather(clip, gone, [](const Clip&) { return true; });
  for (const auto& inner : gone) {
    Event event{On::Removed, *inner, pointer_};
    deliver(*inner, event);
  }
}

// The pointer

Clip& Stage::objectAt(Point point) const {
  Clip* target = root_->hit(point, {}).target;
  return target ? *target : *root_;
}

std::optional<Point> Stage::firstPointAt(std::span<const Point> points,
                                         const std::function<bool(const Clip&)>& wanted) const {
  // Gives the batch a number of its own. The pointer's deleter sets it back to 0 on every way out,
  // an exception from `wanted` included.
  survey_ = ++surveys_;
  const std::unique_ptr<const Stage, void (*)(const Stage*)> ending(
      this, [](const Stage* stage) { stage->survey_ = 0; });
  const auto found = std::ranges::find_if(points, [&](Point point) { return wanted(objectAt(point)); });
  return found == points.end() ? std::nullopt : std::optional(*found);
}

void Stage::trackPointer(Point point) {
  pointer_ = point;
  // A clip's position is in its parent's space, so the stage point goes back through the parent's
  // matrix.
  if (dragged_) dragged_->setPosition(dragged_->parent().stageMatrix().inverse()(point));
}

void Stage::startDrag(Clip& clip) {
  dragged_ = clip;
  trackPointer(pointer_);
}

Clip& Stage::pointAt(Point point) {
  trackPointer(point);
  // Looked up after the dragged clip has moved, as that can change what lies under the pointer.
  const auto target = objectAt(point).shared_from_this();
  if (!hovered_.is(*target)) {
    Clip& left = *std::exchange(hovered_, *target);
    // Taken before any handler runs, so it tells where the pointer was, not where the handlers
    // left things.
    const Path stillOver = withAncestors(left);
    if (left.onDisplay()) bubble(On::Out, left);
    bubble(On::Over, *target);
    // Climbs until the first clip that the pointer was already in. Going from one button to its
    // neighbour in a panel, the new button gets RollOver and the panel does not.
    for (const auto& entered : withAncestors(*target)) {
      if (std::ranges::count(stillOver, entered)) break;
      Event event{On::RollOver, *entered, pointer_};
      deliver(*entered, event);
    }
  }
  // Keeps the returned clip alive after the scope has closed.
  named_ = target;
  return *target;
}

Clip& Stage::move(Point point) {
  const EventScope scope(*this);
  Clip& target = pointAt(point);
  bubble(On::Move, target);
  return target;
}

Clip& Stage::press(Point point) {
  const EventScope scope(*this);
  Clip& target = pointAt(point);
  pressed_ = target;
  bubble(On::Press, target);
  return target;
}

Clip& Stage::release(Point point) {
  const EventScope scope(*this);
  Clip& target = pointAt(point);
  // Settled before Release is sent, so its handlers cannot turn a click on or off. Emptying
  // pressed_ makes one press good for one release.
  const bool click = std::exchange(pressed_, {}).is(target);
  bubble(On::Release, target);
  if (click) bubble(On::Click, target);
  return target;
}

Cursor Stage::cursor() const {
  if (pointerHidden_) return Cursor::Hidden;
  for (const Clip* clip = &*hovered_; clip->exists(); clip = &clip->parent())
    if (clip->handCursor()) return Cursor::Hand;
  return Cursor::Arrow;
}

void Stage::paint(DrawList& list) const { root_->paint(list, {}); }

void Stage::complain(std::string complaint) {
  // Once full, later complaints are dropped and the earliest kept, until takeComplaints() empties
  // the list.
  if (complaints_.size() < kMostComplaints) complaints_.push_back(std::move(complaint));
}

std::vector<std::string> Stage::takeComplaints() { return std::exchange(complaints_, {}); }

}  // namespace glowbox
