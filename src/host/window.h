#pragma once

#include "host/painter.h"
#include "stage/stage.h"

struct SDL_Cursor;

namespace glowbox {

// Shows a stage, stretched over a window, which opens at the first show().
class Window {
 public:
  enum class Shown {
    Drawn,
    Unchanged,
    Waiting,  // for a drawing; the last whole frame stays up, so that nothing pops in piecemeal
  };

  explicit Window(Display::Mode mode);
  ~Window();

  Shown show(const Stage& stage, double nowMs);
  // A press or a release, where the pointer may not have moved, is answered at once.
  void touch(double nowMs) { touchedMs_ = nowMs; }
  // The system has lost what was drawn.
  void invalidate() { stale_ = true; }
  // The GPU was reset, and what it held is gone.
  void loseTextures() {
    stale_ = true;
    if (painter_) painter_->forgetTextures();
  }
  void setIcon(const Bitmap& icon) { display_.setIcon(icon); }

  Size firstSize() const { return display_.firstSize(); }
  // How frames are drawn, once the window is open.
  std::string_view drawing() const { return painter_ ? painter_->name() : ""; }
  TextureCache& textures() { return textures_; }

 private:
  void showCursor(Cursor cursor);

  Display display_;
  TextureCache textures_;
  std::unique_ptr<Painter> painter_;
  SDL_Cursor* hand_;
  Cursor cursor_ = Cursor::Arrow;

  DrawList list_, shownList_;
  Colour shownColour_;
  Size shownPixels_;
  // For a while after the pointer moves, frames are wanted soonest, and every sway is drawn as it steps. The
  // scene has settled once the longest that a touch sets off, a reward or a walk across, has played out.
  static constexpr double kAnsweringMs = 1000, kSettledMs = 3000;
  Point shownPointer_;
  double touchedMs_ = -kAnsweringMs;
  bool stale_ = true, sharpened_ = false;
};

}  // namespace glowbox
