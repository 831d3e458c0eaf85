#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>

namespace glowbox {

// Combines a value into a hash. Drawing stores on disk are keyed by it: a change here changes their keys.
inline std::uint64_t hashCombine(std::uint64_t hash, std::uint64_t value) {
  hash = (hash ^ value) * 0x9E3779B97F4A7C15;
  return hash ^ hash >> 29;
}

inline std::uint64_t hashCombine(std::uint64_t hash, std::initializer_list<float> values) {
  for (const float value : values) hash = hashCombine(hash, std::bit_cast<std::uint32_t>(value));
  return hash;
}

}  // namespace glowbox
