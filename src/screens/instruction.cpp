/*
 * Wires a back button that leaves the instructions, and two buttons that step one frame forward or
 * back.
 */
#include "screens/instruction.h"

#include "core/game.h"

namespace glowbox {

Instruction::Instruction(Game& game, const Controls& controls) : ButtonScreen(game, controls) {
  leaveBy("BtnBack", &Game::removeInstructionScreen);
  answer("next", [this] { nextFrame(); });
  answer("prev", [this] { prevFrame(); });
}

}  // namespace glowbox
