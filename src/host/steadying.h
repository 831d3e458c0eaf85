#pragma once

#include <functional>
#include <optional>

#include "stage/draw_list.h"

namespace glowbox {

// A sprite that has moved less than this far from where the window shows it stays there, and one whose
// opacity has changed by less than this stays as it was. A slow sway is then drawn a step at a time, in
// fewer frames, and what stands almost still costs nothing.
constexpr float kSteadyPixels = 1;
constexpr float kSteadyAlpha = 2 / 255.f;

// Gives the sprites of `list` that have nearly kept their place in `shown` the place that they have there.
// `areaOf` tells a sprite's drawing's area in its own units, or nothing where it is not known; `pixels` is
// the window's pixels to the stage's unit. A sprite that only one of the lists has is stepped over.
void steady(DrawList& list, const DrawList& shown, float pixels,
            const std::function<std::optional<Rect>(const DrawOp&)>& areaOf);

}  // namespace glowbox
