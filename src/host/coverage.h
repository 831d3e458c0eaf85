#pragma once

#include <vector>

#include "host/rects.h"
#include "stage/drawing.h"

namespace glowbox {

enum class Ink : std::uint8_t { None, Solid, Mixed };

// Where a bitmap has ink, in its pixels. Every blended pixel costs the processor, so what is clear or covered
// is left out.
class Coverage {
 public:
  Coverage() = default;
  explicit Coverage(const Bitmap& bitmap);

  // Mixed where it cannot tell.
  Ink inkIn(const Rect& pixels) const;
  // The largest solid rectangle about the middle of a large bitmap.
  const Rect& core() const { return core_; }
  // Whether nothing under the bitmap shows within `view`. A backdrop's outermost pixel may be partly clear.
  bool hides(const Matrix& fromPixels, const Rect& view) const {
    return !core_.empty() && fromPixels.b == 0 && fromPixels.c == 0 &&
           holds(fromPixels(grown(core_, 1)), view);
  }

 private:
  Rect whole_, core_;
  int columns_ = 0;
  std::vector<Ink> cells_;
};

}  // namespace glowbox
