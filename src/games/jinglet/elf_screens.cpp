/*
 * Gives the title, tutorial, pause and result screens their own answers on top of shared base
 * classes. Constructors register what a button does; init and remove call the base and add or undo
 * this game's part, such as music volume and lingering effects. The win screen is driven by clip
 * scripts: the star reveal stops at the frame for the rating and raises starFlag, without which
 * play again does nothing.
 */
#include "elf_screens.h"

#include <tuple>

#include "core/game.h"
#include "record.h"
#include "sounds.h"

namespace glowbox::jinglet {
namespace {

constexpr int kResultMusic = 40;
constexpr int kElfSettles = 20;  // ticks before the win screen's elf starts to nod

// With the music switched off the volume is left alone, so a result screen can't make it audible
// again.
void setResultMusic(const Record& record, SoundController& sound) {
  if (!record.musicOff) sound.setMusicVolume(kResultMusic);
}

}  // namespace

JGWelcome::JGWelcome(Game& game, const Controls& controls) : Welcome(game, controls) {
  answer("BtnInstruction", [this] {
    this->game().createInstruction();
    playPressSound();
  });
  answer("BtnSetting", [this] {
    this->game().createSetting();
    playPressSound();
  });
  answer("BtnCredit", [] {});
  answer("BtnClose", [this] {
    // Set before closeGame, so that the flag already stands while the game closes.
    this->game().goingToClose = true;
    this->game().closeGame();
  });
}

void JGWelcome::remove() {
  Welcome::remove();
  sound().stopSound(SOUND_LAUGH);
}

void JGTutorial::init() {
  Tutorial::init();
  // Slots 1 and 2 show card 1, and from 3 on the card is one less than the slot, so slot 5 shows
  // card 4.
  gotoAndStop(cardOf(record().currentLevel));
}

JGPauseScreen::JGPauseScreen(Game& game, const Controls& controls)
    : PauseScreen(game, controls, SystemPointer::Shown) {
  answer("btnHome", [this] {
    if (!record().Paused) return;
    remove();
    // Raised before unpauseGame, so the flag already stands when the game resumes.
    record().pauseHome = true;
    this->game().unpauseGame();
    playPressSound();
  });
  // The toggle has acted on the same click already; the flags it wrote are written again.
  for (const auto& [name, flag, value] : {std::tuple{"s1", &Record::musicOff, true},
                                          {"s2", &Record::musicOff, false},
                                          {"s3", &Record::soundOff, true},
                                          {"s4", &Record::soundOff, false}}) {
    // Flag and value are copied, as the loop's variables are gone by the time of a click; flag
    // points to the Record member to write.
    answer(name, [this, flag, value] {
      record().*flag = value;
      showFlags();
    });
  }
}

void JGPauseScreen::init() {
  PauseScreen::init();
  showFlags();
}

void JGPauseScreen::showFlags() {
  if (Clip* music = find("soundBn")) music->gotoAndStop(record().musicOff ? 2 : 1);
  if (Clip* effects = find("soundBnEffects")) effects->gotoAndStop(record().soundOff ? 2 : 1);
}

JGYouWin::JGYouWin(Game& game, const Controls& controls)
    : ResultScreen(game, controls, {.stopsEffects = true}) {
  answer("BtnPlayAgain", [this] {
    if (!elfRecord().starFlag) return;
    remove();
    // Cleared after remove(), which sends the stars to frame 1, where their script raises the
    // flag.
    elfRecord().starFlag = false;
    this->game().createWelcome();
    playPressSound();
  });
}

// The cast isn't checked at run time: the game's record must really be a JingletRecord.
JingletRecord& JGYouWin::elfRecord() const { return static_cast<JingletRecord&>(record()); }

void JGYouWin::init() {
  setResultMusic(record(), sound());
  ResultScreen::init();
  // A second init while the listener lives must not add another, or cntr_ would count twice a
  // tick.
  if (ticks_.active()) return;
  ticks_ = on(On::Tick, [this](Event&) {
    if (++cntr_ < kElfSettles) return;
    cntr_ = 0;
    if (Clip* elf = find("elf")) elf->gotoAndStop(2);
  });
}

void JGYouWin::remove() {
  ResultScreen::remove();
  ticks_.cancel();
  for (const SoundId id : {SOUND_STAR1SOUND, SOUND_STAR2SOUND, SOUND_STAR3SOUND, SOUND_LAUGH})
    sound().stopSound(id);
  if (Clip* stars = find("starAnim")) stars->gotoAndStop(1);
}

void JGYouWin::script(Scripts& clips) {
  ResultScreen::script(clips);
  // Six short nods, Lumi dancing from the fourth, then the long one, in which she stands again.
  const auto onThisScreen = [this](const Clip& head) { return contains(head); };
  clips["Elf_Happy_Moving_HeadYouWin_64"]
      .endsAt(11,
              [this, onThisScreen](Clip& head) {
                // The script is tied to the clip's name, so a head outside this screen may run it
                // too and must be passed by.
                if (!onThisScreen(head)) return;
                ++loopCnt;
                if (loopCnt == 4) child("lumi").gotoAndStop("dance");
                if (loopCnt >= 6) {
                  loopCnt = 0;
                  head.play();
                } else {
                  head.gotoAndPlay(1);
                }
              })
      .at(36, [this, onThisScreen](Clip& head) {
        if (onThisScreen(head)) child("lumi").gotoAndStop("normal");
      });
  // One star for the best rating, three for the least; play again answers from the first frame.
  const auto stopAt = [this](int rating) {
    return [this, rating](Clip& stars) {
      // Rating 1 stops at frame 6 with one star; rating 2 runs past that, sounds the second star
      // and stops at 12.
      if (int(elfRecord().star) != rating) return;
      elfRecord().starFlag = true;
      stars.stop();
    };
  };
  clips["star_appe4_01copy_105"]
      .at(1, [this](Clip&) { elfRecord().starFlag = true; })
      .at(2, [this](Clip&) { sound().playSound(SOUND_STAR1SOUND); })
      .at(6, stopAt(1))
      .at(7, [this](Clip&) { sound().playSound(SOUND_STAR2SOUND); })
      .at(12, stopAt(2))
      .at(13, [this](Clip&) { sound().playSound(SOUND_STAR3SOUND); })
      .at(17,
          [this](Clip&) {
            // Rating 3 has no stopAt of its own; it raises the flag here and runs to the last stop
            // at 18.
            if (elfRecord().star == 3) elfRecord().starFlag = true;
          })
      .stopsAt(18);
}

JGYouLose::JGYouLose(Game& game, const Controls& controls)
    : ResultScreen(game, controls, {.stopsEffects = true, .handBackTicks = {}}) {}

void JGYouLose::init() {
  setResultMusic(record(), sound());
  ResultScreen::init();
}

void JGYouLose::remove() {
  ResultScreen::remove();
  sound().stopSound(SOUND_SOB);
}

}  // namespace glowbox::jinglet
