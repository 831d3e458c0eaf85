#include "levels/bubble.h"

#include <cmath>
#include <numbers>

namespace glowbox {

bool Bubble::showing() const {
  const Clip* bubble = level_->find(name_);
  return bubble && bubble->visible();
}

void Bubble::showHint(const Frame& label) const {
  clip().show();
  picture().gotoAndStop(label);
  clip().gotoAndPlay(2);
}

void Bubble::openLater(bool afresh) {
  due_ = true;
  if (afresh) ticks_ = 0;
}

bool Bubble::openWhenDue(std::string_view wish) {
  if (!due_ || wish.empty() || (delay_.waitsToClose && !closed()) || ++ticks_ < delay_.ticks) return false;
  due_ = false;
  ticks_ = 0;
  showHint(wish);
  return true;
}

void Bubble::moveTo(Point place, bool mirrored) const {
  clip().setPosition(place);
  if (mirrored != (clip().stance().scale.x < 0)) clip().mirror();
}

namespace {

// Which way the tail was drawn: 1 down to the right, -1 to the left.
float sideOf(const Clip& tail) { return std::copysign(1.0f, tail.stance().scale.x); }

// Swings the tail `turn` degrees clockwise from how it is drawn, `length` times as long.
void aimTail(Clip& tail, float turn, float length) {
  tail.setRotation(turn);
  tail.setScale({sideOf(tail) * length, length});
}

}  // namespace

void Bubble::aim(Point place, float size, float turn, bool mirrored, bool upsideDown, float length) const {
  clip().setScale({size, upsideDown ? -size : size});
  aimTail(clip().child("tail"), turn, length);
  moveTo(place, mirrored);
}

void Bubble::straightenTail() const { aimTail(clip().child("tail"), 0, 1); }

void Bubble::reach(Point cloud, Point head, float size, bool mirrored, Point tailEnd) const {
  Clip& tail = clip().child("tail");
  const float side = sideOf(tail), across = mirrored ? -size : size;
  // The tail stands at the cloud's middle, which a bubble's pivot moves off its origin.
  const Point middle = tail.position();
  const Point to{(head.x - cloud.x) / across, (head.y - cloud.y) / size};
  const Point drawn{side * tailEnd.x, tailEnd.y};
  const float turn = std::atan2(to.y, to.x) - std::atan2(drawn.y, drawn.x);
  const float stretch = std::hypot(to.x, to.y) / std::hypot(drawn.x, drawn.y);
  clip().setScale({across, size});
  clip().setPosition({cloud.x - middle.x * across, cloud.y - middle.y * size});
  tail.setRotation(turn * 180 / std::numbers::pi_v<float>);
  tail.setScale({side * stretch, stretch});
}

}  // namespace glowbox
