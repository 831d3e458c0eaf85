/*
 * Puts together the screens around the levels, largely shared classes given this game's clip
 * names, buttons and click sound. screens() builds the table for the profile, and controls() gives
 * the extra buttons one common press trigger. The winning screen also reads the record, to dress
 * the kitten.
 */
#include "screens.h"

#include "record.h"
#include "screens/credit_screen.h"
#include "screens/exit_screen.h"
#include "screens/instruction.h"
#include "screens/link_buttons.h"
#include "screens/pause_screen.h"
#include "screens/tutorial.h"
#include "screens/widgets.h"
#include "screens/you_lose.h"
#include "screens/you_win.h"
#include "sounds.h"
#include "welcome.h"

namespace glowbox::whisko {
namespace {

// Level 2 starts from level 1's points.
constexpr ResultRules kResults{.firstTotal = 2, .stopsEffects = true};

// The kitten wears what was chosen for it at the grooming table.
class YouWin_Whisko : public YouWin {
 public:
  using YouWin::YouWin;

  void init() override {
    const auto& chosen = game().record<WhiskoRecord>();
    // Both frames are set before the shared init() runs. A 0 means that nothing was chosen, which
    // is also what resetScore() leaves.
    child("cat.innerNeck").gotoAndStop(chosen.neckFrame);
    child("cat.innerPin").gotoAndStop(chosen.pinFrame);
    YouWin::init();
  }
};

Controls controls(std::vector<ExtraButton> extras) { return {On::Press, SOUND_CLICK, std::move(extras)}; }

}  // namespace

Screens screens() {
  const ExtraButton moreGames{"BtnMoreGame", opens::moreGames, ExtraButton::Sound::Press};
  const ExtraButton addGames{"BtnAddGame", opens::addGames, ExtraButton::Sound::Press};
  // Shares its button name with moreGames but has no handler: on the two result screens a press is
  // heard and opens nothing.
  const ExtraButton soundOnly{"BtnMoreGame", nullptr, ExtraButton::Sound::Press};
  const ExtraButton nest{"playNest", opens::moreGames};
  return {
      .welcome = screenOf<Welcome_Whisko>("Welcome_Whisko", controls({moreGames, addGames, nest})),
      .instruction = screenOf<Instruction>("Instruction_Whisko", controls({nest})),
      .creditScreen = screenOf<CreditScreen>("CreditScreen_Whisko", controls({nest})),
      .tutorial = screenOf<Tutorial>("Tutorial_Whisko", controls({nest})),
      .pauseScreen =
          screenOf<PauseScreen>("PauseScreen_Whisko", controls({nest}), PauseScreen::SystemPointer::Hidden),
      .youWin =
          screenOf<YouWin_Whisko>("YouWin_Whisko", controls({soundOnly}), kResults, YouWin::BestStar::One),
      .youLose = screenOf<YouLose>("YouLose_Whisko", controls({soundOnly}), kResults),
      .exitScreen = screenOf<ExitScreen>("ExitScreen_Whisko"),
      .sharedScripts = widgetScripts({.musicOn = 100, .effectsOn = 100}),
  };
}

}  // namespace glowbox::whisko
