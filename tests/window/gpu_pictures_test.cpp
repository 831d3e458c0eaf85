#include <SDL.h>
#include <gmock/gmock.h>

#include "desktop.h"
#include "driver/driver.h"
#include "driver/walkthrough.h"
#include "host/gpu_renderer.h"

namespace glowbox {
namespace {

// Of other proportions than the stage's, so that the bars beside it are drawn as well.
constexpr Size kWindow{1000, 560};
// The most that a channel of a pixel may differ by: the two round their blends apart, most where veils and
// layers lie over one another, and at most by 8 in the levels drawn here.
constexpr int kFewLevels = 10;
// Waits are drawn every so many ticks, as the walkthroughs' pictures sample an action.
constexpr int kTicksPerPicture = 18;
// Every so many pictures the textures are lost, as when the system resets the GPU, and made again.
constexpr int kPicturesPerReset = 7;

int worstChannel(std::span<const std::uint32_t> one, std::span<const std::uint32_t> other) {
  int worst = 0;
  for (size_t i = 0; i < one.size(); ++i) {
    for (const int shift : {0, 8, 16})
      worst = std::max(worst, std::abs(static_cast<int>(one[i] >> shift & 0xFF) -
                                       static_cast<int>(other[i] >> shift & 0xFF)));
  }
  return worst;
}

// SDL's GL renderer in a hidden window on a virtual X screen, drawn by Mesa on the processor.
class GpuPictures : public testing::TestWithParam<std::pair<const char*, int>> {
 protected:
  GpuPictures() {
    setenv("DISPLAY", desktop.name().c_str(), 1);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    window = SDL_CreateWindow("", 0, 0, kWindow.width, kWindow.height, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) throw std::runtime_error(SDL_GetError());
    film = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kWindow.width,
                             kWindow.height);
    textures.setViewScale(rasterScale(kStageRect, kWindow));
    gpu.emplace(renderer, textures);
  }
  ~GpuPictures() override {
    gpu.reset();
    SDL_DestroyTexture(film);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  std::vector<std::uint32_t> throughGpu(const DrawList& list, Colour background) {
    SDL_SetRenderTarget(renderer, film);
    gpu->draw(list, background, kStageRect, kWindow);
    std::vector<std::uint32_t> pixels(kWindow.width * kWindow.height);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kWindow.width * 4);
    return pixels;
  }

  Desktop desktop;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* film = nullptr;
  TextureCache textures;
  std::optional<GpuRenderer> gpu;
};

TEST_P(GpuPictures, EveryWalkthroughPictureIsTheCanvasPicture) {
  Renderer canvas(textures);
  Pixels drawn(kWindow);
  Driver driver;
  driver.level(GetParam().first, GetParam().second);
  int pictures = 0, waited = 0;
  driver.play({.observer = [&](const Move& move) {
    if (testing::Test::HasFatalFailure()) return;
    if (move.kind == Move::Kind::Wait && ++waited % kTicksPerPicture != 0) return;
    DrawList list;
    driver.stage().paint(list);
    textures.complete(list);
    const Colour background = driver.stage().colour();
    if (pictures % kPicturesPerReset == kPicturesPerReset - 1) gpu->forgetTextures();
    canvas.draw(list, background, kStageRect, drawn);
    ASSERT_LE(worstChannel(throughGpu(list, background), drawn.all()), kFewLevels)
        << "picture " << pictures << ", before " << move.describe();
    ++pictures;
  }});
  EXPECT_GT(pictures, 20);
}

INSTANTIATE_TEST_SUITE_P(
    , GpuPictures, testing::Values(std::pair{"Bublin", 1}, std::pair{"Vetmend", 1}, std::pair{"Jinglet", 1}),
    [](const auto& info) { return std::string(info.param.first) + "_" + std::to_string(info.param.second); });

}  // namespace
}  // namespace glowbox
