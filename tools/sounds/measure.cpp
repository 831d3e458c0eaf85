// measure CHANNELS < SAMPLES
//
// Prints the loudness of bare 32-bit float samples at 44.1 kHz, and how their level moves when they loop:
// LUFS, dBTP, then the step and dip at the seam and the largest elsewhere, in LU, and whether it ends in a
// pause.
#include <cstdio>
#include <string>
#include <vector>

#include "sounds/loudness.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: measure CHANNELS < SAMPLES\n", stderr);
    return 2;
  }
  const int channels = std::stoi(argv[1]);
  std::vector<float> samples;
  float sample;
  while (std::fread(&sample, sizeof sample, 1, stdin) == 1) samples.push_back(sample);
  const glowbox::Loudness loudness = glowbox::measureLoudness(samples, channels, 44100);
  const glowbox::Seam seam = glowbox::measureSeam(samples, channels, 44100);
  std::printf("%.1f %.1f %.1f %.1f %.1f %.1f %s\n", loudness.integrated, loudness.truePeak, seam.step,
              seam.dip, seam.usualStep, seam.usualDip, seam.afterPause ? "pause" : "-");
}
