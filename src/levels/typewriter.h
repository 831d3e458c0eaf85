#pragma once

#include <span>
#include <string_view>

namespace glowbox {

// Types lines a few characters a tick, as a notice board does. A line that opens with ':' starts a new item:
// the colon is never typed, it lights that item's bullet on a tick of its own first. Each line ends with a
// tick of its own for the line break.
class Typewriter {
 public:
  struct Step {
    enum Kind { kBullet, kText, kLineBreak, kDone } kind;
    int line = 0;           // the line's index, which names its bullet
    std::string_view text;  // what to add, for kText
  };

  explicit Typewriter(std::span<const std::string_view> lines, int charsPerTick = 3)
      : lines_(lines), charsPerTick_(charsPerTick) {}

  // The typing of one tick. Once all is typed, kDone, on this tick and every later one.
  Step tick();
  bool done() const { return line_ >= int(lines_.size()); }

 private:
  std::span<const std::string_view> lines_;
  int charsPerTick_;
  int line_ = 0;
  int typed_ = 0;  // of the current line, its colon counted
};

}  // namespace glowbox
