// measure CHANNELS [BAR_SECONDS] < SAMPLES
//
// Prints the loudness of bare 32-bit float samples at 44.1 kHz, and how their level moves when they loop:
// LUFS, dBTP, then the step and dip at the seam and the largest elsewhere, in LU, and whether it ends in a
// pause. Given the length of a bar, it goes on with the level of the 200 ms before the wrap, of the 200 ms
// after it, and of the last bar, in LUFS.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "sounds/loudness.h"

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fputs("usage: measure CHANNELS [BAR_SECONDS] < SAMPLES\n", stderr);
    return 2;
  }
  const int channels = std::stoi(argv[1]);
  std::vector<float> samples;
  float sample;
  while (std::fread(&sample, sizeof sample, 1, stdin) == 1) samples.push_back(sample);
  const glowbox::Loudness loudness = glowbox::measureLoudness(samples, channels, 44100);
  const glowbox::Seam seam = glowbox::measureSeam(samples, channels, 44100);
  std::printf("%.1f %.1f %.1f %.1f %.1f %.1f %s", loudness.integrated, loudness.truePeak, seam.step, seam.dip,
              seam.usualStep, seam.usualDip, seam.afterPause ? "pause" : "-");
  if (argc == 3) {
    const glowbox::Wrap wrap =
        glowbox::measureWrap(samples, channels, 44100, std::lround(std::stod(argv[2]) * 44100));
    std::printf(" %.1f %.1f %.1f", wrap.before, wrap.after, wrap.lastBar);
  }
  std::putchar('\n');
}
