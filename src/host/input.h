#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "host/sdl.h"
#include "stage/stage.h"

union SDL_Event;
struct SDL_TouchFingerEvent;

namespace glowbox {

// Translates SDL's mouse, touch, key and focus events into the stage's.
class Input {
 public:
  // `window` is in the units that mouse events come in. `back` is called for the back key.
  Input(Stage& stage, Size window, std::function<void()> back);

  void handle(const SDL_Event& event);
  // From here on, a frame may hear a few more presses. The rest of a flood is dropped, which no child minds.
  void startFrame() { presses_ = 0, released_ = false; }
  // Whether this frame has heard a press or a release, which the window answers as it does a move.
  bool touched() const { return presses_ > 0 || released_; }
  // Sends the one move that a tick may hear. Until then the pointer has only been tracked.
  void sendMove();

  bool minimised() const { return minimised_; }

 private:
  using Finger = std::pair<std::int64_t, std::int64_t>;

  void handleMouse(const SDL_Event& event);
  void handleFinger(const SDL_TouchFingerEvent& event);
  void handleWindow(const SDL_Event& event);
  void track(Point point);
  void setActive(bool active);

  Stage& stage_;
  Size window_;
  std::function<void()> back_;
  std::optional<Finger> pointing_;
  std::map<Finger, Point> resting_;  // the other fingers that are down, and where they lie
  bool admitsPress() { return presses_++ < kMostPressesInAFrame; }

  static constexpr int kMostPressesInAFrame = 4;

  int presses_ = 0;
  bool released_ = false;
  bool moved_ = false, active_ = true, minimised_ = false, pressDropped_ = false;
};

}  // namespace glowbox
