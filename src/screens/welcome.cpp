/*
 * Links the title screen's three buttons to the tutorial, the instructions and the credits, and
 * stops all sound effects on its leaving frame.
 */
#include "screens/welcome.h"

#include "core/game.h"

namespace glowbox {

Welcome::Welcome(Game& game, const Controls& controls) : ButtonScreen(game, controls) {
  leaveBy("BtnPlay", &Game::createTutorial);
  leaveBy("BtnInstruction", &Game::createInstruction);
  leaveBy("BtnCredit", &Game::createCreditScreen);
}

void Welcome::script(Scripts& clips) {
  ButtonScreen::script(clips);
  clips[className()].endsAt(kLeavingFrame, [this](Clip&) { sound().stopAllSoundEffects(); });
}

}  // namespace glowbox
