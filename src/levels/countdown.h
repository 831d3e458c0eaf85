#pragma once

#include <string>

namespace glowbox {

// A level's clock.
class Countdown {
 public:
  explicit Countdown(int seconds, int ticksPerSecond = 25)
      : seconds_(seconds), ticksPerSecond_(ticksPerSecond) {}

  int secondsLeft() const { return seconds_; }
  // True on the one tick that takes the last second.
  bool tick();

 private:
  int seconds_, ticksPerSecond_, ticks_ = 0;
};

// As in "02:30".
std::string getGameTime(int seconds);

}  // namespace glowbox
