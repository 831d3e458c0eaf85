#include "host/painter.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "desktop.h"
#include "stage/stage.h"

namespace glowbox {
namespace {

using namespace std::chrono_literals;

struct Choice {
  const char* drawing;  // GLOWBOX_DRAWING, if set
  std::string_view painter;
};

class PainterChoice : public testing::TestWithParam<Choice> {};

// Here GL is drawn by the processor: the GPU's path is taken only when asked for, and either shows its
// frames.
TEST_P(PainterChoice, ShowsItsFramesInTheWindow) {
  const Desktop desktop;
  setenv("DISPLAY", desktop.name().c_str(), 1);
  if (GetParam().drawing) {
    setenv("GLOWBOX_DRAWING", GetParam().drawing, 1);
  } else {
    unsetenv("GLOWBOX_DRAWING");
  }
  Display display(Display::Mode::Windowed);
  TextureCache textures;
  const std::unique_ptr<Painter> painter = openPainter(display, textures);
  EXPECT_EQ(painter->name(), GetParam().painter);

  // The window is centred on the screen, and may be mapped only after the first frame.
  constexpr std::uint32_t kTeal = 0x208080;
  constexpr auto soon = Renderer::Haste::Soon;
  bool shown = false;
  for (const auto end = std::chrono::steady_clock::now() + 5s;
       !shown && std::chrono::steady_clock::now() < end;) {
    painter->show({}, Colour::rgb(kTeal), kStageRect, Renderer::Over::Anything, soon);
    SDL_PumpEvents();
    std::this_thread::sleep_for(20ms);
    shown = desktop.look().rgbAt(400, 240) == kTeal;
  }
  EXPECT_TRUE(shown);
}

INSTANTIATE_TEST_SUITE_P(, PainterChoice,
                         testing::Values(Choice{nullptr, "processor"}, Choice{"cpu", "processor"},
                                         Choice{"gpu", "GPU"}),
                         [](const auto& info) {
                           return std::string(info.param.painter) + "_" + std::to_string(info.index);
                         });

}  // namespace
}  // namespace glowbox
