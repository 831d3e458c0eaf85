#pragma once

#include "screens/button_screen.h"

namespace glowbox {

// Lies over a still picture of the paused level, with a hand that follows the pointer.
class PauseScreen : public ButtonScreen {
 public:
  // Shown: the system pointer shows, and the drawn hand stays where the art put it.
  enum class SystemPointer { Kept, Hidden, Shown };

  PauseScreen(Game& game, const Controls& controls, SystemPointer systemPointer);

  void init() override;
  void remove() override;

 private:
  SystemPointer systemPointer_;
  Listener following_;
};

}  // namespace glowbox
