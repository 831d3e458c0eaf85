/*
 * Declares the function that hands out this game's level list.
 */
#pragma once

#include "core/profile.h"

namespace glowbox::lorikin {

Levels levels();

}  // namespace glowbox::lorikin
