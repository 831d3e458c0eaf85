#include "screens/tutorial.h"

#include "core/game.h"

namespace glowbox {

Tutorial::Tutorial(Game& game, const Controls& controls) : ButtonScreen(game, controls) {
  leaveBy("btnStart", &Game::startGame);
}

void Tutorial::init() {
  stage().setPointerHidden(false);
  ButtonScreen::init();
  gotoAndStop(record().currentLevel);
}

}  // namespace glowbox
