#pragma once

#include <cstdint>
#include <vector>

#include "host/sdl.h"
#include "stage/geometry.h"

namespace glowbox {

// Pixels in memory: 0xAARRGGBB with premultiplied alpha, row after row.
class Pixels {
 public:
  Pixels() = default;
  explicit Pixels(Size size) : size_(size), texels_(static_cast<size_t>(size.width) * size.height) {}

  Size size() const { return size_; }
  std::uint32_t* row(int y) { return texels_.data() + static_cast<size_t>(y) * size_.width; }
  const std::uint32_t* row(int y) const { return texels_.data() + static_cast<size_t>(y) * size_.width; }
  const std::vector<std::uint32_t>& all() const { return texels_; }
  void clear() { std::fill(texels_.begin(), texels_.end(), 0); }

 private:
  Size size_;
  std::vector<std::uint32_t> texels_;
};

// How what is drawn meets what is there, both premultiplied.
enum class Blend {
  Copy,
  Over,
  Under,           // only where it is still clear
  Add,             // capped at full
  KeepWhereDrawn,  // what is there, times what is drawn's alpha
};

// A picture's texels, laid on a canvas.
struct Placing {
  const Pixels* source = nullptr;
  Point sourceAt;  // the picture's texel at which the source's first one stands
  Rect texels;     // those to show, in the picture's texels
  Matrix toCanvas;
  float alpha = 1;
};

// Each draws only within `part`, in whole pixels of the canvas. A pixel is drawn when its centre is, and
// shows the texels around the point it stands on, smoothly blended.
void draw(Pixels& canvas, const Placing& placing, const Rect& part, Blend blend);
void fill(Pixels& canvas, const Rect& part, Colour colour);
// The same part of one canvas onto another of the same size.
void copy(const Pixels& from, Pixels& to, const Rect& part);
// Every pixel takes the colour, as strong as it was.
void recolour(Pixels& canvas, Colour colour);

std::uint8_t toByte(float share);

}  // namespace glowbox
