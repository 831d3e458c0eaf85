/*
 * Gives the game's profile its list of levels through one function.
 */
#pragma once

#include "core/profile.h"

namespace glowbox::jinglet {

Levels levels();

}  // namespace glowbox::jinglet
