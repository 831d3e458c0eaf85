/*
 * Declares the builder whose result the profile stores as its screens.
 */
#pragma once

#include "core/profile.h"

namespace glowbox::bublin {

Screens screens();

}  // namespace glowbox::bublin
