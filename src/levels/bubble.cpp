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

void Bubble::moveTo(Point place, bool mirrored) const {
  clip().setPosition(place);
  if (mirrored != (clip().stance().scale.x < 0)) clip().mirror();
}

}  // namespace glowbox
