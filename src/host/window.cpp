/*
 * Decides whether the stage needs a new frame, and draws it if so. A settled scene can be answered
 * before it is painted; otherwise the fresh draw list is compared with the one on screen. That
 * list, its colour and its pixel size change together, only when a frame is drawn, so a call that
 * ends in Unchanged or Waiting leaves the next comparison valid.
 */
#include "host/window.h"

#include <SDL.h>

#include <utility>

#include "host/steadying.h"

namespace glowbox {

Window::Window(Display::Mode mode) : display_(mode), hand_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)) {
  textures_.setViewScale(rasterScale(kStageRect, display_.pixels()));
}

Window::~Window() { SDL_FreeCursor(hand_); }

Window::Shown Window::show(const Stage& stage, double nowMs) {
  showCursor(stage.cursor());
  if (std::exchange(shownPointer_, stage.pointer()) != stage.pointer()) touchedMs_ = nowMs;
  const double stillMs = nowMs - touchedMs_;
  const bool atRest = stillMs >= kAnsweringMs;
  // With the last touch at 5000 ms, frames answer it until 6000, are at rest from 6000 and settled
  // from 8000.
  const Stillness stillness = stillMs >= kSettledMs ? Stillness::Settled
                              : atRest              ? Stillness::AtRest
                                                    : Stillness::Answering;
  // A settled scene waits on every other tick whatever it shows, so it need not be painted to be told so.
  if (stillness == Stillness::Settled && stage.ticks() % 2 && display_.isOpen() && !stale_ &&
      display_.pixels() == shownPixels_ && stage.colour() == shownColour_) {
    return Shown::Unchanged;
  }

  list_.ops.clear();
  stage.paint(list_);
  if (!display_.isOpen()) {
    // The first frame is rasterised while the window opens.
    textures_.request(list_, nowMs);
    painter_ = openPainter(display_, textures_);
  }

  const Size pixels = display_.pixels();
  textures_.setViewScale(rasterScale(kStageRect, pixels));
  bool waits = false;
  if (pixels == shownPixels_) {
    const auto areaOf = [this](const DrawOp& op) { return textures_.areaOf(op); };
    waits = steadyForTick(list_, shownList_, kStageRect, viewScale(kStageRect, pixels), areaOf, stage.ticks(),
                          stillness);
  }
  // Gathered over calls, since the upload may come several calls before the frame that shows it.
  // Only a drawn frame clears it.
  sharpened_ |= textures_.upload();
  if (!textures_.request(list_, nowMs)) return Shown::Waiting;
  if (!stale_ && stage.colour() == shownColour_ && pixels == shownPixels_ &&
      (waits || (!sharpened_ && list_ == shownList_))) {
    return Shown::Unchanged;
  }

  const bool kept = !stale_ && pixels == shownPixels_;
  painter_->show(list_, stage.colour(), kStageRect,
                 kept ? Renderer::Over::LastFrame : Renderer::Over::Anything,
                 atRest ? Renderer::Haste::AtRest : Renderer::Haste::Soon);
  // Swapped, not copied: the older list's storage serves the next paint, which clears its ops
  // first.
  std::swap(list_, shownList_);
  shownColour_ = stage.colour();
  shownPixels_ = pixels;
  stale_ = sharpened_ = false;
  return Shown::Drawn;
}

void Window::showCursor(Cursor cursor) {
  if (std::exchange(cursor_, cursor) == cursor) return;
  // SDL returns null when it cannot make the hand, and the default cursor stands in.
  SDL_SetCursor(cursor == Cursor::Hand && hand_ ? hand_ : SDL_GetDefaultCursor());
  SDL_ShowCursor(cursor == Cursor::Hidden ? SDL_DISABLE : SDL_ENABLE);
}

}  // namespace glowbox
