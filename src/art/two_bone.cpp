#include "art/two_bone.h"

namespace glowbox::puppet {
namespace {

constexpr float kLongestStretch = 1.12f;
constexpr float kShortestReach = 4;
constexpr float kSoftBend =
    0.45f;  // of the upper bone; smaller bends flatten, so a joint never snaps straight
constexpr float kDeepestBend = 0.72f;
constexpr float kHangsFrom = 0.75f, kHangsFully = 0.44f;  // of the arm's length
constexpr float kHangingLength = 0.9f;

float length(Point p) { return std::hypot(p.x, p.y); }

Point heading(Point from, Point to) {
  const float distance = length(to - from);
  return distance > 0 ? (to - from) * (1 / distance) : Point{0, 1};
}

}  // namespace

Reach reachLeg(Point root, Point target, Point lengths, float bend) {
  const float upper = lengths.x, lower = lengths.y, whole = upper + lower;
  const float distance = std::clamp(length(target - root), kShortestReach, whole * kLongestStretch);
  float along = distance * upper / whole, out = 0;
  if (distance < whole) {
    along = (upper * upper - lower * lower + distance * distance) / (2 * distance);
    out = std::sqrt(std::max(0.f, upper * upper - along * along));
    const float softness = std::min(1.f, out / (kSoftBend * upper));
    out = std::min(out * softness * softness, kDeepestBend * upper);
  }
  const Point way = heading(root, target);
  return {root + way * along + Point{way.y, -way.x} * (out * bend), root + way * distance};
}

Reach reachArm(Point root, Point target, Point lengths, Point hang) {
  const Point way = heading(root, target);
  Reach reach = reachLeg(root, target, lengths, std::clamp(3 * (way.y * hang.x - way.x * hang.y), -1.f, 1.f));
  // With the hand near the shoulder a true solution would flail, so the elbow just hangs.
  const float extension = length(reach.end - root) / (lengths.x + lengths.y);
  const float hanging = std::clamp((kHangsFrom - extension) / (kHangsFrom - kHangsFully), 0.f, 1.f);
  reach.middle = reach.middle + (root + hang * (lengths.x * kHangingLength) - reach.middle) * hanging;
  return reach;
}

}  // namespace glowbox::puppet
