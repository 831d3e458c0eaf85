#include "probes.h"

#include <dlfcn.h>
#include <unistd.h>

#include "host/clock.h"

namespace {

glowbox::Probes counts;

template <class Result, class... Arguments>
Result passOn(const char* name, Arguments... arguments) {
  return reinterpret_cast<Result (*)(Arguments...)>(dlsym(RTLD_NEXT, name))(arguments...);
}

template <class Result, class... Arguments>
Result passOnSlow(const char* name, Arguments... arguments) {
  if (gettid() == getpid()) ++counts.slowCalls;
  return passOn<Result>(name, arguments...);
}

}  // namespace

const glowbox::Probes& glowbox::probes() { return counts; }

extern "C" {

int SDL_UpdateWindowSurfaceRects(void* window, const void* rects, int count) {
  const double start = glowbox::clockMs();
  const int result = passOn<int>(__func__, window, rects, count);
  counts.presentingMs += glowbox::clockMs() - start;
  ++counts.frames;
  return result;
}

void* rsvg_handle_new_from_data(const void* text, size_t size, void* error) {
  return passOnSlow<void*>(__func__, text, size, error);
}

void* pango_layout_new(void* context) { return passOnSlow<void*>(__func__, context); }

long ov_read_float(void* file, void* tracks, int frames, int* link) {
  return passOnSlow<long>(__func__, file, tracks, frames, link);
}
}
