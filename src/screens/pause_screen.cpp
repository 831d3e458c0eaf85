/*
 * Sets up the system pointer and a drawn hand for the paused game. Unless the system pointer
 * shows, init() starts a tick listener that moves the hand, and remove() cancels it.
 */
#include "screens/pause_screen.h"

#include "core/game.h"

namespace glowbox {

PauseScreen::PauseScreen(Game& game, const Controls& controls, SystemPointer systemPointer)
    : ButtonScreen(game, controls), systemPointer_(systemPointer) {
  answer("btnPlay", [this] {
    if (record().Paused && record().startPause) this->game().unpauseGame();
  });
}

void PauseScreen::init() {
  if (systemPointer_ != SystemPointer::Kept)
    stage().setPointerHidden(systemPointer_ == SystemPointer::Hidden);
  ButtonScreen::init();
  // Without the first test, a second init() before remove() would add a second listener.
  if (following_.active() || systemPointer_ == SystemPointer::Shown) return;
  following_ = on(
      On::Tick, [this](Event&) { child("bighand").setPosition(stageMatrix().inverse()(stage().pointer())); });
}

void PauseScreen::remove() {
  ButtonScreen::remove();
  following_.cancel();
}

}  // namespace glowbox
