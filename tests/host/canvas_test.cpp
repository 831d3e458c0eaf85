#include "host/canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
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

// A pixel is composited one, two or four at a time depending on how much of its row the part leaves; each
// way must give the same pixels, or a picture redrawn in other parts from frame to frame would shimmer. So
// for each blend mode that a glow or a layer uses, not only over.
TEST(Canvas, APictureCompositedInNarrowPartsIsCompositedAsWhole) {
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
  const std::pair<Blend, const char*> ways[] = {
      {Blend::Over, "over"}, {Blend::Under, "under"}, {Blend::Add, "added"}, {Blend::Copy, "copied"}};
  for (const auto& [way, wayName] : ways) {
    for (const Case& each : cases) {
      SCOPED_TRACE(std::string(each.name) + ", " + wayName);
      const Placing placing{&picture, {0, 0}, Rect(0, 0, 83, 71), each.toCanvas, each.alpha};
      Pixels whole = ground;
      draw(whole, placing, Rect(0, 0, 180, 150), way);
      ASSERT_NE(whole.all(), ground.all());
      for (const int width : {1, 2, 3, 5, 7}) {
        Pixels inColumns = ground;
        for (int x = 0; x < 180; x += width) draw(inColumns, placing, Rect(x, 0, width, 150), way);
        EXPECT_EQ(inColumns.all(), whole.all()) << "in columns of " << width;
      }
    }
  }
}

// A large picture is held in bands of rows, each with a row to spare on either side for the blend across
// its seams. Every pixel must come from exactly one band, as it would from the whole picture: a pixel on a
// seam drawn by both bands shows as a bright speck, one drawn by neither as a hole. A band may also be a
// stretch of columns lying in the picture's own memory, whose rows are further apart than it is wide.
TEST(Canvas, APictureHeldInBandsIsDrawnAsWhole) {
  const Matrix turns[] = {Matrix{}.translated({61.3f, 12.7f}).rotated(23).scaled(2.6f),
                          Matrix{}.translated({90.6f, -40.2f}).rotated(-130).scaled(1.7f),
                          Matrix{}.translated({20.25f, 30.6f}).rotated(7).scaled(0.45f)};
  std::mt19937 random(23);
  constexpr Size kSize{83, 71};
  const Pixels picture = patched(kSize, random);
  const Pixels ground = speckled({220, 200}, random);
  const Rect all(0, 0, kSize.width, kSize.height);
  for (const Matrix& turn : turns) {
    Pixels whole = ground;
    draw(whole, {&picture, {0, 0}, all, turn, 0.8f}, Rect(0, 0, 220, 200), Blend::Over);
    struct Cut {
      int rows, columns;
      bool inPicture;
    };
    for (const auto [rows, columns, inPicture] :
         {Cut{7, kSize.width, false}, Cut{16, kSize.width, false}, Cut{25, kSize.width, false},
          Cut{16, 30, false}, Cut{16, 30, true}, Cut{25, 41, true}}) {
      Pixels banded = ground;
      for (int top = 0; top < kSize.height; top += rows) {
        for (int left = 0; left < kSize.width; left += columns) {
          const int bottom = std::min(kSize.height, top + rows),
                    right = std::min(kSize.width, left + columns);
          const int heldTop = std::max(0, top - 1), heldBottom = std::min(kSize.height, bottom + 1);
          const int heldLeft = std::max(0, left - 1), heldRight = std::min(kSize.width, right + 1);
          const Size held(heldRight - heldLeft, heldBottom - heldTop);
          Pixels band = inPicture ? Pixels(held, const_cast<std::uint32_t*>(picture.row(heldTop)) + heldLeft,
                                           kSize.width)
                                  : Pixels(held);
          for (int y = heldTop; y < heldBottom && !inPicture; ++y)
            std::copy(picture.row(y) + heldLeft, picture.row(y) + heldRight, band.row(y - heldTop));
          const Rect texels(static_cast<float>(left), static_cast<float>(top),
                            static_cast<float>(right - left), static_cast<float>(bottom - top));
          draw(banded,
               {&band, {static_cast<float>(heldLeft), static_cast<float>(heldTop)}, texels, turn, 0.8f, all},
               Rect(0, 0, 220, 200), Blend::Over);
        }
      }
      EXPECT_EQ(banded.all(), whole.all())
          << "in bands of " << rows << " rows and " << columns << " columns" << (inPicture ? ", in it" : "");
    }
  }
}

// Each way of running the inner loops, the processor's own and the plain vectors that other processors get,
// must draw what the pixel-at-a-time reference draws, to the bit: every way that this processor can run is
// tried, whichever the program would choose.
class CanvasLanes : public testing::Test {
 protected:
  ~CanvasLanes() override { useLanes(lanesHere().back()); }
};

TEST_F(CanvasLanes, EveryWayDrawsAsTheReference) {
  const Matrix placings[] = {
      Matrix{}.translated({7, 5}),  // texel for pixel
      Matrix{}.translated({20.25f, 30.6f}).scaled(1.7f, 0.8f),
      Matrix{}.translated({61.3f, 12.7f}).rotated(23),
      Matrix{}.translated({40.5f, 20.5f}).scaled(0.45f),
      Matrix{}.translated({150.4f, 10.1f}).rotated(-40).scaled(-1.1f, 1.05f),
  };
  const std::pair<Blend, const char*> ways[] = {{Blend::Copy, "copied"},
                                                {Blend::Over, "over"},
                                                {Blend::Under, "under"},
                                                {Blend::Add, "added"},
                                                {Blend::KeepWhereDrawn, "kept where drawn"}};
  std::mt19937 random(23);
  const Pixels picture = patched({83, 71}, random), ground = speckled({180, 150}, random);
  const float shares[] = {0.1f, 0.25f, 0.5f, 1, 0.5f, 0.25f, 0.1f};
  std::vector<std::string> names;
  const auto drawAll = [&](Lanes lanes) {
    useLanes(lanes);
    std::vector<Pixels> drawn;
    names.clear();
    for (const auto& [way, name] : ways) {
      for (const Matrix& toCanvas : placings) {
        for (const float alpha : {1.f, 0.6f}) {
          drawn.push_back(ground);
          names.push_back(name);
          draw(drawn.back(), {&picture, {0, 0}, Rect(0, 0, 83, 71), toCanvas, alpha}, Rect(0, 0, 180, 150),
               way);
        }
      }
    }
    for (const bool down : {false, true}) {
      drawn.emplace_back(Size{180, 150});
      names.push_back(down ? "spread down" : "spread across");
      spread(ground, drawn.back(), {179, 150}, down, shares);
    }
    return drawn;
  };
  const std::vector<Pixels> reference = drawAll(Lanes::One);
  for (const Lanes lanes : lanesHere()) {
    const std::vector<Pixels> drawn = drawAll(lanes);
    for (size_t i = 0; i < drawn.size(); ++i) {
      EXPECT_EQ(drawn[i].all(), reference[i].all())
          << "lanes " << static_cast<int>(lanes) << ", picture " << i << ", " << names[i];
    }
  }
  EXPECT_GE(lanesHere().size(), 2u);
}

// Where a pixel's centre falls within the texels shown, it is drawn, and nowhere else, whichever way the
// picture is turned or mirrored. Pixels whose centre lies on the very edge may go either way.
TEST(Canvas, APixelIsDrawnWhereItsCentreFallsWithinTheTexelsShown) {
  const Matrix placings[] = {
      Matrix{}.translated({20.3f, 17.8f}),
      Matrix{}.translated({60.6f, 12.1f}).rotated(33),
      Matrix{}.translated({70.2f, 75.9f}).rotated(180).scaled(0.7f),
      Matrix{}.translated({75.5f, 20.25f}).scaled(-1.6f, 1.2f),
      Matrix{}.translated({10.1f, 70.4f}).rotated(-97).scaled(1.3f, -0.9f),
      Matrix{}.translated({40.7f, 40.3f}).rotated(1).scaled(3.1f),
  };
  constexpr Size kCanvas{90, 90};
  Pixels picture({31, 27});
  for (int y = 0; y < 27; ++y) std::fill(picture.row(y), picture.row(y) + 31, 0xFFFFFFFF);
  const Rect shown(4, 3, 22.5f, 19);
  for (const Matrix& toCanvas : placings) {
    SCOPED_TRACE(testing::Message() << toCanvas.a << " " << toCanvas.b << " " << toCanvas.c << " "
                                    << toCanvas.d);
    for (const Blend blend : {Blend::Copy, Blend::Over}) {
      Pixels canvas(kCanvas);
      draw(canvas, {&picture, {0, 0}, shown, toCanvas, 1}, Rect(0, 0, kCanvas.width, kCanvas.height), blend);
      const Matrix back = toCanvas.inverse();
      int drawn = 0;
      for (int y = 0; y < kCanvas.height; ++y) {
        for (int x = 0; x < kCanvas.width; ++x) {
          const Point at = back(Point{x + 0.5f, y + 0.5f});
          const float inside =
              std::min({at.x - shown.x, shown.right() - at.x, at.y - shown.y, shown.bottom() - at.y});
          if (std::abs(inside) < 1e-3f) continue;
          EXPECT_EQ(canvas.row(y)[x] != 0, inside > 0) << "at " << x << ", " << y;
          drawn += inside > 0;
        }
      }
      EXPECT_GT(drawn, 100);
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

// A glow's blur: each pixel gathers its neighbours' shares, nothing comes from beyond the edge, and a sum
// that would pass full stops there. The width is odd, so that rows end in pixels taken one at a time.
TEST(Canvas, ASpreadGathersEachPixelsNeighboursByTheirShares) {
  constexpr Size kSize{9, 3};
  constexpr std::uint32_t kWhite = 0xFFFFFFFF, kHalfRed = 0x80800000;
  // Shares as the canvas weighs them: 0.5 is 128 of 255, a weight of 129 of 256.
  const float shares[] = {0.25f, 0.5f, 1, 0.5f, 0.25f};
  const auto scaled = [](std::uint32_t texel, std::uint32_t weight) {
    std::uint32_t sum = 0;
    for (int channel = 0; channel < 4; ++channel)
      sum |= ((texel >> 8 * channel & 0xFF) * weight >> 8) << 8 * channel;
    return sum;
  };
  Pixels from(kSize), to(kSize);
  from.row(1)[4] = kWhite;
  from.row(1)[0] = kHalfRed;
  spread(from, to, kSize, false, shares);
  const std::uint32_t expected[] = {kHalfRed,
                                    scaled(kHalfRed, 129),
                                    scaled(kWhite, 64) + scaled(kHalfRed, 64),
                                    scaled(kWhite, 129),
                                    kWhite,
                                    scaled(kWhite, 129),
                                    scaled(kWhite, 64),
                                    0,
                                    0};
  EXPECT_TRUE(std::equal(expected, expected + 9, to.row(1)));
  EXPECT_TRUE(std::all_of(to.row(0), to.row(0) + 9, [](auto p) { return p == 0; }));

  // Down the columns, from the top edge; two full pixels sum to no more than full.
  from.row(0)[4] = kWhite;
  spread(from, to, kSize, true, shares);
  EXPECT_EQ(to.row(0)[4], kWhite);
  EXPECT_EQ(to.row(2)[4], scaled(kWhite, 129) + scaled(kWhite, 64));
  EXPECT_EQ(to.row(0)[0], scaled(kHalfRed, 129));
  EXPECT_EQ(to.row(1)[3], 0u);
}

}  // namespace
}  // namespace glowbox
