#pragma once

#include <memory>
#include <string_view>

#include "host/renderer.h"

namespace glowbox {

// Puts the frames of draw lists in a window: drawn in memory by the processor, or through the GPU.
class Painter {
 public:
  virtual ~Painter() = default;

  // What draws: "GPU" or "processor".
  virtual std::string_view name() const = 0;
  // Shows the part `view` of the stage over the whole window, which holds Display::pixels(). Over the last
  // frame that it showed, a painter may draw only what has changed. Throws HostError.
  virtual void show(const DrawList& list, Colour background, const Rect& view, Renderer::Over over,
                    Renderer::Priority priority) = 0;
  // After the system has reset the GPU, which lost every texture; the next frame is drawn whole.
  virtual void forgetTextures() {}
};

// Opens the display, and chooses how to draw in it: through the GPU where SDL has an accelerated renderer
// that is not itself drawn by the processor, else on the processor. GLOWBOX_DRAWING=gpu or cpu chooses
// either, and gpu takes even a renderer drawn by the processor. Throws HostError.
std::unique_ptr<Painter> openPainter(Display& display, const TextureCache& textures);

}  // namespace glowbox
