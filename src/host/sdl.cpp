#include "host/sdl.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <string>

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
  const float fit = kShareOfDesktop * std::min(1.f * desktop.w / kStep.width, 1.f * desktop.h / kStep.height);
  const int steps = std::clamp(static_cast<int>(fit), kFewestSteps, kMostSteps);
  return {steps * kStep.width, steps * kStep.height};
}

// Left to itself, SDL settles for a driver that shows nothing. Wayland, without its folder, only complains.
const char* visibleDrivers() { return SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,KMSDRM" : "x11,KMSDRM"; }

// Whether Mesa draws on the processor, for want of a GPU.
bool drawsInSoftware() {
  const auto describe = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
  const auto* renderer = describe ? reinterpret_cast<const char*>(describe(GL_RENDERER)) : nullptr;
  return renderer && std::string_view(renderer).starts_with("llvmpipe");
}

SdlPtr<SDL_Texture> create(SDL_Renderer* gpu, Size size, SDL_TextureAccess access) {
  SdlPtr<SDL_Texture> texture(
      SDL_CreateTexture(gpu, SDL_PIXELFORMAT_ARGB8888, access, size.width, size.height));
  if (!texture) fail("cannot make a texture");
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

}  // namespace

void SdlDeleter::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
void SdlDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
void SdlDeleter::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }

Display::Video::Video(Mode mode) {
  if (mode == Mode::Offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, visibleDrivers());
  }
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  // Plain texturing is all we need, and without a GPU it is twice as fast as through shaders.
  SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("no display to open a window on");
}

Display::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Display::Display(Mode mode) : video_(mode), mode_(mode), firstSize_(sizeFor(mode)) {}

void Display::open() {
  const bool offscreen = mode_ == Mode::Offscreen;
  Uint32 flags = SDL_WINDOW_OPENGL;
  flags |= offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (mode_ == Mode::Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  window_.reset(SDL_CreateWindow("Glowbox", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, firstSize_.width,
                                 firstSize_.height, flags));
  if (!window_) fail("cannot open a window");
  if (!offscreen)
    SDL_SetWindowMinimumSize(window_.get(), kFewestSteps * kStep.width, kFewestSteps * kStep.height);

  // SDL's own software renderer will not do: it has no premultiplied blending.
  const Uint32 vsync = offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC;
  gpu_.reset(
      SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | vsync));
  if (!gpu_) fail("cannot draw with OpenGL");
  if (!drawsInSoftware()) return;
  finish_ = reinterpret_cast<decltype(&glFinish)>(SDL_GL_GetProcAddress("glFinish"));
  // There is then one buffer, which is copied to the window. A GPU swaps several.
  keepsItsFrame_ = std::string_view(SDL_GetCurrentVideoDriver()) == "x11";
}

void Display::catchUp() const {
  if (!finish_) return;
  SDL_RenderFlush(gpu());
  finish_();
}

void Display::setIcon(const Bitmap& icon) {
  // Desktops want alpha that is not premultiplied.
  std::vector<std::uint32_t> pixels = icon.pixels;
  for (std::uint32_t& pixel : pixels) {
    const std::uint32_t alpha = pixel >> 24;
    const auto straight = [&](int shift) { return (pixel >> shift & 0xFF) * 0xFF / alpha << shift; };
    if (alpha > 0) pixel = alpha << 24 | straight(16) | straight(8) | straight(0);
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.width, icon.height, 32,
                                                            icon.width * 4, SDL_PIXELFORMAT_ARGB8888);
  SDL_SetWindowIcon(window_.get(), surface);
  SDL_FreeSurface(surface);
}

Size Display::pixels() const {
  Size size = firstSize_;
  if (gpu_) SDL_GetRendererOutputSize(gpu(), &size.width, &size.height);
  return size;
}

SdlPtr<SDL_Texture> createTexture(SDL_Renderer* gpu, Size size) {
  return create(gpu, size, SDL_TEXTUREACCESS_STATIC);
}

SdlPtr<SDL_Texture> createTarget(SDL_Renderer* gpu, Size size) {
  return create(gpu, size, SDL_TEXTUREACCESS_TARGET);
}

}  // namespace glowbox
