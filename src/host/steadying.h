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
// How long nobody has touched the window. While it answers, every tick is drawn. At rest a scene is drawn on
// every other tick, and a sprite that has moved less than the first of these waits as well: the sways of a
// still scene step two pixels at a time, together, on the same ticks, and what they share is drawn once. On
// the ticks between, only a sprite that has moved the second or more is drawn, and what has changed with it:
// a quick move is not held while what a touch set off may still be playing. Once the scene has settled, what
// moves in it is its own life, and steps on every other tick whatever its speed, as drawn animation does.
enum class Stillness { Answering, AtRest, Settled };
constexpr float kSteadyPixelsAtRest = 2, kQuickPixels = 6;

// The steps above are pixels of a full HD screen, whose 1080 rows show the stage's 480. On a denser screen
// they grow with its pixels, so that what sways there steps as far across the glass, and as seldom, as on
// full HD: else a 4K screen would draw a still scene's life twice as often.
constexpr float kFullHdPixels = 1080 / 480.f;

// How far a sprite may have moved and keep its place in the frame of that tick, in the window's pixels, at
// `pixels` of them to a unit of the stage.
inline float steadyPixels(int tick, Stillness stillness, float pixels) {
  const float denser = pixels > kFullHdPixels ? pixels / kFullHdPixels : 1;
  if (stillness == Stillness::Answering) return kSteadyPixels * denser;
  return (tick % 2 ? kQuickPixels : kSteadyPixelsAtRest) * denser;
}

// Gives the sprites of `list` that have nearly kept their place in `shown` the place that they have there.
// `areaOf` tells a sprite's drawing's area in its own units, or nothing where it is not known; `pixels` is
// the window's pixels to the stage's unit, and `farthest` how far a sprite may have moved, in those pixels;
// one that lies outside `view` before and after keeps its place however far it has moved. Each sprite is
// paired with the one that shows the same drawing as often before it in `shown`; one that only one of the
// lists has is stepped over. Returns whether a paired sprite has moved `farthest` or more.
bool steady(DrawList& list, const DrawList& shown, const Rect& view, float pixels,
            const std::function<std::optional<Rect>(const DrawOp&)>& areaOf, float farthest = kSteadyPixels);

// Steadies `list` as the frame of that tick is shown, and tells whether that frame waits for the next: at
// rest, one between the drawn ticks does, unless a sprite has moved quickly; once settled, it always does.
bool steadyForTick(DrawList& list, const DrawList& shown, const Rect& view, float pixels,
                   const std::function<std::optional<Rect>(const DrawOp&)>& areaOf, int tick,
                   Stillness stillness);

}  // namespace glowbox
