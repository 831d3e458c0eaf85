#pragma once

#include "core/record.h"

namespace glowbox::jinglet {

// The first level hands its clock, points and bar over to its interlude and takes them back in these.
struct JingletRecord : Record {
  void resetScore() override {
    Record::resetScore();
    step1_1Finished = false;
    step1Time = 240;
    step1Score = step1Happiness = 0;
    musicFlag = allBlack = clickLevelup = false;
    currentLevel = 1;
  }

  int step1Time = 240, step1Score = 0, step1Happiness = 0;
  bool step1_1Finished = false;  // the interlude is over, and the first level runs its morning
  bool allBlack = false;         // the fireplace room has gone dark
  bool clickLevelup = false;
  // The fireplace's music volume, lowered step by step as the room darkens. A new game keeps it.
  double n1 = 70;
};

}  // namespace glowbox::jinglet
