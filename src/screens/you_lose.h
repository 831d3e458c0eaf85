#pragma once

#include "screens/result_screen.h"

namespace glowbox {

// Shown when a level's clock has run out.
class YouLose : public ResultScreen {
 public:
  using ResultScreen::ResultScreen;

 private:
  static constexpr int kSleepyFace = 4;

  void updateStar() override { child("mySmiley").gotoAndStop(kSleepyFace); }
};

}  // namespace glowbox
