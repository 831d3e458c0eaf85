#pragma once

#include "core/record.h"

namespace glowbox::splasha {

struct SplashaRecord : Record {
  // The panel's star reveal has stopped, so its buttons answer. A panel clears it as it starts, so that one
  // left by the pause screen's home button cannot arm the next early.
  bool clickLevelup = false;
};

}  // namespace glowbox::splasha
