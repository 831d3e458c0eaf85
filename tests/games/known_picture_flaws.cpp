#include "picture_rules.h"

namespace glowbox {

// Pictures that are still to be redrawn. Mend one, and its line must go.
const std::vector<KnownBlemish>& knownBlemishes() {
  static const std::vector<KnownBlemish> known{};
  return known;
}

}  // namespace glowbox
