#pragma once

#include <map>
#include <optional>
#include <unordered_map>

#include "host/canvas.h"
#include "host/raster_pool.h"
#include "stage/draw_list.h"

namespace glowbox {

// One drawing at one size. A large one comes in bands, so that its clear stretches are left out.
struct Raster {
  std::vector<Band> bands;  // none for a drawing without ink
  Size size;
  size_t bytes = 0;
  Matrix fromTexels;  // to the drawing's units
  Coverage coverage;
};

// The rasters of drawings, made in the background and kept within a budget that follows the size of the view.
// A drawing that it has been told of must live until forget().
class TextureCache {
 public:
  TextureCache() { pool_.setBudget(budget()); }
  // The old rasters serve until the scale has settled and new ones are ready.
  void setViewScale(float pixelsToUnit);
  // Until the scene changes these are kept, or made as soon as there is room, the earlier before the later.
  void prepare(const Needs& needs);
  void changeScene();
  // Orders what the list lacks. False while a drawing that would show has no raster at any size.
  bool request(const DrawList& list, double nowMs);
  // Takes in a frame's share of the finished rasters. True if one is of a drawing in the last list.
  bool upload();
  // While the story waits for what was prepared, a frame's share is larger.
  void setAwaited(bool awaited) {
    awaited_ = awaited;
    pool_.setUnthrottled(awaited);
  }
  // Waits for a raster at the very size of each sprite.
  void complete(const DrawList& list);
  void forget();
  // Only the rasters of those drawings, once no thread is drawing one of them.
  void forget(const std::function<bool(const Drawing*)>& ending);

  // The one that suits the magnification best. Null if there is none yet.
  const Raster* find(const Need& need) const;
  // What the sprite's raster covers, in its drawing's units; nothing while it has none.
  std::optional<Rect> areaOf(const DrawOp& sprite) const;
  // Whether all that was ordered has been taken in.
  bool idle() const { return pool_.idle(); }
  size_t bytes() const { return bytes_; }
  // What it keeps at most at rest, in pictures as large as the view: a denser screen is given more.
  static size_t budgetAt(float viewScale);

 private:
  struct Entry {
    float magnification;
    float viewScale = 0;  // that it was made for; 0 until then
    bool ordered = false;
    std::uint64_t usedAt = 0;
    int rank = 0;              // from 1, in the order of preparing; 0 if the scene has not asked for it
    size_t deferredBytes = 0;  // that it would take while it is made, while there is no room for it
    size_t comingBytes = 0;    // that it will take, once made, as it was measured
    Raster raster;

    bool ready() const { return viewScale > 0; }
  };
  struct SizeMiss {
    double sinceMs;
    std::uint64_t seenAt;
  };

  Entry& add(const Need& need);
  // Null if the entry has gone.
  Entry* entryOf(const Need& need);
  void order(const Drawing* drawing, Entry& entry, bool evenIfLarge = false);
  bool request(const Need& need, double nowMs);
  size_t hiddenOps(const DrawList& list) const;
  bool hasSettled(const Need& need, double nowMs);
  void followViewScale(double nowMs);
  bool store(RasterPool::Result result);
  size_t budget() const;
  // What is neither on show nor being made, in the order in which it goes.
  std::vector<Entry*> evictable(std::uint64_t shownSince);
  void drop(Entry& entry);
  void evict();
  void makeRoom(size_t bytes);
  void useRoom();
  void sweep();

  std::unordered_map<const Drawing*, std::vector<Entry>> entries_;
  std::map<std::pair<const Drawing*, long>, SizeMiss>
      sizeMisses_;  // sprites on show at a size that no raster fits
  float viewScale_ = 1;
  bool rescaled_ = false;
  std::optional<double> refreshAtMs_;
  std::uint64_t frame_ = 0;
  int ranks_ = 0;
  bool awaited_ = false;
  size_t bytes_ = 0;
  RasterPool pool_;
};

}  // namespace glowbox
