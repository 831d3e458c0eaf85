#include "host/steadying.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace glowbox {
namespace {

// The farthest that a point of the area is carried, in stage units. A corner, since the change is affine.
float farthestMove(const Rect& area, const Matrix& from, const Matrix& to) {
  float farthest = 0;
  for (const Point corner : std::array<Point, 4>{{{area.x, area.y},
                                                  {area.right(), area.y},
                                                  {area.x, area.bottom()},
                                                  {area.right(), area.bottom()}}}) {
    const Point gap = to(corner) - from(corner);
    farthest = std::max(farthest, std::hypot(gap.x, gap.y));
  }
  return farthest;
}

}  // namespace

void steady(DrawList& list, const DrawList& shown, float pixels,
            const std::function<std::optional<Rect>(const DrawOp&)>& areaOf, float farthest) {
  const auto same = [](const DrawOp& one, const DrawOp& other) {
    return one.kind == other.kind && one.drawing == other.drawing;
  };
  // Paired in order. A sprite that has faded out, or in, is missing from one list, and is stepped over.
  for (size_t i = 0, j = 0; i < list.ops.size() && j < shown.ops.size(); ++i, ++j) {
    if (!same(list.ops[i], shown.ops[j])) {
      if (j + 1 < shown.ops.size() && same(list.ops[i], shown.ops[j + 1])) {
        ++j;
      } else if (i + 1 < list.ops.size() && same(list.ops[i + 1], shown.ops[j])) {
        ++i;
      } else {
        continue;
      }
    }
    DrawOp& op = list.ops[i];
    const DrawOp& before = shown.ops[j];
    if (op.kind != DrawOp::Kind::Sprite) continue;
    if (op.matrix == before.matrix && op.alpha == before.alpha) continue;
    if (std::abs(op.alpha - before.alpha) >= kSteadyAlpha) continue;
    const auto area = areaOf(op);
    if (!area || farthestMove(*area, before.matrix, op.matrix) * pixels >= farthest) continue;
    op.matrix = before.matrix;
    op.alpha = before.alpha;
  }
}

}  // namespace glowbox
