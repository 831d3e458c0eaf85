/*
 * Builds the current level, passes input and ticks on to it, and takes it down again. The forwards
 * look up step_ at each event rather than hold a level, so they do nothing when there is none.
 */
#include "core/container.h"

#include <utility>

#include "core/game.h"

namespace glowbox {

void Container::init() {
  addLevel();
  addListeners();
}

void Container::addLevel() {
  const Profile& profile = game_.profile();
  const int number = game_.record().currentLevel;
  const LevelFactory* factory = profile.level(number);
  if (!factory) return;

  step_ = factory->construct(stage(), game_.art(), game_);
  addChild(step_);
  step_->gotoAndStop(1);
  step_->init();

  if (profile.levelVolume) game_.sound().setMusicVolume(game_.record().musicOff ? 0 : *profile.levelVolume);
  if (number == profile.levelWithoutCard) game_.decideSound();
}

void Container::addListeners() {
  // A second init() must not deliver each event twice.
  if (!forwards_.empty()) return;
  forward(On::Press, &Step::onDown);
  forward(On::Tick, &Step::onEnter);
  forward(On::Move, &Step::onMove);
  forward(On::RollOver, &Step::onRoll);
  forward(On::Out, &Step::onOut);
  forward(On::Over, &Step::onOver);
}

void Container::forward(On type, void (Step::*operation)(Event&)) {
  forwards_.push_back(on(type, [this, operation](Event& event) {
    // A copy, since the level may have itself dropped.
    if (const std::shared_ptr<Step> step = step_) ((*step).*operation)(event);
  }));
}

void Container::removeListeners() {
  // Forwarding ends before the level is taken apart, so no event reaches a half-emptied one. Both
  // members are cleared first, which makes a repeated call harmless and lets init() register anew.
  for (Listener& listener : std::exchange(forwards_, {})) listener.cancel();
  if (const std::shared_ptr<Step> step = std::exchange(step_, nullptr)) {
    step->leave();
    step->stopAll();
    step->removeChildren();
    step->removeFromParent();
  }
}

}  // namespace glowbox
