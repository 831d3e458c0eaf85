/*
 * Gives the core the playable list of levels for this game.
 */
#pragma once

#include "core/profile.h"

namespace glowbox::vetmend {

Levels levels();

}  // namespace glowbox::vetmend
