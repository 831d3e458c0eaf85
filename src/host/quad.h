#pragma once

#include <bit>
#include <span>

#include "host/texture_cache.h"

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

// Combines a value into a hash.
inline std::uint64_t hashCombine(std::uint64_t hash, std::uint64_t value) {
  hash = (hash ^ value) * 0x9E3779B97F4A7C15;
  return hash ^ hash >> 29;
}

inline std::uint64_t hashCombine(std::uint64_t hash, std::initializer_list<float> values) {
  for (const float value : values) hash = hashCombine(hash, std::bit_cast<std::uint32_t>(value));
  return hash;
}

inline std::uint64_t Quad::look() const {
  const auto [a, b, c, d, tx, ty] = matrix;
  return hashCombine(content + opaque, {a, b, c, d, tx, ty, alpha, crop.x, crop.y, crop.width, crop.height});
}

}  // namespace glowbox
