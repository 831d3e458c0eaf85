#pragma once

#include "screens/button_screen.h"

namespace glowbox {

// A game's title screen.
class Welcome : public ButtonScreen {
 public:
  Welcome(Game& game, const Controls& controls);

 protected:
  void script(Scripts& clips) override;
};

}  // namespace glowbox
