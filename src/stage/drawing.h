#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "stage/geometry.h"

namespace glowbox {

struct Bitmap {
  int width = 0, height = 0;
  Rect area;                          // what the pixels cover, in the drawing's units; the rim is transparent
  std::vector<std::uint32_t> pixels;  // premultiplied 0xAARRGGBB, row by row
};

// One rigid image about its own pivot. It lives as long as its library, and any thread may ask it anything.
class Drawing {
 public:
  virtual ~Drawing() = default;

  virtual const std::string& name() const = 0;
  // The first call of either measures the drawing, which costs about as much as rasterising it. Nothing
  // outside the bounds is covered.
  virtual Rect bounds() const = 0;
  virtual bool covers(Point point) const = 0;
  // `scale` is in pixels to the unit.
  virtual Bitmap rasterise(float scale) const = 0;
};

// A drawing that will be shown, magnified so much on the stage: what a renderer can prepare ahead.
struct Need {
  const Drawing* drawing;
  float scale;

  auto operator<=>(const Need&) const = default;
};
using Needs = std::vector<Need>;

}  // namespace glowbox
