/*
 * Shows one screen or level at a time. A newcomer passes through playTransition, which drops the
 * other held screens and the container and puts it at the bottom. Screens other than the welcome
 * get there through present, which also prepares, arms and places them. Since playTransition stops
 * no sound, clearGraphics runs before a level or a result to silence what is leaving. endLevel and
 * startGame share the choice of what comes next, depending on who raises currentLevel.
 */
#include "core/swap_flow.h"

#include "core/container.h"

namespace glowbox {
namespace {

constexpr int kLeavingFrame = 2;

}  // namespace

void SwapFlow::createWelcome() {
  // Has to come before playTransition, which would drop the container and leave its sounds
  // playing.
  if (profile().policies.levelLeftForWelcome == Policies::LevelLeftForWelcome::TakesSounds) tearDownLevel();
  state_ = State::Menu;
  device().background.changeScene();
  arm(welcome_, screens().welcome);
  welcome_->gotoAndStop(1);
  resetScore();
  // The welcome does not go through present, which would set the state to Play.
  playTransition(welcome_);
  welcome_->placed();
  sound().stopAllSoundEffects();
  sound().playMusic(profile().welcomeMusic);
  prepare(screens().welcome.className);
  prepare(screens().tutorial.className, record().currentLevel);
}

void SwapFlow::createInstruction() { present(instruction_, screens().instruction); }

void SwapFlow::createCreditScreen() { present(creditScreen_, screens().creditScreen); }

void SwapFlow::createTutorial() {
  if (record().currentLevel == 1) showPopup();
  device().background.changeScene();
  // The level first, so that its larger rasters serve the card as well.
  prepareLevel(record().currentLevel);
  present(tutorial_, screens().tutorial, record().currentLevel);
  decideSound();
}

void SwapFlow::startGame() {
  if (profile().policies.nextLevel == Policies::NextLevel::RaisedByEndLevel) {
    startLevel();
    return;
  }
  // Past this point the number may exceed maxLevel, because the level raised it itself; nextLevel
  // turns that into the win screen.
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
  if (profile().policies.levelUpFlag == Policies::LevelUpFlag::LoweredByStartLevel)
    record().isLevelUp = false;
  state_ = State::Play;
  // Before createContainer, since it would tear down the new container as well.
  clearGraphics();
  device().background.changeScene();
  createContainer();
  playTransition(container_);
  // With maxLevel 4, level 3 prepares card 4 and level 4 prepares the win screen.
  if (const int next = record().currentLevel + 1; next <= profile().maxLevel) {
    prepare(screens().tutorial.className, next);
  } else {
    prepare(screens().youWin.className);
  }
  prepare(screens().youLose.className);
}

void SwapFlow::endLevel(int n) {
  const int next =
      record().currentLevel + (profile().policies.nextLevel == Policies::NextLevel::RaisedByLevel ? 0 : 1);
  // Tested first, so a lost level leaves currentLevel as it is.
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
  device().background.changeScene();
  present(youWin_, screens().youWin);
  sound().playMusic(profile().winMusic);
  prepare(screens().welcome.className);
}

void SwapFlow::createYouLose() {
  clearGraphics();
  device().background.changeScene();
  present(youLose_, screens().youLose);
  // After present, so that an effect started while the lose screen was being armed ends too.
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
  // The welcome's music can still be playing under the instruction, because playTransition dropped
  // the welcome without stopping it.
  if (instruction_) sound().stopMusic(profile().welcomeMusic);
  drop(instruction_);
}

void SwapFlow::present(Held& screen, const ScreenFactory& factory, std::optional<int> frame) {
  state_ = State::Play;
  prepare(factory.className, frame);
  arm(screen, factory);
  playTransition(screen);
  screen->placed();
}

// Stops no sound, and leaves the pause screen above the newcomer.
void SwapFlow::playTransition(const std::shared_ptr<Clip>& incoming) {
  for (Held* screen : {&welcome_, &instruction_, &creditScreen_, &youWin_, &youLose_, &tutorial_}) {
    // The newcomer is itself one of these members, so it must be skipped: when tutorial_ comes in,
    // welcome_ goes and tutorial_ stays.
    if (*screen != incoming) drop(*screen);
  }
  if (container_ != incoming) dropContainer();
  addChildAt(incoming, 0);
}

void SwapFlow::leave(Held& screen, MusicId music) {
  // A screen that is not held leaves its music alone too, so clearGraphics can call this for each
  // screen unasked.
  if (!screen) return;
  screen->remove();
  screen->gotoAndStop(kLeavingFrame);
  drop(screen);
  sound().stopMusic(music);
}

}  // namespace glowbox
