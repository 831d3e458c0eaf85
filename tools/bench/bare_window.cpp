// The yardstick: a plain SDL window that shows one full-screen picture.
// Prints its width and height, its median frame in milliseconds, its peak memory in megabytes, and the share
// of a core that it takes while it waits for events with its picture up.
#include <SDL.h>

#include <iostream>
#include <numeric>

#include "figures.h"

namespace {

constexpr int kFrames = 200;
constexpr Uint32 kIdleMs = 2000;

SDL_Texture* createPicture(SDL_Renderer* gpu, int width, int height) {
  SDL_Texture* picture =
      SDL_CreateTexture(gpu, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
  std::vector<Uint32> pixels(width * height);
  std::iota(pixels.begin(), pixels.end(), 0xFF000000);
  SDL_UpdateTexture(picture, nullptr, pixels.data(), width * sizeof(Uint32));
  return picture;
}

}  // namespace

int main() {
  SDL_Rect screen{};
  SDL_Init(SDL_INIT_VIDEO);
  SDL_GetDisplayBounds(0, &screen);
  SDL_Window* window =
      SDL_CreateWindow("Bare", 0, 0, screen.w, screen.h, SDL_WINDOW_OPENGL | SDL_WINDOW_FULLSCREEN_DESKTOP);
  SDL_Renderer* gpu = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!gpu) {
    std::cerr << SDL_GetError() << '\n';
    return EXIT_FAILURE;
  }
  SDL_Texture* picture = createPicture(gpu, screen.w, screen.h);

  std::vector<double> framesMs;
  while (framesMs.size() < kFrames) {
    const Uint64 start = SDL_GetPerformanceCounter();
    SDL_PumpEvents();
    SDL_RenderCopy(gpu, picture, nullptr, nullptr);
    SDL_RenderPresent(gpu);
    framesMs.push_back(1e3 * (SDL_GetPerformanceCounter() - start) / SDL_GetPerformanceFrequency());
  }
  const double start = SDL_GetTicks(), startProcessorMs = glowbox::processorMs();
  for (SDL_Event event; SDL_GetTicks() < start + kIdleMs;) SDL_WaitEventTimeout(&event, kIdleMs);
  const double idleShare = (glowbox::processorMs() - startProcessorMs) / (SDL_GetTicks() - start);
  std::cout << screen.w << ' ' << screen.h << ' ' << glowbox::median(framesMs) << ' '
            << glowbox::megabytes("VmHWM:") << ' ' << idleShare << '\n';
  SDL_Quit();
}
