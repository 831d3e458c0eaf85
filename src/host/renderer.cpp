#include "host/renderer.h"

#include <array>
#include <list>
#include <thread>

namespace glowbox {
namespace {

constexpr int kTargetSizeStep = 60;
constexpr int kTargetKeptFrames = 50;
// A glow is blurred at the size where its radius is this many pixels, a step of one pixel a tap.
constexpr int kGlowTaps = 4;
constexpr float kGlowGain = 2.5f;
// Combined into the look of a glow drawn apart from its pictures, which a flattened layer never shares.
constexpr std::uint64_t kGlowOnly = 0x61A55;
// A frame that composites this share of the view's pixels or more is drawn by all the threads, each a band
// of its rows, when it is wanted soon. At rest, where a frame shared out costs more of the processor, each
// thread composites up to so many pixels, 6 to 12 ms of turned pictures, so that no frame keeps the program
// from its events for long. Pixels composited and not pixels changed, since a small change under many layers
// costs as much as a large one under few.
constexpr float kSharedArea = 0.05f, kPixelsOfAThreadAtRest = 500'000;
constexpr unsigned kMostDrawingThreads = 8;
// A frame shared out is cut into this many bands a thread, which the threads take in turn as each finishes
// one: the rows' pixels foretell their cost only roughly, since a turned picture costs more than a copy.
constexpr int kBandsAThread = 4;
// Rows drawn at a time, while their pixels stay in the cache.
constexpr int kStripe = 48;

using Quads = std::vector<Quad>;

unsigned drawingThreads() { return std::clamp(std::thread::hardware_concurrency(), 1u, kMostDrawingThreads); }

int bandsFor(int threads) { return threads > 1 ? threads * kBandsAThread : 1; }

// Runs `draw` on each band, each drawn whole by one of that many threads.
template <class Draw>
void inBands(ThreadPool& pool, std::span<const Rect> bands, int threads, const Draw& draw) {
  pool.run(
      static_cast<int>(bands.size()), [&](int i) { draw(bands[i]); }, threads);
}

// Runs `draw` on bands of the rows of one height, on that many threads.
template <class Draw>
void inBands(ThreadPool& pool, const Rect& rows, int threads, const Draw& draw) {
  const int bands = bandsFor(threads);
  std::vector<Rect> each;
  for (int i = 0; i < bands; ++i) {
    const float top = std::floor(rows.height * i / bands), bottom = std::floor(rows.height * (i + 1) / bands);
    if (bottom > top) each.emplace_back(rows.x, rows.y + top, rows.width, bottom - top);
  }
  inBands(pool, each, threads, draw);
}

// That many bands of the rows, each with about as many of the parts' pixels: the work is seldom spread evenly
// down the view, and a frame is drawn when its fullest band is.
std::vector<Rect> bandsSharing(const Rect& rows, std::span<const Rect> parts, int count) {
  const int top = static_cast<int>(rows.y), height = static_cast<int>(rows.height);
  std::vector<double> ending(height + 1);  // the parts' pixels in the rows above each
  for (const Rect& part : parts) {
    const int from = std::clamp(static_cast<int>(part.y) - top, 0, height);
    const int to = std::clamp(static_cast<int>(part.bottom()) - top, from, height);
    for (int row = from; row < to; ++row) ending[row + 1] += part.width;
  }
  for (int row = 0; row < height; ++row) ending[row + 1] += ending[row];
  std::vector<Rect> bands;
  int begun = 0;
  for (int i = 1; i <= count; ++i) {
    const auto end =
        i == count ? ending.end() - 1
                   : std::lower_bound(ending.begin() + begun, ending.end() - 1, ending.back() * i / count);
    const int row = static_cast<int>(end - ending.begin());
    if (row > begun) bands.emplace_back(rows.x, top + begun, rows.width, row - begun);
    begun = row;
  }
  return bands;
}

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

// How far on from the line beside a bar its last pixels may sample: within the pixel that the line crosses.
constexpr float kEdgeSlack = 1 / 16.f;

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

// Backdrops, their bands and veils, whatever lies upright right across the stage, reach on into the bars
// that they border, stretched from their edges: a window of other proportions shows more of the scene, and
// no frame. Things in the scene stay in it.
void addBars(Quads& quads, const Rect& place, const Rect& view) {
  const auto bars = barsBeside(place, view);
  if (bars.empty()) return;
  const bool sideways = place.x > view.x;
  const size_t count = quads.size();
  for (size_t i = 0; i < count; ++i) {
    const Quad quad = quads[i];  // the pushes below move the list
    const Rect box = quad.box(), near = grown(box, 0.5f);
    const bool across = (near.x <= place.x && near.right() >= place.right()) ||
                        (near.y <= place.y && near.bottom() >= place.bottom());
    if (quad.matrix.b != 0 || quad.matrix.c != 0 || !across) continue;
    const Rect alongside =
        sideways ? Rect(view.x, box.y, view.width, box.height) : Rect(box.x, view.y, box.width, view.height);
    for (const auto& [wholeBar, wholeEdge] : bars) {
      const Rect bar = wholeBar.intersection(alongside), edge = wholeEdge.intersection(alongside);
      if (bar.empty() || !edge.meets(near)) continue;
      Quad strip = quad;
      // The line is stretched so far that rounding puts the bar's last pixels just past its ends: they
      // sample a little way on along the same pixel instead, or they would be left out.
      const Rect slack = sideways
                             ? Rect{edge.x - kEdgeSlack, edge.y, edge.width + 2 * kEdgeSlack, edge.height}
                             : Rect{edge.x, edge.y - kEdgeSlack, edge.width, edge.height + 2 * kEdgeSlack};
      strip.source = quad.matrix.inverse()(slack).intersection(quad.source);
      strip.matrix = mapping(edge, bar) * quad.matrix;
      strip.crop = bar;
      quads.push_back(strip);
    }
  }
}

// Each step's share of a glow, the nearest the most.
std::vector<float> glowShares(float gain) {
  std::vector<float> shares;
  for (int i = 1 - kGlowTaps; i < kGlowTaps; ++i)
    shares.push_back(gain * static_cast<float>(kGlowTaps - std::abs(i)) / (kGlowTaps * kGlowTaps));
  return shares;
}

}  // namespace

// A pool of render targets for layers, kept from frame to frame.
class Renderer::RenderTargetPool {
 public:
  struct Target {
    Band band;
    Size size;
    int idleFrames = 0;
    std::uint64_t content = 0;  // of the layer that it holds, flattened; 0 if none
  };

  // A target that holds that layer, flattened in an earlier frame, and is the caller's until the frame ends;
  // or none.
  Target* cached(std::uint64_t content) { return glowbox::findCached(targets_, content); }

  // It is the caller's until the frame ends, and holds no layer.
  Target& acquire(const Rect& box) {
    const Size size = targetSizeFor(box);
    if (Target* target = reusable(targets_, size)) return *target;
    // A layer that grows or slides would otherwise leave a trail of targets behind.
    targets_.remove_if([](const Target& target) { return target.idleFrames > 1; });
    return targets_.emplace_back(Target{{Pixels(size), rectOf(size), rectOf(size)}, size});
  }

  void endFrame() {
    targets_.remove_if([](Target& target) { return ++target.idleFrames > kTargetKeptFrames; });
  }

 private:
  std::list<Target> targets_;
};

// The drawing of one list. Layers are flattened first, so that the view itself is drawn in a single pass.
class Renderer::Frame : ListReader {
 public:
  Frame(Renderer& renderer, const DrawList& list, const Rect& view, Pixels& output, Priority priority)
      : ListReader(renderer.textures_, list, mapping(view, letterbox(view, output.size()))),
        output_(output),
        priority_(priority),
        targetPool_(*renderer.targetPool_),
        tiling_(renderer.tiling_),
        threadPool_(renderer.threadPool_),
        backing_(renderer.backing_),
        backingMemory_(renderer.backingMemory_),
        damage_(renderer.damage_),
        view_(rectOf(output.size())),
        place_(letterbox(view, output.size())) {}

  void draw(Colour background) {
    Quads quads;
    // Nothing spills into the bars.
    while (!read()) gather(place_, quads);

    turnTo(output_, view_);
    putInView(quads, place_, view_);

    tiling_.plan(quads, Size(view_.width, view_.height),
                 hashCombine(0, {background.red, background.green, background.blue}));
    const auto listed = [](std::span<const Rect> parts) {
      return std::vector<Rect>(parts.begin(), parts.end());
    };
    std::vector<Stroke> strokes{{Stroke::Kind::Background, nullptr, listed(tiling_.bareParts())},
                                {Stroke::Kind::Restore, nullptr, listed(tiling_.restoredParts())}};
    for (size_t i = 0; i < quads.size(); ++i) {
      strokes.push_back({Stroke::Kind::Quad, &quads[i], listed(tiling_.partsOf(i)),
                         quads[i].opaque ? Blend::Copy : Blend::Over});
      auto keep = listed(tiling_.partsToSaveAfter(i));
      if (keep.empty()) continue;
      if (backing_.size() != output_.size()) {
        const Size size = output_.size();
        auto* const memory = static_cast<std::uint32_t*>(
            std::calloc(static_cast<size_t>(size.width) * size.height, sizeof(std::uint32_t)));
        if (!memory) throw std::bad_alloc();
        backingMemory_.reset(memory);
        backing_ = Pixels(size, memory, size.width);
      }
      strokes.push_back({Stroke::Kind::Save, nullptr, std::move(keep)});
    }

    damage_ = listed(tiling_.damage());
    // Each stroke's pixels, since the rows under many layers take longer than those under few.
    std::vector<Rect> work;
    float composited = 0;
    for (const Stroke& stroke : strokes) {
      work.insert(work.end(), stroke.parts.begin(), stroke.parts.end());
      for (const Rect& part : stroke.parts) composited += part.width * part.height;
    }
    const int threads = threadsFor(composited);
    inBands(threadPool_, bandsSharing(view_, work, bandsFor(threads)), threads,
            [&](const Rect& rows) { paintInStripes(strokes, rows, background); });
  }

 private:
  void gatherLayer(const DrawOp& op, const Rect& crop, Quads& quads) override {
    std::optional<Layer> flat = readLayer(op, crop, quads);
    if (!flat) return;
    auto& [content, mask, masked, radius, box, look] = *flat;

    // A glow around pictures that show whole is composited under them in the view, and they need no layer
    // of their own: only the glow is drawn aside, and kept while it stays the same.
    if (!masked && op.alpha >= 1) {
      const std::uint64_t glowLook = hashCombine(look, kGlowOnly);
      RenderTargetPool::Target* target = targetPool_.cached(glowLook);
      if (!target) {
        target = &targetPool_.acquire(glowArea(box, radius));
        makeGlow(content, box, radius, op.glow.colour, *target);
        target->content = glowLook;
      }
      quads.push_back(finished(glowIn(*target, box, radius), op.glow.colour.alpha, crop, glowLook));
      for (Quad& quad : content) {
        quad.crop = quad.crop.intersection(crop);
        if (!quad.box().empty()) quads.push_back(quad);
      }
      return;
    }

    // A still layer is flattened once, and shown as it was while it stays so.
    if (RenderTargetPool::Target* kept = targetPool_.cached(look)) {
      quads.push_back(finished(layerIn(*kept, box), op.alpha, crop, look));
      return;
    }

    RenderTargetPool::Target& target = targetPool_.acquire(box);
    Quad layer = open(target, box);
    paint(content);
    if (radius > 0) {
      Quad glow = makeGlow(content, box, radius, op.glow.colour, targetPool_.acquire(glowArea(box, radius)));
      glow.alpha = op.glow.colour.alpha;
      reopen(layer);
      put(glow, Blend::Under);
    }
    if (masked) {
      const Quad stencil = open(box);
      paint(mask);
      reopen(layer);
      put(stencil, Blend::KeepWhereDrawn);
    }
    target.content = look;
    quads.push_back(finished(layer, op.alpha, crop, look));
  }

  // What the final pass composites onto the view.
  struct Stroke {
    enum class Kind { Background, Quad, Restore, Save } kind;
    const Quad* quad;
    std::vector<Rect> parts;
    Blend mode = Blend::Copy;
  };

  void paintInStripes(const std::vector<Stroke>& strokes, const Rect& rows, Colour background) {
    for (float top = rows.y; top < rows.bottom(); top += kStripe)
      paint(strokes, Rect(rows.x, top, rows.width, std::min<float>(kStripe, rows.bottom() - top)),
            background);
  }

  void paint(const std::vector<Stroke>& strokes, const Rect& rows, Colour background) {
    std::vector<Rect> parts;
    for (const Stroke& stroke : strokes) {
      parts.clear();
      for (const Rect& part : stroke.parts) {
        const Rect within = part.intersection(rows);
        if (!within.empty()) parts.push_back(within);
      }
      if (parts.empty()) continue;
      switch (stroke.kind) {
        case Stroke::Kind::Background: fill(parts, background); break;
        case Stroke::Kind::Quad: put(*stroke.quad, parts, stroke.mode); break;
        case Stroke::Kind::Restore:
          for (const Rect& part : parts) copy(backing_, output_, part);
          break;
        case Stroke::Kind::Save:
          for (const Rect& part : parts) copy(output_, backing_, part);
          break;
      }
    }
  }

  // The glow kept in that target, shown over `box`.
  static Quad glowIn(RenderTargetPool::Target& target, const Rect& box, float radius) {
    const Rect area = glowArea(box, radius);
    return {{&target.band, 1}, area, mapping(area, box), 1, box};
  }

  // Draws the pictures' glow in the target, and returns the quad that shows it over `box`: they are drawn at
  // the glow's size, blurred along the rows and then down the columns, and take its colour.
  Quad makeGlow(std::span<const Quad> content, const Rect& box, float radius, Colour colour,
                RenderTargetPool::Target& target) {
    const Rect area = glowArea(box, radius);
    const Quads shrunk = atGlowSize(content, box, area);
    const Quad drawn = open(area), across = open(area);
    reopen(drawn);
    paint(shrunk);
    blurGlow(pixelsOf(drawn), pixelsOf(across), target.band.texture,
             {static_cast<int>(area.width), static_cast<int>(area.height)}, colour);
    return glowIn(target, box, radius);
  }

  // Turns to a clear target that stands for `box`, and returns the quad that will show it there.
  Quad open(const Rect& box) { return open(targetPool_.acquire(box), box); }

  Quad open(RenderTargetPool::Target& target, const Rect& box) {
    const Quad quad = layerIn(target, box);
    target.band.texture.clear();
    reopen(quad);
    return quad;
  }

  static Quad layerIn(RenderTargetPool::Target& target, const Rect& box) {
    return {{&target.band, 1}, {0, 0, box.width, box.height}, Matrix{}.translated({box.x, box.y}), 1, box};
  }

  void reopen(const Quad& layer) { turnTo(pixelsOf(layer), layer.box()); }

  // A layer's target, which the frame draws in.
  static Pixels& pixelsOf(const Quad& layer) { return const_cast<Pixels&>(layer.bands.front().texture); }

  void turnTo(Pixels& pixels, const Rect& box) { target_ = {&pixels, box}; }

  void fill(std::span<const Rect> parts, Colour colour) {
    for (const Rect& part : parts) glowbox::fill(*target_.pixels, moved(part), colour);
  }

  // From the view's pixels to the target's.
  Rect moved(const Rect& r) const { return {r.x - target_.box.x, r.y - target_.box.y, r.width, r.height}; }

  // How many threads composite that many pixels.
  int threadsFor(float pixels) const {
    static const int threads = static_cast<int>(drawingThreads());
    if (priority_ == Priority::Interactive)
      return pixels >= kSharedArea * view_.width * view_.height ? threads : 1;
    return std::clamp(static_cast<int>(std::ceil(pixels / kPixelsOfAThreadAtRest)), 1, threads);
  }

  void paint(std::span<const Quad> quads) {
    const Rect& box = target_.box;
    float composited = 0;
    for (const Quad& quad : quads) {
      const Rect part = quad.box().intersection(quad.crop).intersection(box);
      if (!part.empty()) composited += part.width * part.height;
    }
    inBands(threadPool_, box, threadsFor(composited), [&](const Rect& rows) {
      for (const Quad& quad : quads) {
        const Rect part = quad.crop.intersection(rows);
        if (!part.empty()) put(quad, {&part, 1}, Blend::Over);
      }
    });
  }

  // Uncropped.
  void put(Quad quad, Blend mode) {
    const Rect& box = target_.box;
    quad.crop = box;
    inBands(threadPool_, box, threadsFor(box.width * box.height), [&](const Rect& rows) {
      put(quad, {&rows, 1}, mode);
    });
  }

  // Only within those parts of the view.
  void put(const Quad& quad, std::span<const Rect> parts, Blend mode) {
    const Matrix toTarget = Matrix{}.translated({-target_.box.x, -target_.box.y}) * quad.matrix;
    for (const Band& band : quad.bands) {
      const Rect texels = quad.source.intersection(band.shown);
      const Rect box = quad.matrix(texels).intersection(quad.crop);
      const Placing placing{&band.texture, {band.held.x, band.held.y}, texels, toTarget, quad.alpha,
                            quad.source};
      for (const Rect& part : parts) {
        if (part.meets(box)) glowbox::draw(*target_.pixels, placing, moved(part.intersection(box)), mode);
      }
    }
  }

  struct Target {
    Pixels* pixels = nullptr;
    Rect box;  // the part of the view that it stands for
  };

  Pixels& output_;
  const Priority priority_;
  RenderTargetPool& targetPool_;
  Tiling& tiling_;
  ThreadPool& threadPool_;
  Pixels& backing_;
  std::unique_ptr<std::uint32_t, void (*)(void*)>& backingMemory_;
  std::vector<Rect>& damage_;
  const Rect view_;   // the whole target
  const Rect place_;  // the part of it that shows the stage
  Target target_;
};

ListReader::Kind ListReader::gather(const Rect& crop, std::vector<Quad>& quads) {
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

void ListReader::gatherSprite(const DrawOp& op, const Rect& crop, std::vector<Quad>& quads) const {
  const Raster* raster = textures_.find({op.drawing, op.matrix.magnification()});
  if (!raster) return;
  const Quad quad{raster->bands, rectOf(raster->size), toPixels_ * op.matrix * raster->fromTexels,  op.alpha,
                  crop,          &raster->coverage,    reinterpret_cast<std::uintptr_t>(op.drawing)};
  if (!quad.box().empty()) quads.push_back(quad);
}

std::optional<ListReader::Layer> ListReader::readLayer(const DrawOp& op, const Rect& crop,
                                                       std::vector<Quad>& quads) {
  Layer layer{.radius = op.glow.radius * toPixels_.magnification()};
  auto& [content, mask, masked, radius, box, look] = layer;
  masked = gather(grown(crop, std::ceil(radius)), content) == Kind::BeginMask;
  if (masked) gather(crop, mask);
  if (content.empty() || op.alpha <= 0) return {};

  if (!masked && radius <= 0 && (op.alpha >= 1 || content.size() == 1)) {
    for (Quad& quad : content) quad.alpha *= op.alpha;
    quads.insert(quads.end(), content.begin(), content.end());
    return {};
  }

  box = grown(boxOf(content), radius).intersection(grown(crop, radius));
  if (masked) box = box.intersection(grown(boxOf(mask), radius));
  if (box.empty() || (masked && mask.empty())) return {};
  box = rounded(grown(box, 0.5f));

  const auto [red, green, blue, strength] = op.glow.colour;
  look = hashCombine(content.size(), {radius, red, green, blue, strength});
  for (const Quads* part : {&content, &mask}) {
    for (const Quad& quad : *part) look = hashCombine(look, quad.look());
  }
  return layer;
}

std::vector<Quad> ListReader::atGlowSize(std::span<const Quad> content, const Rect& box, const Rect& area) {
  const Matrix toArea = mapping(box, area);
  std::vector<Quad> shrunk(content.begin(), content.end());
  for (Quad& quad : shrunk) {
    quad.matrix = toArea * quad.matrix;
    quad.crop = toArea(quad.crop);
  }
  return shrunk;
}

Size targetSizeFor(const Rect& box) {
  const auto roundUp = [](float side) {
    return (static_cast<int>(side) / kTargetSizeStep + 1) * kTargetSizeStep;
  };
  return {roundUp(box.width), roundUp(box.height)};
}

Rect glowArea(const Rect& box, float radius) {
  const float scale = kGlowTaps / radius;
  return {0, 0, std::ceil(box.width * scale), std::ceil(box.height * scale)};
}

void blurGlow(const Pixels& drawn, Pixels& across, Pixels& glow, Size size, Colour colour) {
  spread(drawn, across, size, false, glowShares(1));
  glow.clear();
  spread(across, glow, size, true, glowShares(kGlowGain));
  recolour(glow, colour);
}

void putInView(std::vector<Quad>& quads, const Rect& place, const Rect& view) {
  size_t above = quads.size();
  while (above > 0 && !hides(quads[above - 1], place)) --above;
  if (above > 0) {
    quads.erase(quads.begin(), quads.begin() + above - 1);
    quads.front() = asBackdrop(quads.front(), place);
  }
  addBars(quads, place, view);
}

Rect letterbox(const Rect& view, Size size) {
  const Rect whole = rectOf(size);
  const float scale = std::min(size.width / view.width, size.height / view.height);
  const float width = std::round(view.width * scale), height = std::round(view.height * scale);
  if (size.width - width <= 1 && size.height - height <= 1) return whole;
  return {std::floor((size.width - width) / 2), std::floor((size.height - height) / 2), width, height};
}

Renderer::Renderer(const TextureCache& textures)
    : textures_(textures),
      targetPool_(std::make_unique<RenderTargetPool>()),
      threadPool_(drawingThreads() - 1) {}

Renderer::~Renderer() = default;

std::span<const Rect> Renderer::draw(const DrawList& list, Colour background, const Rect& view,
                                     Pixels& target, Over over, Priority priority) {
  if (over == Over::Anything) tiling_.forget();
  Frame(*this, list, view, target, priority).draw(background);
  targetPool_->endFrame();
  return damage_;
}

}  // namespace glowbox
