#pragma once

#include <functional>
#include <string_view>

#include "stage/clip.h"
#include "stage/tween.h"

namespace glowbox {

// The copy of a thing that follows the pointer, and the thing it was taken from.
class Carry {
 public:
  explicit Carry(float parkX) : parkX_(parkX) {}

  // A copy that glides home still counts as carried, though no longer as in hand.
  bool carrying() const { return bool(copy_); }
  bool carrying(std::string_view copyName) const { return carrying() && copy_->name() == copyName; }
  bool inHand(std::string_view copyName) const { return carrying(copyName) && !gliding(); }
  bool gliding() const { return glide_.running(); }
  Clip& copy() const { return *copy_; }
  // A copy without a home stays in hand after a wrong press.
  bool hasHome() const { return carrying() && home_; }
  Clip& home() const { return *home_; }

  // Shows the copy under the pointer, deaf to presses.
  void take(Clip& copy, Clip* home = nullptr);
  void forgetHome() { home_ = {}; }
  void glideTo(Point place, std::function<void()> onArrival);
  // Parks the copy out of sight. A glide ends with that, and never arrives.
  void putAway();

 private:
  float parkX_;
  ClipRef copy_, home_;
  Tween glide_;
};

// Someone whom the player has carried drops the last bit onto their place, so that they are seen to arrive.
void land(Clip& who);

}  // namespace glowbox
