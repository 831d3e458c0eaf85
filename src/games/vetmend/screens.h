/*
 * Declares the function from which the profile gets the screen table.
 */
#pragma once

#include "core/profile.h"

namespace glowbox::vetmend {

Screens screens();

}  // namespace glowbox::vetmend
