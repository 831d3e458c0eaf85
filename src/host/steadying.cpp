#include "host/steadying.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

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

bool steady(DrawList& list, const DrawList& shown, const Rect& view, float pixels,
            const std::function<std::optional<Rect>(const DrawOp&)>& areaOf, float farthest) {
  // Paired by drawing and turn, so that a blink, a hand that changes its picture or two parts that change
  // places leave the rest paired.
  using Sprites = std::vector<std::pair<const Drawing*, size_t>>;
  const auto sort = [](const DrawList& of, Sprites& sprites) {
    sprites.clear();
    for (size_t i = 0; i < of.ops.size(); ++i) {
      if (of.ops[i].kind == DrawOp::Kind::Sprite) sprites.emplace_back(of.ops[i].drawing, i);
    }
    std::ranges::sort(sprites, [](const auto& one, const auto& other) {
      return std::less<>{}(one.first, other.first) || (one.first == other.first && one.second < other.second);
    });
  };
  // Kept from one frame to the next, so that steadying allocates nothing once it has seen the lists.
  thread_local Sprites now, before;
  sort(list, now);
  sort(shown, before);
  bool quick = false;
  for (size_t i = 0, j = 0; i < now.size() && j < before.size();) {
    if (now[i].first != before[j].first) {
      (std::less<>{}(now[i].first, before[j].first) ? i : j) += 1;
      continue;
    }
    DrawOp& op = list.ops[now[i++].second];
    const DrawOp& was = shown.ops[before[j++].second];
    if (op.matrix == was.matrix && op.alpha == was.alpha) continue;
    const auto area = areaOf(op);
    if (!area) continue;
    // What is out of sight, before and after, is out of the frame.
    if (was.matrix(*area).meets(view) || op.matrix(*area).meets(view)) {
      if (std::abs(op.alpha - was.alpha) >= kSteadyAlpha) continue;
      if (farthestMove(*area, was.matrix, op.matrix) * pixels >= farthest) {
        quick |= op.matrix != was.matrix;
        continue;
      }
    }
    op.matrix = was.matrix;
    op.alpha = was.alpha;
  }
  return quick;
}

bool steadyForTick(DrawList& list, const DrawList& shown, const Rect& view, float pixels,
                   const std::function<std::optional<Rect>(const DrawOp&)>& areaOf, int tick,
                   Stillness stillness) {
  const bool quick = steady(list, shown, view, pixels, areaOf, steadyPixels(tick, stillness, pixels));
  return stillness != Stillness::Answering && tick % 2 && (stillness == Stillness::Settled || !quick);
}

}  // namespace glowbox
