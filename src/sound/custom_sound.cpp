/*
 * Keeps the channel of its last start, so that a restart stops the old one first and later stops
 * and volume changes reach the right one.
 */
#include "sound/custom_sound.h"

#include <utility>

namespace glowbox {
namespace {

constexpr int kLoopRepeats = 9999;
constexpr double kFullVolume = 100;

}  // namespace

CustomSound::CustomSound(Audio& audio, std::string asset, std::string id, double fullGain)
    : audio_(audio), asset_(std::move(asset)), id_(std::move(id)), fullGain_(fullGain) {}

void CustomSound::playSound(double volume) {
  // The new volume is ignored here as well; setVolume() is what reaches a running loop.
  if (isLooping_ && channel_) return;
  stopSound();
  channel_ = audio_.play({.asset = asset_,
                          .id = id_,
                          .gain = gainAt(volume),
                          .fullGain = fullGain_,
                          .repeats = isLooping_ ? kLoopRepeats : 0});
}

void CustomSound::stopSound() {
  if (channel_) audio_.stop(*channel_);
  channel_.reset();
}

void CustomSound::setVolume(double volume) {
  if (channel_) audio_.setGain(*channel_, gainAt(volume));
}

// Volume 60 at factor 0.5 gives 60 * 0.5 / 100 = 0.3.
double CustomSound::gainAt(double volume) const { return volume * factor_ / kFullVolume; }

}  // namespace glowbox
