#pragma once

#include <span>

#include "host/texture_cache.h"
#include "stage/hash.h"

namespace glowbox {

// A picture, placed in the pixels of the view.
struct Quad {
  std::span<const Band> bands;
  Rect source;    // the texels to show
  Matrix matrix;  // from texels
  float alpha = 1;
  Rect crop;
  const Coverage* coverage = nullptr;
  std::uint64_t content = 0;  // equal where the texels are
  bool opaque = false;        // whatever its coverage says

  Rect box() const { return matrix(source).intersection(crop); }
  // Equal where two quads draw the same pixels.
  std::uint64_t look() const;
};

inline std::uint64_t Quad::look() const {
  const auto [a, b, c, d, tx, ty] = matrix;
  return hashCombine(content + opaque, {a, b, c, d, tx, ty, alpha, crop.x, crop.y, crop.width, crop.height});
}

}  // namespace glowbox
