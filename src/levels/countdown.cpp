/*
 * Turns ticks into whole seconds, and seconds into the text of a clock.
 */
#include "levels/countdown.h"

namespace glowbox {

bool Countdown::tick() {
  // At zero the count stands still, so the end is reported once.
  if (seconds_ <= 0 || ++ticks_ < ticksPerSecond_) return false;
  ticks_ = 0;
  return --seconds_ == 0;
}

std::string getGameTime(int seconds) {
  const auto twoDigits = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

}  // namespace glowbox
