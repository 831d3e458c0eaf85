/*
 * Gives the game's profile its table of screens, through one function.
 */
#pragma once

#include "core/profile.h"

namespace glowbox::splasha {

Screens screens();

}  // namespace glowbox::splasha
