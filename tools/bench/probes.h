#pragma once

namespace glowbox {

// What the main thread has asked of the libraries so far. The benchmark stands between the game and them, so
// the game needs no counters of its own.
struct Probes {
  int frames = 0;
  double presentingMs = 0;
  int slowCalls = 0;  // that read a drawing, lay out a letter or decode a sound
};

const Probes& probes();

}  // namespace glowbox
