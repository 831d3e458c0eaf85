#pragma once

#include <memory>
#include <span>
#include <stdexcept>

#include "stage/geometry.h"

struct SDL_Window;

namespace glowbox {

struct Bitmap;
class Pixels;

// The device cannot do what the game needs. The message is one line, fit to show.
class HostError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct SdlDeleter {
  void operator()(SDL_Window* window) const;
};
template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

struct Size {
  int width = 0, height = 0;

  bool operator==(const Size&) const = default;
};

// An SDL window, and the pixels that it shows.
class Display {
 public:
  enum class Mode { Windowed, Fullscreen, Offscreen };

  // Both throw HostError. Opening is slow, so it is a step of its own, with which other work can overlap.
  explicit Display(Mode mode);
  // A window for the GPU is drawn in by an SDL renderer, and has no canvas until that is given up.
  void open(bool forGpu = false);
  // Once it is open.
  void setIcon(const Bitmap& icon);

  bool isOpen() const { return window_ != nullptr; }
  SDL_Window* window() const { return window_.get(); }
  // In the units of mouse events, which need not be pixels.
  Size firstSize() const { return firstSize_; }
  // The display's own, which may be more than its units.
  Size pixels() const;
  // The window's own pixels, where a frame drawn there stays as it is until the next: drawing there saves a
  // copy. Empty where the window has no such pixels; another call may give other memory. Throws HostError.
  Pixels canvas();
  // Puts those parts of a frame of pixels(), or of the canvas, on the screen. Throws HostError.
  void present(const Pixels& frame, std::span<const Rect> parts);
  void present(std::span<const Rect> parts);

 private:
  struct Video {
    explicit Video(Mode mode);
    Video(const Video&) = delete;
    ~Video();
  };

  Video video_;
  Mode mode_;
  Size firstSize_;
  SdlPtr<SDL_Window> window_;
};

}  // namespace glowbox
