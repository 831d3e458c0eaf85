#pragma once

#include <cmath>
#include <cstdlib>
#include <list>
#include <memory>
#include <optional>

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
  ThreadPool threadPool_;  // draws a frame's bands, when several do
  // The backing store of the tiles that the tiling saves. Its pages are the system's zeroed ones until a tile
  // is saved in them, so that a view where little moves does not hold a whole picture more.
  std::unique_ptr<std::uint32_t, void (*)(void*)> backingMemory_{nullptr, std::free};
  Pixels backing_;
  std::vector<Rect> damage_;  // the last frame's dirty rectangles
};

// Shared with the GPU's path, which draws the same lists.

// Reads a draw list, bracket by bracket, into quads in the pixels of a target. Each path flattens layers in
// its own way.
class ListReader {
 public:
  virtual ~ListReader() = default;

 protected:
  using Kind = DrawOp::Kind;
  // One to flatten, read whole.
  struct Layer {
    std::vector<Quad> content, mask;
    bool masked;
    float radius;        // of its glow, in pixels
    Rect box;            // that it covers, in whole pixels
    std::uint64_t look;  // equal where two layers are flattened alike
  };

  ListReader(const TextureCache& textures, const DrawList& list, const Matrix& toPixels)
      : toPixels_(toPixels), textures_(textures), ops_(list.ops) {}

  bool read() const { return ops_.empty(); }
  // Reads up to the end of the bracket, and tells what ended it.
  Kind gather(const Rect& crop, std::vector<Quad>& quads);
  virtual void gatherLayer(const DrawOp& op, const Rect& crop, std::vector<Quad>& quads) = 0;
  // Reads the layer that `op` begins. Nothing if it shows nothing, or if its pictures may be composited as
  // they are: they are then among the quads.
  std::optional<Layer> readLayer(const DrawOp& op, const Rect& crop, std::vector<Quad>& quads);
  // The layer's quad, shown at that alpha within the crop.
  static Quad finished(Quad layer, float alpha, const Rect& crop, std::uint64_t look) {
    layer.alpha = alpha;
    layer.crop = crop;
    layer.content = look;
    return layer;
  }
  // The pictures, drawn over `box`, moved into the glow's area.
  static std::vector<Quad> atGlowSize(std::span<const Quad> content, const Rect& box, const Rect& area);

  const Matrix toPixels_;

 private:
  void gatherSprite(const DrawOp& op, const Rect& crop, std::vector<Quad>& quads) const;

  const TextureCache& textures_;
  std::span<const DrawOp> ops_;  // those not read yet
};

// Layers are drawn in targets kept from frame to frame, which come in steps of size.
Size targetSizeFor(const Rect& box);

// The target that holds that content, which is the caller's until the frame ends; or none.
template <class Target>
Target* findCached(std::list<Target>& targets, std::uint64_t content) {
  for (Target& target : targets) {
    if (target.content == content) {
      target.idleFrames = 0;
      return &target;
    }
  }
  return nullptr;
}

// One not taken in this frame that serves a layer of that size, rather one that holds no layer, which may yet
// be shown again; or none. It is the caller's until the frame ends, and holds no layer.
template <class Target>
Target* reusable(std::list<Target>& targets, Size size) {
  for (const bool evenIfHolding : {false, true}) {
    for (Target& target : targets) {
      const bool fits = target.size.width >= size.width && target.size.height >= size.height &&
                        target.size.width * target.size.height <= 2 * size.width * size.height;
      if (fits && target.idleFrames > 0 && (evenIfHolding || target.content == 0)) {
        target.idleFrames = 0;
        target.content = 0;
        return &target;
      }
    }
  }
  return nullptr;
}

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
