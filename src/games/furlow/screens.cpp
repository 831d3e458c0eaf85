/*
 * Builds this game's set of screens: the shared button values are made first, then each screen
 * class is paired with its clip name, its buttons and any rules of its own.
 */
#include "screens.h"

#include "screens/credit_screen.h"
#include "screens/exit_screen.h"
#include "screens/instruction.h"
#include "screens/link_buttons.h"
#include "screens/pause_screen.h"
#include "screens/tutorial.h"
#include "screens/welcome.h"
#include "screens/widgets.h"
#include "screens/you_lose.h"
#include "screens/you_win.h"
#include "sounds.h"

namespace glowbox::furlow {
namespace {

// Takes the list by value and moves it on, so the result owns its buttons. Controls answer on
// press unless the caller says otherwise, as the lose screen does with On::Click.
Controls controls(std::vector<ExtraButton> extras, On trigger = On::Press) {
  return {trigger, SOUND_CLICK, std::move(extras)};
}

}  // namespace

Screens screens() {
  // The title's more-games button only sounds.
  const ExtraButton quietMoreGames{"BtnMoreGame", {}, ExtraButton::Sound::Press};
  // Carries the same name as quietMoreGames but has an action; the win screen gets this one, the
  // title the other.
  const ExtraButton moreGames{"BtnMoreGame", opens::moreGames, ExtraButton::Sound::Press};
  const ExtraButton social{"button_FB", opens::socialPage};
  const ExtraButton brand{"btnUrl1", opens::brandPortal};
  const ExtraButton maker{"btnUrl", opens::makerPortal};
  return {
      .welcome = screenOf<Welcome>("Welcome_Furlow", controls({quietMoreGames})),
      .instruction = screenOf<Instruction>("Instruction_Furlow", controls({social})),
      .creditScreen = screenOf<CreditScreen>("CreditScreen_Furlow", controls({brand, maker, social})),
      .tutorial = screenOf<Tutorial>("Tutorial_Furlow", controls({social})),
      .pauseScreen =
          screenOf<PauseScreen>("PauseScreen_Furlow", controls({}), PauseScreen::SystemPointer::Kept),
      .youWin =
          screenOf<YouWin>("YouWin_Furlow", controls({moreGames}), ResultRules{}, YouWin::BestStar::Three),
      .youLose = screenOf<YouLose>("YouLose_Furlow", controls({}, On::Click), ResultRules{}),
      .exitScreen = screenOf<ExitScreen>("ExitScreen_Furlow"),
      .sharedScripts = widgetScripts({.musicOn = 80, .effectsOn = 70}),
  };
}

}  // namespace glowbox::furlow
