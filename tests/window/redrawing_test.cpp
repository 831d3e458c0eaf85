#include <gmock/gmock.h>

#include "driver/driver.h"
#include "host/image.h"
#include "host/renderer.h"

namespace glowbox {
namespace {

// Of other proportions than the stage's, so that the bars beside it are drawn as well.
constexpr Size kWindow{1000, 560};

// A level played by its walkthrough, drawn frame by frame only where it has changed over what the window
// showed, and drawn whole afresh: the two are the same picture.
TEST(Redrawing, APlayedLevelDrawnWhereItChangedIsTheLevelDrawnWhole) {
  TextureCache textures;
  Renderer thrifty(textures), thorough(textures);
  Pixels kept(kWindow), fresh(kWindow);
  const auto draw = [&](Renderer& renderer, Pixels& target, const DrawList& list, Colour background,
                        Renderer::Over over) {
    renderer.draw(list, background, kStageRect, target, over);
    return Image{kWindow.width, kWindow.height, target.all()};
  };

  Driver driver;
  driver.level("Bublin", 1);
  DrawList list, last;
  int frames = 0, changed = 0;
  const auto compare = [&] {
    if (testing::Test::HasFatalFailure()) return;
    list.ops.clear();
    driver.stage().paint(list);
    textures.complete(list);
    changed += list != last;
    const Colour background = driver.stage().colour();
    const Image seen = draw(thrifty, kept, list, background, Renderer::Over::LastFrame);
    const Image expected = draw(thorough, fresh, list, background, Renderer::Over::Anything);
    // Drawn in parts, each pixel is as it is drawn whole.
    int worst = 0;
    for (size_t i = 0; i < seen.pixels.size(); ++i) {
      for (const int shift : {0, 8, 16, 24}) {
        const auto channel = [&](std::uint32_t pixel) { return static_cast<int>(pixel >> shift & 0xFF); };
        worst = std::max(worst, std::abs(channel(seen.pixels[i]) - channel(expected.pixels[i])));
      }
    }
    ASSERT_EQ(worst, 0) << "frame " << frames;
    ++frames;
    std::swap(list, last);
  };
  driver.play({.steps = 4, .thought = 8, .observer = [&](const Move&) { compare(); }});
  EXPECT_GT(changed, 20) << "the scene moves";
}

}  // namespace
}  // namespace glowbox
