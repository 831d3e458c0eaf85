#pragma once

#include "host/sdl.h"

// What is measured in processes of their own. Each throws if a program fails.
namespace glowbox {

struct BareWindow {
  Size size;
  double frameMs = 0, peakMb = 0, idleShare = 0, serverIdleShare = 0;
};
// Through SDL's renderer, or with `surface` through the window's surface as the game draws.
BareWindow measureBareWindow(bool surface = false);

// From starting the program to its first picture on the screen: the medians of launches taken in turns.
struct Launches {
  double gameMs, bareMs, bareSurfaceMs;
};
Launches measureLaunches();

}  // namespace glowbox
