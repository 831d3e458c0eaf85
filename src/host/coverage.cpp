#include "host/coverage.h"

namespace glowbox {
namespace {

constexpr int kTile = 32;
constexpr int kFewestPixels = 256 * 256;

enum class Ink { None, Solid, Mixed };

bool isSolid(std::uint32_t pixel) { return pixel >> 24 == 0xFF; }

// Looks one pixel beyond the tile, as smooth scaling does.
Ink inkOfTile(const Bitmap& bitmap, int left, int top) {
  const int right = std::min(left + kTile + 1, bitmap.width),
            bottom = std::min(top + kTile + 1, bitmap.height);
  std::uint32_t any = 0, all = ~0u;
  for (int y = std::max(top - 1, 0); y < bottom; ++y) {
    for (int x = std::max(left - 1, 0); x < right; ++x) {
      any |= bitmap.pixels[y * bitmap.width + x];
      all &= bitmap.pixels[y * bitmap.width + x];
    }
  }
  return any == 0 ? Ink::None : isSolid(all) ? Ink::Solid : Ink::Mixed;
}

void addOrExtend(std::vector<Rect>& patches, const Rect& run) {
  for (Rect& above : patches) {
    if (above.x == run.x && above.width == run.width && above.bottom() == run.y) {
      above.height += run.height;
      return;
    }
  }
  patches.push_back(run);
}

Rect findCore(const Bitmap& bitmap) {
  struct Run {
    int left, right;
  };
  std::vector<Run> runs;
  for (int y = 0; y < bitmap.height; ++y) {
    const std::uint32_t* row = &bitmap.pixels[y * bitmap.width];
    Run run{bitmap.width / 2, bitmap.width / 2};
    while (run.left > 0 && isSolid(row[run.left - 1])) --run.left;
    while (run.right < bitmap.width && isSolid(row[run.right])) ++run.right;
    runs.push_back(run);
  }

  Rect core;
  for (int top = 0; top < bitmap.height / 2; ++top) {
    Run shared = runs[top];
    for (int y = top; y < bitmap.height && shared.left < shared.right; ++y) {
      shared = {std::max(shared.left, runs[y].left), std::min(shared.right, runs[y].right)};
      const Rect rect(shared.left, top, shared.right - shared.left, y + 1 - top);
      if (rect.width * rect.height > core.width * core.height) core = rect;
    }
  }
  return core;
}

}  // namespace

Coverage measureCoverage(const Bitmap& bitmap) {
  if (bitmap.width * bitmap.height < kFewestPixels) return {};
  Coverage coverage{.core = findCore(bitmap)};
  for (int top = 0; top < bitmap.height; top += kTile) {
    for (int left = 0, right = 0; left < bitmap.width; left = right) {
      const Ink ink = inkOfTile(bitmap, left, top);
      do right = std::min(right + kTile, bitmap.width);
      while (right < bitmap.width && inkOfTile(bitmap, right, top) == ink);
      if (ink == Ink::None) continue;
      addOrExtend(ink == Ink::Solid ? coverage.solid : coverage.mixed,
                  Rect(left, top, right - left, std::min(kTile, bitmap.height - top)));
    }
  }
  return coverage;
}

}  // namespace glowbox
