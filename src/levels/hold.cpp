/*
 * Times a happy pose and then hands over to the story.
 */
#include "levels/hold.h"

namespace glowbox {

void Hold::tick(const Clip& level) {
  if (!running_ || ++count_ < ticks) return;
  for (const Row& row : rows) {
    if (level.child(row.who).currentLabel() != row.pose) continue;
    // Reset before the call, so that `then` can start the hold anew.
    running_ = false;
    count_ = 0;
    return row.then();
  }
}

}  // namespace glowbox
