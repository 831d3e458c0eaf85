#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "host/sdl.h"
#include "stage/geometry.h"

namespace glowbox {

// Pixels in memory: 0xAARRGGBB with premultiplied alpha, row after row. Its own, or kept by another, such as
// the window, with rows further apart than they are long.
class Pixels {
 public:
  Pixels() = default;
  explicit Pixels(Size size)
      : size_(size),
        pitch_(size.width),
        own_(static_cast<size_t>(size.width) * size.height),
        first_(own_.data()) {}
  // Good for as long as the memory is.
  Pixels(Size size, std::uint32_t* first, int pitch) : size_(size), pitch_(pitch), first_(first) {}
  Pixels(const Pixels& other)
      : size_(other.size_),
        pitch_(other.pitch_),
        own_(other.own_),
        first_(other.owns() ? own_.data() : other.first_) {}
  Pixels(Pixels&& other) noexcept
      : size_(std::exchange(other.size_, {})),
        pitch_(other.pitch_),
        own_(std::move(other.own_)),
        first_(std::exchange(other.first_, nullptr)) {}
  // A vector keeps its memory when it is moved.
  Pixels& operator=(Pixels other) noexcept {
    size_ = other.size_;
    pitch_ = other.pitch_;
    own_ = std::move(other.own_);
    first_ = other.first_;
    return *this;
  }

  Size size() const { return size_; }
  std::uint32_t* row(int y) { return first_ + static_cast<size_t>(y) * pitch_; }
  const std::uint32_t* row(int y) const { return first_ + static_cast<size_t>(y) * pitch_; }
  // From one row to the next, in pixels: wider than the picture where it lies in a larger one.
  int pitch() const { return pitch_; }
  // Of pixels that are its own.
  const std::vector<std::uint32_t>& all() const { return own_; }
  void clear() {
    for (int y = 0; y < size_.height; ++y) std::fill(row(y), row(y) + size_.width, 0);
  }

 private:
  bool owns() const { return first_ == own_.data() && !own_.empty(); }

  Size size_;
  int pitch_ = 0;
  std::vector<std::uint32_t> own_;
  std::uint32_t* first_ = nullptr;
};

// How what is drawn meets what is there, both premultiplied.
enum class Blend {
  Copy,
  Over,
  Under,           // only where it is still clear
  Add,             // capped at full
  KeepWhereDrawn,  // what is there, times what is drawn's alpha
};

// A picture's texels, composited onto a canvas.
struct Placing {
  const Pixels* source = nullptr;
  Point sourceAt;  // the picture's texel at which the source's first one stands
  Rect texels;     // those to show, in the picture's texels
  Matrix toCanvas;
  float alpha = 1;
  Rect whole;  // all of the picture that is shown, where `texels` are a band of it; else empty
};

// Each draws only within `part`, in whole pixels of the canvas. A pixel is drawn when its centre is, and
// shows the texels around the point it stands on, smoothly blended.
void draw(Pixels& canvas, const Placing& placing, const Rect& part, Blend blend);
void fill(Pixels& canvas, const Rect& part, Colour colour);
// The same part of one canvas onto another of the same size.
void copy(const Pixels& from, Pixels& to, const Rect& part);
// Every pixel takes the colour, as strong as it was.
void recolour(Pixels& canvas, Colour colour);
// Each pixel of `to` within `size` the sum of the pixels of `from` around it, one step apart along its row,
// or down its column, each times its share: the first share is for the farthest back, the middle one for the
// pixel itself. What lies beyond `size` adds nothing, and a sum is capped at full.
void spread(const Pixels& from, Pixels& to, Size size, bool down, std::span<const float> shares);

std::uint8_t toByte(float share);

// How the inner loops run: a pixel at a time, the reference that every other way matches exactly; in plain
// vectors that the compiler maps onto any processor's registers; or in x86's own, 128 or 256 bits wide.
enum class Lanes { One, Portable, Sse2, Avx2 };
// The ways that this build can run on this processor, the fastest last: the one in use until told otherwise.
std::vector<Lanes> lanesHere();
// For all threads; only between frames.
void useLanes(Lanes lanes);

}  // namespace glowbox
