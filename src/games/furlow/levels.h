/*
 * Declares the function that returns this game's list of levels.
 */
#pragma once

#include "core/profile.h"

namespace glowbox::furlow {

Levels levels();

}  // namespace glowbox::furlow
