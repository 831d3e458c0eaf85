#pragma once

#include "screens/button_screen.h"

namespace glowbox {

// The card before a level: one frame for each level number.
class Tutorial : public ButtonScreen {
 public:
  Tutorial(Game& game, const Controls& controls);

  void init() override;
};

}  // namespace glowbox
