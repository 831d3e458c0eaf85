#include "levels/sequence.h"

namespace glowbox {

void Sequence::tick() {
  if (!running_) return;
  const int count = ++counter_;
  // Ended first, since the last beat may start the counter's next user.
  if (count >= beats_.back().tick) {
    running_ = false;
    counter_ = 0;
    return beats_.back().then();
  }
  for (const Beat& beat : beats_)
    if (beat.tick == count) beat.then();
}

}  // namespace glowbox
