#include "levels/bubble.h"

namespace glowbox {

bool Bubble::showing() const {
  const Clip* bubble = level_.find(name_);
  return bubble && bubble->visible();
}

void Bubble::showHint(const Frame& label) const {
  clip().show();
  picture().gotoAndStop(label);
  clip().gotoAndPlay(2);
}

bool Bubble::showWhenDue(bool& due, int& ticks, int delay, const std::string& wish) const {
  if (!due || wish.empty() || !closed() || ++ticks < delay) return false;
  due = false;
  ticks = 0;
  showHint(wish);
  return true;
}

void Bubble::moveTo(Point place, bool mirrored) const {
  clip().setPosition(place);
  if (mirrored != (clip().stance().scale.x < 0)) clip().mirror();
}

}  // namespace glowbox
