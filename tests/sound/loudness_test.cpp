// Loudness as the renderer and the sound files' tests measure it.
#include "sounds/loudness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <random>

namespace glowbox {
namespace {

constexpr int kRate = 44100;

// SECONDS of mono samples of a wave of time.
std::vector<float> wave(double seconds, const std::function<double(double)>& at) {
  std::vector<float> samples(std::lround(seconds * kRate));
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = at(static_cast<double>(i) / kRate);
  return samples;
}

std::vector<float> tone(double seconds, double amplitude, double hertz = 1000) {
  return wave(seconds, [=](double t) { return amplitude * std::sin(2 * std::numbers::pi * hertz * t); });
}

std::vector<float> operator+(std::vector<float> first, const std::vector<float>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

std::vector<float> bothSpeakers(const std::vector<float>& mono, bool right = true) {
  std::vector<float> stereo;
  for (const float sample : mono) stereo.insert(stereo.end(), {sample, right ? sample : 0.0f});
  return stereo;
}

// A 1 kHz tone of -20 dBFS on both speakers is -20 LUFS, whether it comes as mono or as two channels, and it
// is heard 3 LU softer on one speaker alone. Silence and what lies 10 LU under the rest are gated out.
TEST(Loudness, WeighsChannelsAndGatesOutWhatIsNotHeard) {
  const struct {
    const char* what;
    std::vector<float> samples;
    int channels;
    double lufs;
  } cases[] = {
      {"mono", tone(3, 0.1), 1, -20},
      {"stereo", bothSpeakers(tone(3, 0.1)), 2, -20},
      {"left alone", bothSpeakers(tone(3, 0.1), false), 2, -23.01},
      {"then silence", tone(2, 0.1) + tone(6, 0), 1, -20 + 10 * std::log10((17 + 0.75 + 0.5 + 0.25) / 20)},
      {"then 20 dB softer", tone(2, 0.1) + tone(3, 0.01), 1, -20 + 10 * std::log10((17 + 1.515) / 20)},
      {"a click shorter than a block, over its own length", tone(0.1, 0.1), 1, -20},
      {"nothing", tone(1, 0), 1, -70},
  };
  for (const auto& [what, samples, channels, lufs] : cases)
    EXPECT_NEAR(measureLoudness(samples, channels, kRate).integrated, lufs, 0.15) << what;
}

TEST(Loudness, FindsThePeakBetweenTheSamples) {
  // A quarter of the rate, sampled halfway between its crests: every sample is 3 dB under the true peak.
  const std::vector<float> samples =
      wave(1, [](double t) { return std::sin(std::numbers::pi * (kRate * t / 2 + 0.25)); });
  EXPECT_NEAR(*std::ranges::max_element(samples), std::sqrt(0.5), 1e-4);
  EXPECT_NEAR(measureLoudness(samples, 1, kRate).truePeak, 0, 0.3);
  EXPECT_NEAR(measureLoudness(tone(1, 0.5, 100), 1, kRate).truePeak, 20 * std::log10(0.5), 0.05);
}

TEST(Loudness, TellsASeamThatDipsOrJumpsFromOneThatFlows) {
  std::mt19937 random(7);
  std::normal_distribution<double> noise(0, 0.05);
  const auto steady = [&](double) { return noise(random); };
  const std::vector<float> flowing = wave(3, steady);
  const std::vector<float> fading = wave(3, [&](double t) {
    return noise(random) * std::min({1.0, 4 * t, 4 * (3 - t)});
  });
  const std::vector<float> rising = wave(3, [&](double t) { return noise(random) * (t < 1.5 ? 0.2 : 1); });
  const std::vector<float> pausing = wave(1, steady) + tone(1, 0);

  const Seam flows = measureSeam(flowing, 1, kRate), dips = measureSeam(fading, 1, kRate);
  const Seam jumps = measureSeam(rising, 1, kRate), pauses = measureSeam(pausing, 1, kRate);
  EXPECT_LT(flows.step, 1.5);
  EXPECT_LT(flows.dip, 1);
  EXPECT_GT(dips.dip, 4);
  EXPECT_LT(dips.usualDip, 2);
  // The step from soft to loud halfway is as large as the one at the seam.
  EXPECT_GT(jumps.step, 12);
  EXPECT_NEAR(jumps.usualStep, jumps.step, 2);
  EXPECT_FALSE(flows.afterPause || dips.afterPause || jumps.afterPause);
  EXPECT_TRUE(pauses.afterPause);
}

// A loop of two-second bars, steady but for its last 300 ms or its first, 20 dB softer: the side after the
// wrap is the loop's beginning.
TEST(Loudness, TellsTheLevelOnEitherSideOfTheWrapFromThatOfTheLastBar) {
  const double fadingBar = -20 + 10 * std::log10((1.7 + 0.3 * 0.01) / 2);
  const struct {
    const char* what;
    std::vector<float> samples;
    double before, after, lastBar;
  } cases[] = {
      {"steady", tone(6, 0.1), -20, -20, -20},
      {"fading", tone(5.7, 0.1) + tone(0.3, 0.01), -40, -20, fadingBar},
      {"starting softly", tone(0.3, 0.01) + tone(5.7, 0.1), -20, -40, -20},
  };
  for (const auto& [what, samples, before, after, lastBar] : cases) {
    const Wrap wrap = measureWrap(samples, 1, kRate, 2 * kRate);
    EXPECT_NEAR(wrap.before, before, 0.3) << what;
    EXPECT_NEAR(wrap.after, after, 0.3) << what;
    EXPECT_NEAR(wrap.lastBar, lastBar, 0.3) << what;
  }
}

}  // namespace
}  // namespace glowbox
