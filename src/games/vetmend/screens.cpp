/*
 * Builds the table that ties each kind of screen to the class that runs it and to its name. The
 * screens share one set of click controls, except the exit screen, which takes the defaults of
 * screenOf.
 */
#include "screens.h"

#include "clinic_screens.h"
#include "record.h"
#include "screens/exit_screen.h"
#include "screens/instruction.h"
#include "screens/tutorial.h"
#include "screens/widgets.h"
#include "sounds.h"

namespace glowbox::vetmend {
namespace {

// Every screen of the game answers clicks, and sounds its click.
Controls controls() { return {On::Click, SOUND_CLICK, {}, {}}; }

// The 80s match the volumes in the profile; change them together, or a sound switched back on
// would return at another loudness.
ToggleRules toggles() { return {.musicOn = 80, .effectsOn = 80, .appliesFlag = false}; }

}  // namespace

Screens screens() {
  // The sharedScripts lambda captures nothing and builds its toggle rules at each call, so the
  // table depends on no local of this function.
  return {
      .welcome = screenOf<Welcome_Vetmend>("Welcome_Vetmend", controls()),
      .instruction = screenOf<Instruction>("Instruction_Vetmend", controls()),
      .creditScreen = screenOf<CreditScreen_Vetmend>("CreditScreen_Vetmend", controls()),
      .setting = screenOf<SettingScreen_Vetmend>("SettingScreen_Vetmend", controls()),
      .tutorial = screenOf<Tutorial>("Tutorial_Vetmend", controls()),
      .pauseScreen = screenOf<PauseScreen_Vetmend>("PauseScreen_Vetmend", controls()),
      .youWin = screenOf<YouWin_Vetmend>("YouWin_Vetmend", controls()),
      .youLose = screenOf<YouLose_Vetmend>("YouLose_Vetmend", controls()),
      .exitScreen = screenOf<ExitScreen>("ExitScreen_Vetmend"),
      .sharedScripts = [](Game& game, Scripts& clips) { widgetScripts(toggles())(game, clips); },
  };
}

}  // namespace glowbox::vetmend
