#include "host/canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace glowbox {
namespace {

// Premultiplied texels of every kind: clear, solid and between.
Pixels speckled(Size size, std::mt19937& random) {
  Pixels pixels(size);
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) {
      const std::uint32_t kind = random() % 3;
      const std::uint32_t alpha = kind == 0 ? 0 : kind == 1 ? 255 : random() % 256;
      const auto channel = [&] { return alpha ? random() % (alpha + 1) : 0; };
      pixels.row(y)[x] = alpha << 24 | channel() << 16 | channel() << 8 | channel();
    }
  }
  return pixels;
}

// Speckled, with patches of flat colour, solid and between, as most of a drawing is.
Pixels patched(Size size, std::mt19937& random) {
  Pixels pixels = speckled(size, random);
  const std::uint32_t colours[] = {0xFF3080C0, 0x80204060};
  for (int patch = 0; patch < 6; ++patch) {
    const int left = random() % (size.width / 2), top = random() % (size.height / 2);
    for (int y = top; y < top + size.height / 3; ++y)
      std::fill(pixels.row(y) + left, pixels.row(y) + left + size.width / 3, colours[patch % 2]);
  }
  return pixels;
}

// A pixel is laid one, two or four at a time depending on how much of its row the part leaves; each way must
// give the same pixels, or a picture redrawn in other parts from frame to frame would shimmer.
TEST(Canvas, APictureLaidInNarrowPartsIsLaidAsWhole) {
  struct Case {
    const char* name;
    Matrix toCanvas;
    float alpha;
  };
  const Case cases[] = {
      {"turned", Matrix{}.translated({61.3f, 12.7f}).rotated(23), 1},
      {"turned back and faint", Matrix{}.translated({30.6f, 90.2f}).rotated(-40).scaled(1.3f), 0.6f},
      {"stretched", Matrix{}.translated({20.25f, 30.6f}).scaled(1.7f, 0.8f), 1},
      {"shrunk", Matrix{}.translated({40.5f, 20.5f}).scaled(0.45f), 1},
      {"mirrored", Matrix{}.translated({150.4f, 10.1f}).scaled(-1.1f, 1.05f), 1},
  };
  std::mt19937 random(11);
  const Pixels picture = patched({83, 71}, random);
  const Pixels ground = speckled({180, 150}, random);
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const Placing placing{&picture, {0, 0}, Rect(0, 0, 83, 71), each.toCanvas, each.alpha};
    Pixels whole = ground;
    draw(whole, placing, Rect(0, 0, 180, 150), Blend::Over);
    ASSERT_NE(whole.all(), ground.all());
    for (const int width : {1, 2, 3, 5, 7}) {
      Pixels inColumns = ground;
      for (int x = 0; x < 180; x += width) draw(inColumns, placing, Rect(x, 0, width, 150), Blend::Over);
      EXPECT_EQ(inColumns.all(), whole.all()) << "in columns of " << width;
    }
  }
}

// The window keeps its rows further apart than they are long; what lies between them is not the canvas's.
TEST(Canvas, PixelsKeptElsewhereAreDrawnRowByRowAndLeaveTheGapsAlone) {
  constexpr Size kSize{40, 30};
  constexpr int kPitch = 47;
  constexpr std::uint32_t kGap = 0x12345678;
  std::mt19937 random(5);
  const Pixels picture = speckled({23, 19}, random), ground = speckled(kSize, random);
  const Placing placing{
      &picture, {0, 0}, Rect(0, 0, 23, 19), Matrix{}.translated({3.4f, 2.2f}).rotated(17), 1};

  Pixels own = ground;
  draw(own, placing, Rect(0, 0, kSize.width, kSize.height), Blend::Over);
  std::vector<std::uint32_t> memory(static_cast<size_t>(kPitch) * kSize.height, kGap);
  Pixels kept(kSize, memory.data(), kPitch);
  copy(ground, kept, Rect(0, 0, kSize.width, kSize.height));
  draw(kept, placing, Rect(0, 0, kSize.width, kSize.height), Blend::Over);

  const Pixels view = kept;  // a copy shows the same memory
  for (int y = 0; y < kSize.height; ++y) {
    ASSERT_EQ(view.row(y), memory.data() + y * kPitch);
    EXPECT_TRUE(std::equal(own.row(y), own.row(y) + kSize.width, view.row(y))) << "row " << y;
    EXPECT_TRUE(
        std::all_of(view.row(y) + kSize.width, view.row(y) + kPitch, [](auto p) { return p == kGap; }))
        << "after row " << y;
  }
  kept.clear();
  EXPECT_EQ(std::count(memory.begin(), memory.end(), 0u), kSize.width * kSize.height);
}

}  // namespace
}  // namespace glowbox
