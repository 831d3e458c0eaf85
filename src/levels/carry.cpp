#include "levels/carry.h"

#include "stage/stage.h"

namespace glowbox {
namespace {

constexpr float kGlideSeconds = 0.4f;
// A carried child is drawn above where it is put down (the copy hangs over its landing place).
constexpr float kLandingDrop = 28, kLandingSeconds = 0.2f;
// A thing in hand is drawn a little larger than in its place, so that a tap that leaves it under the finger
// still shows it taken.
constexpr float kLifted = 1.15f;

void scaleBy(Clip& clip, float factor) {
  const Point scale = clip.stance().scale;
  clip.setScale({scale.x * factor, scale.y * factor});
}

}  // namespace

void Carry::take(Clip& copy, Clip* home) {
  if (!copy.exists()) return;
  putAway();
  copy_ = copy;
  if (home) home_ = *home;
  copy.show();
  copy.setPresses(false, false);
  scaleBy(copy, kLifted);
  copy.stage().startDrag(copy);
}

void Carry::glideTo(Point place, std::function<void()> onArrival) {
  if (!carrying()) return;
  Stage& stage = copy_->stage();
  stage.stopDrag();
  glide_ = stage.tween(*copy_, {.position = place, .seconds = kGlideSeconds, .onEnd = std::move(onArrival)});
}

void land(Clip& who) {
  const Point place = who.position();
  who.setPosition({place.x, place.y - kLandingDrop});
  who.stage().tween(who, {.position = place, .seconds = kLandingSeconds, .ease = Ease::In});
}

void Carry::putAway() {
  glide_.stop();
  if (carrying()) {
    copy_->stage().stopDrag();
    copy_->setX(parkX_);
    scaleBy(*copy_, 1 / kLifted);
  }
  copy_ = home_ = {};
}

}  // namespace glowbox
