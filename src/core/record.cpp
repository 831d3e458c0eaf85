/*
 * Clears a playthrough's scores, and finds one total by its number.
 */
#include "core/record.h"

#include <array>

namespace glowbox {

void Record::resetScore() {
  totalScore1 = totalScore2 = totalScore3 = totalScore4 = totalScore5 = 0;
  finalScore = 0;
  star = 0;
  starCount = 0;
}

double& Record::totalScore(int number) {
  // at() throws std::out_of_range for a number such as 0 or 6.
  return *std::array{&totalScore1, &totalScore2, &totalScore3, &totalScore4, &totalScore5}.at(number - 1);
}

}  // namespace glowbox
