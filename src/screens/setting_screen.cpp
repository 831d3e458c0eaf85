#include "screens/setting_screen.h"

#include "core/game.h"

namespace glowbox {

SettingScreen::SettingScreen(Game& game, const Controls& controls) : ButtonScreen(game, controls) {
  leaveBy("BtnBack", &Game::removeSettingScreen);
  // The settings stay armed beneath the credits, and answer again once they close.
  answer("BtnCredit", [this] {
    this->game().createCreditScreen();
    playPressSound();
  });
}

}  // namespace glowbox
