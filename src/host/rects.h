/*
 * Pure arithmetic for fitting rectangles to each other and to whole units.
 */
#pragma once

#include "stage/geometry.h"

namespace glowbox {

// A negative `by` shrinks it.
inline Rect grown(const Rect& r, float by) {
  return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

// Rounds the edges and not the size, so neighbours still meet: 0.4 to 2.6 gets width 3, not 2.
inline Rect rounded(const Rect& r) {
  const float left = std::round(r.x), top = std::round(r.y);
  return {left, top, std::round(r.right()) - left, std::round(r.bottom()) - top};
}

// Divides by the sides of `from`, so neither may be zero.
inline Matrix mapping(const Rect& from, const Rect& to) {
  return Matrix{}
      .translated({to.x, to.y})
      .scaled(to.width / from.width, to.height / from.height)
      .translated({-from.x, -from.y});
}

// Equal edges count as held.
inline bool holds(const Rect& outer, const Rect& inner) {
  return outer.x <= inner.x && outer.y <= inner.y && outer.right() >= inner.right() &&
         outer.bottom() >= inner.bottom();
}

}  // namespace glowbox
