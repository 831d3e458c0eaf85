#pragma once

#include "host/sdl.h"

// What is measured in processes of its own. Both throw if a program fails.
namespace glowbox {

struct BareWindow {
  Size size;
  double frameMs = 0, peakMb = 0, idleShare = 0;
};
BareWindow measureBareWindow();

// From starting the program to its first frame: the medians of launches taken in turns.
struct Launches {
  double gameMs, bareMs;
};
Launches measureLaunches();

}  // namespace glowbox
