/*
 * Slides a quit question in from above the stage while the backdrop darkens, and ignores both
 * answers until the slide ends. init() starts the two tweens, and the panel's end callback sets
 * the flag that both button handlers test.
 */
#include "screens/exit_screen.h"

#include "core/game.h"

namespace glowbox {
namespace {

constexpr Point kPanelStart{400, -240}, kPanelRest{400, 265};
constexpr float kSlideSeconds = 0.6f, kDarkenSeconds = 0.2f;
constexpr float kDarkness = 0.9f;

}  // namespace

ExitScreen::ExitScreen(Game& game) : ButtonScreen(game, {.pressSound = game.profile().clickSound}) {
  answer("btnYes", [this, &game] {
    // A press during the 0.6 second slide does nothing, not even a sound.
    if (!canClick_) return;
    playPressSound();
    game.closeGame();
  });
  answer("btnNo", [this, &game] {
    if (!canClick_) return;
    playPressSound();
    game.showPopup();
    game.removeExitScreen();
  });
}

void ExitScreen::init() {
  ButtonScreen::init();
  Clip& backdrop = child("blackPatch");
  Clip& panel = child("exitpopup");
  backdrop.setAlpha(0);
  panel.setPosition(kPanelStart);
  stage().tween(panel,
                {.position = kPanelRest, .seconds = kSlideSeconds, .ease = Ease::BackOut, .onEnd = [this] {
                   exitComplete();
                 }});
  stage().tween(backdrop, {.position = kStageRect.centre(),
                           .alpha = kDarkness,
                           .seconds = kDarkenSeconds,
                           .ease = Ease::BackOut});
}

}  // namespace glowbox
