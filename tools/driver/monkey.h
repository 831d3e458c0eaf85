#pragma once

#include <optional>

#include "driver/play.h"
#include "stage/geometry.h"

namespace glowbox {

// Does what a toddler does, except quit.
class Monkey {
 public:
  Monkey(Driver& driver, SeededRandom& whim, Roaming roaming)
      : driver_(driver), whim_(whim), roaming_(roaming) {}

  // One tick's worth of mischief, without the tick.
  void act();
  // A press somewhere, as often on a thing as on the scenery. False if it thought better of it.
  bool poke();

 private:
  Point aim();
  bool forbidden(Point point) const;
  void useDevice();

  Driver& driver_;
  SeededRandom& whim_;
  Roaming roaming_;
};

}  // namespace glowbox
