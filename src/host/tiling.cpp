/*
 * Splits the window into tiles and works out which must be drawn again and from which quad
 * upwards. plan() comes first and hashes what lies on each tile; the queries then read that plan
 * as rectangles. They share one buffer, so a returned span holds until the next query. Bare and
 * restored parts come first, then the quads from the bottom up, each saved after before the next
 * is drawn.
 */
#include "host/tiling.h"

#include <utility>

namespace glowbox {
namespace {

constexpr int kTile = 24;

int tilesFor(float pixels) { return static_cast<int>(std::ceil(pixels / kTile)); }

}  // namespace

void Tiling::plan(std::span<const Quad> quads, Size size, std::uint64_t ground) {
  // Tile numbers, footprints and saved looks all depend on the size, so none may outlive a resize.
  if (std::exchange(size_, size) != size) {
    tiles_.clear();
    known_.clear();
    savedLooks_.clear();
  }
  std::swap(shown_, tiles_);
  columns_ = tilesFor(size.width);
  tiles_.assign(columns_ * tilesFor(size.height), {ground});
  savedLooks_.resize(tiles_.size());

  auto earlier = std::exchange(known_, {});
  footprints_.clear();
  for (int index = 0; index < std::ssize(quads); ++index) {
    const std::uint64_t look = quads[index].look();
    // Moving the node spares working out the footprint again. What no quad of this frame asks for
    // goes with `earlier`.
    known_.insert(earlier.extract(look));
    const auto [known, fresh] = known_.try_emplace(look);
    if (fresh) known->second = footprintOf(quads[index]);
    footprints_.push_back(&known->second);
    // A quad not seen in the last frame has moved, and is likely to move again.
    for (const auto [tileIndex, covered] : known->second) {
      Tile& tile = tiles_[tileIndex];
      if (covered) {
        // What lay beneath is hidden, so the tile starts over here. Under a fresh cover nothing is
        // worth saving: steadyUpTo equals floor.
        tile = {look, index, index};
        if (fresh) tile.steadyUpTo = index;
      } else {
        // The first fresh quad ends the steady stack. With a covering quad 0, a steady 1 and a
        // fresh 2, the tile is saved after 1. If 2 moves again, the look after 1 matches the saved
        // one, and only 2 is drawn there.
        if (fresh && tile.steadyUpTo == kOpen) {
          tile.steadyUpTo = tile.top;
          tile.steadyLook = tile.look;
        }
        tile.look = hashCombine(tile.look, look);
        tile.top = index;
      }
      if (tile.look == savedLooks_[tileIndex]) tile.restoreUpTo = index;
    }
  }

  for (int index = 0; index < std::ssize(tiles_); ++index) {
    Tile& tile = tiles_[index];
    // Worth keeping where it saves more than one quad's drawing, and more than is kept already.
    if (changed(index) && tile.steadyUpTo != kOpen && tile.steadyUpTo > tile.floor &&
        tile.steadyUpTo > tile.restoreUpTo) {
      tile.saveAfter = tile.steadyUpTo;
      // Noted before any pixels are kept, so the caller must save these parts in this frame, or a
      // later plan would restore the wrong ones.
      savedLooks_[index] = tile.steadyLook;
    }
  }
}

Tiling::Footprint Tiling::footprintOf(const Quad& quad) const {
  Footprint footprint;
  const Rect box = quad.box().intersection(Rect(0, 0, size_.width, size_.height));
  if (box.empty()) return footprint;
  const Matrix toTexels = quad.matrix.inverse();
  const int right = tilesFor(box.right()), bottom = tilesFor(box.bottom());

  for (int row = box.y / kTile; row < bottom; ++row) {
    for (int column = box.x / kTile; column < right; ++column) {
      const Rect rect = rectAt(column, row);
      // Unknown coverage counts as Mixed: the quad is drawn there but hides nothing.
      const Ink ink = quad.opaque     ? Ink::Solid
                      : quad.coverage ? quad.coverage->inkIn(toTexels(rect))
                                      : Ink::Mixed;
      if (ink == Ink::None) continue;
      footprint.push_back(
          {row * columns_ + column, ink == Ink::Solid && quad.alpha >= 1 && holds(quad.crop, rect)});
    }
  }
  return footprint;
}

template <class Holds>
std::span<const Rect> Tiling::partsWhere(const Holds& holds) {
  parts_.clear();
  for (int tile = 0; tile < std::ssize(tiles_); ++tile) {
    if (changed(tile) && holds(tile)) addPart(tile);
  }
  return joinedParts();
}

template <class Holds>
std::span<const Rect> Tiling::partsWhere(const Footprint& footprint, const Holds& holds) {
  parts_.clear();
  for (const auto [tile, covered] : footprint) {
    if (changed(tile) && holds(tile)) addPart(tile);
  }
  return joinedParts();
}

std::span<const Rect> Tiling::bareParts() {
  return partsWhere([&](int tile) { return tiles_[tile].floor < 0 && tiles_[tile].restoreUpTo == kNone; });
}

std::span<const Rect> Tiling::partsOf(int index) {
  return partsWhere(*footprints_[index], [&](int tile) {
    return tiles_[tile].floor <= index && tiles_[tile].restoreUpTo < index;
  });
}

std::span<const Rect> Tiling::restoredParts() {
  return partsWhere([&](int tile) { return tiles_[tile].restoreUpTo != kNone; });
}

std::span<const Rect> Tiling::partsToSaveAfter(int index) {
  // steadyUpTo was the last quad to touch its tile, so that quad's footprint holds all tiles to
  // save after it.
  return partsWhere(*footprints_[index], [&](int tile) { return tiles_[tile].saveAfter == index; });
}

std::span<const Rect> Tiling::damage() {
  return partsWhere([](int) { return true; });
}

Rect Tiling::rectAt(int column, int row) const {
  const int x = column * kTile, y = row * kTile;
  return Rect(x, y, std::min(kTile, size_.width - x), std::min(kTile, size_.height - y));
}

void Tiling::addPart(int tile) {
  const Rect rect = rectAt(tile % columns_, tile / columns_);
  // Relies on tiles coming row by row from the left: in one row, tiles 0, 1 and 3 make a run 48
  // wide and one of 24.
  if (!parts_.empty() && parts_.back().y == rect.y && parts_.back().right() == rect.x) {
    parts_.back().width += rect.width;
  } else {
    parts_.push_back(rect);
  }
}

// Joins each run of tiles to an equal one just above it. The runs come row by row, each row from the left,
// and so do the parts that end where a row begins.
std::span<const Rect> Tiling::joinedParts() {
  size_t end = 0, next = 0;
  float row = -1;
  endingAbove_.clear();
  endingHere_.clear();
  for (const Rect run : parts_) {
    if (run.y != row) {
      row = run.y;
      std::swap(endingAbove_, endingHere_);
      endingHere_.clear();
      next = 0;
    }
    while (next < endingAbove_.size() && parts_[endingAbove_[next]].x < run.x) ++next;
    if (next < endingAbove_.size()) {
      Rect& above = parts_[endingAbove_[next]];
      if (above.x == run.x && above.width == run.width && above.bottom() == run.y) {
        above.height += run.height;
        endingHere_.push_back(endingAbove_[next++]);
        continue;
      }
    }
    // Packs in place: `end` never passes the run being read, which is a copy.
    parts_[end] = run;
    endingHere_.push_back(end++);
  }
  return {parts_.begin(), parts_.begin() + end};
}

}  // namespace glowbox
