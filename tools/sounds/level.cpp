// level TARGET_LUFS CEILING_DBTP CHANNELS REPORT < SAMPLES > LEVELLED
//
// Brings bare 32-bit float samples at 44.1 kHz to a loudness, while no peak, between the samples too, passes
// the ceiling. A sound whose peaks stand too far above its body is limited: its gain dips under each such
// peak, a little before it and for a while after, so that a click still sounds as loud as a hum. Writes the
// loudness, the true peak and the deepest dip to REPORT.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "sounds/loudness.h"

namespace glowbox {
namespace {

constexpr int kRate = 44100;
constexpr int kAhead = kRate * 2 / 1000;
constexpr double kRelease = 0.03;
// Beyond this a sound would be flattened: it stays quieter, and its recipe should be given more body.
constexpr double kMostLimiting = 12;

double toGain(double decibels) { return std::pow(10, decibels / 20); }
double toDecibels(double gain) { return 20 * std::log10(gain); }

// The gain for each frame that keeps `peaks` (already multiplied by `gain`) under `ceiling`.
std::vector<double> limiting(const std::vector<float>& peaks, double gain, double ceiling) {
  const long frames = peaks.size();
  std::vector<double> wanted(frames);
  for (long i = 0; i < frames; ++i) wanted[i] = std::min(1.0, ceiling / std::max(1e-9, gain * peaks[i]));
  // The least wanted within kAhead on either side (a queue of rising minima).
  std::vector<double> least(frames);
  std::deque<long> window;
  for (long i = 0; i < frames + kAhead; ++i) {
    if (i < frames) {
      while (!window.empty() && wanted[window.back()] >= wanted[i]) window.pop_back();
      window.push_back(i);
    }
    const long centre = i - kAhead;
    if (centre < 0) continue;
    while (window.front() < centre - kAhead) window.pop_front();
    least[centre] = wanted[window.front()];
  }
  // It recovers slowly, then is smoothed by an average that never rises above any frame's need.
  const double recovery = std::exp(1.0 / (kRelease * kRate));
  for (long i = 1; i < frames; ++i) least[i] = std::min(least[i], least[i - 1] * recovery);
  std::vector<double> smooth(frames);
  double sum = 0;
  for (long i = 0; i < frames + kAhead; ++i) {
    if (i < frames) sum += least[i];
    if (i - 2 * kAhead - 1 >= 0) sum -= least[i - 2 * kAhead - 1];
    const long centre = i - kAhead;
    if (centre < 0) continue;
    const long first = std::max(0L, centre - kAhead), last = std::min(frames - 1, centre + kAhead);
    smooth[centre] = sum / (last - first + 1);
  }
  return smooth;
}

int level(double target, double ceilingDb, int channels, const std::string& report) {
  std::vector<float> samples;
  float sample;
  while (std::fread(&sample, sizeof sample, 1, stdin) == 1) samples.push_back(sample);
  const Loudness source = measureLoudness(samples, channels, kRate);
  if (source.integrated <= -70) {
    std::cerr << "it is silent\n";
    return 1;
  }
  const std::vector<float> peaks = truePeaks(samples, channels);
  const double ceiling = toGain(ceilingDb);
  std::vector<float> out(samples.size());
  // Limiting makes loudness grow more slowly than gain, so each step follows the slope of the last.
  double gain = target - source.integrated, slope = 1, deepest = 1;
  double lastGain = gain, lastLoudness = source.integrated + gain;
  const double mostGain = ceilingDb - source.truePeak + kMostLimiting;
  gain = std::min(gain, mostGain);
  Loudness result{};
  for (int round = 0; round < 30; ++round) {
    const std::vector<double> gains = limiting(peaks, toGain(gain), ceiling);
    for (std::size_t i = 0; i < samples.size(); ++i) out[i] = samples[i] * toGain(gain) * gains[i / channels];
    deepest = *std::ranges::min_element(gains);
    const double loudness = integratedLoudness(out, channels, kRate);
    if (std::abs(loudness - target) < 0.1 || (gain == mostGain && loudness < target)) break;
    if (round > 0 && gain != lastGain)
      slope = std::clamp((loudness - lastLoudness) / (gain - lastGain), 0.05, 1.0);
    lastGain = gain, lastLoudness = loudness;
    gain = std::min(gain + (target - loudness) / slope, mostGain);
  }
  // What the limiting lets through between the samples is taken off the whole.
  result = measureLoudness(out, channels, kRate);
  if (result.truePeak > ceilingDb) {
    for (float& value : out) value *= toGain(ceilingDb - result.truePeak);
    result = measureLoudness(out, channels, kRate);
  }
  std::fwrite(out.data(), sizeof(float), out.size(), stdout);
  std::ofstream(report) << result.integrated << ' ' << result.truePeak << ' ' << -toDecibels(deepest) << '\n';
  return 0;
}

}  // namespace
}  // namespace glowbox

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: level TARGET_LUFS CEILING_DBTP CHANNELS REPORT < SAMPLES > LEVELLED\n";
    return 2;
  }
  return glowbox::level(std::stod(argv[1]), std::stod(argv[2]), std::stoi(argv[3]), argv[4]);
}
