#pragma once

#include "screens/button_screen.h"

namespace glowbox {

// Names the game's makers.
class CreditScreen : public ButtonScreen {
 public:
  CreditScreen(Game& game, const Controls& controls);
};

}  // namespace glowbox
