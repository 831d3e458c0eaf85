/*
 * Declares the function that hands out this game's level list.
 */
#pragma once

#include "core/profile.h"

namespace glowbox::romparoo {

Levels levels();

}  // namespace glowbox::romparoo
