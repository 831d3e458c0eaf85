#include "probes.h"

#include <dlfcn.h>
#include <unistd.h>

#include "host/clock.h"

namespace {

glowbox::Probes counts;

// The call that each probe stands in front of, looked up once: a lookup on every call would cost the game
// time that it does not spend, on the sound's thread too.
template <class Function>
Function* next(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

void countSlow() {
  static thread_local const bool onMainThread = gettid() == getpid();
  if (onMainThread) ++counts.slowCalls;
}

}  // namespace

const glowbox::Probes& glowbox::probes() { return counts; }

extern "C" {

int SDL_UpdateWindowSurfaceRects(void* window, const void* rects, int count) {
  static const auto real = next<int(void*, const void*, int)>(__func__);
  const double start = glowbox::clockMs();
  const int result = real(window, rects, count);
  counts.presentingMs += glowbox::clockMs() - start;
  ++counts.frames;
  return result;
}

void* rsvg_handle_new_from_data(const void* text, size_t size, void* error) {
  static const auto real = next<void*(const void*, size_t, void*)>(__func__);
  countSlow();
  return real(text, size, error);
}

void* pango_layout_new(void* context) {
  static const auto real = next<void*(void*)>(__func__);
  countSlow();
  return real(context);
}

long ov_read_float(void* file, void* tracks, int frames, int* link) {
  static const auto real = next<long(void*, void*, int, int*)>(__func__);
  countSlow();
  return real(file, tracks, frames, link);
}
}
