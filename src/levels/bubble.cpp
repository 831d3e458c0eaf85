#include "levels/bubble.h"

namespace glowbox {

bool Bubble::showing() const {
  const Clip* bubble = level_->find(name_);
  return bubble && bubble->visible();
}

void Bubble::showHint(const Frame& label) const {
  clip().show();
  picture().gotoAndStop(label);
  clip().gotoAndPlay(2);
}

void Bubble::openLater(bool afresh) {
  due_ = true;
  if (afresh) ticks_ = 0;
}

bool Bubble::openWhenDue(std::string_view wish) {
  if (!due_ || wish.empty() || (delay_.waitsToClose && !closed()) || ++ticks_ < delay_.ticks) return false;
  due_ = false;
  ticks_ = 0;
  showHint(wish);
  return true;
}

void Bubble::moveTo(Point place, bool mirrored) const {
  clip().setPosition(place);
  if (mirrored != (clip().stance().scale.x < 0)) clip().mirror();
}

void Bubble::aim(Point place, float size, float turn, bool mirrored, bool upsideDown) const {
  clip().setScale({size, upsideDown ? -size : size});
  clip().child("tail").setRotation(turn);
  moveTo(place, mirrored);
}

}  // namespace glowbox
