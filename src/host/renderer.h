#pragma once

#include <cmath>
#include <memory>

#include "host/thread_pool.h"
#include "host/tiling.h"

namespace glowbox {

// Composites a draw list onto pixels, with premultiplied alpha.
class Renderer {
 public:
  // What the target holds. Over its last frame, the renderer draws only what has changed.
  enum class Over { Anything, LastFrame };
  // How soon the frame is wanted. One wanted soon, as after a touch, may be drawn by several threads; one at
  // rest is drawn by one, which costs less in all and is as soon as its tick needs.
  enum class Priority { Idle, Interactive };

  explicit Renderer(const TextureCache& textures);
  ~Renderer();

  // Shows the part `view` of the stage in the target, in its letterbox; the bars have the background's
  // colour. A sprite without a raster is left out. Returns the damage: the parts of the target that it
  // drew, good until the next.
  std::span<const Rect> draw(const DrawList& list, Colour background, const Rect& view, Pixels& target,
                             Over over = Over::Anything, Priority priority = Priority::Interactive);

 private:
  class Frame;
  class RenderTargetPool;

  const TextureCache& textures_;
  std::unique_ptr<RenderTargetPool> targetPool_;
  Tiling tiling_;
  ThreadPool threadPool_;     // draws a frame's bands, when several do
  Pixels backing_;            // the backing store of the tiles that the tiling saves
  std::vector<Rect> damage_;  // the last frame's dirty rectangles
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
