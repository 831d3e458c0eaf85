#pragma once

#include <memory>

#include "host/texture_cache.h"

namespace glowbox {

// Draws a draw list on the GPU, as textured quads with premultiplied alpha.
class Renderer {
 public:
  Renderer(const Display& display, const TextureCache& textures);
  ~Renderer();

  // Stretches the part `view` of the stage over the whole of the current target, which is `size` large. A
  // sprite without a raster is left out.
  void draw(const DrawList& list, Colour background, const Rect& view, Size size);

 private:
  class Frame;
  class Scratch;

  const Display& display_;
  const TextureCache& textures_;
  std::unique_ptr<Scratch> scratch_;
};

// The scale at which to rasterise for that view.
inline float viewScale(const Rect& view, Size size) {
  return std::max(size.width / view.width, size.height / view.height);
}

}  // namespace glowbox
