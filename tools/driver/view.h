#pragma once

#include <string>
#include <string_view>

#include "stage/clip.h"

namespace glowbox {

// What a player can see of a running level. A path means the level's own child if it has one of that name,
// and is sought at any depth if not. An absent object is not seen, and has frame 0, no label and an empty
// box.
class View {
 public:
  explicit View(const Clip& level) : level_(level) {}

  bool seen(std::string_view path) const;
  int frame(std::string_view path) const;
  std::string label(std::string_view path) const;
  std::string text(std::string_view path) const { return object(path).text(); }
  Rect box(std::string_view path) const;
  bool pressable(std::string_view path) const;
  // Whether it is seen, and has come to a stop past its first frame: an open bubble, a panel that has
  // arrived.
  bool rests(std::string_view path) const;
  // The label of the picture in an open bubble; empty while the bubble is hidden, closed or opening.
  std::string wish(std::string_view bubble) const;
  // The level's own label and frame, where its timeline holds scenes.
  std::string scene() const { return std::string(level_.currentLabel()); }
  int sceneFrame() const { return level_.currentFrame(); }

  // The name of what hangs on the pointer; empty if nothing does.
  std::string carried() const;
  // Whether something is on its way home.
  bool gliding() const;

  // Clip::nobody() if it is absent.
  const Clip& object(std::string_view path) const;
  // All of it in a line or two, for the report of a walkthrough that is stuck.
  std::string describe() const;

 private:
  const Clip& level_;
};

}  // namespace glowbox
