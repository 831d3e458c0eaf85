#include "host/painter.h"

#include <SDL.h>

#include <filesystem>
#include <utility>

#include "host/gpu_renderer.h"

namespace glowbox {
namespace {

// Drawn by the processor in memory: in the window's own pixels where it has them, else aside and copied
// there.
class CanvasPainter : public Painter {
 public:
  CanvasPainter(Display& display, const TextureCache& textures) : display_(display), renderer_(textures) {}

  std::string_view name() const override { return "processor"; }

  void show(const DrawList& list, Colour background, const Rect& view, Renderer::Over over,
            Renderer::Haste haste) override {
    Pixels canvas = display_.canvas();
    const bool direct = canvas.size() == display_.pixels();
    Pixels& target = direct ? canvas : frame_;
    const bool kept = over == Renderer::Over::LastFrame && target.row(0) == std::exchange(shownAt_, nullptr);
    if (!kept && !direct) frame_ = Pixels(display_.pixels());
    if (direct) frame_ = {};
    const auto parts =
        renderer_.draw(list, background, view, target, kept ? over : Renderer::Over::Anything, haste);
    if (direct) {
      display_.present(parts);
    } else {
      display_.present(frame_, parts);
    }
    shownAt_ = target.row(0);
  }

 private:
  Display& display_;
  Renderer renderer_;
  Pixels frame_;  // as it is shown, where the window has no pixels of its own to draw in
  const std::uint32_t* shownAt_ = nullptr;
};

// Where there is none, as under a virtual X server, GL is drawn by the processor, and is not tried.
bool hasRenderNode() {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
    if (entry.path().filename().string().starts_with("renderD")) return true;
  }
  return false;
}

}  // namespace

std::unique_ptr<Painter> openPainter(Display& display, const TextureCache& textures) {
  const char* const chosen = SDL_getenv("GLOWBOX_DRAWING");
  const std::string_view choice = chosen ? chosen : "";
  const bool gpu = choice == "gpu" || (choice != "cpu" && hasRenderNode());
  display.open(gpu);
  if (gpu) {
    if (auto painter = openGpuPainter(display.window(), textures, choice == "gpu")) return painter;
  }
  return std::make_unique<CanvasPainter>(display, textures);
}

}  // namespace glowbox
