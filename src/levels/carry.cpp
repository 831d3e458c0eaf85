#include "levels/carry.h"

#include "stage/stage.h"

namespace glowbox {
namespace {

constexpr float kGlideSeconds = 0.4f;
// A carried child is drawn above where it is put down (the copy hangs over its landing place).
constexpr float kLandingDrop = 28, kLandingSeconds = 0.2f;

}  // namespace

void Carry::take(Clip& copy, Clip* home) {
  if (!copy.exists()) return;
  putAway();
  copy_ = copy;
  if (home) home_ = *home;
  copy.show();
  copy.setPresses(false, false);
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
  }
  copy_ = home_ = {};
}

}  // namespace glowbox
