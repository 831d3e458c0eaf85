/*
 * Declares the one builder of this game's set of screens.
 */
#pragma once

#include "core/profile.h"

namespace glowbox::furlow {

Screens screens();

}  // namespace glowbox::furlow
