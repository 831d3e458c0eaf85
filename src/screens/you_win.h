#pragma once

#include "screens/result_screen.h"

namespace glowbox {

// Rates the whole game by the mean of its levels' stars.
class YouWin : public ResultScreen {
 public:
  enum class BestStar { Three, One };

  YouWin(Game& game, const Controls& controls, const ResultRules& rules, BestStar bestStar)
      : ResultScreen(game, controls, rules), bestStar_(bestStar) {}

 private:
  void updateStar() override;

  BestStar bestStar_;
};

}  // namespace glowbox
