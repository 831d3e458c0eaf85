#include "screens.h"

#include "screens/credit_screen.h"
#include "screens/exit_screen.h"
#include "screens/instruction.h"
#include "screens/pause_screen.h"
#include "screens/tutorial.h"
#include "screens/welcome.h"
#include "screens/widgets.h"
#include "screens/you_lose.h"
#include "screens/you_win.h"
#include "sounds.h"

namespace glowbox::jinglet {
namespace {

Controls controls() { return {On::Press, SOUND_SELECTION, {}}; }

}  // namespace

Screens screens() {
  return {
      .welcome = screenOf<Welcome>("Welcome_Jinglet", controls()),
      .instruction = screenOf<Instruction>("Instruction_Jinglet", controls()),
      .creditScreen = screenOf<CreditScreen>("CreditScreen_Jinglet", controls()),
      .tutorial = screenOf<Tutorial>("Tutorial_Jinglet", controls()),
      .pauseScreen =
          screenOf<PauseScreen>("PauseScreen_Jinglet", controls(), PauseScreen::SystemPointer::Kept),
      .youWin = screenOf<YouWin>("YouWin_Jinglet", controls(), ResultRules{}, YouWin::BestStar::One),
      .youLose = screenOf<YouLose>("YouLose_Jinglet", controls(), ResultRules{}),
      .exitScreen = screenOf<ExitScreen>("ExitScreen_Jinglet"),
      .sharedScripts = widgetScripts({.musicOn = 60, .effectsOn = 100}),
  };
}

}  // namespace glowbox::jinglet
