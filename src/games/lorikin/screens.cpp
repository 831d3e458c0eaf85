/*
 * Assembles this game's screens: screens() pairs screen types with a clip name and, for most of
 * them, a row of button rules, and adds one script function that wires the clips the screens have
 * in common. The controls() helper makes most of those rules, kResults is shared by the winning
 * and losing screens, and scriptLinks() attaches the page links.
 */
#include "screens.h"

#include "links/url_handler.h"
#include "screens/credit_screen.h"
#include "screens/exit_screen.h"
#include "screens/instruction.h"
#include "screens/pause_screen.h"
#include "screens/tutorial.h"
#include "screens/widgets.h"
#include "screens/you_lose.h"
#include "screens/you_win.h"
#include "sounds.h"
#include "welcome.h"

namespace glowbox::lorikin {
namespace {

constexpr ResultRules kResults{.stopsEffects = true};

Controls controls(std::vector<std::string> hovered = {}, bool buttonsKeepIt = false, On trigger = On::Press) {
  Controls row{trigger, SOUND_SELECTION, {}};
  // An empty list leaves hover unset, so that row has no hover sound; a filled list is moved into
  // it.
  if (!hovered.empty()) row.hover = HoverSound{SOUND_MOUSEOVER, std::move(hovered), buttonsKeepIt};
  return row;
}

// The link clips open their pages on a click of their own, wherever they are placed.
void scriptLinks(Game& game, Scripts& clips) {
  const std::pair<const char*, void (URLHandler::*)()> links[]{
      {"fbbutton_1005", &URLHandler::openFBURL},
      {"moregames_1038", &URLHandler::openAPKMoreGames},
      {"linkk_1040", &URLHandler::openMainSiteURL},
      {"Symbol26_1033", &URLHandler::openAddMoreGames},
  };
  // The member pointer is copied into the handler, since this array is gone by the time a click
  // arrives. The game is held by reference and has to outlive the clips.
  for (const auto& [className, open] : links)
    clips[className].endsAt(1, [&game, open](Clip& link) {
      link.on(On::Click, [&game, open](Event&) { (game.links().*open)(); });
    });
  // Whatever lies inside it, a press names the clip itself.
  clips["Symbol20mo_984"].endsAt(1, [](Clip& clip) { clip.setChildrenPressable(false); });
  clips["Symbol20mo_984"].endsAt(2, [](Clip& clip) { clip.setChildrenPressable(false); });
}

}  // namespace

Screens screens() {
  const std::vector<std::string> titleButtons{"BtnPlay", "BtnInstruction", "BtnCredit", "BtnMoreGame",
                                              "BtnAddGame"};
  const std::vector<std::string> resultButtons{"BtnPlayAgain", "BtnMoreGame", "BtnAddGame"};
  // Built once here and captured by value below, because the shared script runs after screens()
  // has returned and its locals are gone.
  const auto widgets = widgetScripts({.musicOn = 40, .effectsOn = 100});
  return {
      // The title alone waits for the release, so that a press sliding off it starts nothing.
      .welcome = screenOf<Welcome_Lorikin>("Welcome_Lorikin", controls(titleButtons, false, On::Click)),
      .instruction = screenOf<Instruction>("Instruction_Lorikin", controls({"BtnBack"}, true)),
      .creditScreen = screenOf<CreditScreen>("CreditScreen_Lorikin", controls({"BtnBack"}, true)),
      .tutorial = screenOf<Tutorial>("Tutorial_Lorikin", controls({"btnStart"}, true)),
      .pauseScreen = screenOf<PauseScreen>("PauseScreen_Lorikin", Controls{On::Press, SOUND_CLICK, {}},
                                           PauseScreen::SystemPointer::Kept),
      .youWin = screenOf<YouWin>("YouWin_Lorikin", controls(resultButtons), kResults, YouWin::BestStar::One),
      .youLose = screenOf<YouLose>("YouLose_Lorikin", controls(resultButtons), kResults),
      .exitScreen = screenOf<ExitScreen>("ExitScreen_Lorikin"),
      .sharedScripts =
          [widgets](Game& game, Scripts& clips) {
            widgets(game, clips);
            scriptLinks(game, clips);
          },
  };
}

}  // namespace glowbox::lorikin
