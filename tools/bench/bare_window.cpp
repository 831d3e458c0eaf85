// The yardsticks: plain SDL windows that show one full-screen picture, through SDL's renderer or, with
// --surface, through the window's own surface, as the game draws.
// Prints its width and height, its median frame in milliseconds, its peak memory in megabytes, and the shares
// of a core that it and the X server take while it waits for events with its picture up.
#include <SDL.h>

#include <cstring>
#include <iostream>
#include <memory>
#include <numeric>

#include "figures.h"

namespace {

constexpr int kFrames = 200;
constexpr Uint32 kIdleMs = 2000;

std::vector<Uint32> picture(int width, int height) {
  std::vector<Uint32> pixels(static_cast<size_t>(width) * height);
  std::iota(pixels.begin(), pixels.end(), 0xFF000000);
  return pixels;
}

// One frame each call.
class Shower {
 public:
  virtual ~Shower() = default;
  virtual void show() = 0;
};

class ThroughRenderer : public Shower {
 public:
  ThroughRenderer(SDL_Window* window, int width, int height)
      : gpu_(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) {
    if (!gpu_) return;
    picture_ = SDL_CreateTexture(gpu_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    SDL_UpdateTexture(picture_, nullptr, picture(width, height).data(), width * sizeof(Uint32));
  }
  bool ready() const { return gpu_ != nullptr; }
  void show() override {
    SDL_RenderCopy(gpu_, picture_, nullptr, nullptr);
    SDL_RenderPresent(gpu_);
  }

 private:
  SDL_Renderer* gpu_;
  SDL_Texture* picture_ = nullptr;
};

// Copies its picture into the window's pixels and shows them all, as the game shows a whole new frame.
class ThroughSurface : public Shower {
 public:
  ThroughSurface(SDL_Window* window, int width, int height)
      : window_(window), width_(width), height_(height), picture_(picture(width, height)) {}
  void show() override {
    SDL_Surface* const surface = SDL_GetWindowSurface(window_);
    for (int row = 0; row < std::min(height_, surface->h); ++row)
      std::memcpy(static_cast<Uint8*>(surface->pixels) + row * surface->pitch, &picture_[row * width_],
                  std::min(width_, surface->w) * sizeof(Uint32));
    SDL_UpdateWindowSurface(window_);
  }

 private:
  SDL_Window* window_;
  int width_, height_;
  std::vector<Uint32> picture_;
};

}  // namespace

int main(int argc, char** argv) {
  const bool surface = argc > 1 && std::strcmp(argv[1], "--surface") == 0;
  SDL_Rect screen{};
  SDL_Init(SDL_INIT_VIDEO);
  SDL_GetDisplayBounds(0, &screen);
  // As the game asks for it.
  if (surface) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, screen.w, screen.h,
                                        (surface ? 0 : SDL_WINDOW_OPENGL) | SDL_WINDOW_FULLSCREEN_DESKTOP);
  std::unique_ptr<Shower> shower;
  if (surface) {
    shower = std::make_unique<ThroughSurface>(window, screen.w, screen.h);
  } else if (auto renderer = std::make_unique<ThroughRenderer>(window, screen.w, screen.h);
             renderer->ready()) {
    shower = std::move(renderer);
  } else {
    std::cerr << SDL_GetError() << '\n';
    return EXIT_FAILURE;
  }

  std::vector<double> framesMs;
  while (framesMs.size() < kFrames) {
    const Uint64 start = SDL_GetPerformanceCounter();
    SDL_PumpEvents();
    shower->show();
    framesMs.push_back(1e3 * (SDL_GetPerformanceCounter() - start) / SDL_GetPerformanceFrequency());
  }
  const double start = SDL_GetTicks(), startProcessorMs = glowbox::processorMs(),
               startServerMs = glowbox::displayServerMs();
  for (SDL_Event event; SDL_GetTicks() < start + kIdleMs;) SDL_WaitEventTimeout(&event, kIdleMs);
  const double idleMs = SDL_GetTicks() - start;
  std::cout << screen.w << ' ' << screen.h << ' ' << glowbox::median(framesMs) << ' '
            << glowbox::megabytes("VmHWM:") << ' ' << (glowbox::processorMs() - startProcessorMs) / idleMs
            << ' ' << (glowbox::displayServerMs() - startServerMs) / idleMs << '\n';
  SDL_Quit();
}
