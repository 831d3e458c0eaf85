#pragma once

#include <algorithm>

#include "stage/stage.h"

namespace glowbox {

// Turns the wall clock into the stage's time. Time lost in a stall stays lost.
class Pacer {
 public:
  struct Step {
    double elapsedMs;
    int ticks;
  };

  Step advanceTo(double nowMs) {
    const double elapsedMs = std::min(nowMs - lastMs_, kLongestStepMs);
    lastMs_ = nowMs;
    owedMs_ += elapsedMs;
    const int ticks = static_cast<int>(owedMs_ / kTickMs);
    owedMs_ -= ticks * kTickMs;
    return {elapsedMs, ticks};
  }
  // Lets the time pass uncounted.
  void skipTo(double nowMs) { lastMs_ = nowMs; }
  double nextTickMs() const { return lastMs_ + kTickMs - owedMs_; }

 private:
  // A slow device keeps the game's pace down to half as many frames as ticks.
  static constexpr double kLongestStepMs = 2 * kTickMs;

  double lastMs_ = 0, owedMs_ = 0;
};

}  // namespace glowbox
