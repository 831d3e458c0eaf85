#pragma once

#include "stage/clip.h"

namespace glowbox {

class Game;
class SoundController;
struct Record;

// A clip that knows its game from birth, before it is on the display.
class GameClip : public Clip {
 public:
  explicit GameClip(Game& game) : game_(game) {}

  Game& game() const { return game_; }
  Record& record() const;
  SoundController& sound() const;

 protected:
  // Adds the profile's shared scripts (logo, toggles), so an override calls it too.
  void script(Scripts& clips) override;

 private:
  Game& game_;
};

}  // namespace glowbox
