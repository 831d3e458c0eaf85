/*
 * Declares the single function through which this game supplies its screens.
 */
#pragma once

#include "core/profile.h"

namespace glowbox::whisko {

Screens screens();

}  // namespace glowbox::whisko
