#pragma once

#include "core/record.h"

namespace glowbox::bublin {

struct BublinRecord : Record {
  bool babyHappy1 = false;  // a second fill of the happiness bar, in levels with two characters
};

}  // namespace glowbox::bublin
