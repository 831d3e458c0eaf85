#pragma once

#include "core/game_clip.h"

namespace glowbox {

// The base of the welcome, tutorial, pause, result and other screens.
class Screen : public GameClip {
 public:
  using GameClip::GameClip;

  // Arms it. Runs at every showing, perhaps on a screen that is armed already, and before it is on the
  // display (the pause screen: just after).
  virtual void init() {}
  // Disarms it.
  virtual void remove() {}
  // The flow has just put it in place.
  virtual void placed() {}
};

}  // namespace glowbox
