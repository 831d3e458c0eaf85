#include "stage/draw_list.h"

namespace glowbox {
namespace {

constexpr Rect kEverywhere{-1e5f, -1e5f, 2e5f, 2e5f};

// Calls visit(sprite, crop) for each sprite that shows, until it returns true.
template <class Visit>
bool anySprite(const std::vector<DrawOp>& ops, size_t& next, const Rect& crop, Visit visit) {
  bool masking = false;
  while (next < ops.size()) {
    const DrawOp& op = ops[next++];
    switch (op.kind) {
      case DrawOp::Kind::Sprite:
        if (!masking && visit(op, crop)) return true;
        break;
      case DrawOp::Kind::BeginCrop:
        if (anySprite(ops, next, crop.intersection(op.rect), visit)) return true;
        break;
      case DrawOp::Kind::BeginLayer:
        if (anySprite(ops, next, crop, visit)) return true;
        break;
      case DrawOp::Kind::BeginMask: masking = true; break;
      case DrawOp::Kind::EndCrop:
      case DrawOp::Kind::EndLayer: return false;
    }
  }
  return false;
}

}  // namespace

Rect DrawList::bounds(float margin) const {
  Rect all;
  size_t next = 0;
  anySprite(ops, next, kEverywhere, [&](const DrawOp& sprite, const Rect& crop) {
    all = all.united(sprite.matrix(sprite.drawing->bounds()).widened(margin).intersection(crop));
    return false;
  });
  return all;
}

namespace {

// Whether what runs from `next` to the end of its crop or layer shows at the point. A layer with a mask shows
// only where the mask is drawn.
bool showsAt(const std::vector<DrawOp>& ops, size_t& next, const Rect& crop, Point point) {
  bool drawn = false, masking = false, mask = false;
  const auto found = [&] { (masking ? mask : drawn) = true; };
  while (next < ops.size()) {
    const DrawOp& op = ops[next++];
    switch (op.kind) {
      case DrawOp::Kind::Sprite:
        if (crop.contains(point) && op.drawing->covers(op.matrix.inverse()(point))) found();
        break;
      case DrawOp::Kind::BeginCrop:
        if (showsAt(ops, next, crop.intersection(op.rect), point)) found();
        break;
      case DrawOp::Kind::BeginLayer:
        if (showsAt(ops, next, crop, point)) found();
        break;
      case DrawOp::Kind::BeginMask: masking = true; break;
      case DrawOp::Kind::EndCrop:
      case DrawOp::Kind::EndLayer: return drawn && (!masking || mask);
    }
  }
  return drawn && (!masking || mask);
}

}  // namespace

bool DrawList::covers(Point point) const {
  size_t next = 0;
  return showsAt(ops, next, kEverywhere, point);
}

}  // namespace glowbox
