// A clip in space: its stance, its painting, its box and what a press finds in it.
#include <ranges>
#include <utility>

#include "stage/stage.h"

namespace glowbox {
namespace {

// Replays a recorded list of steps under whatever transform it is painted with. It holds the steps
// but only points at the drawings, so these must outlive it.
class Snapshot : public Picture {
 public:
  explicit Snapshot(DrawList list) : list_(std::move(list)) {}

  void paint(const Easel& easel) const override {
    for (DrawOp op : list_.ops) {
      op.matrix = easel.matrix * op.matrix;
      op.rect = easel.matrix(op.rect);
      easel.list.ops.push_back(op);
    }
  }
  void collect(float scale, Needs& needs) const override {
    // A sprite recorded at magnification 2 and asked for at scale 1.5 is needed at 3. Brackets
    // carry no drawing and are passed over.
    for (const DrawOp& op : list_.ops)
      if (op.drawing) needs.push_back({op.drawing, scale * op.matrix.magnification()});
  }

 private:
  DrawList list_;
};

// A layer costs a render target, which one faded sprite does not need.
void endLayer(DrawList& list, size_t begin) {
  // ops[begin] is the BeginLayer. If nothing followed it, it goes. A single op after it must be a
  // sprite, since brackets come in pairs, so the sprite takes over the layer's alpha: 0.5 on a
  // sprite of 0.8 gives 0.4. A glow needs the flattened layer, so that one stays.
  auto& ops = list.ops;
  if (ops.size() == begin + 1) return ops.pop_back();
  if (ops.size() > begin + 2 || ops[begin].glow.radius > 0) return list.endLayer();
  ops.back().alpha *= ops[begin].alpha;
  ops.erase(ops.end() - 2);
}

}  // namespace

int Clip::frameOn(const Timing& timing) const {
  // With phase 3 and period 8, an object 17 ticks old is on 20 % 8 = 4. The parent's clock ignores
  // age: parent frame 12 in a span from 10 gives 2.
  const int age = stage_->ticks_ - bornAt_ + timing.phase;
  switch (timing.clock) {
    case Timing::Clock::Parent: return parent_ ? parent_->frame_ - placement_->span.first : 0;
    case Timing::Clock::Once: return age;
    case Timing::Clock::Loop: return timing.period > 0 ? age % timing.period : age;
  }
  return 0;
}

Stance Clip::stance() const {
  // Each value that was set wins over the motion on its own, so a clip with a set position still
  // turns, scales and fades with its timeline.
  const Stance placed = placement_ ? placement_->motion.at(frameOn(placement_->motionTiming)) : Stance{};
  return {position_.value_or(placed.position), scale_.value_or(placed.scale),
          rotation_.value_or(placed.rotation), alpha_.value_or(placed.alpha)};
}

void Clip::mirror() {
  const Point scale = stance().scale;
  setScale({-scale.x, scale.y});
}

void Clip::setMask(Clip* mask) {
  // The old mask is released before the new one is marked, so setting the same mask again leaves
  // it marked.
  if (const auto old = mask_.lock()) old->isMask_ = false;
  mask_ = mask ? mask->weak_from_this() : std::weak_ptr<Clip>();
  if (mask) mask->isMask_ = true;
}

// Looks at this clip alone; seen() also asks the ancestors. The unseen spans count the parent's
// frames, not the clip's own.
bool Clip::drawn() const {
  if (!visible_ || isMask_) return false;
  return !placement_ || !parent_ || std::ranges::none_of(placement_->unseen, [&](const FrameSpan& span) {
    return span.contains(parent_->frame_);
  });
}

bool Clip::seen() const {
  // The chain of parents has to end at the stage's root, so a clip in a detached subtree is not
  // seen even if every link is drawn.
  return exists() && drawn() && (parent_ ? parent_->seen() : this == &stage_->root());
}

bool Clip::rides(const Clip& host) const {
  // `rides` is an index into the parent's placements, so it means something only for a clip that
  // this parent's timeline placed.
  return placement_ && placement_->rides >= 0 && parent_ && parent_->placedHere(*this) &&
         host.placement_ == &parent_->def_->placements[placement_->rides];
}

Clip::Learnt* Clip::learnt() const {
  // Results are kept only while a survey runs. Null tells the caller to compute afresh.
  if (!stage_ || stage_->survey_ == 0) return nullptr;
  if (!learnt_) learnt_ = std::make_unique<Learnt>();
  // The first request in a new survey voids what the last one left. The lists themselves stay, but
  // without their matrix they no longer count as painted.
  if (std::exchange(learntIn_, stage_->survey_) != stage_->survey_) {
    learnt_->local.reset();
    learnt_->paintedAt.reset();
    learnt_->maskedAt.reset();
    learnt_->reachedAt.reset();
    learnt_->missed = false;
  }
  return learnt_.get();
}

Matrix Clip::localMatrix() const {
  Learnt* learnt = this->learnt();
  if (!learnt) return placedMatrix();
  if (!learnt->local) learnt->local = placedMatrix();
  return *learnt->local;
}

Matrix Clip::placedMatrix() const {
  // A rider's place is its seat on the host times its own stance. The host is painted with its
  // matrix in the parent's space, so the result is in that space too, as for any other child. If
  // no host reports the socket, the seat stays all zeros and the rider collapses to a point.
  if (!placement_ || placement_->rides < 0 || !parent_) return stance().matrix();
  // Only painting the puppet tells where its socket is.
  Matrix seat{0, 0, 0, 0, 0, 0};
  const std::function atSocket = [&](std::string_view socket, const Matrix& matrix) {
    if (socket == placement_->socket) seat = matrix;
  };
  for (const auto& host : parent_->children_) {
    if (rides(*host)) host->paintSockets(host->localMatrix(), atSocket);
  }
  return seat * stance().matrix();
}

void Clip::paintSockets(const Matrix& matrix,
                        const std::function<void(std::string_view, const Matrix&)>& each) const {
  if (!picture_) return;
  // The sprites are thrown away; the picture is painted just so that it calls `each` with its
  // sockets.
  DrawList scrap;
  picture_->paint(
      {scrap, matrix, placement_ ? frameOn(placement_->pictureTiming) : 0, stage_->ticks_, {}, &each});
}

void Clip::sockets(const std::function<void(std::string_view, const Matrix&)>& each) const {
  paintSockets(stageMatrix(), each);
}

Matrix Clip::stageMatrix() const { return parent_ ? parent_->stageMatrix() * localMatrix() : localMatrix(); }

void Clip::paint(DrawList& list, const Matrix& parentMatrix) const {
  if (!drawn()) return;
  const Stance now = stance();
  if (now.alpha <= 0 || now.scale.x == 0 || now.scale.y == 0) return;

  // Not localMatrix(): a rider gets its seat as parentMatrix from the host that is painting it,
  // and localMatrix() would apply the seat a second time.
  const Matrix matrix = parentMatrix * now.matrix();
  const bool cropped = placement_ && placement_->crop;
  const Picture* fixedMask = placement_ ? placement_->mask.get() : nullptr;
  const auto movingMask = mask_.lock();
  const bool layered = now.alpha < 1 || glow_.radius > 0 || fixedMask || movingMask;

  // The crop encloses the layer, so it also cuts the glow, and it uses the parent's matrix because
  // it stays put while the clip moves.
  if (cropped) list.beginCrop(parentMatrix(*placement_->crop));
  const size_t layer = list.ops.size();
  if (layered) list.beginLayer(now.alpha, glow_);
  paintContent(list, matrix);
  if (fixedMask || movingMask) {
    list.beginMask();
    // The mask has its own place on the stage. Undoing this clip's stage matrix and applying
    // `matrix` carries it into the space being painted, which need not be the stage. Its content
    // is painted directly because paint() shows nothing for a clip that serves as a mask.
    if (movingMask)
      movingMask->paintContent(list, matrix * stageMatrix().inverse() * movingMask->stageMatrix());
    else
      fixedMask->paint({list, parentMatrix});
    // Never the folding endLayer() here: with nothing painted, BeginLayer and BeginMask would
    // stand alone, and it would take the BeginMask for a sprite.
    list.endLayer();
  } else if (layered) {
    endLayer(list, layer);
  }
  if (cropped) list.endCrop();
}

// Leaves out the clip's own stance, alpha, glow and mask, which are the caller's to apply. Masks
// and snapshots rely on that.
void Clip::paintContent(DrawList& list, const Matrix& matrix) const {
  if (clipRect_) list.beginCrop(matrix(*clipRect_));
  if (picture_) {
    // Riders are painted in the middle of the host's picture, when it reaches their socket, so
    // that later parts of the picture can cover them. The loop over the children below skips
    // riders for that reason.
    const std::function paintRiders = [&](std::string_view socket, const Matrix& seat) {
      for (const auto& sibling : parent_->children_)
        if (sibling->rides(*this) && sibling->placement_->socket == socket) sibling->paint(list, seat);
    };
    picture_->paint({list, matrix, placement_ ? frameOn(placement_->pictureTiming) : 0, stage_->ticks_, text_,
                     parent_ ? &paintRiders : nullptr});
  }
  for (const auto& child : children_)
    if (!child->placement_ || child->placement_->rides < 0) child->paint(list, matrix);
  if (clipRect_) list.endCrop();
}

PicturePtr Clip::snapshot() const {
  DrawList list;
  // Painted with the identity, so the recording is in the clip's own space, whatever its position.
  paintContent(list, {});
  return std::make_shared<Snapshot>(std::move(list));
}

// Good until the next call.
const DrawList& Clip::ownPicture(const Matrix& matrix) const {
  // Outside a survey all clips on a thread share this list, so asking a second clip overwrites the
  // first one's answer. Callers take the bounds or test the point before they go on to a child.
  static thread_local DrawList scrap;
  Learnt* learnt = this->learnt();
  if (learnt && learnt->paintedAt == matrix) return learnt->picture;
  DrawList& list = learnt ? learnt->picture : scrap;
  list.ops.clear();
  if (picture_)
    picture_->paint(
        {list, matrix, placement_ ? frameOn(placement_->pictureTiming) : 0, stage_->ticks_, text_});
  if (learnt) learnt->paintedAt = matrix;
  return list;
}

Rect Clip::box() const { return boxAt(stageMatrix()); }

Rect Clip::inkBox() const { return ownPicture(stageMatrix()).bounds(); }

// In stage space, from this clip's own cuts and not its ancestors'. No value means that nothing
// cuts; an empty rectangle means that the cuts leave nothing. A crop over x 0 to 100 and a clip
// rectangle over 60 to 160 leave 60 to 100.
std::optional<Rect> Clip::cropBox() const {
  std::optional<Rect> crop;
  if (placement_ && placement_->crop) crop = (parent_ ? parent_->stageMatrix() : Matrix{})(*placement_->crop);
  if (clipRect_) {
    const Rect own = stageMatrix()(*clipRect_);
    crop = crop ? crop->intersection(own) : own;
  }
  // A mask lets nothing show beyond what it draws.
  const auto narrowTo = [&crop](const Rect& shown) { crop = crop ? crop->intersection(shown) : shown; };
  if (placement_ && placement_->mask) {
    DrawList mask;
    placement_->mask->paint({mask, parent_ ? parent_->stageMatrix() : Matrix{}});
    narrowTo(mask.bounds());
  }
  if (const auto mask = mask_.lock()) {
    DrawList shown;
    mask->paintContent(shown, mask->stageMatrix());
    narrowTo(shown.bounds());
  }
  return crop;
}

Rect Clip::boxAt(const Matrix& matrix) const {
  // Unlike reachAt(), this counts children that are not drawn, and takes no slack.
  Rect all = ownPicture(matrix).bounds();
  if (const auto& area = touchArea()) all = all.united(matrix(*area));
  for (const auto& child : children_) all = all.united(child->boxAt(matrix * child->localMatrix()));
  return all;
}

// Rounding may put a point that a test finds inside a shape a hair outside its box.
constexpr float kSlack = 1;

// Holds every point where the clip or anything drawn inside it could take a press.
Rect Clip::reachAt(const Matrix& matrix, Learnt& learnt) const {
  if (learnt.reachedAt == matrix) return learnt.reach;
  Rect all = ownPicture(matrix).bounds(kSlack);
  if (const auto& area = touchArea()) all = all.united(matrix(*area).widened(kSlack));
  for (const auto& child : children_) {
    // Works only during a survey, since learnt() is null otherwise; hit() sees to that.
    if (child->drawn()) all = all.united(child->reachAt(matrix * child->localMatrix(), *child->learnt()));
  }
  // The slack adds up from level to level. Too large a reach costs a needless test, while too
  // small a one would lose a press.
  learnt.reach = all.widened(kSlack);
  learnt.reachedAt = matrix;
  return learnt.reach;
}

const std::optional<Rect>& Clip::touchArea() const {
  return placement_ && placement_->touchArea ? placement_->touchArea : def_->touchArea;
}

bool Clip::ownShapeCovers(Point point, const Matrix& matrix) const {
  const auto& area = touchArea();
  // The point is taken into the clip's space, so a turned touch area is tested exactly and not by
  // its upright box. The area comes first because it needs no painting.
  return (area && area->contains(matrix.inverse()(point))) || ownPicture(matrix).covers(point);
}

bool Clip::cutAway(Point point, const Matrix& parentMatrix, const Matrix& matrix) const {
  if (clipRect_ && !matrix(*clipRect_).contains(point)) return true;
  if (const auto mask = mask_.lock(); mask && !mask->shapeCovers(point)) return true;
  if (!placement_) return false;
  if (placement_->crop && !parentMatrix(*placement_->crop).contains(point)) return true;
  if (!placement_->mask) return false;
  static thread_local DrawList scrap;
  Learnt* learnt = this->learnt();
  DrawList& mask = learnt ? learnt->mask : scrap;
  // The fixed mask stands in the parent's space, so its painting is good for as long as the
  // parent's matrix is the same.
  if (!learnt || learnt->maskedAt != parentMatrix) {
    mask.ops.clear();
    placement_->mask->paint({mask, parentMatrix});
    if (learnt) learnt->maskedAt = parentMatrix;
  }
  return !mask.covers(point);
}

bool Clip::shapeCovers(Point point) const {
  return inkAt(point, parent_ ? parent_->stageMatrix() : Matrix{});
}

bool Clip::inkAt(Point point, const Matrix& parentMatrix) const {
  const Matrix matrix = parentMatrix * localMatrix();
  // Does not ask whether this clip is drawn, only its children. A mask counts as not drawn, yet
  // shapeCovers() must find its shape.
  if (cutAway(point, parentMatrix, matrix)) return false;
  return ownShapeCovers(point, matrix) || std::ranges::any_of(children_, [&](const auto& child) {
           return child->drawn() && !child->isDecoration() && child->inkAt(point, matrix);
         });
}

// A part of its parent's picture that the art keeps out of its shape, such as a sparkle or a shadow.
bool Clip::isDecoration() const {
  if (!isPicture()) return false;
  // Reads the declared switches, not presses_, so changing those at run time leaves the shape as
  // it was. placement_ is used untested, so isPicture() must rule out a clip without one.
  const Presses declared = placement_->presses.value_or(def_->presses);
  return !declared.self && !declared.children;
}

Clip::Hit Clip::hit(Point point, const Matrix& parentMatrix) {
  if (!drawn()) return {};
  // A part of the picture reports that it was found but names no target. The nearest ancestor that
  // takes presses itself then becomes the target.
  const Hit own{true, isPicture() ? nullptr : this};
  const Matrix matrix = parentMatrix * localMatrix();
  // A reach measures every drawing inside, which a press that stops at the topmost one need not do. Once a
  // point has missed them all, they are measured.
  Learnt* learnt = this->learnt();
  if (learnt && learnt->missed && !reachAt(matrix, *learnt).contains(point)) return {};
  // With the children switched off, the whole subtree is one shape and the clip itself the only
  // possible target.
  if (!presses_.children) {
    if (presses_.self && inkAt(point, parentMatrix)) return own;
    if (learnt && presses_.self) learnt->missed = true;
    return {};
  }

  if (cutAway(point, parentMatrix, matrix)) return {};
  for (const auto& child : std::views::reverse(children_)) {
    const Hit inner = child->hit(point, matrix);
    if (inner.target) return inner;
    // If this clip takes no presses itself, the search goes on to the siblings underneath.
    if (inner.found && presses_.self) return own;
  }
  // Last, because the children are painted over the clip's own picture.
  if (presses_.self && ownShapeCovers(point, matrix)) return own;
  if (learnt) learnt->missed = true;
  return {};
}

}  // namespace glowbox
