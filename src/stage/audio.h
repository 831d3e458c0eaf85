#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace glowbox {

// One start of one recording.
struct Playback {
  std::string asset;    // "<game>/<name>", without an ending
  std::string id;       // the name of the constant that asked for it, for logs
  double gain = 1;      // not capped
  double fullGain = 1;  // the gain at which a speaker plays the recording as loud as it was levelled
  int startMs = 0;
  int repeats = 0;  // after the first time through
};

// A device's sound output. No call waits for a file.
class Audio {
 public:
  // Never given out twice, so it is safe to use after its sound has ended.
  enum class Channel : std::uint64_t {};

  virtual ~Audio() = default;

  // Nothing if no channel is to be had.
  virtual std::optional<Channel> play(const Playback& playback) = 0;
  virtual void setGain(Channel channel, double gain) = 0;
  virtual void stop(Channel channel) = 0;
  virtual void stopAll() = 0;
};

}  // namespace glowbox
