#pragma once

#include "core/game_clip.h"

namespace glowbox {

// The base of every level. Its container drives it through these operations alone. A level may end itself
// from any handler, which then runs on with no children left.
class Step : public GameClip {
 public:
  static constexpr int READY = 0, EXECUTING = 1;

  using GameClip::GameClip;

  // Runs once, on frame 1, before the level is on the display.
  virtual void init() { CurrentStep = 1; }
  virtual void onDown(Event&) {}
  virtual void onMove(Event&) {}
  virtual void onOver(Event&) {}
  virtual void onOut(Event&) {}
  virtual void onRoll(Event&) {}
  // Every tick, also while the game is paused.
  virtual void onEnter(Event&) {}
  // The container is dropping the level, whichever way the player left: what it changed outside itself
  // goes back here.
  virtual void leave() {}

  // No container calls these two: picking up and dropping are both presses, and pausing goes by the record.
  virtual void onUp(Event&) {}
  virtual void resetPause() {}

  bool pauseGame = false;

 protected:
  unsigned CurrentStep = 1;
};

}  // namespace glowbox
