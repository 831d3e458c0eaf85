/*
 * Builds the table of this game's screens and gives four of them behaviour of their own. A
 * screen's constructor ties its buttons to actions by name, while script() hangs actions on
 * numbered frames of named clips, and those frame actions drive the picture onward as it plays.
 * Many of them send the parent clip to another label, so one pose hands over to the next without a
 * timer. What the player has chosen or earned lives in the game's record, which the pause and
 * result screens read and write. Sounds a screen starts in a loop of poses must be stopped when it
 * is removed.
 */
#include "screens.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

#include "core/game.h"
#include "record.h"
#include "screens/credit_screen.h"
#include "screens/exit_screen.h"
#include "screens/instruction.h"
#include "screens/link_buttons.h"
#include "screens/pause_screen.h"
#include "screens/result_screen.h"
#include "screens/setting_screen.h"
#include "screens/tutorial.h"
#include "screens/welcome.h"
#include "screens/widgets.h"
#include "sounds.h"

namespace glowbox::splasha {
namespace {

using enum ExtraButton::Sound;

// The welcome starts and stops these as one set, in its frame scripts and again in remove(), so a
// laugh added here is also silenced.
constexpr std::array kFamilyLaughs{SOUND_LAUGH, SOUND_LAUGHASHLEY, SOUND_LAUGHMOM, SOUND_LAUGHDAD};
// Passes of a frame, not times. Each test raises its count first and returns while it is below the
// limit, so the 2nd throw, the 8th laugh and the 6th instructor laugh are the ones that act.
constexpr int kThrowsBeforeLaugh = 2, kLaughPasses = 8, kInstructorLaughs = 6;
constexpr int kHandBackTicks = 60;
// The result screens' store buttons ask the catalogue for a name it does not list, and so open nothing; the
// settings' rating button opens the show's own page.
constexpr const char* kStoreName = "Tidemoor";
constexpr const char* kShowProduct = "LMDolphinShow";

Controls controls(SoundId pressSound = SOUND_SELECTION, std::vector<ExtraButton> extras = {}) {
  return {On::Click, pressSound, std::move(extras)};
}

// Scripts are keyed by clip name alone, so a handler has to check where its clip sits. This holds
// only when the pose is exactly two levels below the screen; the comparison is by address.
bool heldBy(const Clip& pose, const Clip& screen) { return &pose.parent().parent() == &screen; }

// The family throws a ball about and laughs, over and over, until the title is left.
class Welcome_Splasha : public Welcome {
 public:
  Welcome_Splasha(Game& game, const Controls& controls) : Welcome(game, controls) {
    answer("BtnSetting", [this] {
      this->game().createSetting();
      sound().playSound(SOUND_CLICK);
    });
    answer("BtnClose", [this] {
      this->game().goingToClose = true;
      this->game().closeGame();
    });
    // Each handler keeps its own copy of level, so "Step3Cheat" goes on meaning 3 after the loop
    // ends. The welcome is removed and currentLevel written before the tutorial is created, so the
    // tutorial finds the chosen level in the record. The upper bound matches the profile's
    // maxLevel of 4.
    for (int level = 1; level <= 4; ++level) {
      answer("Step" + std::to_string(level) + "Cheat", [this, level] {
        remove();
        record().currentLevel = level;
        this->game().createTutorial();
        playPressSound();
      });
    }
  }

  // The title can be left in the middle of a laugh, when no frame script will run again to silence
  // it.
  void remove() override {
    Welcome::remove();
    for (const SoundId id : kFamilyLaughs) sound().stopSound(id);
  }

 protected:
  // Two poses pass control to and fro: the throwing clip sends its parent to "laughWithBall", and
  // the laughing clip sends it back to "throwBall". The labels must match the art, or the loop
  // halts where it stands.
  void script(Scripts& clips) override {
    Welcome::script(clips);
    clips["bodyBabywithball_1033"]
        .at(8,
            [this](Clip& pose) {
              if (heldBy(pose, *this)) sound().playSound(SOUND_BALLTWO);
            })
        .at(20, [this](Clip& pose) {
          // The holder test comes first, so a pass under another holder is not counted. For this
          // screen's pose the first pass makes throws_ 1 and returns; the second makes it 2,
          // clears it and starts the laughs.
          if (!heldBy(pose, *this) || ++throws_ < kThrowsBeforeLaugh) return;
          throws_ = 0;
          pose.stop();
          for (const SoundId id : kFamilyLaughs) sound().playSound(id);
          pose.parent().gotoAndStop("laughWithBall");
        });
    clips["bodyBabywithballlaugh_1034"].at(11, [this](Clip& pose) {
      if (!heldBy(pose, *this) || ++laughs_ < kLaughPasses) return;
      laughs_ = 0;
      pose.stop();
      for (const SoundId id : kFamilyLaughs) sound().stopSound(id);
      pose.parent().gotoAndStop("throwBall");
    });
  }

 private:
  // A pose is made anew each time its holder comes to it, and its count with it.
  int throws_ = 0, laughs_ = 0;
};

// The music and effects switches are plain pictures here: the screen alone works them, and keeps the pause
// silent.
class PauseScreen_Splasha : public PauseScreen {
 public:
  PauseScreen_Splasha(Game& game, const Controls& controls)
      : PauseScreen(game, controls, SystemPointer::Kept) {
    // A click counts only while the record says the game is paused. pauseHome is set before
    // unpauseGame(), so the flag already stands while that call runs.
    answer("BtnHome", [this] {
      if (!record().Paused) return;
      remove();
      record().pauseHome = true;
      this->game().unpauseGame();
      sound().playSound(SOUND_CLICK);
    });
    answer("btnClose", [this] {
      this->game().goingToClose = true;
      this->game().closeGame();
    });
    // Four buttons share one handler through a pointer to the record's member: "s1" writes
    // musicOff = true, "s2" writes musicOff = false, and "s3" and "s4" do the same for soundOff.
    for (const auto& [name, flag, value] : {std::tuple{"s1", &Record::musicOff, true},
                                            {"s2", &Record::musicOff, false},
                                            {"s3", &Record::soundOff, true},
                                            {"s4", &Record::soundOff, false}}) {
      const bool music = flag == &Record::musicOff;
      answer(name, [this, flag, value, music] {
        record().*flag = value;
        showFlags();
        // Both branches set 0 whichever way the switch went: "s2" turns the music back on in the
        // record and in the picture, but nothing is heard while the pause is up.
        if (music) {
          sound().setMusicVolume(0);
        } else {
          sound().setSoundVolume(0);
        }
      });
    }
  }

  void init() override {
    PauseScreen::init();
    showFlags();
  }

 private:
  // Frame 2 shows a switch that is off, frame 1 one that is on. A screen without one of the
  // pictures is passed over. init() calls this too, so that the pictures agree with the record
  // from the start.
  void showFlags() {
    if (Clip* music = find("soundBn")) music->gotoAndStop(record().musicOff ? 2 : 1);
    if (Clip* effects = find("soundBnEffects")) effects->gotoAndStop(record().soundOff ? 2 : 1);
  }
};

// The stars of the whole game come one by one: the mean of the levels' ratings, rounded up, and never past
// the least, however many replays have added to the sum.
class YouWin_Splasha : public ResultScreen {
 public:
  YouWin_Splasha(Game& game, const Controls& controls)
      : ResultScreen(game, controls,
                     {.stopsEffects = true, .handBackTicks = kHandBackTicks, .handsBackAgain = true}) {}

 protected:
  void script(Scripts& clips) override {
    ResultScreen::script(clips);
    // A lower rating is better, so the clip is stopped earlier for a higher one. With 3 it halts
    // at frame 7 after one star sound, with 2 at frame 12 after two, and with 1 it runs on to
    // frame 18 after all three.
    const auto stopAt = [this](int rating) {
      return [this, rating](Clip& stars) {
        if (int(record().star) == rating) stars.stop();
      };
    };
    clips["star_appe4_01_1242"]
        .stopsAt(1)
        .at(2, [this](Clip&) { sound().playSound(SOUND_STAR1); })
        .at(7, stopAt(3))
        .at(8, [this](Clip&) { sound().playSound(SOUND_STAR2); })
        .at(12, stopAt(2))
        .at(13, [this](Clip&) { sound().playSound(SOUND_STAR3); })
        .stopsAt(18);
    clips["mc_instructorwinlaugh_1092"].at(11, [this](Clip& pose) {
      if (!heldBy(pose, *this) || ++laughs_ < kInstructorLaughs) return;
      laughs_ = 0;
      pose.stop();
      pose.parent().gotoAndStop("babyOnDollyNormal");
    });
    // One pass is enough here, so there is no count: at frame 22 the pose gives way to
    // "laughOnBaby".
    clips["momnormallumianddolphinphoto_1012"].at(22, [this](Clip& pose) {
      if (!heldBy(pose, *this)) return;
      pose.stop();
      pose.parent().gotoAndStop("laughOnBaby");
    });
  }

 private:
  // The rating goes into the record before the smiley starts to play, because the star frames read
  // record().star as they are reached.
  void updateStar() override {
    record().star = starOf(record().starCount, game().profile().maxLevel);
    child("mySmiley").gotoAndPlay(2);
  }

 public:
  // The division is done in double so that the rounding up has a fraction to work on: 7 over 4
  // levels is 1.75 and gives 2, where whole numbers would give 1. A sum of 0 is lifted to 1, and
  // 20 over 4 levels is 5, held to 3. The number of levels must be above zero.
  static int starOf(int starCount, int levels) {
    return std::clamp(int(std::ceil(double(starCount) / levels)), 1, 3);
  }

 private:
  int laughs_ = 0;
};

// Lumi turns to the dolphin, which sinks away with a sob.
class YouLose_Splasha : public ResultScreen {
 public:
  YouLose_Splasha(Game& game, const Controls& controls)
      : ResultScreen(game, controls,
                     {.stopsEffects = true, .handBackTicks = kHandBackTicks, .handsBackAgain = true}) {}

  // The sob starts from a frame script and may still be sounding when the screen goes.
  void remove() override {
    ResultScreen::remove();
    sound().stopSound(SOUND_SOBASHLEY);
    sound().stopSound(SOUND_SOB);
  }

 protected:
  void script(Scripts& clips) override {
    ResultScreen::script(clips);
    clips["bodyBaby3_4normalLstep03cflip_626"].at(21, [this](Clip& pose) {
      if (!heldBy(pose, *this)) return;
      pose.stop();
      pose.parent().gotoAndStop("lookDolphin");
    });
    clips["mc_dolphinnoanim_574"].at(18, [this](Clip& dolphin) {
      // The dolphin lies one level deeper than the poses heldBy() checks, so its screen is three
      // parents up.
      if (&dolphin.parent().parent().parent() != this) return;
      dolphin.stop();
      sound().playSound(SOUND_SOB);
      dolphin.parent().gotoAndStop("normal");
    });
  }

 private:
  // A loss gives no rating, so this leaves record().star as it is.
  void updateStar() override {}
};

// Each link rests on its second frame, and from then on opens its page when clicked.
void scriptLinks(Game& game, Scripts& clips) {
  // Makes the frame action for a link. It holds the game by reference, so the game must outlive
  // the clips, and it copies the opener, since the handler runs long after this function has
  // returned. The opener may be a lambda or a pointer to a URLHandler method; std::function calls
  // both with the handler.
  const auto opensOnClick = [&game](std::function<void(URLHandler&)> open) {
    return [&game, open](Clip& button) {
      button.stop();
      button.on(On::Click, [&game, open](Event&) { open(game.links()); });
    };
  };
  clips["applebtn_37"].at(2, opensOnClick([](URLHandler& links) { links.openApplePlayBtn(kStoreName); }));
  clips["gp_35"].at(2, opensOnClick([](URLHandler& links) { links.openGooglePlayBtn(kStoreName); }));
  clips["mc_addgamesbutton_1210"].at(2, opensOnClick(&URLHandler::openAddMoreGames));
  clips["mc_lmgames_1212"].at(2,
                              opensOnClick([](URLHandler& links) { links.openPlayMoreGames("baby-lumi"); }));
  clips["mc_facebook1_21"].at(2, opensOnClick(&URLHandler::openFBURL));
  clips["mc_pnslink_28"].at(2, opensOnClick(&URLHandler::openMainSiteURL));
  // Both frames are resting places, so the picture does not run on from one to the other by
  // itself.
  clips["MusicBTcopy2_1175"].stopsAt(1).stopsAt(2);
}

void storePage(Game& game) { game.links().openGooglePlayBtn(kShowProduct); }

}  // namespace

Screens screens() {
  // A pattern for buttons that make the press sound and carry no action; the lambda below copies
  // it and fills in the name. Holding it by reference is sound because the lambda is used only
  // inside this function.
  const ExtraButton soundOnly{"", {}, Press};
  const auto sounds = [&soundOnly](std::string name) {
    ExtraButton button = soundOnly;
    button.name = std::move(name);
    return button;
  };
  return {
      .welcome = screenOf<Welcome_Splasha>(
          "Welcome_Splasha", controls(SOUND_SELECTION, {sounds("BtnMoreGame"), sounds("BtnAddGame")})),
      .instruction = screenOf<Instruction>("Instruction_Splasha", controls()),
      .creditScreen = screenOf<CreditScreen>(
          "CreditScreen_Splasha",
          controls(SOUND_SELECTION, {{"btnLMLUrl", opens::brandPortal}, {"btnPNSUrl", opens::makerPortal}})),
      .setting = screenOf<SettingScreen>(
          "SettingScreen_Splasha",
          controls(SOUND_CLICK, {{"BtnFacebook", opens::socialPage, Press}, {"btnStar", storePage, Press}})),
      .tutorial = screenOf<Tutorial>("Tutorial_Splasha", controls()),
      .pauseScreen = screenOf<PauseScreen_Splasha>("PauseScreen_Splasha", controls()),
      .youWin = screenOf<YouWin_Splasha>("YouWin_Splasha", controls(SOUND_CLICK)),
      .youLose =
          screenOf<YouLose_Splasha>("YouLose_Splasha", controls(SOUND_SELECTION, {sounds("BtnMoreGame")})),
      .exitScreen = screenOf<ExitScreen>("ExitScreen_Splasha"),
      .sharedScripts =
          [](Game& game, Scripts& clips) {
            widgetScripts({.musicOn = 60, .effectsOn = 100, .appliesFlag = false})(game, clips);
            scriptLinks(game, clips);
          },
  };
}

}  // namespace glowbox::splasha
