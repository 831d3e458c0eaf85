#pragma once

#include <list>
#include <memory>
#include <unordered_map>

#include "host/painter.h"
#include "host/quad.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace glowbox {

// Draws a draw list through an SDL renderer, as Renderer does in memory: each band of a picture is a texture,
// drawn as textured geometry; crops are clip rectangles, and layers and masks are drawn in target textures.
// The whole view is drawn each time, since a GPU keeps no frame to draw over.
class GpuRenderer {
 public:
  GpuRenderer(SDL_Renderer* renderer, const TextureCache& textures);
  GpuRenderer(const GpuRenderer&) = delete;
  ~GpuRenderer();

  // Shows the part `view` of the stage in the renderer's present target, of that size, in its letterbox; the
  // bars have the background's colour. Throws HostError.
  void draw(const DrawList& list, Colour background, const Rect& view, Size size);
  // The layers that it keeps are flattened again, as after the system has lost the targets' pixels.
  void forgetLayers();
  // Every texture is made again when next needed, as after the system has reset the device and lost them all.
  void forgetTextures();

 private:
  class Frame;
  // A texture of the renderer's own: a target to draw a layer in, or a glow made in memory.
  struct Target {
    Band band;  // its texels; none of them in memory
    Size size;
    SDL_Texture* texture = nullptr;
    int idleFrames = 0;
    std::uint64_t content = 0;  // of what it holds; 0 if nothing that may be shown again
  };
  struct Upload {
    SDL_Texture* texture;
    int idleFrames = 0;
  };

  // Null if there is none and none can be made.
  SDL_Texture* textureOf(const Band& band);
  // Both are the caller's until the frame ends.
  Target* cached(std::uint64_t content);
  Target& acquire(const Rect& box);
  Target& keepGlow(const Pixels& glow, std::uint64_t content);
  void endFrame();

  SDL_Renderer* renderer_;
  const TextureCache& textures_;
  std::list<Target> targets_, glows_;
  std::unordered_map<std::uint64_t, Upload> uploads_;  // of the pictures' bands, by their ids
};

// The painter for a window, if SDL gives it an accelerated renderer, and one that a GPU draws unless
// `anyway`.
std::unique_ptr<Painter> openGpuPainter(SDL_Window* window, const TextureCache& textures, bool anyway);

}  // namespace glowbox
