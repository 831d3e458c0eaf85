#pragma once

#include "stage/geometry.h"

namespace glowbox::puppet {

// Where a limb's middle joint and its end come to lie.
struct Reach {
  Point middle, end;
};

// `bend` is 1 for a knee that points forward, -1 for backward, and 0 for a leg seen end on.
// A limb stretches a little towards a target beyond its reach, and then falls short.
Reach reachLeg(Point root, Point target, Point lengths, float bend);
// The elbow keeps to the side of `hang`, a unit vector.
Reach reachArm(Point root, Point target, Point lengths, Point hang);

}  // namespace glowbox::puppet
