#include "host/input.h"

#include <SDL.h>

#include <utility>

#include "host/renderer.h"
#include "host/system.h"

namespace glowbox {
namespace {

// How far a resting finger must travel, on the stage, to be the pointer again. A thumb trembles less.
constexpr float kWakingDistance = 20;
// Where the pointer is while it is out of the window: off the stage, so that the game's own hand goes too.
constexpr Point kAway{-100, -100};

// Through the stage's letterbox. A drag goes on over the bars and beyond the window's edge, but what is
// dragged stays in sight.
Point onStage(Point inWindow, Size window) {
  const Rect place = letterbox(kStageRect, window);
  return {std::clamp((inWindow.x - place.x) / place.width * kStageRect.width, 0.f, kStageRect.width - 1),
          std::clamp((inWindow.y - place.y) / place.height * kStageRect.height, 0.f, kStageRect.height - 1)};
}

bool isBackKey(const SDL_KeyboardEvent& key) {
  return !key.repeat && (key.keysym.sym == SDLK_ESCAPE || key.keysym.sym == SDLK_AC_BACK);
}

}  // namespace

Input::Input(Stage& stage, Size window, std::function<void()> back)
    : stage_(stage), window_(window), back_(std::move(back)) {}

void Input::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: handleMouse(event); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: handleFinger(event.tfinger); break;
    case SDL_WINDOWEVENT: handleWindow(event); break;
    case SDL_KEYDOWN:
      if (isBackKey(event.key)) back_();
      break;
    case SDL_DISPLAYEVENT:
      if (event.display.event == SDL_DISPLAYEVENT_ORIENTATION)
        stage_.turnTo(orientationOf(event.display.data1));
      break;
  }
}

void Input::sendMove() {
  if (std::exchange(moved_, false)) stage_.move(stage_.pointer());
}

// SDL echoes touches as mouse events, and the other way round on some systems. The echoes are ignored.
void Input::handleMouse(const SDL_Event& event) {
  const auto pointAt = [this](float x, float y) { return onStage({x, y}, window_); };
  if (event.type == SDL_MOUSEMOTION) {
    if (event.motion.which != SDL_TOUCH_MOUSEID) track(pointAt(event.motion.x, event.motion.y));
  } else if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
    const Point point = pointAt(event.button.x, event.button.y);
    if (event.type == SDL_MOUSEBUTTONDOWN) {
      pressDropped_ = !admitsPress();
      if (!pressDropped_) stage_.press(point);
    } else if (!std::exchange(pressDropped_, false)) {
      released_ = true;
      stage_.release(point);
    }
  }
}

void Input::handleFinger(const SDL_TouchFingerEvent& event) {
  if (event.touchId == SDL_MOUSE_TOUCHID) return;
  const Finger finger{event.touchId, event.fingerId};
  const Point point = onStage({event.x * window_.width, event.y * window_.height}, window_);

  if (event.type == SDL_FINGERDOWN) {
    // A finger whose press is dropped is never the pointer, so its moves and lifting are ignored too.
    if (!admitsPress()) return;
    if (pointing_) resting_[*pointing_] = stage_.pointer();
    resting_.erase(finger);
    pointing_ = finger;
    stage_.press(point);
  } else if (event.type == SDL_FINGERUP) {
    resting_.erase(finger);
    if (pointing_ != finger) return;
    pointing_.reset();
    released_ = true;
    stage_.release(point);
  } else {
    if (const auto rest = resting_.find(finger); rest != resting_.end() && !pointing_) {
      const Point travel = point - rest->second;
      if (std::hypot(travel.x, travel.y) >= kWakingDistance) pointing_ = finger;
    }
    if (pointing_ == finger) track(point);
  }
}

void Input::handleWindow(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      window_ = {std::max(event.window.data1, 1), std::max(event.window.data2, 1)};
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      minimised_ = true;
      setActive(false);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: minimised_ = false; break;
    case SDL_WINDOWEVENT_FOCUS_LOST: setActive(false); break;
    case SDL_WINDOWEVENT_LEAVE:
      // What is dragged stays in sight, at the edge.
      if (!stage_.dragged().exists()) track(kAway);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      minimised_ = false;
      setActive(true);
      break;
  }
}

void Input::track(Point point) {
  if (point == stage_.pointer()) return;
  stage_.trackPointer(point);
  moved_ = true;
}

void Input::setActive(bool active) {
  if (std::exchange(active_, active) == active) return;
  active ? stage_.activate() : stage_.deactivate();
}

}  // namespace glowbox
