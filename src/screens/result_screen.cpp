/*
 * Totals the score when the screen opens, lets the subclass choose the face, and counts ticks
 * until it calls the host's back button. The leaving frame silences music and effects.
 */
#include "screens/result_screen.h"

#include "core/game.h"

namespace glowbox {

ResultScreen::ResultScreen(Game& game, const Controls& controls, const ResultRules& rules)
    : ButtonScreen(game, controls), rules_(rules) {
  leaveBy("BtnPlayAgain", &Game::createWelcome);
}

void ResultScreen::script(Scripts& clips) {
  ButtonScreen::script(clips);
  clips[className()].endsAt(kLeavingFrame, [this](Clip&) {
    sound().stopCurrentMusic();
    sound().stopAllSoundEffects();
  });
}

void ResultScreen::init() {
  ButtonScreen::init();
  if (!counting_.active() && rules_.handBackTicks) counting_ = on(On::Tick, [this](Event&) { onCallPack(); });
  stage().setPointerHidden(false);
  updateScore();
  updateStar();
  if (rules_.stopsEffects) sound().stopAllSoundEffects();
  record().currentLevel = 1;
}

void ResultScreen::remove() {
  ButtonScreen::remove();
  if (rules_.handsBackAgain) counting_.cancel();
}

void ResultScreen::updateScore() {
  double sum = 0;
  // With firstTotal 3 and maxLevel 5 this adds totals 3, 4 and 5; the cast below then drops the
  // fraction, so 10.9 scores 10.
  for (int level = rules_.firstTotal; level <= game().profile().maxLevel; ++level) {
    sum += record().totalScore(level);
  }
  record().finalScore = static_cast<int>(sum);
  child("finalScore").setText(std::to_string(record().finalScore));
}

void ResultScreen::onCallPack() {
  // With 80, the 80th tick calls the host; the reset to 0 lets a repeating screen count another
  // 80.
  if (++winCounter_ < *rules_.handBackTicks) return;
  winCounter_ = 0;
  if (!rules_.handsBackAgain) counting_.cancel();
  callMainScreen();
}

void ResultScreen::callMainScreen() {
  if (GameHost* host = game().host()) host->backBtn_Press();
}

}  // namespace glowbox
