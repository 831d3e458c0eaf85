#pragma once

#include <string>
#include <string_view>

#include "stage/clip.h"

namespace glowbox {

// A thought bubble of a level. The label on its child `hint` is the wish, also while the bubble is hidden.
class Bubble {
 public:
  Bubble(const Clip& level, std::string name) : level_(level), name_(std::move(name)) {}

  Clip& clip() const { return level_.child(name_); }
  Clip& picture() const { return clip().child("hint"); }
  std::string_view wish() const { return picture().currentLabel(); }
  // Visible, whether or not anything is drawn yet. False in a scene that has no such bubble.
  bool showing() const;
  // Fully open: the acting point.
  bool rests() const { return showing() && clip().atLastFrame(); }
  bool closed() const { return clip().currentFrame() == 1; }
  bool shows(std::string_view label) const { return showing() && wish() == label; }
  bool restsOn(std::string_view label) const { return rests() && wish() == label; }

  // Opens it anew on a wish.
  void showHint(const Frame& label) const;
  // A wish that is `due` waits for the bubble to close, then `delay` ticks more, counted in `ticks`. True on
  // the tick that opens it.
  bool showWhenDue(bool& due, int& ticks, int delay, const std::string& wish) const;
  void hide() const { clip().hide(); }
  void close() const { clip().gotoAndStop(1); }
  void moveTo(Point place, bool mirrored = false) const;

 private:
  const Clip& level_;
  std::string name_;
};

}  // namespace glowbox
