/*
 * Hands out lines piece by piece, one step a call, keeping just the current line and how much of
 * it is typed.
 */
#include "typewriter.h"

#include <algorithm>

namespace glowbox {

Typewriter::Step Typewriter::tick() {
  if (done()) return {Step::kDone, line_};
  const std::string_view line = lines_[line_];
  if (typed_ == int(line.size())) {
    typed_ = 0;
    return {Step::kLineBreak, line_++};
  }
  if (typed_ == 0 && line.starts_with(':')) {
    typed_ = 1;
    return {Step::kBullet, line_};
  }
  // At 3 a tick, a line of 7 characters comes as 3, 3 and 1.
  const int count = std::min(charsPerTick_, int(line.size()) - typed_);
  const Step step{Step::kText, line_, line.substr(typed_, count)};
  typed_ += count;
  return step;
}

}  // namespace glowbox
