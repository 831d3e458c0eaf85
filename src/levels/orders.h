#pragma once

#include <optional>
#include <string>
#include <vector>

#include "stage/device.h"

namespace glowbox {

// Wishes that come in a random order, each once, after a random delay.
class Orders {
 public:
  Orders(Random& random, std::vector<std::string> wishes) : random_(random), left_(std::move(wishes)) {}

  // Draws a delay, both bounds included.
  void setDelay(int fewestTicks, int mostTicks);
  // While it is busy the delay stands still.
  bool busy = true;
  // True on the one tick that finds the delay run out.
  bool tick();
  // Makes it busy. Empty when all have been drawn.
  std::optional<std::string> draw();
  bool drawnAll() const { return left_.empty(); }

 private:
  Random& random_;
  std::vector<std::string> left_;
  int delay_ = -1;
};

}  // namespace glowbox
