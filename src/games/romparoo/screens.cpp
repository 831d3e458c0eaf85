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

namespace glowbox::romparoo {
namespace {

Controls controls() { return {On::Press, SOUND_CLICK, {}}; }

}  // namespace

Screens screens() {
  return {
      .welcome = screenOf<Welcome>("Welcome_Romparoo", controls()),
      .instruction = screenOf<Instruction>("Instruction_Romparoo", controls()),
      .creditScreen = screenOf<CreditScreen>("CreditScreen_Romparoo", controls()),
      .tutorial = screenOf<Tutorial>("Tutorial_Romparoo", controls()),
      .pauseScreen =
          screenOf<PauseScreen>("PauseScreen_Romparoo", controls(), PauseScreen::SystemPointer::Kept),
      .youWin = screenOf<YouWin>("YouWin_Romparoo", controls(), ResultRules{}, YouWin::BestStar::One),
      .youLose = screenOf<YouLose>("YouLose_Romparoo", controls(), ResultRules{}),
      .exitScreen = screenOf<ExitScreen>("ExitScreen_Romparoo"),
      .sharedScripts = widgetScripts({.musicOn = 40, .effectsOn = 100}),
  };
}

}  // namespace glowbox::romparoo
