#pragma once

#include "stage/clip.h"

namespace glowbox {

// The happiness is the frame of the bar's clip.
constexpr int kFullBar = 100;
constexpr int kBarPenalty = 2;

struct BarPace {
  int window = 30;   // ticks for which a success fills the bar
  int interval = 3;  // ticks to a frame
  // The window closes only on its exact count, which a hold that shares the counter can skip.
  bool closesExactly = false;
};

// One channel that fills the happiness bar after a success.
class BarFill {
 public:
  // `filling` says whether the window is open. It starts closed, whatever an earlier level left.
  BarFill(BarPace pace, bool& filling) : pace_(pace), filling_(filling) { filling_ = false; }

  // An open window is not lengthened.
  void open() { filling_ = true; }
  void tick(Clip& bar);
  // Counts one tick of a hold on the window's own counter, so that an open window hurries it. True from
  // `ticks` on.
  bool countHold(int ticks) { return ++count_ >= ticks; }
  void resetCount() { count_ = 0; }

 private:
  BarPace pace_;
  bool& filling_;
  int count_ = 0, phase_ = 0;
};

}  // namespace glowbox
