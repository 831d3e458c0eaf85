// A clip's place in the tree, and its listeners.
#include "stage/clip.h"

#include "stage/stage.h"

namespace glowbox {
namespace {

const ClipDef& emptyDef() {
  static const ClipDef def;
  return def;
}

}  // namespace

// Starts def_ off non-null, so className() and totalFrames() work even on nobody().
Clip::Clip() : def_(&emptyDef()) {}

Clip::~Clip() {
  // A child that someone still holds must not run scripts from a book that is gone.
  for (const auto& child : children_) {
    if (child.use_count() > 1 && placedHere(*child)) child->drop();
    // parent_ is a plain pointer and would dangle in a child that outlives this clip.
    child->parent_ = nullptr;
  }
}

Clip& Clip::nobody() {
  static Clip standIn;
  return standIn;
}

std::string Clip::name() const { return hasName() ? name_ : "instance" + std::to_string(serial_); }

std::string Clip::path() const {
  const std::string above = parent_ ? parent_->path() : "";
  const std::string& own = hasName() ? name_ : className();
  return above.empty() || own.empty() ? above + own : above + "." + own;
}

bool Clip::onDisplay() const { return exists() && stage_->root().contains(*this); }

bool Clip::contains(const Clip& other) const {
  const Clip* clip = &other;
  while (clip && clip != this) clip = clip->parent_;
  return clip != nullptr;
}

Clip& Clip::child(std::string_view path) const {
  if (Clip* found = find(path)) return *found;
  if (exists()) stage_->complain(this->path() + " has no child \"" + std::string(path) + "\"");
  return nobody();
}

Clip* Clip::find(std::string_view path) const {
  // For "a.b.c", "a" is looked up here and "b.c" inside what was found.
  const size_t dot = path.find('.');
  Clip* first = findChild(path.substr(0, dot));
  return first && dot != path.npos ? first->find(path.substr(dot + 1)) : first;
}

// Direct children come before those inside unnamed placements, and the lowest in the stack wins
// among equal names.
Clip* Clip::findChild(std::string_view name) const {
  if (name.empty()) return nullptr;
  for (const auto& child : children_)
    if (child->name_ == name && !child->dropped_) return child.get();
  for (const auto& child : children_)
    if (Clip* inner = child->isPicture() ? child->findChild(name) : nullptr) return inner;
  return nullptr;
}

void Clip::addChild(std::shared_ptr<Clip> child) { addChildAt(std::move(child), children_.size()); }

void Clip::addChildAt(std::shared_ptr<Clip> child, size_t index) {
  // A clip that is this one or contains it is refused, since it would close a ring of parents that
  // path() would follow without end.
  if (!exists() || !child || child->contains(*this)) return;
  // Restacking bypasses detach(), so the child does not count as having left the display.
  if (child->parent_ == this)
    std::erase(children_, child);
  else
    child->removeFromParent();
  child->parent_ = this;
  child->restacked_ = true;
  // The index counts after the removal: moving A of A, B, C to 1 gives B, A, C. For the same move
  // addChild() passes 3, which is cut to 2, the top.
  children_.insert(children_.begin() + std::ptrdiff_t(std::min(index, children_.size())), std::move(child));
}

void Clip::raise() {
  if (parent_) parent_->addChild(shared_from_this());
}

void Clip::removeFromParent() {
  if (parent_) parent_->detach(*this);
}

void Clip::removeChildren() {
  while (!children_.empty()) detach(*children_.back());
}

void Clip::detach(Clip& child) {
  const Stage::EventScope scope(*stage_);
  const bool wasOnDisplay = onDisplay();
  // This reference keeps the child alive through the erase, which may drop the last other one.
  stage_->removed_.push_back(child.shared_from_this());
  std::erase(children_, stage_->removed_.back());
  child.parent_ = nullptr;
  if (wasOnDisplay) stage_->leftDisplay(child);
}

Listener Clip::on(On type, Handler handler) {
  if (!exists()) return {};
  std::erase_if(listeners_, [](const auto& entry) { return !entry->active; });
  listeners_.push_back(std::make_shared<Listener::Entry>(Listener::Entry{type, std::move(handler), this}));
  stage_->subscribe(listeners_.back());
  Listener listener;
  listener.entry_ = listeners_.back();
  return listener;
}

void Listener::cancel() {
  // Only marks the entry; the clip drops it at its next on(). A handle without an entry, such as
  // nobody() gives, does nothing.
  if (const auto entry = entry_.lock()) entry->active = false;
}

bool Listener::active() const {
  const auto entry = entry_.lock();
  return entry && entry->active;
}

}  // namespace glowbox
