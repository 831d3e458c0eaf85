#pragma once

#include <optional>
#include <string>

#include "stage/audio.h"

namespace glowbox {

// One recording, on at most one channel at a time. Volumes are on the scale of 0 to 100.
class CustomSound {
 public:
  // `fullGain` is the largest factor that any sound of the same asset has.
  CustomSound(Audio& audio, std::string asset, std::string id, double fullGain = 1);

  void setCustomVolume(double factor = 1) { factor_ = factor; }
  void setLoop(bool loop) { isLooping_ = loop; }

  // A one-shot starts over; a loop that holds a channel goes on as it is.
  void playSound(double volume);
  void stopSound();
  // Lasts until the next start.
  void setVolume(double volume);

  // True from a start until stopSound(), even if the device has fallen silent in between.
  bool holdsChannel() const { return channel_.has_value(); }

 private:
  double gainAt(double volume) const;

  Audio& audio_;
  std::string asset_;
  std::string id_;
  double fullGain_;
  double factor_ = 1;
  bool isLooping_ = false;
  std::optional<Audio::Channel> channel_;
};

}  // namespace glowbox
