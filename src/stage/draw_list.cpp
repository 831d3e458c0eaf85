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

bool DrawList::covers(Point point) const {
  size_t next = 0;
  return anySprite(ops, next, kEverywhere, [&](const DrawOp& sprite, const Rect& crop) {
    return crop.contains(point) && sprite.drawing->covers(sprite.matrix.inverse()(point));
  });
}

}  // namespace glowbox
