#pragma once

#include <vector>

#include "stage/geometry.h"

namespace glowbox {

enum class Ease { Linear, Smooth, In, Out, BackOut, Step };

// Maps progress from 0 to 1 onto the curve. In and Out are quadratic.
float eased(Ease ease, float progress);

// Where an object stands in its parent.
struct Stance {
  Point position;
  Point scale{1, 1};
  float rotation = 0;
  float alpha = 1;

  Matrix matrix() const { return Matrix{}.translated(position).rotated(rotation).scaled(scale.x, scale.y); }
};

// A stance over time. Before the first key and after the last it stands still.
struct Motion {
  struct Key {
    int frame = 0;
    Stance stance;
    Ease ease = Ease::Smooth;  // on the way to this key
    float arc = 0;             // how high it hops on the way to this key
  };
  std::vector<Key> keys{Key{}};

  Stance at(int frame) const;
  float largestScale() const;
};

}  // namespace glowbox
