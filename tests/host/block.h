/*
 * Fills a bitmap with a single colour for tests, and counts the calls by scale and by calling
 * thread.
 */
#pragma once

#include <atomic>
#include <thread>

#include "stage/drawing.h"

namespace glowbox {

// A rectangle of one colour, perhaps with a hole, which counts how it is rasterised.
class Block : public Drawing {
 public:
  Block(Rect rect, std::uint32_t premultiplied, Rect hole = {})
      : rect_(rect), hole_(hole), pixel_(premultiplied) {}

  const std::string& name() const override { return name_; }
  Rect bounds() const override { return rect_; }
  // The hole counts as covered too.
  bool covers(Point point) const override { return rect_.contains(point); }

  Bitmap rasterise(float scale) const override {
    ++rasters;
    fullRasters += scale >= 1;
    if (std::this_thread::get_id() == maker_) ++rastersOnMainThread;
    // A clear rim one pixel wide surrounds the colour: a width of 10 at scale 2 gives 20 + 2 = 22
    // pixels, and an area 11 wide.
    Bitmap bitmap(std::lround(rect_.width * scale) + 2, std::lround(rect_.height * scale) + 2);
    bitmap.area = {rect_.x - 1 / scale, rect_.y - 1 / scale, bitmap.width / scale, bitmap.height / scale};
    bitmap.pixels.resize(bitmap.width * bitmap.height);
    for (int y = 1; y < bitmap.height - 1; ++y) {
      std::fill_n(&bitmap.pixels[y * bitmap.width + 1], bitmap.width - 2, pixel_);
    }
    // Measured from the rim's corner: at scale 2, a hole at x = 3 in a block at 0 starts at pixel
    // (3 + 0.5) * 2 = 7.
    const Rect hole = Matrix{}.scaled(scale).translated({-bitmap.area.x, -bitmap.area.y})(hole_);
    for (int y = hole.y; y < hole.bottom(); ++y) {
      std::fill_n(&bitmap.pixels[y * bitmap.width + static_cast<int>(hole.x)], static_cast<int>(hole.width),
                  0);
    }
    return bitmap;
  }

  mutable std::atomic<int> rasters = 0, fullRasters = 0, rastersOnMainThread = 0;

 private:
  const std::string name_ = "block";
  const Rect rect_, hole_;
  const std::uint32_t pixel_;
  // Whichever thread builds the block counts as the main one.
  const std::thread::id maker_ = std::this_thread::get_id();
};

}  // namespace glowbox
