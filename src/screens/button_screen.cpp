/*
 * Routes presses to actions looked up by the pressed object's name, and plays an optional hover
 * sound. Actions are registered through answer() and leaveBy(); init() arms the listeners and
 * remove() cancels them, leaving the actions in place so that the screen can be armed again.
 */
#include "screens/button_screen.h"

#include <algorithm>

#include "core/game.h"

namespace glowbox {

ButtonScreen::ButtonScreen(Game& game, const Controls& controls)
    : Screen(game), trigger_(controls.trigger), pressSound_(controls.pressSound), hover_(controls.hover) {
  for (const ExtraButton& button : controls.extras) {
    // The button is captured by copy, so the action does not depend on the controls outliving the
    // constructor.
    answer(button.name, [this, button] {
      if (button.act) button.act(this->game());
      if (button.sound == ExtraButton::Sound::Press) playPressSound();
    });
  }
}

void ButtonScreen::init() {
  // A listener still active is kept, so a second init() does not make one press answer twice.
  if (!input_.active()) input_ = on(trigger_, [this](Event& event) { onClick(event); });
  // Without a hover sound the move and out listeners are not set, which is why their handlers use
  // hover_ unchecked.
  if (!hover_) return;
  if (!moves_.active()) moves_ = on(On::Move, [this](Event& event) { onMove(event); });
  if (!outs_.active()) outs_ = on(On::Out, [this](Event& event) { onOut(event); });
}

void ButtonScreen::remove() {
  for (Listener* listener : {&input_, &moves_, &outs_}) listener->cancel();
}

void ButtonScreen::onMove(const Event& event) {
  if (isOnBtn_) return;
  isOnBtn_ = true;
  if (std::ranges::count(hover_->buttons, event.target.name())) sound().playSound(hover_->sound);
}

void ButtonScreen::onOut(const Event& event) {
  if (hover_->buttonsKeepIt && std::ranges::count(hover_->buttons, event.target.name())) return;
  sound().stopSound(hover_->sound);
  isOnBtn_ = false;
}

void ButtonScreen::answer(std::string name, std::function<void()> action) {
  // A name registered again replaces its earlier action.
  actions_[std::move(name)] = std::move(action);
}

void ButtonScreen::leaveBy(std::string name, void (Game::*change)()) {
  answer(std::move(name), [this, change] {
    remove();
    (game().*change)();
    playPressSound();
  });
}

void ButtonScreen::playPressSound() const { sound().playSound(pressSound_); }

void ButtonScreen::onClick(const Event& event) const {
  // Presses on objects with no registered name are ignored.
  if (const auto action = actions_.find(event.target.name()); action != actions_.end()) action->second();
}

}  // namespace glowbox
