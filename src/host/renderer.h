#pragma once

#include <cmath>
#include <memory>

#include "host/crew.h"
#include "host/tiling.h"

namespace glowbox {

// Draws a draw list as pictures laid on pixels, with premultiplied alpha.
class Renderer {
 public:
  // What the target holds. Over its last frame, the renderer draws only what has changed.
  enum class Over { Anything, LastFrame };
  // How soon the frame is wanted. One wanted soon, as after a touch, may be drawn by several threads; one at
  // rest is drawn by one, which costs less in all and is as soon as its tick needs.
  enum class Haste { AtRest, Soon };

  explicit Renderer(const TextureCache& textures);
  ~Renderer();

  // Shows the part `view` of the stage in the target, in its letterbox; the bars have the background's
  // colour. A sprite without a raster is left out. Returns the parts of the target that it drew, good until
  // the next.
  std::span<const Rect> draw(const DrawList& list, Colour background, const Rect& view, Pixels& target,
                             Over over = Over::Anything, Haste haste = Haste::Soon);

 private:
  class Frame;
  class Scratch;

  const TextureCache& textures_;
  std::unique_ptr<Scratch> scratch_;
  Tiling tiling_;
  Crew crew_;                  // draws a frame's bands, when several do
  Pixels kept_;                // what stands still under what moves, in the tiles that the tiling keeps
  std::vector<Rect> changed_;  // in the last frame
};

// Shared with the GPU's path, which draws the same lists.

// The quads of a frame, bottom first, as the view shows them: none under one that hides the stage's place,
// and the backdrops reaching on into the bars beside it.
void putInView(std::vector<Quad>& quads, const Rect& place, const Rect& view);
// A glow is drawn where a step of its blur is one pixel: the pictures drawn there are blurred along the rows
// into `across`, and then down the columns into `glow`, which takes the colour.
Rect glowArea(const Rect& box, float radius);
void blurGlow(const Pixels& drawn, Pixels& across, Pixels& glow, Size size, Colour colour);

// Where a view stands in a target of that size: as large as it fits in its own proportions, centred on whole
// pixels. A target within a pixel of those proportions is filled, and stretches it by that much.
Rect letterbox(const Rect& view, Size size);

// The scale at which to rasterise for that view.
inline float viewScale(const Rect& view, Size size) { return letterbox(view, size).width / view.width; }

// Drawings are rasterised at the view's scale, except in a window so narrow that it shows a magnified sliver:
// that gets no more pixels than the window holds, twice over.
inline float rasterScale(const Rect& view, Size size) {
  return std::min(viewScale(view, size),
                  std::sqrt(2.f * float(size.width) * float(size.height) / (view.width * view.height)));
}

}  // namespace glowbox
