#include "levels/happiness.h"

namespace glowbox {

void BarFill::tick(Clip& bar) {
  if (!filling_) return;
  ++count_;
  if (pace_.closesExactly ? count_ == pace_.window : count_ >= pace_.window) {
    count_ = 0;
    filling_ = false;
    return;
  }
  // The phase runs on from one window to the next.
  if (phase_ == 0) bar.nextFrame();
  phase_ = (phase_ + 1) % pace_.interval;
}

}  // namespace glowbox
