#include "picture_rules.h"

namespace glowbox {

// Pictures still to be redrawn, by level. Once one is mended its line must go, so the list only shrinks.
const std::vector<KnownBlemish>& knownBlemishes() {
  static const std::vector<KnownBlemish> known{
      // Ink that pokes out between a cloud's puffs or across a corner of its box, further than its rim.
  };
  return known;
}

}  // namespace glowbox
