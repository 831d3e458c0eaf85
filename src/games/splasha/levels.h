/*
 * Declares the function that returns the game's four steps in order.
 */
#pragma once

#include "core/profile.h"

namespace glowbox::splasha {

Levels levels();

}  // namespace glowbox::splasha
