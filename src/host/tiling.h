#pragma once

#include <limits>
#include <unordered_map>

#include "host/quad.h"

namespace glowbox {

// Works out, tile by tile, what a frame has to draw: nothing that is clear or covered, and nothing where the
// target shows the right pixels already. That is most of a frame's time saved.
class Tiling {
 public:
  // The next frame is drawn whole.
  void forget() { tiles_.clear(); }
  // The quads are bottom first. `ground` tells one background from another.
  void plan(std::span<const Quad> quads, Size size, std::uint64_t ground);

  // Where the background, or the quad of that index, is to be drawn. Good until the next call.
  std::span<const Rect> bareParts();
  std::span<const Rect> partsOf(int index);
  // What stands still under what moves is saved, tile by tile, and restored in place of its quads:
  // where to restore it, and where to save it once the quad of that index has been drawn.
  std::span<const Rect> restoredParts();
  std::span<const Rect> partsToSaveAfter(int index);
  // The damage: the dirty rectangles, all that changed since the last frame.
  std::span<const Rect> damage();

 private:
  static constexpr int kNone = -2, kOpen = std::numeric_limits<int>::max();
  struct Tile {
    std::uint64_t look;
    int floor = -1;  // the topmost quad that covers it
    int top = -1;    // the topmost quad that reaches it
    int restoreUpTo = kNone;
    int steadyUpTo = kOpen;  // the quad under the first one that moved, once one has
    std::uint64_t steadyLook = 0;
    int saveAfter = kNone;
  };
  struct Inked {
    int tile;
    bool covered;
  };
  using Footprint = std::vector<Inked>;  // row by row

  Footprint footprintOf(const Quad& quad) const;
  Rect rectAt(int column, int row) const;
  bool changed(int tile) const { return shown_.empty() || shown_[tile].look != tiles_[tile].look; }
  // The changed tiles, of all or of a footprint, for which `holds` holds, joined into parts.
  template <class Holds>
  std::span<const Rect> partsWhere(const Holds& holds);
  template <class Holds>
  std::span<const Rect> partsWhere(const Footprint& footprint, const Holds& holds);
  void addPart(int tile);
  std::span<const Rect> joinedParts();

  Size size_;
  int columns_ = 0;
  std::vector<Tile> tiles_, shown_;
  std::vector<std::uint64_t> savedLooks_;               // what the saved tiles show, by look
  std::unordered_map<std::uint64_t, Footprint> known_;  // by look, since most quads stand still
  std::vector<const Footprint*> footprints_;
  std::vector<Rect> parts_;
  std::vector<size_t> endingAbove_, endingHere_;  // of the parts being joined
};

}  // namespace glowbox
