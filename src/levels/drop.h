#pragma once

#include <functional>
#include <string>
#include <vector>

#include "levels/carry.h"
#include "levels/mood.h"

namespace glowbox {

enum class Aim {
  Box,      // the copy's box meets the target's
  Pointer,  // the pointer lies within the target's box
};

// One way in which a press with a copy in hand is right. All that it names must hold.
struct Drop {
  std::string copy;
  Condition when;
  std::string cue;         // a pointing hand that must be showing
  std::string target;      // a path in the level; a scene that lacks it has no such drop
  std::string part;        // the child of the copy whose box counts
  std::optional<Aim> aim;  // if not the game's usual one
  std::function<void()> then;
};
using Drops = std::vector<Drop>;

// The first that fits what is carried, or null.
const Drop* findDrop(const Drops& drops, const Clip& level, const Carry& carry, Aim usualAim);

}  // namespace glowbox
