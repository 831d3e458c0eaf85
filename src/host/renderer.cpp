#include "host/renderer.h"

#include <SDL.h>

#include <array>
#include <list>

namespace glowbox {
namespace {

// No power of two, for which a driver may compile shaders of its own.
constexpr int kScratchStep = 60;
constexpr int kScratchKeptFrames = 50;
// A glow is blurred at a reduced size, where its radius is this many pixels.
constexpr int kGlowTaps = 4;
constexpr float kGlowGain = 2.5f;

SDL_BlendMode blend(SDL_BlendFactor source, SDL_BlendFactor target) {
  return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, source, target,
                                    SDL_BLENDOPERATION_ADD);
}
const SDL_BlendMode kCopy = SDL_BLENDMODE_NONE;
const SDL_BlendMode kOver = blend(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
const SDL_BlendMode kUnder = blend(SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA, SDL_BLENDFACTOR_ONE);
const SDL_BlendMode kAdd = blend(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE);
const SDL_BlendMode kKeepWhereDrawn = blend(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA);
const SDL_BlendMode kRecolour = blend(SDL_BLENDFACTOR_DST_ALPHA, SDL_BLENDFACTOR_ZERO);

using Quads = std::vector<Quad>;

Uint8 toByte(float share) { return static_cast<Uint8>(std::lround(std::clamp(share, 0.f, 1.f) * 255)); }

Rect rectOf(Size size) { return Rect(0, 0, size.width, size.height); }

Rect boxOf(const Quads& quads) {
  Rect box;
  for (const Quad& quad : quads) box = box.united(quad.box());
  return box;
}

bool hides(const Quad& quad, const Rect& view) {
  return quad.alpha >= 1 && quad.coverage && holds(quad.crop, view) &&
         quad.coverage->hides(quad.matrix, view);
}

// A quad that hides the view, cut to it and stretched by a hair if its rim would tint the outermost pixels.
Quad asBackdrop(Quad quad, const Rect& view) {
  const Rect centres = grown(view, -0.5f);
  const Rect sampled = quad.matrix.inverse()(centres);
  const Rect safe = sampled.intersection(grown(quad.coverage->core(), -0.5f));
  if (!safe.empty()) quad.matrix = quad.matrix * mapping(safe, sampled);
  quad.source = quad.matrix.inverse()(view);
  quad.opaque = true;
  return quad;
}

// What lies beside the place in the view, where it is narrower or lower: each bar with the line through the
// centres of the place's pixels that border it. A line, since the rim of a picture is often part clear.
std::vector<std::pair<Rect, Rect>> barsBeside(const Rect& place, const Rect& view) {
  constexpr float kLine = 1 / 64.f, kCentre = 0.5f - kLine / 2;
  std::vector<std::pair<Rect, Rect>> bars;
  if (place.x > view.x) {
    bars.push_back({{view.x, place.y, place.x - view.x, place.height},
                    {place.x + kCentre, place.y, kLine, place.height}});
    bars.push_back({{place.right(), place.y, view.right() - place.right(), place.height},
                    {place.right() - 1 + kCentre, place.y, kLine, place.height}});
  }
  if (place.y > view.y) {
    bars.push_back(
        {{place.x, view.y, place.width, place.y - view.y}, {place.x, place.y + kCentre, place.width, kLine}});
    bars.push_back({{place.x, place.bottom(), place.width, view.bottom() - place.bottom()},
                    {place.x, place.bottom() - 1 + kCentre, place.width, kLine}});
  }
  return bars;
}

// A convex outline, of a rectangle that may be turned and then cut to an upright one.
class Outline {
 public:
  Outline(const Rect& r, const Matrix& matrix)
      : points_{matrix(Point{r.x, r.y}), matrix(Point{r.right(), r.y}), matrix(Point{r.right(), r.bottom()}),
                matrix(Point{r.x, r.bottom()})} {}

  void cutTo(const Rect& r) {
    cut(&Point::x, r.x, 1);
    cut(&Point::x, r.right(), -1);
    cut(&Point::y, r.y, 1);
    cut(&Point::y, r.bottom(), -1);
  }
  std::span<const Point> points() const { return {points_.data(), count_}; }

 private:
  void cut(float Point::*axis, float limit, float side) {
    const auto kept = [&](Point point) { return side * (point.*axis - limit) >= 0; };
    if (std::ranges::all_of(points(), kept)) return;
    const Outline whole = *this;
    const auto add = [this](Point point) {
      if (count_ < points_.size()) points_[count_++] = point;
    };
    count_ = 0;
    for (size_t i = 0; i < whole.count_; ++i) {
      Point from = whole.points_[i], to = whole.points_[(i + 1) % whole.count_];
      if (kept(from)) add(from);
      if (kept(from) == kept(to)) continue;
      // Always from the same end, so that two bands part their common edge at the very same point.
      if (!kept(from)) std::swap(from, to);
      Point crossing = from + (to - from) * ((limit - from.*axis) / (to.*axis - from.*axis));
      crossing.*axis = limit;
      add(crossing);
    }
  }

  std::array<Point, 8> points_;
  size_t count_ = 4;
};

}  // namespace

// Render targets for layers, kept from frame to frame.
class Renderer::Scratch {
 public:
  struct Target {
    Band band;
    Size size;
    int idleFrames = 0;
  };

  // It is the caller's until the frame ends.
  const Target& take(SDL_Renderer* gpu, const Rect& box) {
    const auto roundUp = [](float side) {
      return (static_cast<int>(side) / kScratchStep + 1) * kScratchStep;
    };
    const Size size{roundUp(box.width), roundUp(box.height)};
    for (Target& target : targets_) {
      const bool fits = target.size.width >= size.width && target.size.height >= size.height &&
                        target.size.width * target.size.height <= 2 * size.width * size.height;
      if (fits && target.idleFrames > 0) {
        target.idleFrames = 0;
        return target;
      }
    }
    // A layer that grows or slides would otherwise leave a trail of targets behind.
    targets_.remove_if([](const Target& target) { return target.idleFrames > 1; });
    return targets_.emplace_back(Target{{createTarget(gpu, size), rectOf(size), rectOf(size)}, size});
  }

  void endFrame() {
    targets_.remove_if([](Target& target) { return ++target.idleFrames > kScratchKeptFrames; });
  }

 private:
  std::list<Target> targets_;
};

// The drawing of one list. Layers are flattened first, so that the view itself is drawn in a single pass.
class Renderer::Frame {
 public:
  Frame(Renderer& renderer, const DrawList& list, const Rect& view, Size size)
      : display_(renderer.display_),
        gpu_(display_.gpu()),
        textures_(renderer.textures_),
        scratch_(*renderer.scratch_),
        tiling_(renderer.tiling_),
        ops_(list.ops),
        view_(rectOf(size)),
        place_(letterbox(view, size)),
        toPixels_(mapping(view, place_)) {}

  void draw(Colour background) {
    SDL_Texture* const output = SDL_GetRenderTarget(gpu_);
    Quads quads;
    // Nothing spills into the bars.
    while (!ops_.empty()) gather(place_, quads);

    turnTo(output, view_);
    size_t above = quads.size();
    while (above > 0 && !hides(quads[above - 1], place_)) --above;
    if (above > 0) {
      quads.erase(quads.begin(), quads.begin() + above - 1);
      quads.front() = asBackdrop(quads.front(), place_);
    }

    addBars(quads);

    tiling_.plan(quads, Size(view_.width, view_.height),
                 stirred(0, {background.red, background.green, background.blue}));
    fill(tiling_.bareParts(), background);
    for (size_t i = 0; i < quads.size(); ++i)
      put(quads[i], tiling_.partsOf(i), quads[i].opaque ? kCopy : kOver);
  }

  // Backdrops, their bands and veils, whatever lies upright right across the stage, reach on into the bars
  // that they border, stretched from their edges: a window of other proportions shows more of the scene, and
  // no frame. Things in the scene stay in it.
  void addBars(Quads& quads) const {
    const auto bars = barsBeside(place_, view_);
    if (bars.empty()) return;
    const bool sideways = place_.x > view_.x;
    const size_t count = quads.size();
    for (size_t i = 0; i < count; ++i) {
      const Quad quad = quads[i];  // the pushes below move the list
      const Rect box = quad.box(), near = grown(box, 0.5f);
      const bool across = (near.x <= place_.x && near.right() >= place_.right()) ||
                          (near.y <= place_.y && near.bottom() >= place_.bottom());
      if (quad.matrix.b != 0 || quad.matrix.c != 0 || !across) continue;
      const Rect alongside = sideways ? Rect(view_.x, box.y, view_.width, box.height)
                                      : Rect(box.x, view_.y, box.width, view_.height);
      for (const auto& [wholeBar, wholeEdge] : bars) {
        const Rect bar = wholeBar.intersection(alongside), edge = wholeEdge.intersection(alongside);
        if (bar.empty() || !edge.meets(near)) continue;
        Quad strip = quad;
        strip.source = quad.matrix.inverse()(edge).intersection(quad.source);
        strip.matrix = mapping(edge, bar) * quad.matrix;
        strip.crop = bar;
        quads.push_back(strip);
      }
    }
  }

  void rehearse() {
    SDL_Texture* const output = SDL_GetRenderTarget(gpu_);
    const Quad layer = open(view_);
    const Quad glow = makeGlow(layer, kGlowTaps, {});
    reopen(layer);
    for (const SDL_BlendMode mode : {kOver, kUnder, kKeepWhereDrawn}) put(glow, mode);
    turnTo(output, view_);
  }

 private:
  using Kind = DrawOp::Kind;

  // Reads up to the end of the bracket, and tells what ended it.
  Kind gather(const Rect& crop, Quads& quads) {
    while (!ops_.empty()) {
      const DrawOp& op = ops_.front();
      ops_ = ops_.subspan(1);
      switch (op.kind) {
        case Kind::Sprite: gatherSprite(op, crop, quads); break;
        case Kind::BeginCrop: gather(crop.intersection(rounded(toPixels_(op.rect))), quads); break;
        case Kind::BeginLayer: gatherLayer(op, crop, quads); break;
        case Kind::EndCrop:
        case Kind::BeginMask:
        case Kind::EndLayer: return op.kind;
      }
    }
    return Kind::EndLayer;
  }

  void gatherSprite(const DrawOp& op, const Rect& crop, Quads& quads) const {
    const Raster* raster = textures_.find({op.drawing, op.matrix.magnification()});
    if (!raster) return;
    const Quad quad{
        raster->bands, rectOf(raster->size), toPixels_ * op.matrix * raster->fromTexels,  op.alpha,
        crop,          &raster->coverage,    reinterpret_cast<std::uintptr_t>(op.drawing)};
    if (!quad.box().empty()) quads.push_back(quad);
  }

  void gatherLayer(const DrawOp& op, const Rect& crop, Quads& quads) {
    const float radius = op.glow.radius * toPixels_.magnification();
    Quads content, mask;
    const bool masked = gather(grown(crop, std::ceil(radius)), content) == Kind::BeginMask;
    if (masked) gather(crop, mask);
    if (content.empty() || op.alpha <= 0) return;

    if (!masked && radius <= 0 && (op.alpha >= 1 || content.size() == 1)) {
      for (Quad& quad : content) quad.alpha *= op.alpha;
      quads.insert(quads.end(), content.begin(), content.end());
      return;
    }

    Rect box = grown(boxOf(content), radius).intersection(grown(crop, radius));
    if (masked) box = box.intersection(grown(boxOf(mask), radius));
    if (box.empty() || (masked && mask.empty())) return;
    box = rounded(grown(box, 0.5f));

    Quad layer = open(box);
    paint(content);
    if (radius > 0) {
      const Quad glow = makeGlow(layer, radius, op.glow.colour);
      reopen(layer);
      put(glow, kUnder);
    }
    if (masked) {
      const Quad stencil = open(box);
      paint(mask);
      reopen(layer);
      put(stencil, kKeepWhereDrawn);
    }
    layer.alpha = op.alpha;
    layer.crop = crop;
    const auto [red, green, blue, strength] = op.glow.colour;
    layer.content = stirred(content.size(), {radius, red, green, blue, strength});
    for (const Quads* part : {&content, &mask}) {
      for (const Quad& quad : *part) layer.content = stirred(layer.content, quad.look());
    }
    quads.push_back(layer);
  }

  Quad makeGlow(const Quad& layer, float radius, Colour colour) {
    const float shrink = std::min(1.f, kGlowTaps / radius);
    const Rect small{0, 0, std::ceil(layer.source.width * shrink), std::ceil(layer.source.height * shrink)};
    const float step = radius * shrink / kGlowTaps;

    Quad glow = layer;
    for (const auto& [direction, gain] : {std::pair{Point{step, 0}, 1.f}, {Point{0, step}, kGlowGain}}) {
      Quad tap = glow;
      glow = open(small);
      for (int i = 1 - kGlowTaps; i < kGlowTaps; ++i) {
        tap.matrix = Matrix{}.translated(direction * i) * mapping(tap.source, small);
        tap.alpha = gain * (kGlowTaps - std::abs(i)) / (kGlowTaps * kGlowTaps);
        put(tap, kAdd);
      }
    }
    SDL_SetRenderDrawBlendMode(gpu_, kRecolour);
    SDL_SetRenderDrawColor(gpu_, toByte(colour.red), toByte(colour.green), toByte(colour.blue), 0xFF);
    SDL_RenderFillRect(gpu_, nullptr);

    glow.matrix = mapping(small, layer.box());
    glow.alpha = colour.alpha;
    return glow;
  }

  // Turns to a clear target that stands for `box`, and returns the quad that will show it there.
  Quad open(const Rect& box) {
    const Scratch::Target& target = scratch_.take(gpu_, box);
    const Quad quad{
        {&target.band, 1}, {0, 0, box.width, box.height}, Matrix{}.translated({box.x, box.y}), 1, box};
    reopen(quad);
    SDL_SetRenderDrawColor(gpu_, 0, 0, 0, 0);
    SDL_RenderClear(gpu_);
    return quad;
  }

  void reopen(const Quad& layer) { turnTo(layer.bands.front().texture.get(), layer.box()); }

  void turnTo(SDL_Texture* texture, const Rect& box) {
    if (SDL_GetRenderTarget(gpu_) != texture) display_.catchUp();
    SDL_SetRenderTarget(gpu_, texture);
    target_ = box;
    // Making a texture switches texturing off behind SDL 2.26's back. An untextured point, out of sight,
    // brings the two into step again.
    SDL_RenderDrawPoint(gpu_, -2, -2);
  }

  void fill(std::span<const Rect> parts, Colour colour) {
    SDL_SetRenderDrawBlendMode(gpu_, kCopy);
    SDL_SetRenderDrawColor(gpu_, toByte(colour.red), toByte(colour.green), toByte(colour.blue),
                           toByte(colour.alpha));
    for (const Rect& part : parts) {
      const SDL_FRect rect{part.x, part.y, part.width, part.height};
      SDL_RenderFillRectF(gpu_, &rect);
    }
  }

  void paint(std::span<const Quad> quads) {
    for (const Quad& quad : quads) put(quad, {&quad.crop, 1}, kOver);
  }

  // Uncropped.
  void put(Quad quad, SDL_BlendMode mode) {
    quad.crop = target_;
    put(quad, {&target_, 1}, mode);
  }

  // Only within those parts of the view.
  void put(const Quad& quad, std::span<const Rect> parts, SDL_BlendMode mode) {
    for (const Band& band : quad.bands) {
      const Rect texels = quad.source.intersection(band.shown);
      const Rect box = quad.matrix(texels).intersection(quad.crop);
      vertices_.clear();
      for (const Rect& part : parts) {
        if (!part.meets(box)) continue;
        Outline outline(texels, quad.matrix);
        outline.cutTo(part.intersection(quad.crop));
        addTriangles(quad, band, outline.points());
      }
      if (vertices_.empty()) continue;
      SDL_SetTextureBlendMode(band.texture.get(), mode);
      SDL_RenderGeometry(gpu_, band.texture.get(), vertices_.data(), static_cast<int>(vertices_.size()),
                         nullptr, 0);
    }
  }

  void addTriangles(const Quad& quad, const Band& band, std::span<const Point> outline) {
    const Uint8 alpha = toByte(quad.alpha);
    const Matrix toTexels = quad.matrix.inverse();
    // Always in pairs, among which a software renderer knows the rectangles and fills them faster.
    const size_t triangles = outline.size() < 3 ? 0 : (outline.size() - 1) / 2 * 2;
    for (size_t i = 1; i <= triangles; ++i) {
      for (const Point pixel : {outline[0], outline[i], outline[std::min(i + 1, outline.size() - 1)]}) {
        const Point texel = toTexels(pixel);
        vertices_.push_back({{pixel.x - target_.x, pixel.y - target_.y},
                             {alpha, alpha, alpha, alpha},
                             {std::clamp((texel.x - band.held.x) / band.held.width, 0.f, 1.f),
                              std::clamp((texel.y - band.held.y) / band.held.height, 0.f, 1.f)}});
      }
    }
  }

  const Display& display_;
  SDL_Renderer* gpu_;
  const TextureCache& textures_;
  Scratch& scratch_;
  Tiling& tiling_;
  std::span<const DrawOp> ops_;  // those not read yet
  const Rect view_;              // the whole target
  const Rect place_;             // the part of it that shows the stage
  const Matrix toPixels_;
  Rect target_;  // the part of the view that the current target stands for
  std::vector<SDL_Vertex> vertices_;
};

Rect letterbox(const Rect& view, Size size) {
  const Rect whole = rectOf(size);
  const float scale = std::min(size.width / view.width, size.height / view.height);
  const float width = std::round(view.width * scale), height = std::round(view.height * scale);
  if (size.width - width <= 1 && size.height - height <= 1) return whole;
  return {std::floor((size.width - width) / 2), std::floor((size.height - height) / 2), width, height};
}

Renderer::Renderer(const Display& display, const TextureCache& textures)
    : display_(display), textures_(textures), scratch_(std::make_unique<Scratch>()) {}

Renderer::~Renderer() = default;

void Renderer::rehearse() {
  constexpr Size kSmall{8, 8};
  Frame(*this, {}, rectOf(kSmall), kSmall).rehearse();
  scratch_->endFrame();
}

void Renderer::releaseLastFrame() {
  SDL_Renderer* const gpu = display_.gpu();
  SDL_SetRenderTarget(gpu, scratch_->take(gpu, {}).band.texture.get());
  SDL_RenderClear(gpu);
  SDL_SetRenderTarget(gpu, nullptr);
  scratch_->endFrame();
}

void Renderer::draw(const DrawList& list, Colour background, const Rect& view, Size size, Over over) {
  if (over == Over::Anything) tiling_.forget();
  display_.catchUp();
  Frame(*this, list, view, size).draw(background);
  scratch_->endFrame();
}

}  // namespace glowbox
