// Preloaded into a program, this ends it at its first frame and prints the steady clock in milliseconds.
#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void stop() {
  const std::chrono::duration<double, std::milli> now = std::chrono::steady_clock::now().time_since_epoch();
  std::printf("%f\n", now.count());
  std::fflush(stdout);
  std::_Exit(EXIT_SUCCESS);
}

}  // namespace

// The bare window presents through SDL's renderer, the game through the window's surface.
extern "C" void SDL_RenderPresent(void* gpu) {
  reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, __func__))(gpu);
  stop();
}

extern "C" int SDL_UpdateWindowSurfaceRects(void* window, const void* rects, int count) {
  reinterpret_cast<int (*)(void*, const void*, int)>(dlsym(RTLD_NEXT, __func__))(window, rects, count);
  stop();
}
