/*
 * Builds the set of screens that the profile hands to the core, together with the clip scripts
 * that they share. All but the exit screen get the same controls.
 */
#include "screens.h"

#include "screens/credit_screen.h"
#include "screens/exit_screen.h"
#include "screens/instruction.h"
#include "screens/pause_screen.h"
#include "screens/setting_screen.h"
#include "screens/tutorial.h"
#include "screens/welcome.h"
#include "screens/widgets.h"
#include "screens/you_lose.h"
#include "screens/you_win.h"
#include "sounds.h"

namespace glowbox::jinglet {
namespace {

// Made afresh for each screen: buttons act on the press, not the release, and sound the selection
// effect.
Controls controls() { return {On::Press, SOUND_SELECTION, {}}; }

// A level's panel comes to rest at its end, where its buttons answer.
void scriptLevelUp(Scripts& clips) { clips["LevelUp"].stopsAt(15); }

}  // namespace

Screens screens() {
  return {
      .welcome = screenOf<Welcome>("JGWelcome", controls()),
      .instruction = screenOf<Instruction>("JGInstruction", controls()),
      .creditScreen = screenOf<CreditScreen>("JGCreditScreen", controls()),
      .setting = screenOf<SettingScreen>("JGSetting", controls()),
      .tutorial = screenOf<Tutorial>("JGTutorial", controls()),
      .pauseScreen = screenOf<PauseScreen>("JGPauseScreen", controls(), PauseScreen::SystemPointer::Kept),
      .youWin = screenOf<YouWin>("JGYouWin", controls(), ResultRules{}, YouWin::BestStar::One),
      .youLose = screenOf<YouLose>("JGYouLose", controls(), ResultRules{}),
      .exitScreen = screenOf<ExitScreen>("ExitScreen_Jinglet"),
      .sharedScripts =
          [](Game& game, Scripts& clips) {
            // widgetScripts() takes the volumes and returns a function, which is called at once on
            // these clips. The level-up panel's script is added after it.
            widgetScripts({.musicOn = 40, .effectsOn = 100})(game, clips);
            scriptLevelUp(clips);
          },
  };
}

}  // namespace glowbox::jinglet
