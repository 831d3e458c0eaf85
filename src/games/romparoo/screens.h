/*
 * Hands out the game's set of screens through one function.
 */
#pragma once

#include "core/profile.h"

namespace glowbox::romparoo {

Screens screens();

}  // namespace glowbox::romparoo
