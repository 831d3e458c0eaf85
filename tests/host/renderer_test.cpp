/*
 * Draws short lists of sprites, layers, crops and masks and checks single pixels or the set of all
 * colours in the picture. The RendererTest cases shoot through a camera onto white; at 800 by 480
 * a pixel is one stage unit. The Redrawing cases keep one renderer and its target from frame to
 * frame and hold the result against a complete drawing of the same list. They complete the
 * textures before drawing, so that both sides have the same drawings at hand.
 */
#include "host/renderer.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <set>

#include "block.h"
#include "host/camera.h"

namespace glowbox {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF, kRed = 0xFF0000, kBlue = 0x0000FF;

// Allows each of red, green and blue to be off by 3, which takes up rounding in blends; the top
// byte is ignored.
MATCHER_P(Looks, rgb, "") {
  return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
    return std::abs(static_cast<int>(arg >> shift & 0xFF) - static_cast<int>(rgb >> shift & 0xFF)) <= 3;
  });
}

Matrix at(float x, float y) { return Matrix{}.translated({x, y}); }

std::set<std::uint32_t> coloursOf(const Image& image) {
  std::set<std::uint32_t> colours;
  for (const std::uint32_t pixel : image.pixels) colours.insert(pixel & 0xFFFFFF);
  return colours;
}

class RendererTest : public testing::Test {
 protected:
  Image shoot(Size size = {800, 480}) { return camera.shoot(list, Colour::rgb(kWhite), size); }

  const Block red{{0, 0, 100, 100}, 0xFFFF0000}, blue{{0, 0, 100, 100}, 0xFF0000FF};
  Camera camera;
  DrawList list;
};

TEST_F(RendererTest, WhiteOnWhiteLeavesNoFringe) {
  // Colours are premultiplied, so 0x80808080 is white at half strength. Turned edges, broken
  // offsets and an odd view size give many partly covered pixels, and any that lost some light
  // would come out grey.
  const Block white({0, 0, 40, 40}, 0xFFFFFFFF), mist({0, 0, 300, 300}, 0x80808080);
  list.sprite(white, at(100.3f, 50.6f).rotated(20));
  list.sprite(mist, at(10.5f, 10.5f));
  list.beginLayer(0.5f);
  list.sprite(white, at(300.5f, 50).rotated(-33), 0.7f);
  list.sprite(white, at(310, 60));
  list.endLayer();
  EXPECT_THAT(coloursOf(shoot({1111, 667})), testing::Each(Looks(kWhite)));
}

TEST_F(RendererTest, BackdropFillsAnyViewToItsEdgesAndHidesOnlyWhatIsUnderIt) {
  const Block backdrop(kStageRect, 0xFF0000FF);
  list.sprite(red, at(0, 0));
  list.sprite(backdrop, {});
  // The last two sizes are a little off the stage's proportions, which could leave a row or column
  // bare at the edge.
  for (const Size size : {Size{800, 480}, {1237, 743}, {1800, 1081}}) {
    EXPECT_THAT(coloursOf(shoot(size)), testing::ElementsAre(kBlue)) << size.width;
  }

  // The red block is hidden only while the backdrop is opaque and covers it. At half strength it
  // must show through, and with the backdrop moved by 20 it is bare at x = 10.
  list.ops.back().alpha = 0.5f;
  EXPECT_THAT(shoot().rgbAt(50, 50), Looks(0x800080));
  list.ops.back() = {.drawing = &backdrop, .matrix = at(20, 0)};
  EXPECT_EQ(shoot().rgbAt(10, 50), kRed);
}

TEST_F(RendererTest, OtherProportionsKeepTheStagesWithTheSceneAndVeilReachingIntoTheBars) {
  constexpr std::uint32_t kGreen = 0x00FF00;
  const Block sky({0, 0, 800, 240}, 0xFF0000FF), ground({0, 240, 800, 240}, 0xFF00FF00),
      veil(kStageRect, 0x80000000);
  list.sprite(sky, {});
  list.sprite(ground, {});
  // Each half off the stage, at a corner.
  list.sprite(red, at(-50, 430));
  list.sprite(red, at(750, -50));
  struct Pixel {
    int x, y;
    std::uint32_t colour;
  };
  // At 1000 by 480 the stage starts at x = 100. The lower red block spans 50 to 150 in the window
  // but is cut at the stage's edge: 110 is red and 60 has the ground's green, drawn on into the
  // bar. At 400 by 480 the scale is 0.5 and the bars are 120 high, so y = 350 is red and 370 is
  // green.
  const std::vector<std::pair<Size, std::vector<Pixel>>> cases{
      {{1000, 480},
       {{60, 450, kGreen},
        {110, 450, kRed},
        {140, 420, kGreen},
        {890, 20, kRed},
        {950, 20, kBlue},
        {50, 100, kBlue}}},
      {{400, 480},
       {{10, 370, kGreen},
        {10, 350, kRed},
        {390, 110, kBlue},
        {390, 130, kRed},
        {200, 200, kBlue},
        {200, 20, kBlue},
        {200, 470, kGreen}}},
  };
  for (const auto& [size, pixels] : cases) {
    const Image image = shoot(size);
    for (const Pixel& pixel : pixels)
      EXPECT_THAT(image.rgbAt(pixel.x, pixel.y), Looks(pixel.colour))
          << size.width << ": " << pixel.x << "," << pixel.y;
  }

  // The veil is half black and reaches into the bars too, so blue 0xFF falls to 0x80 there.
  list.sprite(veil, {});
  EXPECT_THAT(shoot({1000, 480}).rgbAt(20, 20), Looks(0x000080));
  // Without them, the bars are the background.
  list.ops.erase(list.ops.begin(), list.ops.begin() + 2);
  list.ops.pop_back();
  EXPECT_EQ(shoot({1000, 480}).rgbAt(20, 20), kWhite);
}

// However far the bars are stretched, every pixel of them is the scene's edge, and none the background.
TEST_F(RendererTest, BarsOfAnyWindowAreFilledToThePlace) {
  const Block backdrop({-2, -2, 804, 484}, 0xFF0000FF);
  list.sprite(backdrop, {});
  // At 1399 by 700 the stage is about 1166.7 pixels wide, so its edges fall within a pixel, where
  // a gap could let the white through.
  for (const Size size :
       {Size{1399, 700}, {1366, 768}, {1517, 853}, {1280, 1024}, {1000, 777}, {913, 1201}}) {
    EXPECT_THAT(coloursOf(shoot(size)), testing::Each(Looks(kBlue))) << size.width << "x" << size.height;
  }
}

TEST_F(RendererTest, VeilTintsTheWholeViewEvenly) {
  const Block veil(kStageRect, 0x80000080);
  list.sprite(veil, {});
  // Half blue over white is 0x7F or 0x80 in red and green and 0xFF in blue. The set must hold a
  // single colour, so a seam or a strip painted twice would show up as a second.
  EXPECT_THAT(coloursOf(shoot({1237, 743})), testing::ElementsAre(Looks(0x8080FF)));
}

TEST_F(RendererTest, LargeDrawingHasNoSeamsBetweenItsPieces) {
  const Rect rect{-300, -200, 600, 400}, hole{-150, -120, 200, 230};
  const Block frame(rect, 0xFF0000FF, hole);
  for (const float degrees : {0.f, 7.f}) {
    const Matrix matrix = at(400.4f, 240.7f).rotated(degrees).scaled(-1, 1);
    list = {};
    list.sprite(frame, matrix);
    const Image image = shoot({1600, 920});
    const Matrix fromPixels = (mapping(kStageRect, letterbox(kStageRect, {1600, 920})) * matrix).inverse();
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        // Takes the pixel back into the drawing's own units, where frame and hole are plain
        // rectangles. Pixels within 2 units of an edge are skipped, since they may be partly
        // covered, and so is all that lies outside the frame.
        const Point point = fromPixels(Point(x, y));
        const bool inked = grown(rect, -2).contains(point) && !grown(hole, 2).contains(point);
        if (!inked && !grown(hole, -2).contains(point)) continue;
        ASSERT_EQ(image.rgbAt(x, y), inked ? kBlue : kWhite) << degrees << ": " << x << "," << y;
      }
    }
  }
}

TEST(Redrawing, OnlyWhatHasChangedGivesTheSamePictureAndTouchesNothingElse) {
  constexpr Size kSize{1000, 590};
  const Block wall({0, 0, 300, 300}, 0xFF00FF00), ball({0, 0, 90, 60}, 0xFFFF0000),
      mist({0, 0, 200, 200}, 0x80000080);
  TextureCache textures;
  Renderer thrifty(textures), thorough(textures);
  Pixels kept(kSize), fresh(kSize);
  const auto draw = [&](Renderer& renderer, Pixels& target, const DrawList& list, Renderer::Over over) {
    renderer.draw(list, Colour::rgb(kWhite), kStageRect, target, over);
    return Image{kSize.width, kSize.height, target.all()};
  };

  DrawList list;
  for (int step = 0; step < 12; ++step) {
    list = {};
    list.sprite(ball, at(40 * step, 120).rotated(25 * step));
    if (step != 7) list.sprite(wall, at(150, 50));
    // Only the ball and the wall are on the list yet, so reversing it changes which is on top
    // without parting a crop or layer from its end.
    if (step % 3 == 0) std::ranges::reverse(list.ops);
    list.beginCrop({300, 200, 100.f + 10 * (step / 2), 300});
    list.sprite(mist, at(320, 220), step < 5 ? 1 : 0.5f);
    list.endCrop();
    // Whole-number division holds things still between changes: the glow turns red at step 9, and
    // the ball inside moves by 30 at steps 4 and 8.
    list.beginLayer(0.5f, {Colour::rgb(step < 9 ? kBlue : kRed), 12});
    list.sprite(mist, at(550, 30));
    list.sprite(ball, at(560 + step / 4 * 30, 60));
    list.endLayer();
    textures.complete(list);

    const Image seen = draw(thrifty, kept, list, Renderer::Over::LastFrame);
    const Image expected = draw(thorough, fresh, list, Renderer::Over::Anything);
    for (size_t i = 0; i < seen.pixels.size(); ++i) {
      if (seen.pixels[i] == expected.pixels[i]) continue;
      ASSERT_THAT(seen.pixels[i], Looks(expected.pixels[i])) << "step " << step << ", pixel " << i;
    }
  }

  // The target is wiped behind the thrifty renderer's back. Given the same list again it has
  // nothing to redraw, so the picture must stay white.
  draw(thorough, kept, {}, Renderer::Over::Anything);
  EXPECT_THAT(coloursOf(draw(thrifty, kept, list, Renderer::Over::LastFrame)), testing::ElementsAre(kWhite));
}

// What stands still under a moving thing is saved and restored; each change beneath must reach the
// picture all the same.
TEST(Redrawing, WhatIsSavedUnderAMovingThingFollowsEachChangeBeneathIt) {
  constexpr Size kSize{800, 480};
  const Block ground({0, 0, 800, 480}, 0xFF208020), pond({0, 0, 300, 200}, 0x80002080),
      reed({0, 0, 40, 160}, 0xFF806020), frog({0, 0, 70, 50}, 0xFF20C020), cloud({0, 0, 400, 60}, 0x60FFFFFF);
  TextureCache textures;
  Renderer thrifty(textures);
  Pixels kept(kSize), fresh(kSize);

  // The frog hops over the pond, rests, and hops on; the pond fades, the reed leaves and comes back.
  for (int step = 0; step < 16; ++step) {
    DrawList list;
    list.sprite(ground, at(0, 0));
    list.sprite(pond, at(100, 150), step >= 9 && step < 12 ? 0.6f : 1);
    if (step != 6) list.sprite(reed, at(220, 120));
    // From step 4 to 7 the frog keeps its x and its turn, though y still follows step % 3. The
    // reed beneath its edge is gone for step 6 alone.
    const float hop = step >= 4 && step < 8 ? 4 : step;
    list.sprite(frog, at(120 + 13.3f * hop, 170 + 4.7f * (step % 3)).rotated(5.f * hop));
    list.sprite(cloud, at(50, 140));
    textures.complete(list);

    thrifty.draw(list, Colour::rgb(kWhite), kStageRect, kept, Renderer::Over::LastFrame,
                 Renderer::Priority::Idle);
    // A new renderer has no earlier frame to build on, so its picture is the measure, to the exact
    // pixel.
    Renderer(textures).draw(list, Colour::rgb(kWhite), kStageRect, fresh);
    ASSERT_EQ(kept.all(), fresh.all()) << "step " << step;
  }
}

// A layer that stays as it was is flattened once and shown again; any change within it must show all the
// same.
TEST(Redrawing, AStillLayerIsShownAgainUntilAnythingInItChanges) {
  constexpr Size kSize{800, 480};
  const Block sky({0, 0, 800, 480}, 0xFFE0E0FF), kite({0, 0, 80, 60}, 0xFFC02020),
      tail({0, 0, 20, 90}, 0xC02020C0), hole({0, 0, 70, 70}, 0xFF000000), veil({0, 0, 70, 70}, 0x80000000);
  TextureCache textures;
  Renderer kept(textures);
  Pixels shown(kSize), fresh(kSize);

  struct Step {
    float kiteX = 300;
    std::uint32_t glow = 0x00FF00;
    float holeX = 310, alpha = 1, cropRight = 800;
    bool twin = false;
    const Block* mask = nullptr;
  };
  const Step still;
  // Each change, and back to where the layer was.
  std::vector<Step> steps{still};
  // Each entry changes one thing and leaves the other fields at their defaults. It is shown twice,
  // once as a change and once standing still, and then undone, which makes 1 + 7 * 3 = 22 frames.
  for (const Step& change : std::initializer_list<Step>{{.glow = 0xFF0000},
                                                        {.holeX = 330},
                                                        {.mask = &veil},
                                                        {.kiteX = 301},
                                                        {.alpha = 0.5f},
                                                        {.cropRight = 340},
                                                        {.twin = true}}) {
    steps.insert(steps.end(), {change, change, still});
  }
  for (size_t i = 0; i < steps.size(); ++i) {
    const Step& step = steps[i];
    DrawList list;
    list.sprite(sky, at(0, 0));
    // The twin is the same layer 250 units to the left, so two layers that differ only in place
    // share a frame.
    for (const float shift : step.twin ? std::vector<float>{0, -250} : std::vector<float>{0}) {
      list.beginCrop({0, 0, step.cropRight, 480});
      list.beginLayer(step.alpha, {Colour::rgb(step.glow), 10});
      list.sprite(kite, at(step.kiteX + shift, 100));
      list.sprite(tail, at(step.kiteX + shift + 30, 150).rotated(10));
      list.beginMask();
      list.sprite(step.mask ? *step.mask : hole, at(step.holeX + shift, 90));
      list.endLayer();
      list.endCrop();
    }
    textures.complete(list);

    kept.draw(list, Colour::rgb(kWhite), kStageRect, shown, Renderer::Over::LastFrame,
              Renderer::Priority::Idle);
    Renderer(textures).draw(list, Colour::rgb(kWhite), kStageRect, fresh);
    ASSERT_EQ(shown.all(), fresh.all()) << "step " << i;
  }
}

// At 170,150 the blue covers the red before the layer fades, giving 0x8080FF. Fading each sprite
// by itself would let the red through, at about 0x8040C0.
TEST_F(RendererTest, LayerFadesAsOnePicture) {
  list.beginLayer(0.5f);
  list.sprite(red, at(100, 100));
  list.sprite(blue, at(150, 100));
  list.endLayer();
  const Image image = shoot();
  EXPECT_THAT(image.rgbAt(120, 150), Looks(0xFF8080));
  EXPECT_THAT(image.rgbAt(170, 150), Looks(0x8080FF));
}

// At two pixels to the unit, the outer crop starts at x = 240 and the inner one ends at y = 300,
// so the pixels tested lie on either side of both. The blue at y = 350 shows that the inner crop
// has ended, and the one at x = 100 that the outer has.
TEST_F(RendererTest, CropsNestThroughALayerAndEnd) {
  list.beginCrop({120, 0, 680, 480});
  list.beginLayer(0.5f);
  list.beginCrop({0, 0, 800, 150});
  list.sprite(red, at(100, 100));
  list.endCrop();
  list.sprite(blue, at(300, 100));
  list.endLayer();
  list.endCrop();
  list.sprite(blue, at(0, 300));
  const Image image = shoot({1600, 960});
  EXPECT_THAT(image.rgbAt(240, 299), Looks(0xFF8080));
  EXPECT_EQ(image.rgbAt(239, 299), kWhite);
  EXPECT_EQ(image.rgbAt(240, 300), kWhite);
  EXPECT_THAT(image.rgbAt(700, 350), Looks(0x8080FF));
  EXPECT_EQ(image.rgbAt(100, 700), kBlue);
}

// What follows beginMask gives only its shape, so no blue appears. The turned square has its top
// corner at 150,150 and is just 20 wide at y = 160, which leaves 110,160 outside it.
TEST_F(RendererTest, MaskShowsItsLayerOnlyWhereItIsDrawn) {
  list.beginLayer(1);
  list.sprite(red, at(100, 100));
  list.beginMask();
  list.sprite(blue, at(150, 150).rotated(45));
  list.endLayer();
  const Image image = shoot();
  EXPECT_EQ(image.rgbAt(150, 180), kRed);
  EXPECT_EQ(image.rgbAt(110, 160), kWhite);  // within the mask's box
  EXPECT_EQ(image.rgbAt(150, 120), kWhite);
  EXPECT_EQ(image.rgbAt(150, 230), kWhite);
}

// The red block covers pixels 200 to 399 both ways, and the radius of 12 units is 24 pixels. Next
// to each side the glow is almost pure green, 14 pixels out it is partly faded, and 26 pixels out
// nothing is left.
TEST_F(RendererTest, GlowSurroundsItsLayerAndFadesWithinItsRadius) {
  list.beginLayer(1, {Colour::rgb(0x00FF00), 12});
  list.sprite(red, at(100, 100));
  list.endLayer();
  const Image image = shoot({1600, 960});
  EXPECT_EQ(image.rgbAt(202, 300), kRed);
  for (const auto& [x, y] : {std::pair{198, 300}, {401, 300}, {300, 198}, {300, 401}}) {
    EXPECT_EQ(image.rgbAt(x, y) & 0xE0E0E0, 0x00E000u) << x << "," << y;
  }
  EXPECT_THAT(image.rgbAt(186, 300) & 0xFF, testing::AllOf(testing::Gt(0x60u), testing::Lt(0xF0u)));
  EXPECT_THAT(image.rgbAt(174, 300), Looks(kWhite));
}

}  // namespace
}  // namespace glowbox
