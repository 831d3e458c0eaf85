#include "core/swap_flow.h"

#include "core/container.h"

namespace glowbox {
namespace {

constexpr int kLeavingFrame = 2;

}  // namespace

void SwapFlow::createWelcome() {
  if (profile().welcomeSilencesLevel) tearDownLevel();
  state_ = State::Menu;
  arm(welcome_, screens().welcome);
  welcome_->gotoAndStop(1);
  resetScore();
  playTransition(welcome_);
  welcome_->placed();
  sound().stopAllSoundEffects();
  sound().playMusic(profile().welcomeMusic);
  for (const ScreenFactory* next : {&screens().tutorial, &screens().instruction, &screens().creditScreen}) {
    prepare(next->className);
  }
}

void SwapFlow::createInstruction() { present(instruction_, screens().instruction); }

void SwapFlow::createCreditScreen() { present(creditScreen_, screens().creditScreen); }

void SwapFlow::createTutorial() {
  if (record().currentLevel == 1) showPopup();
  present(tutorial_, screens().tutorial);
  decideSound();
  prepareLevel(record().currentLevel);
}

void SwapFlow::startGame() {
  if (!profile().levelsRaiseNumber) {
    startLevel();
    return;
  }
  if (record().currentLevel <= 1) resetScore();
  nextLevel();
}

void SwapFlow::nextLevel() {
  if (record().currentLevel <= profile().maxLevel) {
    startLevel();
  } else {
    createYouWin();
  }
}

void SwapFlow::startLevel() {
  if (profile().startLevelClearsLevelUp) record().isLevelUp = false;
  state_ = State::Play;
  clearGraphics();
  createContainer();
  playTransition(container_);
  prepare((record().currentLevel < profile().maxLevel ? screens().tutorial : screens().youWin).className);
  prepare(screens().youLose.className);
}

void SwapFlow::endLevel(int n) {
  const int next = record().currentLevel + (profile().levelsRaiseNumber ? 0 : 1);
  if (n == 0) {
    createYouLose();
    trackScreen("GameLose");
  } else if (next <= profile().maxLevel) {
    record().currentLevel = next;
    createTutorial();
    trackScreen(std::to_string(next));
  } else {
    createYouWin();
    trackScreen("GameWin");
  }
}

void SwapFlow::createYouWin() {
  clearGraphics();
  present(youWin_, screens().youWin);
  sound().playMusic(profile().winMusic);
  prepare(screens().welcome.className);
}

void SwapFlow::createYouLose() {
  clearGraphics();
  present(youLose_, screens().youLose);
  sound().stopAllSoundEffects();
  sound().playMusic(profile().loseMusic);
  prepare(screens().welcome.className);
}

void SwapFlow::clearGraphics() {
  tearDownLevel();
  leave(welcome_, profile().welcomeMusic);
  leave(youLose_, profile().loseMusic);
  leave(youWin_, profile().winMusic);
  // The card's music runs on into its level, whose container raises the volume again.
  if (tutorial_) sound().setMusicVolume(0);
  drop(tutorial_);
  if (instruction_) sound().stopMusic(profile().welcomeMusic);
  drop(instruction_);
}

void SwapFlow::present(Held& screen, const ScreenFactory& factory) {
  state_ = State::Play;
  arm(screen, factory);
  playTransition(screen);
  screen->placed();
}

// Stops no sound, and leaves the pause screen above the newcomer.
void SwapFlow::playTransition(const std::shared_ptr<Clip>& incoming) {
  for (Held* screen : {&welcome_, &instruction_, &creditScreen_, &youWin_, &youLose_, &tutorial_}) {
    if (*screen != incoming) drop(*screen);
  }
  if (container_ != incoming) dropContainer();
  addChildAt(incoming, 0);
}

void SwapFlow::leave(Held& screen, MusicId music) {
  if (!screen) return;
  screen->remove();
  screen->gotoAndStop(kLeavingFrame);
  drop(screen);
  sound().stopMusic(music);
}

}  // namespace glowbox
