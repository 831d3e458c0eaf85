#pragma once

#include "screens/button_screen.h"

namespace glowbox {

// Asks whether to quit. It takes no answer until it has slid in.
class ExitScreen : public ButtonScreen {
 public:
  explicit ExitScreen(Game& game);

  void init() override;

 private:
  void exitComplete() { canClick_ = true; }

  bool canClick_ = false;
};

}  // namespace glowbox
