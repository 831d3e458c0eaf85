/*
 * Shows the card for the current level and starts the game from its button.
 */
#include "screens/tutorial.h"

#include "core/game.h"

namespace glowbox {

Tutorial::Tutorial(Game& game, const Controls& controls) : ButtonScreen(game, controls) {
  leaveBy("btnStart", &Game::startGame);
}

void Tutorial::init() {
  stage().setPointerHidden(false);
  ButtonScreen::init();
  const int slot = record().currentLevel;
  const std::optional<int> uncarded = game().profile().slotWithoutCard;
  // If slot 5 has no card, level 6 moves back to frame 5.
  gotoAndStop(uncarded && slot > *uncarded ? slot - 1 : slot);
}

}  // namespace glowbox
