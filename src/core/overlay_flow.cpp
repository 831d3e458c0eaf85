#include "core/overlay_flow.h"

#include "core/container.h"

namespace glowbox {

void OverlayFlow::createWelcome() {
  state_ = State::Menu;
  record().currentLevel = 1;
  clearGraphics1();
  arm(welcome_, screens().welcome);
  resetScore();
  sound().stopAllSoundEffects();
  if (youWin_ || instruction_ || youLose_ || creditScreen_ || container_ || tutorial_ || setting_) {
    toWelcome();
  } else {
    addChildAt(welcome_, 0);
  }
  welcome_->placed();
  sound().playMusic(profile().welcomeMusic);
  if (!record().musicOff && !record().Paused) sound().setMusicVolume(profile().welcomeVolumes.music);
  prepare(screens().welcome.className);
  prepare(screens().tutorial.className, 1);
}

// One leftover screen at most; the swap to the welcome takes the rest.
void OverlayFlow::clearGraphics1() {
  if (youWin_) {
    youWin_->remove();
    drop(youWin_);
  } else if (youLose_) {
    youLose_->remove();
    drop(youLose_);
  } else if (tutorial_) {
    drop(tutorial_);
  } else if (container_) {
    sound().stopAllSoundEffects();
    dropContainer();
  } else {
    takeDownPauseScreen(profile().welcomeVolumes);
  }
}

void OverlayFlow::createInstruction() { overlay(instruction_, screens().instruction, State::Instruction); }

void OverlayFlow::removeInstructionScreen() {
  drop(instruction_);
  state_ = State::Menu;
}

void OverlayFlow::createSetting() { overlay(setting_, screens().setting, State::Setting); }

void OverlayFlow::removeSettingScreen() {
  drop(setting_);
  state_ = State::Menu;
}

// Over the settings, from which it is opened.
void OverlayFlow::createCreditScreen() { overlay(creditScreen_, screens().creditScreen, State::Credit); }

void OverlayFlow::removeCreditScreen() {
  drop(creditScreen_);
  state_ = State::Setting;
}

void OverlayFlow::overlay(Held& screen, const ScreenFactory& factory, State state) {
  state_ = state;
  prepare(factory.className);
  arm(screen, factory);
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
  decideSound();
}

void OverlayFlow::startLevel() {
  state_ = State::Game;
  clearGraphics();
  createContainer();
  sound().stopAllSoundEffects();
  toLevel();
  decideSound();
  prepare(screens().youWin.className);
}

void OverlayFlow::startGame1() {
  clearGraphics();
  createContainer();
  toLevel();
  sound().stopAllSoundEffects();
  if (profile().handOverSilences) sound().stopSound(*profile().handOverSilences);
}

void OverlayFlow::endLevel(int n) {
  if (n == 0) {
    sound().stopAllSoundEffects();
    createYouLose();
    trackScreen("GameLose");
  } else if (record().currentLevel < profile().maxLevel) {
    ++record().currentLevel;
    createTutorial();
    trackScreen(std::to_string(record().currentLevel));
  } else {
    createYouWin();
    trackScreen("GameWin");
  }
}

void OverlayFlow::createYouWin() {
  state_ = State::Win;
  clearGraphics();
  sound().stopAllSoundEffects();
  arm(youWin_, screens().youWin);
  toResult(youWin_);
  sound().playMusic(profile().winMusic);
}

void OverlayFlow::createYouLose() {
  state_ = State::Lose;
  stage().setPointerHidden(false);
  clearGraphics();
  sound().stopAllSoundEffects();
  arm(youLose_, screens().youLose);
  toResult(youLose_);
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
  for (Held* screen : {&instruction_, &creditScreen_, &youWin_, &setting_}) drop(*screen);
  dropContainer();
  addChildAt(welcome_, 0);
}

void OverlayFlow::toCard() {
  drop(welcome_);
  dropContainer();
  addChildAt(tutorial_, 0);
}

void OverlayFlow::toLevel() {
  drop(welcome_);
  drop(tutorial_);
  addChildAt(container_, 0);
}

void OverlayFlow::toResult(Held& result) {
  dropContainer();
  addChildAt(result, 0);
  result->placed();
}

}  // namespace glowbox
