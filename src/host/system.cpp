#include "host/system.h"

#include <SDL.h>

#include <cstdio>

namespace glowbox {
namespace {

#if defined(__arm__) || defined(__aarch64__)
constexpr const char* kProcessor = "ARM";
#else
constexpr const char* kProcessor = "x86";
#endif

// The system's opener would also take an option, or run a local file.
bool isRemote(const std::string& address) {
  const size_t schemeEnd = address.find_first_not_of("abcdefghijklmnopqrstuvwxyz");
  return schemeEnd != 0 && schemeEnd == address.find("://") && schemeEnd != address.npos &&
         !address.starts_with("file:");
}

}  // namespace

Orientation orientationOf(int displayOrientation) {
  switch (displayOrientation) {
    case SDL_ORIENTATION_LANDSCAPE: return Orientation::Landscape;
    case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return Orientation::LandscapeFlipped;
    case SDL_ORIENTATION_PORTRAIT: return Orientation::Portrait;
    case SDL_ORIENTATION_PORTRAIT_FLIPPED: return Orientation::PortraitFlipped;
    default: return Orientation::Unknown;
  }
}

DeviceFacts SystemApplication::facts() const {
  SDL_DisplayMode screen{};
  SDL_GetDesktopDisplayMode(0, &screen);
  return {screen.w, screen.h, kProcessor, orientationOf(SDL_GetDisplayOrientation(0))};
}

void SystemApplication::setKeepAwake(bool awake) {
  awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void SystemApplication::report(const std::string& message) { std::fprintf(stderr, "%s\n", message.c_str()); }

// SDL hands the address to the opener as one argument, with no shell between.
bool SystemBrowser::open(const std::string& address, bool /*newWindow*/) {
  return isRemote(address) && SDL_OpenURL(address.c_str()) == 0;
}

}  // namespace glowbox
