#pragma once

#include "stage/device.h"

namespace glowbox {

// Only devices with this kind of processor turn.
bool needsOrientationGuard(const Application& application);

// Cancels a turn from lying on its side to standing upright or upside down.
void onOrientationChanging(Event& turn, const Application& application);

}  // namespace glowbox
