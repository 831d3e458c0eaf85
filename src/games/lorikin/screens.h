/*
 * Declares the function that supplies this game's set of screens.
 */
#pragma once

#include "core/profile.h"

namespace glowbox::lorikin {

Screens screens();

}  // namespace glowbox::lorikin
