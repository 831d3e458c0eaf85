#include "art/raster.h"

#include <librsvg/rsvg.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <optional>
#include <sstream>

#include "art/drawing_store.h"

namespace glowbox {
namespace {

constexpr float kLargestSide = 4096;    // pixels; every GPU takes this
constexpr float kLargestDrawing = 1e5;  // units; the stage is 800 wide
constexpr float kLargestMeasure = 400;  // pixels; a larger drawing's shape is kept more coarsely
// How far beyond its told extent a drawing is looked at when measured: a share of its size, and at least a
// few units.
constexpr float kMeasureMargin = 0.05f, kLeastMeasureMargin = 2;
constexpr unsigned kLeastInk = 0x50;  // fainter than this, like a shadow, is not part of a shape
constexpr int kStripPixels = 1 << 18;

// One SVG unit to the pixel, with the pivot at the viewport's corner.
constexpr RsvgRectangle kViewport{0, 0, 1000, 1000};

constexpr std::string_view kLetteringFont = "Quicksand";

const std::string& letteringFamily();

// Drawings that name the lettering's font, as titles do, follow it to its stand-in.
void toFamily(std::string& content, size_t from, const std::string& family) {
  if (family == kLetteringFont) return;
  const std::string named = "font-family=\"" + std::string(kLetteringFont) + "\"";
  const std::string standIn = "font-family=\"" + family + "\"";
  for (size_t at = from; (at = content.find(named, at)) != content.npos; at += standIn.size())
    content.replace(at, named.size(), standIn);
}

// Where a drawing of that size, at that scale, lies in its bitmap.
struct Plan {
  float scale = 1, left = 0, top = 0;
  int width = 1, height = 1;
  Rect area{0, 0, 1, 1};
};

// On the pixel grid of the pivot, so that a backdrop lands on whole pixels.
Plan planFor(const Rect& area, float scale) {
  if (area.empty()) return {};
  const float most = (kLargestSide - 4) / std::max(area.width, area.height);
  Plan plan{.scale = std::clamp(scale, std::min(1e-3f, most), most)};
  plan.left = std::floor(area.x * plan.scale) - 1, plan.top = std::floor(area.y * plan.scale) - 1;
  plan.width = int(std::ceil(area.right() * plan.scale) + 1 - plan.left);
  plan.height = int(std::ceil(area.bottom() * plan.scale) + 1 - plan.top);
  plan.area = {plan.left / plan.scale, plan.top / plan.scale, float(plan.width) / plan.scale,
               float(plan.height) / plan.scale};
  return plan;
}

class Document {
 public:
  explicit Document(const Source& content, const std::string& family = letteringFamily()) {
    // Put together once, since a shared style sheet may be long.
    std::string text =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="1000" height="1000" overflow="visible" )"
        R"(stroke-linecap="round" stroke-linejoin="round" font-weight="700" font-family=")" +
        family + "\">";
    const size_t start = text.size();
    const std::string_view shared = content.shared ? std::string_view(content.shared->text()) : "";
    text.reserve(start + shared.size() + content.own.size() + 6);
    text += shared;
    text += content.own;
    text += "</svg>";
    toFamily(text, start, family);
    handle_ = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), nullptr);
  }
  Document(const Document&) = delete;
  ~Document() {
    if (handle_) g_object_unref(handle_);
  }

  // Generous: it takes no account of clip paths. But it can fall short of a thick stroke round a tight bend.
  Rect extent() const {
    RsvgRectangle ink{};
    if (handle_) rsvg_handle_get_geometry_for_layer(handle_, nullptr, &kViewport, &ink, nullptr, nullptr);
    return {float(ink.x), float(ink.y), float(ink.width), float(ink.height)};
  }

  Bitmap render(const Rect& area, float scale) const {
    if (area.empty()) return {1, 1, {0, 0, 1, 1}, {0}};
    const Plan plan = planFor(area, scale);
    const float left = plan.left, top = plan.top;
    scale = plan.scale;
    Bitmap bitmap{plan.width, plan.height, plan.area};
    bitmap.pixels.resize(size_t(bitmap.width) * size_t(bitmap.height));

    // Each translucent group takes a surface as large as the target, so a large bitmap is made in strips.
    const int rows = std::max(kStripPixels / bitmap.width, 1);
    for (int row = 0; row < bitmap.height; row += rows) {
      cairo_surface_t* surface = cairo_image_surface_create_for_data(
          reinterpret_cast<unsigned char*>(&bitmap.pixels[size_t(row) * size_t(bitmap.width)]),
          CAIRO_FORMAT_ARGB32, bitmap.width, std::min(rows, bitmap.height - row), bitmap.width * 4);
      cairo_t* cairo = cairo_create(surface);
      cairo_translate(cairo, -left, -top - float(row));
      cairo_scale(cairo, scale, scale);
      rsvg_handle_render_document(handle_, cairo, &kViewport, nullptr);
      cairo_destroy(cairo);
      cairo_surface_destroy(surface);
    }
    return bitmap;
  }

 private:
  RsvgHandle* handle_;
};

// What a shape or a raster must be to be believed, from its kept file as from a user's.
bool isFinite(const Rect& rect) {
  return std::isfinite(rect.x) && std::isfinite(rect.y) && std::isfinite(rect.width) &&
         std::isfinite(rect.height);
}

bool near(float kept, float made) { return std::abs(kept - made) <= 1e-4f * std::max(1.f, std::abs(made)); }

bool near(const Rect& kept, const Rect& made) {
  return near(kept.x, made.x) && near(kept.y, made.y) && near(kept.width, made.width) &&
         near(kept.height, made.height);
}

// Empty if it could have been drawn, else what is wrong with it. Premultiplied, and clear at the rim.
std::string faultOf(const Bitmap& bitmap, const Plan& plan) {
  if (!near(bitmap.area, plan.area)) return "it covers another area";
  const auto premultiplied = [](std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    return (pixel >> 16 & 0xFF) <= alpha && (pixel >> 8 & 0xFF) <= alpha && (pixel & 0xFF) <= alpha;
  };
  if (!std::ranges::all_of(bitmap.pixels, premultiplied)) return "its colours are not premultiplied";
  const auto at = [&](int x, int y) {
    return bitmap.pixels[size_t(y) * size_t(bitmap.width) + size_t(x)] >> 24;
  };
  for (int x = 0; x < bitmap.width; ++x)
    if (at(x, 0) >= kLeastInk || at(x, bitmap.height - 1) >= kLeastInk) return "its rim is inked";
  for (int y = 0; y < bitmap.height; ++y)
    if (at(0, y) >= kLeastInk || at(bitmap.width - 1, y) >= kLeastInk) return "its rim is inked";
  return {};
}

void complain(const std::string& what, const std::string& name, const std::string& fault) {
  std::fprintf(stderr, "The kept %s of \"%s\" is wrong, since %s: it is drawn again\n", what.c_str(),
               name.c_str(), fault.c_str());
}

class SvgDrawing : public Drawing {
 public:
  SvgDrawing(std::string name, std::optional<Where> where, Ink ink, std::function<Source()> content)
      : name_(std::move(name)), where_(std::move(where)), ink_(ink), content_(std::move(content)) {}

  const std::string& name() const override { return name_; }
  Rect bounds() const override { return shape().bounds; }

  bool covers(Point point) const override {
    const Shape& ink = shape();
    if (!ink.bounds.contains(point)) return false;
    const int column = std::min(int((point.x - ink.origin.x) * ink.scale), ink.columns - 1);
    const size_t cell = size_t(int((point.y - ink.origin.y) * ink.scale) * ink.columns + column);
    return cell < ink.cells.size() && ink.cells[cell];
  }

  // A parsed document may not change threads, and parsing is quick, so none is kept.
  Bitmap rasterise(float scale) const override {
    const Source document = content_();
    const Source source(document.shared, "raster " + std::to_string(std::bit_cast<std::uint32_t>(scale)) +
                                             "\n" + document.own);
    const Plan plan = planFor(bounds(), scale);
    if (auto kept = DrawingStore::raster(source, plan.width, plan.height)) {
      const std::string fault = faultOf(*kept, plan);
      if (fault.empty()) return std::move(*kept);
      complain("raster", name_, fault);
    }
    Bitmap bitmap = Document(document).render(bounds(), scale);
    DrawingStore::keepRaster(source, bitmap);
    return bitmap;
  }

 private:
  struct Shape {
    Rect bounds;
    Point origin;
    float scale = 1;
    int columns = 0;
    std::vector<bool> cells;
  };
  static constexpr size_t kHead = sizeof(Rect) + sizeof(Point) + sizeof(float) + sizeof(int);
  // A drawing's side at its measuring scale with the margin it is looked at on either side, a pixel of rim
  // on either side and one for rounding. A margin of the least units is at most as many pixels.
  static constexpr int kMostCells =
      int(kLargestMeasure * (1 + 2 * kMeasureMargin)) + int(2 * kLeastMeasureMargin) + 4;

  const Shape& shape() const {
    std::call_once(measured_, [this] {
      Shape shape = measure();
      if (where_ && ink_ == Ink::Required && shape.bounds.empty())
        throw ArtError(*where_, "\"" + name_ + "\" draws nothing");
      shape_ = std::move(shape);
    });
    return shape_;
  }

  Shape measure() const {
    const Source text = content_();
    const Source source(text.shared, "shape\n" + text.own);
    if (const auto kept = DrawingStore::bytes(source, kHead + size_t(kMostCells) * kMostCells)) {
      std::string fault;
      if (auto shape = unpacked(*kept, fault)) {
        // Whether it truly draws nothing, which stops the game, only the drawing itself can tell.
        if (!shape->bounds.empty() || ink_ == Ink::Optional) return std::move(*shape);
        fault = "it draws nothing";
      }
      complain("shape", name_, fault);
    }
    Shape shape = measure(text);
    DrawingStore::keepBytes(source, packed(shape));
    return shape;
  }

  static std::string packed(const Shape& shape) {
    std::string bytes(kHead, '\0');
    char* at = bytes.data();
    std::memcpy(at, &shape.bounds, sizeof(Rect));
    std::memcpy(at += sizeof(Rect), &shape.origin, sizeof(Point));
    std::memcpy(at += sizeof(Point), &shape.scale, sizeof(float));
    std::memcpy(at += sizeof(float), &shape.columns, sizeof(int));
    for (const bool cell : shape.cells) bytes += cell ? '\1' : '\0';
    return bytes;
  }

  // Only a shape that measuring could have made: its bounds hold its inked cells, within its grid.
  static std::optional<Shape> unpacked(const std::string& bytes, std::string& fault) {
    fault = "it is cut short";
    if (bytes.size() < kHead) return std::nullopt;
    Shape shape;
    const char* at = bytes.data();
    std::memcpy(&shape.bounds, at, sizeof(Rect));
    std::memcpy(&shape.origin, at += sizeof(Rect), sizeof(Point));
    std::memcpy(&shape.scale, at += sizeof(Point), sizeof(float));
    std::memcpy(&shape.columns, at += sizeof(float), sizeof(int));
    const size_t cells = bytes.size() - kHead;
    fault = "its numbers are out of range";
    if (!isFinite(shape.bounds) || shape.bounds.width < 0 || shape.bounds.height < 0 ||
        !std::isfinite(shape.origin.x) || !std::isfinite(shape.origin.y) ||
        !(shape.scale > 0 && shape.scale <= 1 && near(1 / shape.scale, std::round(1 / shape.scale))) ||
        std::abs(shape.origin.x) > 2 * kLargestDrawing || std::abs(shape.origin.y) > 2 * kLargestDrawing)
      return std::nullopt;
    fault = "its cells are not a picture";
    if (shape.columns < 0 || shape.columns > kMostCells || (shape.columns == 0 && cells > 0) ||
        (shape.columns > 0 && (cells % shape.columns != 0 || cells / shape.columns > size_t(kMostCells))))
      return std::nullopt;
    shape.cells.reserve(cells);
    for (size_t i = kHead; i < bytes.size(); ++i) shape.cells.push_back(bytes[i] != 0);
    fault = "its bounds are not those of its cells";
    const Matrix fromCells = Matrix{}.translated(shape.origin).scaled(1 / shape.scale);
    const int rows = shape.columns == 0 ? 0 : int(cells) / shape.columns;
    const Rect grid = fromCells(Rect{0, 0, float(shape.columns), float(rows)});
    const Rect inked = inkedBounds(shape, rows, fromCells);
    const auto within = [](const Rect& inner, const Rect& outer) {
      const float slack =
          1e-4f * std::max({1.f, std::abs(outer.x), std::abs(outer.y), outer.width, outer.height});
      return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
             inner.right() <= outer.right() + slack && inner.bottom() <= outer.bottom() + slack;
    };
    if (!shape.bounds.empty() &&
        (!within(shape.bounds, grid) || (!inked.empty() && !within(inked, shape.bounds))))
      return std::nullopt;
    if (shape.bounds.empty() && !inked.empty()) return std::nullopt;
    return shape;
  }

  // Of the cells that hold enough ink.
  static Rect inkedBounds(const Shape& shape, int rows, const Matrix& fromCells) {
    int left = shape.columns, right = 0, top = rows, bottom = 0;
    for (int y = 0; y < rows; ++y) {
      for (int x = 0; x < shape.columns; ++x) {
        if (!shape.cells[size_t(y * shape.columns + x)]) continue;
        left = std::min(left, x), right = std::max(right, x + 1);
        top = std::min(top, y), bottom = std::max(bottom, y + 1);
      }
    }
    if (left >= right) return {};
    return fromCells(Rect{float(left), float(top), float(right - left), float(bottom - top)});
  }

  Shape measure(const Source& text) const {
    const Document document(text);
    const Rect extent = document.extent();
    const bool sensible = std::ranges::all_of(std::array{extent.x, extent.y, extent.width, extent.height},
                                              [](float size) { return std::abs(size) <= kLargestDrawing; });
    if (where_ && !sensible)
      throw ArtError(*where_, "\"" + name_ + "\" has no sensible size: " +
                                  (std::ostringstream() << extent.width << " by " << extent.height << " at "
                                                        << extent.x << "," << extent.y)
                                      .str());
    if (extent.empty()) return {};
    // Looked at a little beyond the extent, so that the ink itself is found where the extent falls short;
    // on the grid the extent asks for, as a coarser one would lose faint ink that a large raster shows.
    const float scale = 1 / std::ceil(std::max(extent.width, extent.height) / kLargestMeasure);
    const float margin =
        std::max(kLeastMeasureMargin, kMeasureMargin * std::max(extent.width, extent.height));
    const Bitmap bitmap = document.render(extent.widened(margin), scale);

    Shape shape{.origin = {bitmap.area.x, bitmap.area.y}, .scale = scale, .columns = bitmap.width};
    shape.cells.resize(bitmap.pixels.size());
    int left = bitmap.width, right = 0, top = bitmap.height, bottom = 0;
    for (int y = 0; y < bitmap.height; ++y) {
      for (int x = 0; x < bitmap.width; ++x) {
        const size_t cell = size_t(y * bitmap.width + x);
        const unsigned alpha = bitmap.pixels[cell] >> 24;
        if (alpha == 0) continue;
        shape.cells[cell] = alpha >= kLeastInk;
        left = std::min(left, x), right = std::max(right, x + 1);
        top = std::min(top, y), bottom = std::max(bottom, y + 1);
      }
    }
    if (left < right)
      shape.bounds =
          Matrix{}
              .translated(shape.origin)
              .scaled(1 / scale)(Rect{float(left), float(top), float(right - left), float(bottom - top)});
    return shape;
  }

  std::string name_;
  std::optional<Where> where_;
  Ink ink_;
  std::function<Source()> content_;
  mutable std::once_flag measured_;
  mutable Shape shape_;
};

}  // namespace

std::unique_ptr<Drawing> drawingFromSvg(std::string name, std::optional<Where> where, Ink ink,
                                        std::function<Source()> content) {
  return std::make_unique<SvgDrawing>(std::move(name), std::move(where), ink, std::move(content));
}

namespace {

constexpr const char* kFallbackFont = "sans-serif";

// Its width at a font size of 1, and whether it is known to the font.
std::pair<float, bool> measureLetter(const std::string& letter, const std::string& family) {
  constexpr double kSize = 1000 * PANGO_SCALE;
  PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
  PangoLayout* layout = pango_layout_new(context);
  PangoFontDescription* font = pango_font_description_from_string((family + " Bold").c_str());
  pango_font_description_set_absolute_size(font, kSize);
  pango_layout_set_font_description(layout, font);
  pango_layout_set_text(layout, letter.c_str(), -1);
  int width = 0;
  pango_layout_get_size(layout, &width, nullptr);
  const bool known = pango_layout_get_unknown_glyphs_count(layout) == 0;
  pango_font_description_free(font);
  g_object_unref(layout);
  g_object_unref(context);
  return {float(width / kSize), known};
}

bool isInstalled(const std::string& family) {
  PangoFontMap* fonts = pango_cairo_font_map_get_default();
  PangoContext* context = pango_font_map_create_context(fonts);
  PangoFontDescription* wanted = pango_font_description_from_string((family + " Bold").c_str());
  PangoFont* font = pango_font_map_load_font(fonts, context, wanted);
  PangoFontDescription* found = font ? pango_font_describe(font) : nullptr;
  const bool same =
      found && g_ascii_strcasecmp(pango_font_description_get_family(found), family.c_str()) == 0;
  if (found) pango_font_description_free(found);
  if (font) g_object_unref(font);
  pango_font_description_free(wanted);
  g_object_unref(context);
  return same;
}

// Points are what a toddler's parent reads, so every digit must come out, apart and inked.
bool drawsDigits(const std::string& family) {
  for (char digit = '0'; digit <= '9'; ++digit) {
    const auto [width, known] = measureLetter({digit}, family);
    const std::string text = std::string("<text font-size=\"40\">") + digit + "</text>";
    if (!known || width <= 0 || Document(text, family).extent().empty()) return false;
  }
  return true;
}

// The first of the other families that can stand in.
std::string fallbackFamily() {
  std::vector<std::string> families{kFallbackFont};
  PangoFontFamily** listed = nullptr;
  int count = 0;
  pango_font_map_list_families(pango_cairo_font_map_get_default(), &listed, &count);
  // The nearest in look first: plain sans faces, then others, and figures of even width last.
  const auto rank = [](PangoFontFamily* family) {
    if (pango_font_family_is_monospace(family)) return 2;
    return std::string_view(pango_font_family_get_name(family)).find("Sans") != std::string_view::npos ? 0
                                                                                                       : 1;
  };
  for (int wanted = 0; wanted <= 2; ++wanted)
    for (int i = 0; i < count; ++i)
      if (rank(listed[i]) == wanted) families.emplace_back(pango_font_family_get_name(listed[i]));
  g_free(listed);
  const auto stands = std::ranges::find_if(families, [](const std::string& family) {
    return g_ascii_strcasecmp(family.c_str(), kLetteringFont.data()) != 0 && drawsDigits(family);
  });
  return stands == families.end() ? kFallbackFont : *stands;
}

const std::string& letteringFamily() {
  static const std::string kFamily = [] {
    const std::string own(kLetteringFont);
    if (isInstalled(own) && drawsDigits(own)) return own;
    const std::string fallback = fallbackFamily();
    std::fprintf(stderr, "The font %s Bold is missing or damaged: lettering is drawn in %s%s\n", own.c_str(),
                 fallback.c_str(), drawsDigits(fallback) ? "" : ", which cannot draw every digit either");
    return fallback;
  }();
  return kFamily;
}

}  // namespace

float letterAdvance(const std::string& letter) { return measureLetter(letter, letteringFamily()).first; }

}  // namespace glowbox
