/*
 * Turns the seconds left into a rating, and writes points, bonus and face into a panel before
 * playing it.
 */
#include "levels/result.h"

namespace glowbox {
namespace {

constexpr int kBestAbove = 30, kMiddleAbove = 15;

}  // namespace

Rating ratingFor(int secondsLeft) {
  // Both bounds are exclusive: 31 seconds give Best, 30 give Middle and 15 give Least.
  return secondsLeft > kBestAbove     ? Rating::Best
         : secondsLeft > kMiddleAbove ? Rating::Middle
                                      : Rating::Least;
}

void showResult(Clip& panel, int points, std::string_view bonusField, int bonus, Rating rating) {
  const Clip& box = panel.child("scoreBox");
  box.child("levelScore").setText(std::to_string(points));
  box.child(bonusField).setText(std::to_string(bonus));
  box.child("mySmiley").gotoAndStop(int(rating));
  panel.gotoAndPlay(2);
}

}  // namespace glowbox
