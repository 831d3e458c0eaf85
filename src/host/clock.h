#pragma once

#include <chrono>

namespace glowbox {

// Never jumps, and reads the same in every process.
inline double clockMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace glowbox
