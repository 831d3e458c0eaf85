/*
 * Declares the function that hands out the game's level table.
 */
#pragma once

#include "core/profile.h"

namespace glowbox::bublin {

Levels levels();

}  // namespace glowbox::bublin
