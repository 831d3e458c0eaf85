/*
 * Turns a list of keys into a stance for one frame. at() finds the two keys around the frame,
 * eased() bends the progress between them by the later key's curve, and the stance is blended by
 * the result.
 */
#include "stage/motion.h"

namespace glowbox {

float eased(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::Smooth: return t * t * (3 - 2 * t);
    case Ease::In: return t * t;
    case Ease::Out: return t * (2 - t);
    // Runs past 1 before it settles: at t = 0.5, u is -0.5 and the result about 1.09.
    case Ease::BackOut: {
      constexpr float kOvershoot = 1.70158f;
      const float u = t - 1;
      return 1 + u * u * ((kOvershoot + 1) * u + kOvershoot);
    }
    case Ease::Step: return t < 1 ? 0.f : 1.f;
  }
  return t;
}

Stance Motion::at(int frame) const {
  // Needs keys sorted by frame. The first key strictly after the frame is taken, so the divisor
  // below is at least 1, and a frame right on a key gives t = 0 from that key.
  const auto to = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
  if (to == keys.begin()) return keys.front().stance;
  if (to == keys.end()) return keys.back().stance;

  const Key& from = to[-1];
  const float t = eased(to->ease, float(frame - from.frame) / float(to->frame - from.frame));
  const Stance &a = from.stance, &b = to->stance;
  // The hop 4t(1 - t) is 0 at both keys and 1 halfway, where the whole arc comes off y. Alpha is
  // clamped because BackOut overshoots.
  return {.position = a.position + (b.position - a.position) * t - Point{0, 4 * to->arc * t * (1 - t)},
          .scale = a.scale + (b.scale - a.scale) * t,
          .rotation = std::lerp(a.rotation, b.rotation, t),
          .alpha = std::clamp(std::lerp(a.alpha, b.alpha, t), 0.f, 1.f)};
}

float Motion::largestScale() const {
  float largest = 0;
  for (const Key& key : keys)
    largest = std::max({largest, std::abs(key.stance.scale.x), std::abs(key.stance.scale.y)});
  return largest;
}

}  // namespace glowbox
