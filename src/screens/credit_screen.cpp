/*
 * Wires the back button to the game's removal of this credits screen.
 */
#include "screens/credit_screen.h"

#include "core/game.h"

namespace glowbox {

CreditScreen::CreditScreen(Game& game, const Controls& controls) : ButtonScreen(game, controls) {
  leaveBy("BtnBack", &Game::removeCreditScreen);
}

}  // namespace glowbox
