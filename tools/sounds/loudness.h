#pragma once

#include <span>
#include <vector>

namespace glowbox {

// Loudness as a listener hears it (K-weighted and gated), for samples of one or two channels in turn. A mono
// sound counts as played on both speakers, which is how the game plays it.
struct Loudness {
  double integrated;  // LUFS; -70 or below for silence
  double truePeak;    // dBTP: the peak between the samples too, found at four times the rate
};

Loudness measureLoudness(std::span<const float> samples, int channels, int rate);
double integratedLoudness(std::span<const float> samples, int channels, int rate);

// How the level moves where a loop wraps round, and the most it moves anywhere else, in LU. A step compares
// the 100 ms after a moment with the 100 ms before; a dip is how far the 400 ms around it fall below the
// whole.
struct Seam {
  double step, dip;
  double usualStep, usualDip;
  bool afterPause;  // the loop ends in silence, so each time round starts afresh
};

Seam measureSeam(std::span<const float> samples, int channels, int rate);

// The level, in LUFS, of the 200 ms on either side of the moment a loop wraps round, and of its last bar of
// `bar` frames: a tune whose last bar dies away before the wrap is heard to stop and start again.
struct Wrap {
  double before, after, lastBar;
};

Wrap measureWrap(std::span<const float> samples, int channels, int rate, long bar);

// The peak of each sample's neighbourhood at four times the rate, the largest of all channels.
std::vector<float> truePeaks(std::span<const float> samples, int channels);

}  // namespace glowbox
