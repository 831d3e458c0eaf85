/*
 * Opens the SDL window and puts frames on the screen. Constructing a Display starts SDL's video
 * and chooses a first size; open() then makes the window, which has to exist before canvas() or
 * present() is called. A frame is either drawn straight into canvas() and shown with
 * present(parts), or drawn elsewhere and copied in by the other present(), which ends in the same
 * call. When no display, window or surface can be had, a HostError carries SDL's own error text.
 */
#include "host/sdl.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "host/canvas.h"
#include "host/x_errors.h"
#include "stage/drawing.h"

namespace glowbox {
namespace {

// Windows are whole multiples of this, which keeps them at 5:3.
constexpr Size kStep{200, 120};
constexpr int kFewestSteps = 2, kMostSteps = 8;
constexpr float kShareOfDesktop = 0.85f;

[[noreturn]] void fail(const std::string& what) { throw HostError(what + " (" + SDL_GetError() + ")"); }

Size sizeFor(Display::Mode mode) {
  if (mode == Display::Mode::Offscreen) return kStep;
  SDL_Rect desktop{};
  if (mode == Display::Mode::Fullscreen) {
    SDL_GetDisplayBounds(0, &desktop);
    return {desktop.w, desktop.h};
  }
  SDL_GetDisplayUsableBounds(0, &desktop);
  // A usable desktop of 1920 by 1040 holds 8.67 steps in height, of which 0.85 is 7.37: seven
  // steps, 1400 by 840. The clamp keeps at least 400 by 240, however small the desktop.
  const float fit = kShareOfDesktop * std::min(1.f * desktop.w / kStep.width, 1.f * desktop.h / kStep.height);
  const int steps = std::clamp(static_cast<int>(fit), kFewestSteps, kMostSteps);
  return {steps * kStep.width, steps * kStep.height};
}

// Left to itself, SDL settles for a driver that shows nothing. Wayland, without its folder, only complains.
const char* visibleDrivers() { return SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,KMSDRM" : "x11,KMSDRM"; }

// The parts, in whole pixels within the size.
std::vector<SDL_Rect> rectsWithin(std::span<const Rect> parts, Size size) {
  std::vector<SDL_Rect> rects;
  for (const Rect& part : parts) {
    // Edges round outwards, so that a pixel covered in part is included: 10.3 to 20.2 becomes 10
    // to 21. A part wholly outside comes out without width or height and is dropped.
    const int left = std::max(0, static_cast<int>(std::floor(part.x)));
    const int top = std::max(0, static_cast<int>(std::floor(part.y)));
    const int right = std::min(size.width, static_cast<int>(std::ceil(part.right())));
    const int bottom = std::min(size.height, static_cast<int>(std::ceil(part.bottom())));
    if (right > left && bottom > top) rects.push_back({left, top, right - left, bottom - top});
  }
  return rects;
}

}  // namespace

void SdlDeleter::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }

Display::Video::Video(Mode mode) {
  if (mode == Mode::Offscreen) {
    // SDL reads this hint as video starts, so it is set before. The override outranks
    // SDL_VIDEODRIVER in the environment, which still wins over the plain SDL_SetHint below.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, visibleDrivers());
  }
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("no display to open a window on");
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") outliveXErrors();
}

// Runs after the window is destroyed, since Display declares video_ before window_ and members go
// in reverse order.
Display::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

// Video has to run before sizeFor can ask for the desktop's bounds; the order of the members in
// the class sees to that.
Display::Display(Mode mode) : video_(mode), mode_(mode), firstSize_(sizeFor(mode)) {}

void Display::open(bool forGpu) {
  const bool offscreen = mode_ == Mode::Offscreen;
  Uint32 flags = (offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE) | SDL_WINDOW_ALLOW_HIGHDPI;
  if (mode_ == Mode::Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (forGpu) flags |= SDL_WINDOW_OPENGL;
  // X11 shows the changed parts of a frame as they are, where a GPU would take the whole frame each time.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (driver == "x11" || driver == "offscreen") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  window_.reset(SDL_CreateWindow("Glowbox", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, firstSize_.width,
                                 firstSize_.height, flags));
  if (!window_) fail("cannot open a window");
  if (!offscreen)
    SDL_SetWindowMinimumSize(window_.get(), kFewestSteps * kStep.width, kFewestSteps * kStep.height);
  // Asking for the surface now makes a window that cannot be drawn in fail here, not at its first
  // frame. A GPU window is left without one, as SDL does not let a surface and a renderer share a
  // window.
  if (!forGpu && !SDL_GetWindowSurface(window_.get())) fail("cannot draw in the window");
}

namespace {

// Asked for anew at each use, because SDL replaces the surface when the window changes size and
// the old pointer is then invalid.
SDL_Surface* surfaceOf(SDL_Window* window) {
  SDL_Surface* const surface = SDL_GetWindowSurface(window);
  if (!surface) fail("cannot draw in the window");
  return surface;
}

// Both keep a pixel in 32 bits, in the same order; the window ignores alpha.
bool keepsPixelsAsWeDo(const SDL_Surface& surface) {
  // The pitch has to be a whole number of pixels, since canvas() counts its rows in 32-bit words.
  const Uint32 format = surface.format->format;
  return (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888) && surface.pitch % 4 == 0;
}

}  // namespace

Pixels Display::canvas() {
  SDL_Surface* const surface = surfaceOf(window_.get());
  // A surface that needs locking has valid pixels only while it is locked, so it cannot be lent
  // out as a canvas.
  if (!keepsPixelsAsWeDo(*surface) || SDL_MUSTLOCK(surface)) return {};
  return Pixels({surface->w, surface->h}, static_cast<std::uint32_t*>(surface->pixels), surface->pitch / 4);
}

void Display::present(const Pixels& frame, std::span<const Rect> parts) {
  SDL_Surface* const surface = surfaceOf(window_.get());
  const Size size = frame.size();
  const bool same = keepsPixelsAsWeDo(*surface);
  // The window may have changed size since the frame was drawn, so the parts are cut to what both
  // hold.
  for (const SDL_Rect& rect :
       rectsWithin(parts, {std::min(surface->w, size.width), std::min(surface->h, size.height)})) {
    // The start of the part's top row, in bytes. Each branch adds the offset of x itself, as the
    // size of a pixel differs.
    auto* const target = static_cast<Uint8*>(surface->pixels) + rect.y * surface->pitch;
    if (same) {
      for (int row = rect.y; row < rect.y + rect.h; ++row)
        std::copy(frame.row(row) + rect.x, frame.row(row) + rect.x + rect.w,
                  reinterpret_cast<Uint32*>(target + (row - rect.y) * surface->pitch) + rect.x);
    } else {
      SDL_ConvertPixels(rect.w, rect.h, SDL_PIXELFORMAT_ARGB8888, frame.row(rect.y) + rect.x, size.width * 4,
                        surface->format->format, target + rect.x * surface->format->BytesPerPixel,
                        surface->pitch);
    }
  }
  present(parts);
}

void Display::present(std::span<const Rect> parts) {
  SDL_Surface* const surface = surfaceOf(window_.get());
  const std::vector<SDL_Rect> rects = rectsWithin(parts, {surface->w, surface->h});
  if (!rects.empty() && SDL_UpdateWindowSurfaceRects(window_.get(), rects.data(), std::ssize(rects)) != 0)
    fail("cannot show the window");
}

void Display::setIcon(const Bitmap& icon) {
  // Desktops want alpha that is not premultiplied.
  std::vector<std::uint32_t> pixels = icon.pixels;
  for (std::uint32_t& pixel : pixels) {
    const std::uint32_t alpha = pixel >> 24;
    // Half-transparent red stored as 64 with alpha 128 becomes 64 * 255 / 128 = 127. Called only
    // for alpha above 0, as it divides by it.
    const auto straight = [&](int shift) { return (pixel >> shift & 0xFF) * 0xFF / alpha << shift; };
    if (alpha > 0) pixel = alpha << 24 | straight(16) | straight(8) | straight(0);
  }
  // The surface borrows the vector's memory, which must outlive it. SDL keeps a copy of the icon,
  // so both can go afterwards.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.width, icon.height, 32,
                                                            icon.width * 4, SDL_PIXELFORMAT_ARGB8888);
  SDL_SetWindowIcon(window_.get(), surface);
  SDL_FreeSurface(surface);
}

Size Display::pixels() const {
  if (!window_) return firstSize_;
  // The renderer is looked for first, because a window that has one must not be asked for its
  // surface.
  if (SDL_Renderer* const renderer = SDL_GetRenderer(window_.get())) {
    Size size;
    return SDL_GetRendererOutputSize(renderer, &size.width, &size.height) == 0 ? size : firstSize_;
  }
  const SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
  return surface ? Size{surface->w, surface->h} : firstSize_;
}

}  // namespace glowbox
