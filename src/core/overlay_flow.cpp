/*
 * Moves the game between welcome screen, card, level and result by dropping held screens and
 * putting the incoming one on the display. A screen is armed first, then put in place, then told
 * so through placed(). endLevel chooses the next card, the win or the lose screen from its
 * argument and currentLevel, and startGame leads from a card into the level. Side screens are
 * added on top and leave what lies beneath them held. The profile's overlay rules decide which
 * sounds stop on the way.
 */
#include "core/overlay_flow.h"

#include <utility>

#include "core/container.h"

namespace glowbox {

void OverlayFlow::createWelcome() {
  state_ = State::Menu;
  record().currentLevel = 1;
  clearGraphics1();
  arm(welcome_, screens().welcome);
  resetScore();
  // After the welcome's arming, which may start a sound of its own.
  sound().stopAllSoundEffects();
  // clearGraphics1 has already dropped one leftover, so this asks what is still held besides it.
  // Coming from a level with nothing else open, the welcome goes straight in at the bottom.
  if (youWin_ || instruction_ || youLose_ || creditScreen_ || container_ || tutorial_ || setting_) {
    toWelcome();
  } else {
    addChildAt(welcome_, 0);
  }
  welcome_->placed();
  sound().playMusic(profile().welcomeMusic);
  if (rules().welcomeSetsMusic && !record().musicOff && !record().Paused)
    sound().setMusicVolume(profile().welcomeVolumes.music);
  prepare(screens().welcome.className);
  // Frame 1 is the card of level 1, which currentLevel names from here on.
  prepare(screens().tutorial.className, 1);
}

// One leftover screen at most; the swap to the welcome takes the rest.
void OverlayFlow::clearGraphics1() {
  // The chain ends at its first match, so the pause screen is taken down here only when no level,
  // result or card is held.
  if (container_) {
    if (rules().levelTakesItsSounds) {
      sound().stopCurrentSound();
      sound().stopCurrentMusic();
    }
    sound().stopAllSoundEffects();
    dropContainer();
  } else if (youWin_) {
    if (youWin_->onDisplay())
      for (const SoundId id : rules().winSounds) sound().stopSound(id);
    youWin_->remove();
    drop(youWin_);
  } else if (youLose_) {
    youLose_->remove();
    drop(youLose_);
  } else if (tutorial_) {
    drop(tutorial_);
  } else {
    takeDownPauseScreen(profile().welcomeVolumes);
  }
}

void OverlayFlow::createInstruction() { overlay(instruction_, screens().instruction, State::Instruction); }

void OverlayFlow::removeInstructionScreen() {
  drop(instruction_);
  state_ = State::Menu;
  // With welcomeStaysArmed, dropping the instruction uncovers the welcome screen as it was.
  // Otherwise createWelcome runs in full, which also puts currentLevel back to 1 and clears the
  // scores.
  if (!rules().welcomeStaysArmed) createWelcome();
}

void OverlayFlow::createSetting() { overlay(setting_, screens().setting, State::Setting); }

void OverlayFlow::removeSettingScreen() {
  drop(setting_);
  state_ = State::Menu;
}

void OverlayFlow::createCreditScreen() { overlay(creditScreen_, screens().creditScreen, State::Credit); }

// Back to the settings, if they are open beneath; otherwise to the welcome screen, from which it came.
void OverlayFlow::removeCreditScreen() {
  drop(creditScreen_);
  if (setting_) {
    state_ = State::Setting;
  } else {
    createWelcome();
  }
}

void OverlayFlow::overlay(Held& screen, const ScreenFactory& factory, State state) {
  state_ = state;
  prepare(factory.className);
  arm(screen, factory);
  // Nothing is dropped first: the screen goes above what is there, so that closing it can uncover
  // the one beneath.
  addChild(screen);
  screen->placed();
}

void OverlayFlow::createTutorial() {
  if (record().currentLevel == 1) showPopup();
  state_ = State::Play;
  prepareLevel(record().currentLevel);
  prepare(screens().tutorial.className, record().currentLevel);
  arm(tutorial_, screens().tutorial);
  toCard();
  tutorial_->placed();
  if (rules().cardStopsEffects) sound().stopAllSoundEffects();
  decideSound();
}

void OverlayFlow::startGame() {
  // Here endLevel has raised the number and has gone to the win screen past maxLevel, so no range
  // check is needed. The branches below serve levels that raise it themselves: with maxLevel 4, a
  // 5 ends in the win screen.
  if (profile().policies.nextLevel == Policies::NextLevel::RaisedByEndLevel) return startLevel();
  if (record().currentLevel <= 1) {
    resetScore();
    startLevel();
  } else if (record().currentLevel <= profile().maxLevel) {
    startLevel();
  } else {
    createYouWin();
  }
}

void OverlayFlow::startLevel() {
  state_ = State::Game;
  clearGraphics();
  createContainer();
  if (rules().everyStartAsksMusic) sound().stopAllSoundEffects();
  toLevel();
  // The exchange reads and lowers the replay flag in one step, so one replay asks for music once.
  // With everyStartAsksMusic it is not evaluated, and the flag stays as it is.
  if (rules().everyStartAsksMusic || std::exchange(record().isReplayCalled, false)) decideSound();
  prepare(screens().youWin.className);
}

// Unlike startLevel, this leaves state_ and the replay flag alone.
void OverlayFlow::startGame1() {
  clearGraphics();
  createContainer();
  toLevel();
  sound().stopAllSoundEffects();
  if (profile().handOverSilences) sound().stopSound(*profile().handOverSilences);
}

// A game whose levels raise the number themselves expects it raised already.
void OverlayFlow::endLevel(int n) {
  // With maxLevel 4 and endLevel raising the number, winning level 3 gives 4 and a card, and
  // winning level 4 gives 5 and the win screen. A level that raised it to 4 itself also gets 4
  // here.
  const int next =
      record().currentLevel + (profile().policies.nextLevel == Policies::NextLevel::RaisedByLevel ? 0 : 1);
  if (n == 0) {
    sound().stopAllSoundEffects();
    createYouLose();
    trackScreen("GameLose");
  } else if (next <= profile().maxLevel) {
    // Must be set before createTutorial, which picks the card, the level to prepare and the popup
    // by it.
    record().currentLevel = next;
    createTutorial();
    trackScreen(std::to_string(next));
  } else {
    createYouWin();
    trackScreen("GameWin");
  }
}

void OverlayFlow::createYouWin() {
  state_ = rules().resultsArePlay ? State::Play : State::Win;
  clearGraphics();
  if (rules().winStopsEffects) sound().stopAllSoundEffects();
  arm(youWin_, screens().youWin);
  toResult(youWin_);
  sound().playMusic(profile().winMusic);
}

void OverlayFlow::createYouLose() {
  state_ = rules().resultsArePlay ? State::Play : State::Lose;
  stage().setPointerHidden(false);
  clearGraphics();
  sound().stopAllSoundEffects();
  arm(youLose_, screens().youLose);
  toResult(youLose_);
  // Last, because clearing a running level stops every sound.
  sound().playMusic(profile().loseMusic);
}

// With a level running, it goes alone, with every sound; otherwise the first screen held of these.
void OverlayFlow::clearGraphics() {
  if (container_) {
    tearDownLevel();
    return;
  }
  for (Held* screen : {&welcome_, &tutorial_, &youLose_, &youWin_}) {
    if (*screen) {
      drop(*screen);
      return;
    }
  }
}

void OverlayFlow::toWelcome() {
  for (Held* screen : {&instruction_, &creditScreen_, &youWin_, &youLose_}) drop(*screen);
  if (rules().settingsLeaveWithWelcome) drop(setting_);
  dropContainer();
  // At the bottom, the welcome stays under whatever is still on the display, such as settings that
  // the rules keep open.
  if (rules().welcomeStaysArmed) {
    addChildAt(welcome_, 0);
  } else {
    addChild(welcome_);
  }
}

void OverlayFlow::toCard() {
  dropWelcome();
  dropContainer();
  addChildAt(tutorial_, 0);
}

void OverlayFlow::toLevel() {
  dropWelcome();
  drop(creditScreen_);
  drop(tutorial_);
  addChildAt(container_, 0);
}

void OverlayFlow::toResult(Held& result) {
  drop(tutorial_);
  dropContainer();
  addChildAt(result, 0);
  result->placed();
}

void OverlayFlow::dropWelcome() {
  // Asked before the drop, after which there is no screen left to ask.
  if (welcome_ && welcome_->onDisplay() && rules().welcomeLaugh) sound().stopSound(*rules().welcomeLaugh);
  drop(welcome_);
}

}  // namespace glowbox
