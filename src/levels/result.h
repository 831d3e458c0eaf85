#pragma once

#include <string_view>

#include "stage/clip.h"

namespace glowbox {

// The values are the frames of the panel's face.
enum class Rating { Best = 1, Middle, Least };

Rating ratingFor(int secondsLeft);
// Writes the level-up panel and plays it in.
void showResult(Clip& panel, int points, std::string_view bonusField, int bonus, Rating rating);

}  // namespace glowbox
