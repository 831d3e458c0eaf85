/*
 * Builds the set of screens the game runs on, pairing screen types with their names and, for most,
 * with button controls. Two screens add sound handling of their own: the title times a laugh by
 * ticks, and the credits cut running effects on entry. sharedScripts adds the widget and link
 * scripts to the clips it is given.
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

namespace glowbox::romparoo {
namespace {

constexpr ResultRules kResults{.stopsEffects = true};

// Lumi laughs on the title from its 13th tick to its 31st, counted from when this screen was first armed.
class Welcome_Romparoo : public Welcome {
 public:
  using Welcome::Welcome;

  void init() override {
    Welcome::init();
    // Arms one listener at a time: a second init before remove would otherwise count each tick
    // twice. cnt_ is not set back, so a laugh already past tick 13 does not start again on this
    // object.
    if (!ticks_.active()) ticks_ = on(On::Tick, [this](Event&) { countLaugh(); });
  }
  void remove() override {
    Welcome::remove();
    ticks_.cancel();
    // SOUND_LAUGH loops, and with the ticks cancelled the stop at tick 31 would not come.
    sound().stopSound(SOUND_LAUGH);
  }

 private:
  static constexpr int kLaughFrom = 13, kLaughTo = 31;

  void countLaugh() {
    ++cnt_;
    if (cnt_ == kLaughFrom) sound().playSound(SOUND_LAUGH);
    if (cnt_ == kLaughTo) sound().stopSound(SOUND_LAUGH);
  }

  Listener ticks_;
  int cnt_ = 0;
};

// Going to the credits silences whatever the title was sounding.
class CreditScreen_Romparoo : public CreditScreen {
 public:
  using CreditScreen::CreditScreen;

  void init() override {
    CreditScreen::init();
    sound().stopAllSoundEffects();
  }
};

Controls controls(std::vector<ExtraButton> extras = {}) {
  return {On::Press, SOUND_CLICK, std::move(extras)};
}

// The link clips of the cards, the credits and the levels answer their own clicks.
void scriptLinks(Game& game, Scripts& clips) {
  // Works in two steps: the outer call picks the destination, the function it returns adds the
  // click listener to the clip. The game is held by reference and has to outlive these scripts.
  const auto opensOnClick = [&game](void (*open)(Game&)) {
    return [&game, open](Clip& button) { button.on(On::Click, [&game, open](Event&) { open(game); }); };
  };
  clips["facebook_btn_mc_14"].endsAt(1, opensOnClick(opens::socialPage));
  clips["moregamesbatan_1254"].endsAt(1, opensOnClick(opens::moreGames));
}

}  // namespace

Screens screens() {
  const ExtraButton soundOnly{"BtnMoreGame", nullptr, ExtraButton::Sound::Press};
  const ExtraButton social{"button_FB", opens::socialPage};
  // Captured by value below, as sharedScripts is called after this function has returned.
  const auto widgets = widgetScripts({.musicOn = 40, .effectsOn = 100});
  return {
      .welcome = screenOf<Welcome_Romparoo>("Welcome_Romparoo", controls({soundOnly, social})),
      .instruction = screenOf<Instruction>("Instruction_Romparoo", controls()),
      .creditScreen = screenOf<CreditScreen_Romparoo>("CreditScreen_Romparoo", controls()),
      .tutorial = screenOf<Tutorial>("Tutorial_Romparoo", controls()),
      .pauseScreen =
          screenOf<PauseScreen>("PauseScreen_Romparoo", controls(), PauseScreen::SystemPointer::Hidden),
      .youWin = screenOf<YouWin>("YouWin_Romparoo", controls(), kResults, YouWin::BestStar::One),
      .youLose = screenOf<YouLose>("YouLose_Romparoo", controls({soundOnly}), kResults),
      .exitScreen = screenOf<ExitScreen>("ExitScreen_Romparoo"),
      .sharedScripts =
          [widgets](Game& game, Scripts& clips) {
            widgets(game, clips);
            scriptLinks(game, clips);
          },
  };
}

}  // namespace glowbox::romparoo
