#pragma once

#include "screens/button_screen.h"

namespace glowbox {

// The toggles, and the way to the credits, over the welcome screen. Its page buttons are the game's extras.
class SettingScreen : public ButtonScreen {
 public:
  SettingScreen(Game& game, const Controls& controls);
};

}  // namespace glowbox
