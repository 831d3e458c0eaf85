/*
 * Declares the level table that the game's profile takes in.
 */
#pragma once

#include "core/profile.h"

namespace glowbox::whisko {

Levels levels();

}  // namespace glowbox::whisko
