#pragma once

#include <memory>
#include <stdexcept>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace glowbox {

struct Bitmap;

// The device cannot do what the game needs. The message is one line, fit to show.
class HostError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct SdlDeleter {
  void operator()(SDL_Renderer* renderer) const;
  void operator()(SDL_Texture* texture) const;
  void operator()(SDL_Window* window) const;
};
template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

struct Size {
  int width = 0, height = 0;

  bool operator==(const Size&) const = default;
};

// An SDL window and the GPU renderer that draws into it.
class Display {
 public:
  enum class Mode { Windowed, Fullscreen, Offscreen };

  // Both throw HostError. Opening is slow, so it is a step of its own, with which other work can overlap.
  explicit Display(Mode mode);
  void open();
  // Once it is open.
  void setIcon(const Bitmap& icon);

  // Null until it is open.
  SDL_Renderer* gpu() const { return gpu_.get(); }
  // In the units of mouse events, which need not be pixels.
  Size firstSize() const { return firstSize_; }
  Size pixels() const;
  // Whether a frame is still there to draw on after it has been presented.
  bool keepsItsFrame() const { return keepsItsFrame_; }
  // Without a GPU, waits until all is drawn: each pass that is still in hand there takes much memory.
  void catchUp() const;

 private:
  struct Video {
    explicit Video(Mode mode);
    Video(const Video&) = delete;
    ~Video();
  };

  Video video_;
  Mode mode_;
  Size firstSize_;
  bool keepsItsFrame_ = false;
  void (*finish_)() = nullptr;
  SdlPtr<SDL_Window> window_;
  SdlPtr<SDL_Renderer> gpu_;
};

// 0xAARRGGBB, smoothly scaled. Both throw HostError.
SdlPtr<SDL_Texture> createTexture(SDL_Renderer* gpu, Size size);
SdlPtr<SDL_Texture> createTarget(SDL_Renderer* gpu, Size size);

}  // namespace glowbox
