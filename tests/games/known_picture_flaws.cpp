#include "picture_rules.h"

namespace glowbox {

// Pictures still to be redrawn, by level. Once one is mended its line must go, so the list only shrinks.
const std::vector<KnownBlemish>& knownBlemishes() {
  static const std::vector<KnownBlemish> known{

      {"Vetmend 1", "h_click1", Flaw::TailAway},

  };
  return known;
}

}  // namespace glowbox
