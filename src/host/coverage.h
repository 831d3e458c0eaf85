#pragma once

#include <vector>

#include "stage/drawing.h"

namespace glowbox {

// Where a large bitmap has ink, in its pixels. Without a GPU every blended pixel costs, so the clear parts
// are left out and the solid ones copied. All of it is empty for a small bitmap.
struct Coverage {
  std::vector<Rect> solid, mixed;
  Rect core;  // the largest solid rectangle about the middle
};

Coverage measureCoverage(const Bitmap& bitmap);

}  // namespace glowbox
