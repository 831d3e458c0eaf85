/*
 * Counts a delay down and hands out wishes at random until none is left.
 */
#include "levels/orders.h"

namespace glowbox {

void Orders::setDelay(int fewestTicks, int mostTicks) {
  delay_ = fewestTicks + random_.below(mostTicks - fewestTicks + 1);
}

// A delay of 0 fires on the next idle tick; firing leaves -1, which stays silent until setDelay().
bool Orders::tick() { return !busy && delay_ >= 0 && delay_-- == 0; }

std::optional<std::string> Orders::draw() {
  busy = true;
  if (left_.empty()) return {};
  const auto drawn = left_.begin() + random_.below(int(left_.size()));
  std::string wish = std::move(*drawn);
  left_.erase(drawn);
  return wish;
}

}  // namespace glowbox
