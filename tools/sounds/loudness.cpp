#include "sounds/loudness.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace glowbox {
namespace {

constexpr double kSilence = -70;
constexpr double kBlock = 0.4;
// Short enough to hear a dip as one.
constexpr double kSeamWindow = 0.1;
constexpr double kWrapSide = 0.2;

struct Biquad {
  double b0, b1, b2, a1, a2;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

  double operator()(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1, x1 = x, y2 = y1, y1 = y;
    return y;
  }
};

// The two stages of K-weighting, worked out for any rate: a shelf for the head's effect, then a high-pass.
Biquad shelf(int rate) {
  constexpr double f0 = 1681.974450955533, gain = 3.999843853973347, q = 0.7071752369554196;
  const double k = std::tan(std::numbers::pi * f0 / rate);
  const double vh = std::pow(10, gain / 20), vb = std::pow(vh, 0.4996667741545416);
  const double a0 = 1 + k / q + k * k;
  return {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
          2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

Biquad highPass(int rate) {
  constexpr double f0 = 38.13547087602444, q = 0.5003270373238773;
  const double k = std::tan(std::numbers::pi * f0 / rate);
  const double a0 = 1 + k / q + k * k;
  return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

double lufs(double power) { return power > 0 ? -0.691 + 10 * std::log10(power) : -200; }

// The running sum of the K-weighted power of each frame, summed over channels (each counted twice when
// alone).
std::vector<double> weightedSums(std::span<const float> samples, int channels, int rate) {
  const std::size_t frames = samples.size() / channels;
  std::vector<double> weighted(frames);
  for (int channel = 0; channel < channels; ++channel) {
    Biquad first = shelf(rate), second = highPass(rate);
    for (std::size_t frame = 0; frame < weighted.size(); ++frame) {
      const double y = second(first(samples[frame * channels + channel]));
      weighted[frame] += y * y * (channels == 1 ? 2 : 1);
    }
  }
  std::vector<double> sums(weighted.size() + 1);
  for (std::size_t i = 0; i < weighted.size(); ++i) sums[i + 1] = sums[i] + weighted[i];
  return sums;
}

double meanPower(const std::vector<double>& powers, double gate) {
  double sum = 0;
  int count = 0;
  for (const double power : powers) {
    if (lufs(power) > gate) sum += power, ++count;
  }
  return count ? sum / count : 0;
}

// The gated loudness of the first `frames` of running sums of weighted power, in 400 ms blocks that overlap
// by three quarters: silence is gated out, and so is what lies 10 LU under the rest. A sound shorter than a
// block is one block of its own length: padded with silence, a click would be levelled hotter than it is
// heard.
double gatedLoudness(const std::vector<double>& sums, std::size_t frames, int rate) {
  if (frames == 0) return kSilence;
  const std::size_t block = std::min<std::size_t>(std::lround(kBlock * rate), frames),
                    step = std::max<std::size_t>(1, block / 4);
  std::vector<double> powers;
  for (std::size_t start = 0; start + block <= frames; start += step)
    powers.push_back((sums[start + block] - sums[start]) / block);
  const double relativeGate = lufs(meanPower(powers, kSilence)) - 10;
  return std::max(kSilence, lufs(meanPower(powers, std::max(kSilence, relativeGate))));
}

}  // namespace

std::vector<float> truePeaks(std::span<const float> samples, int channels) {
  // A windowed sinc fills in three points between each pair of samples, from eight samples on either side.
  constexpr int kFactor = 4, kSide = 8;
  static const auto kKernels = [] {
    std::array<std::array<float, 2 * kSide>, kFactor> kernels{};
    for (int phase = 1; phase < kFactor; ++phase) {
      for (int tap = 0; tap < 2 * kSide; ++tap) {
        const double t = kSide - 1 - tap + static_cast<double>(phase) / kFactor;
        const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * t / kSide);
        kernels[phase][tap] = std::sin(std::numbers::pi * t) / (std::numbers::pi * t) * window;
      }
    }
    return kernels;
  }();
  const std::size_t frames = samples.size() / channels;
  // Each channel alone with silence around it, a tap at a time over a piece that stays in the cache: loops
  // that vectorise.
  constexpr std::size_t kChunk = 2048;
  std::vector<float> peaks(frames), padded(frames + 2 * kSide), between(kChunk);
  for (int channel = 0; channel < channels; ++channel) {
    for (std::size_t frame = 0; frame < frames; ++frame) {
      padded[kSide + frame] = samples[frame * channels + channel];
      peaks[frame] = std::max(peaks[frame], std::abs(padded[kSide + frame]));
    }
    for (std::size_t start = 0; start < frames; start += kChunk) {
      const std::size_t length = std::min(kChunk, frames - start);
      for (int phase = 1; phase < kFactor; ++phase) {
        std::fill_n(between.begin(), length, 0.0f);
        for (int tap = 0; tap < 2 * kSide; ++tap) {
          const float weight = kKernels[phase][tap], *from = &padded[start + 1 + tap];
          for (std::size_t frame = 0; frame < length; ++frame) between[frame] += weight * from[frame];
        }
        for (std::size_t frame = 0; frame < length; ++frame)
          peaks[start + frame] = std::max(peaks[start + frame], std::abs(between[frame]));
      }
    }
  }
  return peaks;
}

double integratedLoudness(std::span<const float> samples, int channels, int rate) {
  return gatedLoudness(weightedSums(samples, channels, rate), samples.size() / channels, rate);
}

Loudness measureLoudness(std::span<const float> samples, int channels, int rate) {
  const double integrated = integratedLoudness(samples, channels, rate);
  const std::vector<float> peaks = truePeaks(samples, channels);
  const float peak = peaks.empty() ? 0 : *std::ranges::max_element(peaks);
  return {integrated, peak > 0 ? 20 * std::log10(peak) : -200};
}

Seam measureSeam(std::span<const float> samples, int channels, int rate) {
  // Played on past its end, and over again if it is short, so that the seam has room on either side. Moments
  // are taken every 5 ms, counted from the seam.
  const long frames = samples.size() / channels, window = std::lround(kSeamWindow * rate);
  const long block = std::lround(kBlock * rate), hop = rate / 200;
  const long seam = std::max(1L, (block + frames - 1) / std::max(frames, 1L)) * frames;
  std::vector<float> played;
  while (static_cast<long>(played.size()) < (seam + 2 * block) * channels)
    played.insert(played.end(), samples.begin(), samples.end());
  played.resize((seam + 2 * block) * channels);
  const std::vector<double> sums = weightedSums(played, channels, rate);
  const auto level = [&](long from, long length) {
    return std::max(kSilence, lufs((sums[from + length] - sums[from]) / length));
  };
  // The loop's first time round is the sound itself.
  const double whole = gatedLoudness(sums, frames, rate);
  const long end = sums.size() - 1;
  const auto fromSeam = [&](long at) { return std::min(at % frames, frames - at % frames); };
  Seam found{0, 0, 0, 0, level(seam - window, window) <= kSilence + 10};
  for (long at = seam - (seam - block) / hop * hop; at + block <= end; at += hop) {
    const double step = std::abs(level(at, window) - level(at - window, window));
    const double dip = whole - level(at - block / 2, block);
    if (at == seam) found.step = step, found.dip = dip;
    if (fromSeam(at) >= window) found.usualStep = std::max(found.usualStep, step);
    if (fromSeam(at) >= block) found.usualDip = std::max(found.usualDip, dip);
  }
  return found;
}

Wrap measureWrap(std::span<const float> samples, int channels, int rate, long bar) {
  const long frames = samples.size() / channels;
  if (frames == 0) return {kSilence, kSilence, kSilence};
  const long side = std::min(std::lround(kWrapSide * rate), frames);
  bar = std::clamp(bar, 1L, frames);
  std::vector<float> played(samples.begin(), samples.end());
  played.insert(played.end(), samples.begin(), samples.begin() + side * channels);
  const std::vector<double> sums = weightedSums(played, channels, rate);
  const auto level = [&](long from, long length) {
    return std::max(kSilence, lufs((sums[from + length] - sums[from]) / length));
  };
  return {level(frames - side, side), level(frames, side), level(frames - bar, bar)};
}

}  // namespace glowbox
