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
// At rest, one that has moved less than the first waits as well, and on every other tick one that has moved
// less than the second. The sways of a still scene then step two pixels at a time, together, on the same
// ticks, and what they share is drawn once; a quick move is never held.
constexpr float kSteadyPixelsAtRest = 2, kSteadyPixelsAtRestOnOddTicks = 3;

// How far a sprite may have moved and keep its place in the frame of that tick.
inline float steadyPixels(int tick, bool atRest) {
  if (!atRest) return kSteadyPixels;
  return tick % 2 ? kSteadyPixelsAtRestOnOddTicks : kSteadyPixelsAtRest;
}

// Gives the sprites of `list` that have nearly kept their place in `shown` the place that they have there.
// `areaOf` tells a sprite's drawing's area in its own units, or nothing where it is not known; `pixels` is
// the window's pixels to the stage's unit, and `farthest` how far a sprite may have moved, in those pixels. A
// sprite that only one of the lists has is stepped over.
void steady(DrawList& list, const DrawList& shown, float pixels,
            const std::function<std::optional<Rect>(const DrawOp&)>& areaOf, float farthest = kSteadyPixels);

}  // namespace glowbox
