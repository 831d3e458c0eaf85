// A clip's frames: go-tos, placements and frame scripts.
#include <utility>

#include "stage/stage.h"

namespace glowbox {

// Creation has two phases. build() makes the whole subtree, and only then start() runs its scripts.
void Clip::build(Stage& stage, const ClipDef& def) {
  stage_ = &stage;
  def_ = &def;
  serial_ = ++stage.serials_;
  bornAt_ = sentAt_ = stage.ticks_;
  playing_ = !def.startsStopped;
  presses_ = def.presses;
  handCursor_ = def.handCursor;
  // These go over the definition's values and have to be in before place(), which picks the
  // children for frame_. A start frame of 5 begins there, stopped, whatever the definition says.
  if (placement_) {
    name_ = placement_->name;
    picture_ = placement_->picture;
    text_ = placement_->text;
    visible_ = placement_->visible;
    glow_ = placement_->glow;
    presses_ = placement_->presses.value_or(presses_);
    if (placement_->startFrame) {
      frame_ = placement_->startFrame;
      playing_ = false;
    }
  }
  bindScripts();
  place();
}

void Clip::bindScripts() {
  if (className().empty()) return;
  // The nearest book that knows the class wins, starting with the clip's own; books are not
  // merged. A label that does not exist binds to frame 0, on which go() never lands.
  for (const Clip* owner = this; owner; owner = owner->parent_) {
    if (!owner->book_) continue;
    const auto found = owner->book_->find(className());
    if (found == owner->book_->end()) continue;
    for (const auto& [frame, script] : found->second.entries())
      scripts_.push_back({frame.label.empty() ? frame.number : def_->frameOf(frame.label), &script});
    return;
  }
}

void Clip::start() {
  if (started_ || dropped_) return;
  started_ = true;
  // A child's script may send this clip to another frame. enter() then runs that frame's scripts,
  // and the changed count keeps them from running twice.
  const int entry = entries_;
  startChildren();
  if (entry == entries_) runScripts();
}

void Clip::go(const Frame& frame, bool playing) {
  if (!exists() || dropped_) return;
  const int number = frame.label.empty() ? frame.number : def_->frameOf(frame.label);
  if (number == 0 && !frame.label.empty())
    return stage_->complain(path() + " has no label \"" + frame.label + "\"");

  const Stage::EventScope scope(*stage_);
  start();  // a sibling's script can get here before this clip's own turn
  playing_ = playing;
  // In a clip of 24 frames, 40 becomes 24 and 0 becomes 1. Going to the current frame changes only
  // whether the clip plays; its scripts do not run again.
  const int target = std::clamp(number, 1, def_->frames);
  if (target != frame_) enter(target);
}

void Clip::enter(int frame) {
  if (dropped_) return;
  frame_ = frame;
  sentAt_ = stage_->ticks_;
  const int entry = ++entries_;
  // Children are placed and started before the clip's own scripts run, so the scripts find them
  // ready.
  place();
  startChildren();
  if (entry == entries_) runScripts();
}

void Clip::place() {
  // Compares the frame last placed with the new one. A child whose span holds both is kept as it
  // is: with a span of 5 to 10, going from 6 to 9 keeps it, 4 to 6 makes it and 10 to 11 ends it.
  const int before = std::exchange(placedFrame_, frame_);
  std::vector<std::shared_ptr<Clip>> ended;
  for (const auto& child : children_)
    if (placedHere(*child) && !child->placement_->span.contains(frame_)) ended.push_back(child);
  for (const Placement& placement : def_->placements)
    if (placement.span.contains(frame_) && !placement.span.contains(before)) instantiate(placement);
  // Last, because those who hear of their removal may send this clip elsewhere.
  for (const auto& child : ended) child->drop();
  // All are marked as dropped before the first is removed, so a listener can no longer send any of
  // them to another frame.
  for (const auto& child : ended) child->removeFromParent();
}

void Clip::instantiate(const Placement& placement) {
  const auto liesUnder = [&](const std::shared_ptr<Clip>& sibling) {
    return placedHere(*sibling) && !sibling->restacked_ && sibling->placement_ < &placement;
  };
  const auto child = std::make_shared<Clip>();
  // Goes right above the topmost sibling that precedes it in the timeline, or to the bottom if
  // there is none. Restacked siblings and those from elsewhere are no guide to the order.
  children_.insert(std::find_if(children_.rbegin(), children_.rend(), liesUnder).base(), child);
  child->parent_ = this;
  child->placement_ = &placement;
  // The parent and the placement have to be set by now, since build() reads both.
  child->build(*stage_, placement.clip ? *placement.clip : *child->def_);
}

void Clip::startChildren() {
  // Each script may change the children, so look afresh every time.
  const auto waits = [](const std::shared_ptr<Clip>& child) { return !child->started_ && !child->dropped_; };
  for (auto next = children_.begin(); (next = std::ranges::find_if(children_, waits)) != children_.end();)
    (*next)->start();
}

void Clip::runScripts() {
  // A script may move the clip on. The rest of this frame's scripts still run, so they are matched
  // against the frame at the outset.
  const int frame = frame_;
  for (const BoundScript& bound : scripts_)
    if (bound.frame == frame && !dropped_) (*bound.script)(*this);
}

void Clip::drop() {
  // Only children that the timeline placed are dropped along; others keep working.
  dropped_ = true;
  for (const auto& child : children_)
    if (placedHere(*child)) child->drop();
}

bool Clip::placedHere(const Clip& child) const {
  // The placement may belong to another definition's array, and only std::less orders such
  // pointers reliably.
  const std::less<const Placement*> before;
  const Placement* first = def_->placements.data();
  return child.placement_ && !before(child.placement_, first) &&
         before(child.placement_, first + def_->placements.size());
}

void Clip::stopAll() {
  for (const auto& child : children_) child->stopAll();
  stop();
}

std::string_view Clip::currentLabel() const {
  // Needs the labels in frame order. With labels on 1, 10 and 20, frame 14 gives the one on 10; a
  // frame before the first label gives an empty name.
  const auto after = std::ranges::upper_bound(def_->labels, frame_, {}, &ClipDef::Label::frame);
  return after == def_->labels.begin() ? std::string_view() : after[-1].name;
}

std::string_view Clip::currentFrameLabel() const {
  const auto own = std::ranges::find(def_->labels, frame_, &ClipDef::Label::frame);
  return own == def_->labels.end() ? std::string_view() : own->name;
}

}  // namespace glowbox
