#pragma once

#include "screens/button_screen.h"

namespace glowbox {

// Shows how the game is played, a page to a frame.
class Instruction : public ButtonScreen {
 public:
  Instruction(Game& game, const Controls& controls);
};

}  // namespace glowbox
