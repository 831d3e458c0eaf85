#pragma once

#include <vector>

#include "host/rects.h"
#include "stage/drawing.h"

namespace glowbox {

// Where a large bitmap has ink, in its pixels. Without a GPU every blended pixel costs, so the clear parts
// are left out and the solid ones copied. All of it is empty for a small bitmap.
struct Coverage {
  std::vector<Rect> solid, mixed;
  Rect core;  // the largest solid rectangle about the middle

  // Whether nothing under the bitmap shows within `view`. A backdrop's outermost pixel may be partly clear.
  bool hides(const Matrix& fromPixels, const Rect& view) const {
    return !core.empty() && fromPixels.b == 0 && fromPixels.c == 0 && holds(fromPixels(grown(core, 1)), view);
  }
};

Coverage measureCoverage(const Bitmap& bitmap);

}  // namespace glowbox
