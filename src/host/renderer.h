#pragma once

#include <cmath>
#include <memory>

#include "host/tiling.h"

namespace glowbox {

// Draws a draw list on the GPU, as textured quads with premultiplied alpha.
class Renderer {
 public:
  // What the target holds. Over its last frame, the renderer draws only what has changed.
  enum class Over { Anything, LastFrame };

  Renderer(const Display& display, const TextureCache& textures);
  ~Renderer();

  // Shows the part `view` of the stage in the current target, which is `size` large, in its letterbox; the
  // bars have the background's colour. A sprite without a raster is left out.
  void draw(const DrawList& list, Colour background, const Rect& view, Size size, Over over = Over::Anything);
  // Uses every way of blending once, out of sight, so that the driver compiles none in the middle of a story.
  void rehearse();
  // A driver holds on to the textures of the last frame until it is given something else to do.
  void releaseLastFrame();

 private:
  class Frame;
  class Scratch;

  const Display& display_;
  const TextureCache& textures_;
  std::unique_ptr<Scratch> scratch_;
  Tiling tiling_;
};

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
