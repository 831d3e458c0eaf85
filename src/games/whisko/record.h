#pragma once

#include "core/record.h"

namespace glowbox::whisko {

struct WhiskoRecord : Record {
  void resetScore() override {
    Record::resetScore();
    levelScore2 = levelScore3 = levelScore4 = 0;
    bonusScore2 = bonusScore3 = bonusScore4 = 0;
    neckFrame = pinFrame = 0;
  }

  // The happiness bar's frame and the seconds left, which level 1 hands to level 2.
  int barFrame = 0, cntTime = 0;
  // What the kitten wears, as frames of the necklace and pin clips; 0 is nothing.
  int neckFrame = 0, pinFrame = 0;
  double levelScore2 = 0, levelScore3 = 0, levelScore4 = 0;
  double bonusScore2 = 0, bonusScore3 = 0, bonusScore4 = 0;
};

}  // namespace glowbox::whisko
