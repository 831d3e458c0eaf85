/*
 * Draws a list through SDL's renderer, as textured quads. A Frame reads the list into quads,
 * flattening layers into target textures on the way, and only then clears the output and draws the
 * quads onto it. Targets, glows and uploaded bands outlive the frame, so that what stays the same
 * is not made again; endFrame ages them and destroys those left idle. The SDL renderer must
 * outlive these textures. openGpuPainter gives nothing where the GPU would bring no gain.
 */
#include "host/gpu_renderer.h"

#include <SDL.h>

#include <array>
#include <cstring>
#include <string>

#include "host/rects.h"

namespace glowbox {
namespace {

constexpr int kKeptFrames = 50;
// Tells the look of a glow drawn apart from its pictures from that of a flattened layer.
constexpr std::uint64_t kGlowOnly = 0x61A55;

using Quads = std::vector<Quad>;

// SDL's error text is the latest one, so call this before anything else that may set another.
[[noreturn]] void fail(const std::string& what) { throw HostError(what + " (" + SDL_GetError() + ")"); }

Rect rectOf(Size size) { return Rect(0, 0, size.width, size.height); }

// Premultiplied, as the pictures are.
SDL_BlendMode modeOf(Blend blend) {
  // Colour and alpha take the same factors, which is right only because the colour is
  // premultiplied.
  const auto mode = [](SDL_BlendFactor source, SDL_BlendFactor target) {
    return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, source, target,
                                      SDL_BLENDOPERATION_ADD);
  };
  switch (blend) {
    case Blend::Copy: return SDL_BLENDMODE_NONE;
    case Blend::Over: return mode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
    // The source fills what the target leaves open: over a target alpha of 0.75, a quarter of it
    // comes through.
    case Blend::Under: return mode(SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA, SDL_BLENDFACTOR_ONE);
    case Blend::Add: return mode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE);
    case Blend::KeepWhereDrawn: return mode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA);
  }
  return SDL_BLENDMODE_NONE;
}

// The pixels whose centres lie within the rectangle, as the canvas draws them.
SDL_Rect pixelsWithin(const Rect& r) {
  // A pixel's centre is half a pixel in, so an edge at 2.5 starts with pixel 2 and one at 2.6 with
  // pixel 3. Right and bottom are rounded the same way and left out, so rectangles that share an
  // edge neither overlap nor leave a gap.
  const int left = static_cast<int>(std::ceil(r.x - 0.5f)), top = static_cast<int>(std::ceil(r.y - 0.5f));
  const int right = static_cast<int>(std::ceil(r.right() - 0.5f));
  const int bottom = static_cast<int>(std::ceil(r.bottom() - 0.5f));
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

Uint8 byteOf(float share) { return static_cast<Uint8>(std::lround(std::clamp(share, 0.f, 1.f) * 255)); }

// Mesa's and others' GL drawn by the processor, which gains nothing over the canvas.
bool drawnBySoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !(info.flags & SDL_RENDERER_ACCELERATED)) return true;
  // Six letters also match SDL's OpenGL ES drivers. Other accelerated drivers are taken at their
  // word.
  if (std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned kRendererName = 0x1F01;
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const char* name = getString ? reinterpret_cast<const char*>(getString(kRendererName)) : nullptr;
  // A driver that does not give its name counts as software.
  if (!name) return true;
  const std::string_view named(name);
  for (const std::string_view software : {"llvmpipe", "softpipe", "Software", "SWR"})
    if (named.find(software) != std::string_view::npos) return true;
  return false;
}

class GpuPainter : public Painter {
 public:
  GpuPainter(SDL_Renderer* renderer, const TextureCache& textures)
      : renderer_(renderer), gpu_(renderer, textures) {}
  ~GpuPainter() override = default;

  std::string_view name() const override { return "GPU"; }

  void show(const DrawList& list, Colour background, const Rect& view, Renderer::Over over,
            Renderer::Priority) override {
    // Targets may have lost what was drawn in them, so their layers are painted anew.
    if (over == Renderer::Over::Anything) gpu_.forgetLayers();
    // The frame draws to whatever target is set when it begins, so the window has to be set first.
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    Size size;
    if (SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height) != 0) fail("cannot draw");
    gpu_.draw(list, background, view, size);
    SDL_RenderPresent(renderer_.get());
  }

  void forgetTextures() override { gpu_.forgetTextures(); }

 private:
  struct Deleter {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  };
  std::unique_ptr<SDL_Renderer, Deleter> renderer_;
  GpuRenderer gpu_;  // whose textures go before the renderer
};

}  // namespace

// The drawing of one list. Layers are flattened first, each in a target of its own, and the view is drawn
// last.
class GpuRenderer::Frame : ListReader {
 public:
  // The present target is noted here, before flattening switches to others, so that draw can
  // return to it.
  Frame(GpuRenderer& gpu, const DrawList& list, const Rect& view, Size size)
      : ListReader(gpu.textures_, list, mapping(view, letterbox(view, size))),
        gpu_(gpu),
        renderer_(gpu.renderer_),
        output_(SDL_GetRenderTarget(renderer_)),
        view_(rectOf(size)),
        place_(letterbox(view, size)) {}

  void draw(Colour background) {
    Quads quads;
    while (!read()) gather(place_, quads);
    putInView(quads, place_, view_);
    SDL_SetRenderTarget(renderer_, output_);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, byteOf(background.red), byteOf(background.green),
                           byteOf(background.blue), 0xFF);
    SDL_RenderClear(renderer_);
    // The output stands for the whole view, hence no offset. An opaque quad needs no blending with
    // what lies beneath.
    for (const Quad& quad : quads) put(quad, {}, quad.opaque ? Blend::Copy : Blend::Over);
  }

 private:
  // As the canvas flattens a layer, with the same shortcuts, since they change its pixels a little.
  void gatherLayer(const DrawOp& op, const Rect& crop, Quads& quads) override {
    std::optional<Layer> flat = readLayer(op, crop, quads);
    if (!flat) return;
    auto& [content, mask, masked, radius, box, look] = *flat;
    const Colour colour = op.glow.colour;

    // Without a mask or a shared alpha the pictures can go straight into the view, and only the
    // glow needs a texture. It is pushed first, so that it lies beneath them.
    if (!masked && op.alpha >= 1) {
      const std::uint64_t glowLook = hashCombine(look, kGlowOnly);
      Target* glow = gpu_.cached(glowLook);
      if (!glow) glow = &makeGlow(content, box, radius, colour, glowLook);
      quads.push_back(finished(glowIn(*glow, box, radius), colour.alpha, crop, glowLook));
      for (Quad& quad : content) {
        quad.crop = quad.crop.intersection(crop);
        if (!quad.box().empty()) quads.push_back(quad);
      }
      return;
    }

    // The layer's alpha is applied as the finished quad is placed and is not painted into the
    // target, so a kept target serves here as it is.
    if (Target* kept = gpu_.cached(look)) {
      quads.push_back(finished(layerIn(*kept, box), op.alpha, crop, look));
      return;
    }

    // Targets live in a list, so this reference stays good when the glow or the mask adds another.
    // The order below matters: the pictures first, the glow under them where they leave room, and
    // the mask last, so that it cuts both.
    Target& target = gpu_.acquire(box);
    const Quad layer = layerIn(target, box);
    paintIn(target, box, content);
    if (radius > 0) {
      Quad glow = glowIn(makeGlow(content, box, radius, colour, 0), box, radius);
      glow.alpha = colour.alpha;
      // Making the glow has switched to another target.
      SDL_SetRenderTarget(renderer_, target.texture);
      put(glow, box, Blend::Under);
    }
    if (masked) {
      Target& stencil = gpu_.acquire(box);
      paintIn(stencil, box, mask);
      SDL_SetRenderTarget(renderer_, target.texture);
      put(layerIn(stencil, box), box, Blend::KeepWhereDrawn);
    }
    // Set only once the glow and the mask are in, so that the look stands for the finished layer.
    target.content = look;
    quads.push_back(finished(layer, op.alpha, crop, look));
  }

  // The box's part lies at the texture's top left, and the texture may be larger. The quad points
  // at the target's own band, so the target has to stay in its list until the quad is drawn.
  static Quad layerIn(Target& layer, const Rect& box) {
    return {{&layer.band, 1}, {0, 0, box.width, box.height}, Matrix{}.translated({box.x, box.y}), 1, box};
  }

  // The glow's texels are stretched from its working area back over the layer's box.
  static Quad glowIn(Target& glow, const Rect& box, float radius) {
    const Rect area = glowArea(box, radius);
    return {{&glow.band, 1}, area, mapping(area, box), 1, box};
  }

  // The pictures are drawn at the glow's size on the GPU, and blurred in memory as the canvas blurs them, so
  // that a glow looks the same on either path. Glows are few and small, and kept while they stay the same.
  Target& makeGlow(std::span<const Quad> content, const Rect& box, float radius, Colour colour,
                   std::uint64_t look) {
    const Rect area = glowArea(box, radius);
    paintIn(gpu_.acquire(area), area, atGlowSize(content, box, area));
    const Size size{static_cast<int>(area.width), static_cast<int>(area.height)};
    Pixels drawn(size), across(size), glow({size.width + 1, size.height + 1});  // with a clear rim
    const SDL_Rect read{0, 0, size.width, size.height};
    // Reads from the present target, which paintIn has left set to the one just painted. The pitch
    // is in bytes, four to a pixel.
    if (SDL_RenderReadPixels(renderer_, &read, SDL_PIXELFORMAT_ARGB8888, drawn.row(0), size.width * 4) != 0)
      fail("cannot read a glow back");
    blurGlow(drawn, across, glow, size, colour);
    return gpu_.keepGlow(glow, look);
  }

  // Clears the target, which stands for `box`, and draws the quads over it; it is the renderer's target
  // after.
  void paintIn(Target& target, const Rect& box, std::span<const Quad> quads) {
    SDL_SetRenderTarget(renderer_, target.texture);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    for (const Quad& quad : quads) put(quad, box, Blend::Over);
  }

  // In the present target, which stands for the part of the view at `box`.
  void put(const Quad& quad, const Rect& box, Blend blend) {
    // Quads are placed in the view, so the box's corner is taken off: with a box at 100, a quad at
    // 110 lands at 10.
    const Matrix toTarget = Matrix{}.translated({-box.x, -box.y}) * quad.matrix;
    const SDL_Rect clip =
        pixelsWithin({quad.crop.x - box.x, quad.crop.y - box.y, quad.crop.width, quad.crop.height});
    // Leaving here also spares the upload of bands that would not show.
    if (clip.w <= 0 || clip.h <= 0) return;
    const Uint8 alpha = byteOf(quad.alpha);
    // Premultiplied texels fade by scaling all four channels alike: an alpha of 0.5 tints each
    // with 128.
    const SDL_Color tint{alpha, alpha, alpha, alpha};
    for (const Band& band : quad.bands) {
      const Rect texels = quad.source.intersection(band.shown);
      if (texels.empty()) continue;
      SDL_Texture* const texture = gpu_.textureOf(band);
      // A band whose texture cannot be made is left out, and the rest of the quad is still drawn.
      if (!texture) continue;
      std::array<SDL_Vertex, 4> corners;
      const std::array<Point, 4> at{Point{texels.x, texels.y}, Point{texels.right(), texels.y},
                                    Point{texels.right(), texels.bottom()}, Point{texels.x, texels.bottom()}};
      // Texture coordinates run from 0 to 1 over what the band holds, not over what it shows: with
      // 256 texels held from 0, texel 64 stands at 0.25.
      for (size_t i = 0; i < at.size(); ++i) {
        const Point point = toTarget(at[i]);
        corners[i] = {
            {point.x, point.y},
            tint,
            {(at[i].x - band.held.x) / band.held.width, (at[i].y - band.held.y) / band.held.height}};
      }
      static constexpr std::array<int, 6> kTriangles{0, 1, 2, 0, 2, 3};
      // The mode belongs to the texture, and one texture can be drawn in different ways, so it is
      // set for each draw.
      SDL_SetTextureBlendMode(texture, modeOf(blend));
      SDL_RenderSetClipRect(renderer_, &clip);
      SDL_RenderGeometry(renderer_, texture, corners.data(), corners.size(), kTriangles.data(),
                         kTriangles.size());
    }
  }

  GpuRenderer& gpu_;
  SDL_Renderer* const renderer_;
  SDL_Texture* const output_;
  const Rect view_;   // the whole target
  const Rect place_;  // the part of it that shows the stage
};

GpuRenderer::GpuRenderer(SDL_Renderer* renderer, const TextureCache& textures)
    : renderer_(renderer), textures_(textures) {}

GpuRenderer::~GpuRenderer() { forgetTextures(); }

// Ageing comes after the drawing, so that an upload used in this frame has had its count set back
// to 0 first.
void GpuRenderer::draw(const DrawList& list, Colour background, const Rect& view, Size size) {
  Frame(*this, list, view, size).draw(background);
  endFrame();
}

// Zero stands for no known content. The textures stay for reuse, and glows are left alone: they
// are static textures filled from memory, not drawn into.
void GpuRenderer::forgetLayers() {
  for (Target& target : targets_) target.content = 0;
}

// Not while a frame is being drawn, since its quads point at bands in these lists. Uploads are
// made again from memory when next needed.
void GpuRenderer::forgetTextures() {
  for (std::list<Target>* layers : {&targets_, &glows_}) {
    for (const Target& layer : *layers) SDL_DestroyTexture(layer.texture);
    layers->clear();
  }
  for (const auto& [id, upload] : uploads_) SDL_DestroyTexture(upload.texture);
  uploads_.clear();
}

// Layers and glows come first, since their bands stand for textures that are already on the GPU.
// Other bands are uploaded once and found by id from then on, so pixels changed under the same id
// would not show.
SDL_Texture* GpuRenderer::textureOf(const Band& band) {
  for (const std::list<Target>* layers : {&targets_, &glows_}) {
    for (const Target& layer : *layers)
      if (layer.band.id == band.id) return layer.texture;
  }
  if (const auto found = uploads_.find(band.id); found != uploads_.end()) {
    found->second.idleFrames = 0;
    return found->second.texture;
  }
  const Pixels& pixels = band.texture;
  const Size size = pixels.size();
  SDL_Texture* const texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                                 SDL_TEXTUREACCESS_STATIC, size.width, size.height);
  if (!texture) return nullptr;
  // Rows may lie further apart than they are long: a band 100 wide within a picture 400 wide has a
  // pitch of 400 pixels, or 1600 bytes. A single row has no next one to measure to.
  const int pitch = size.height > 1 ? static_cast<int>(pixels.row(1) - pixels.row(0)) : size.width;
  SDL_UpdateTexture(texture, nullptr, pixels.row(0), pitch * 4);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  uploads_.emplace(band.id, Upload{texture});
  return texture;
}

// Finished layers are among the targets, glows kept on their own among the glows.
GpuRenderer::Target* GpuRenderer::cached(std::uint64_t content) {
  if (Target* target = glowbox::findCached(targets_, content)) return target;
  return glowbox::findCached(glows_, content);
}

GpuRenderer::Target& GpuRenderer::acquire(const Rect& box) {
  const Size size = targetSizeFor(box);
  if (Target* target = reusable(targets_, size)) return *target;
  // A layer that grows or slides would otherwise leave a trail of targets behind.
  targets_.remove_if([](const Target& target) {
    // The end of a frame raises a count of 0 to 1, so 2 or more means that the last frame went by
    // without this target.
    if (target.idleFrames <= 1) return false;
    SDL_DestroyTexture(target.texture);
    return true;
  });
  SDL_Texture* const texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                                 SDL_TEXTUREACCESS_TARGET, size.width, size.height);
  if (!texture) fail("cannot make a layer");
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return targets_.emplace_back(Target{{{}, rectOf(size), rectOf(size)}, size, texture});
}

// With content 0 the count starts at 50, so the next endFrame takes it to 51 and destroys the
// glow. Otherwise it starts at 0 and the glow can be found again by its look.
GpuRenderer::Target& GpuRenderer::keepGlow(const Pixels& glow, std::uint64_t content) {
  const Size size = glow.size();
  SDL_Texture* const texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                                 SDL_TEXTUREACCESS_STATIC, size.width, size.height);
  if (!texture) fail("cannot keep a glow");
  // The glow's pixels are its own, with no gap between rows, so the width serves as the pitch.
  SDL_UpdateTexture(texture, nullptr, glow.row(0), size.width * 4);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  // One made for a single frame is gone after it.
  return glows_.emplace_back(
      Target{{{}, rectOf(size), rectOf(size)}, size, texture, content ? 0 : kKeptFrames, content});
}

// What is kept survives a count of 50 and goes at 51. A use in between that sets the count back to
// 0 starts the wait again.
void GpuRenderer::endFrame() {
  for (std::list<Target>* layers : {&targets_, &glows_}) {
    layers->remove_if([](Target& layer) {
      if (++layer.idleFrames <= kKeptFrames) return false;
      SDL_DestroyTexture(layer.texture);
      return true;
    });
  }
  for (auto upload = uploads_.begin(); upload != uploads_.end();) {
    if (++upload->second.idleFrames <= kKeptFrames) {
      ++upload;
      continue;
    }
    SDL_DestroyTexture(upload->second.texture);
    // Erasing gives the next entry, which is why the loop does not step on by itself.
    upload = uploads_.erase(upload);
  }
}

// Null tells the caller that there is no painter to be had this way. With `anyway`, a renderer
// that draws in software is accepted too.
std::unique_ptr<Painter> openGpuPainter(SDL_Window* window, const TextureCache& textures, bool anyway) {
  // Targets are asked for because layers are flattened into textures.
  SDL_Renderer* const renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (renderer && (anyway || !drawnBySoftware(renderer)))
    return std::make_unique<GpuPainter>(renderer, textures);
  // A window takes one SDL renderer at a time, so a rejected one has to go before another can be
  // made for it.
  if (renderer) SDL_DestroyRenderer(renderer);
  return nullptr;
}

}  // namespace glowbox
