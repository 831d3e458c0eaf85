#pragma once

#include "core/record.h"

namespace glowbox::vetmend {

struct VetmendRecord : Record {
  // The level-up box's star row has finished, so the box's buttons answer. Every way out clears it.
  bool clickLevelup = false;
};

}  // namespace glowbox::vetmend
