#pragma once

#include <filesystem>
#include <memory>

#include "stage/audio.h"

namespace glowbox {

// Plays the rendered sounds through SDL2_mixer. Only one may exist at a time.
// Without an audio device it gives no channels, and the game runs silently.
class Mixer : public Audio {
 public:
  // An asset is the file `folder`/<asset>.ogg.
  explicit Mixer(std::filesystem::path folder);
  ~Mixer() override;

  // The channel is given at once, and is heard as soon as its file is open.
  std::optional<Channel> play(const Playback& playback) override;
  void setGain(Channel channel, double gain) override;
  void stop(Channel channel) override;
  void stopAll() override;

 private:
  struct Output;
  std::unique_ptr<Output> output_;  // null without a device
};

}  // namespace glowbox
