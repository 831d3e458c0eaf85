/*
 * Sums a bitmap up once, when it is built, so that later questions about its ink need no look at
 * the pixels. The constructor sorts it into cells of 8 by 8 pixels, each clear, solid or mixed,
 * and for a large bitmap also finds a solid rectangle about its middle. inkIn then answers from
 * that rectangle first, and from the cells where it does not reach.
 */
#include "host/coverage.h"

#include <algorithm>

namespace glowbox {
namespace {

constexpr int kCell = 8;
constexpr int kFewestPixels = 32 * 32, kFewestPixelsOfABackdrop = 100 * 100;

bool isSolid(std::uint32_t pixel) { return pixel >> 24 == 0xFF; }

std::uint32_t allOf(const std::uint32_t* cell) {
  std::uint32_t all = ~0u;
  for (int x = 0; x < kCell; ++x) all &= cell[x];
  return all;
}

Ink inkOf(std::uint32_t any, std::uint32_t all) {
  return any == 0 ? Ink::None : isSolid(all) ? Ink::Solid : Ink::Mixed;
}

// Each row's solid run starts from the middle column, so what two rows share is again a single
// run. With runs of 10 to 90 and 20 to 80, the upper row alone gives 80 by 1 and both give 60 by
// 2, which wins with 120 pixels to 80.
Rect findCore(const Bitmap& bitmap) {
  struct Run {
    int left, right;
  };
  std::vector<Run> runs;
  for (int y = 0; y < bitmap.height; ++y) {
    const std::uint32_t* row = &bitmap.pixels[y * bitmap.width];
    Run run{bitmap.width / 2, bitmap.width / 2};
    // A cell's width at a time where it can, since most of a backdrop's row is solid.
    while (run.left >= kCell && isSolid(allOf(row + run.left - kCell))) run.left -= kCell;
    while (run.left > 0 && isSolid(row[run.left - 1])) --run.left;
    while (run.right + kCell <= bitmap.width && isSolid(allOf(row + run.right))) run.right += kCell;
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

Coverage::Coverage(const Bitmap& bitmap)
    : whole_(0, 0, bitmap.width, bitmap.height), columns_((bitmap.width + kCell - 1) / kCell) {
  // Below 1024 pixels no cells are made, and inkIn then answers Mixed.
  if (std::ssize(bitmap.pixels) < kFewestPixels) return;
  if (std::ssize(bitmap.pixels) >= kFewestPixelsOfABackdrop) core_ = findCore(bitmap);
  // A strip of cells at a time, row by row as the pixels lie: a backdrop is millions of them.
  std::vector<std::uint32_t> any(columns_), all(columns_);
  for (int top = 0; top < bitmap.height; top += kCell) {
    std::ranges::fill(any, 0u);
    std::ranges::fill(all, ~0u);
    for (int y = top; y < std::min(top + kCell, bitmap.height); ++y) {
      const std::uint32_t* row = &bitmap.pixels[static_cast<size_t>(y) * bitmap.width];
      for (int column = 0; column < columns_; ++column) {
        const int left = column * kCell;
        std::uint32_t some = 0, every = ~0u;
        // The last cell of a row may be narrow: a width of 100 makes 13 columns, the last of 4
        // pixels, and reading 8 there would run past the row.
        if (left + kCell <= bitmap.width) {
          for (int x = 0; x < kCell; ++x) some |= row[left + x], every &= row[left + x];
        } else {
          for (int x = left; x < bitmap.width; ++x) some |= row[x], every &= row[x];
        }
        any[column] |= some;
        all[column] &= every;
      }
    }
    for (int column = 0; column < columns_; ++column) cells_.push_back(inkOf(any[column], all[column]));
  }
}

Ink Coverage::inkIn(const Rect& pixels) const {
  if (cells_.empty()) return Ink::Mixed;
  // Smooth scaling looks one pixel further.
  const Rect reach = grown(pixels, 1);
  if (holds(core_, reach)) return Ink::Solid;
  const Rect inside = reach.intersection(whole_);
  if (inside.empty()) return Ink::None;

  const int left = inside.x / kCell, top = inside.y / kCell;
  const int right = (std::min(reach.right(), whole_.width - 1)) / kCell;
  const int bottom = (std::min(reach.bottom(), whole_.height - 1)) / kCell;
  // Beyond the bitmap all is clear, so an area that reaches outside can be None or Mixed but not
  // Solid: starting from None, the first cell with ink makes it Mixed.
  const Ink ink = holds(whole_, reach) ? cells_[top * columns_ + left] : Ink::None;
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) {
      if (cells_[row * columns_ + column] != ink) return Ink::Mixed;
    }
  }
  return ink;
}

}  // namespace glowbox
