/*
 * Declares the function that gives the profile its screens.
 */
#pragma once

#include "core/profile.h"

namespace glowbox::jinglet {

Screens screens();

}  // namespace glowbox::jinglet
