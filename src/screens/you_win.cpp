/*
 * Averages the stars over the rated levels, stores the result in the record and picks a face from
 * it.
 */
#include "screens/you_win.h"

#include <cmath>

#include "core/game.h"

namespace glowbox {
namespace {

constexpr int kBestFace = 1, kMiddleFace = 2, kLeastFace = 3;

}  // namespace

void YouWin::updateStar() {
  const int ratedLevels = game().profile().maxLevel - rules().firstTotal + 1;
  const double mean = static_cast<double>(record().starCount) / ratedLevels;
  double& star = record().star;
  int face;
  if (bestStar_ == BestStar::Three) {
    star = mean == 0 ? 1 : mean;
    face = star >= 2 ? kBestFace : star > 1 ? kMiddleFace : kLeastFace;
  } else {
    // Here fewer is better: a mean of 1.2 rounds up to 2 and shows the middle face.
    star = std::ceil(mean);
    face = star == 1 ? kBestFace : star == 2 ? kMiddleFace : kLeastFace;
  }
  child("mySmiley").gotoAndStop(face);
}

}  // namespace glowbox
