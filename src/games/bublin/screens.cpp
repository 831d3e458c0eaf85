/*
 * Puts together the game's screens, each a screen type paired with the name of its clip and, for
 * nearly all, the buttons it reacts to. The link buttons are made once and copied into the lists
 * that need them, and controls() gives these lists the same click sound. The widget scripts are
 * handed over beside the screens.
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

namespace glowbox::bublin {
namespace {

// Press is the default trigger; the losing screen is the one that asks for Click.
Controls controls(std::vector<ExtraButton> extras, On trigger = On::Press) {
  return {trigger, SOUND_CLICK, std::move(extras)};
}

}  // namespace

Screens screens() {
  // moreGames and nest open the same thing, but only the first names a sound mode of its own.
  const ExtraButton moreGames{"BtnMoreGame", opens::moreGames, ExtraButton::Sound::Press};
  const ExtraButton nest{"playNest", opens::moreGames};
  const ExtraButton social{"button_FB", opens::socialPage};
  const ExtraButton brand{"btnUrl1", opens::brandPortal};
  const ExtraButton maker{"btnUrl", opens::makerPortal};
  return {
      .welcome = screenOf<Welcome>("Welcome_Bublin", controls({moreGames, nest})),
      .instruction = screenOf<Instruction>("Instruction_Bublin", controls({nest, social})),
      .creditScreen = screenOf<CreditScreen>("CreditScreen_Bublin", controls({brand, maker, nest})),
      .tutorial = screenOf<Tutorial>("Tutorial_Bublin", controls({nest, social})),
      .pauseScreen =
          screenOf<PauseScreen>("PauseScreen_Bublin", controls({nest}), PauseScreen::SystemPointer::Kept),
      .youWin = screenOf<YouWin>("YouWin_Bublin", controls({moreGames, nest}), ResultRules{},
                                 YouWin::BestStar::Three),
      .youLose = screenOf<YouLose>("YouLose_Bublin", controls({moreGames, nest}, On::Click), ResultRules{}),
      .exitScreen = screenOf<ExitScreen>("ExitScreen_Bublin"),
      .sharedScripts = widgetScripts({.musicOn = 80, .effectsOn = 70}),
  };
}

}  // namespace glowbox::bublin
