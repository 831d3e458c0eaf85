#pragma once

#include <map>
#include <utility>

#include "stage/audio.h"

namespace glowbox {

// Sound output for a run without a speaker: it notes what was started and what sounds now, on a virtual
// clock.
class RecordingAudio : public Audio {
 public:
  // Every recording counts as this long, so a run does not depend on the rendered files.
  static constexpr int kLengthMs = 1000;

  std::optional<Channel> play(const Playback& playback) override {
    if (!available_) return std::nullopt;
    const Channel channel{++opened_};
    started_.push_back(playback);
    voices_[channel] = {playback, (playback.repeats + std::int64_t{1}) * (kLengthMs - playback.startMs)};
    return channel;
  }

  void setGain(Channel channel, double gain) override {
    if (const auto voice = voices_.find(channel); voice != voices_.end()) voice->second.playback.gain = gain;
  }

  void stop(Channel channel) override { voices_.erase(channel); }
  void stopAll() override { voices_.clear(); }

  void advance(int ms) {
    for (auto& [channel, voice] : voices_) voice.msLeft -= ms;
    std::erase_if(voices_, [](const auto& entry) { return entry.second.msLeft <= 0; });
  }

  // While not available, every start is refused.
  void setAvailable(bool available) { available_ = available; }

  // The starts since the last takeStarted(), each with the gain that it began at.
  const std::vector<Playback>& started() const { return started_; }
  std::vector<Playback> takeStarted() { return std::exchange(started_, {}); }

  // Oldest first, each with its present gain. A muted sound still counts.
  std::vector<Playback> sounding() const {
    std::vector<Playback> playbacks;
    for (const auto& [channel, voice] : voices_) playbacks.push_back(voice.playback);
    return playbacks;
  }

  // The present gain of the id, or nothing if it does not sound.
  std::optional<double> gainOf(std::string_view id) const {
    for (const auto& [channel, voice] : voices_) {
      if (voice.playback.id == id) return voice.playback.gain;
    }
    return std::nullopt;
  }

 private:
  struct Voice {
    Playback playback;
    std::int64_t msLeft = 0;
  };

  bool available_ = true;
  std::uint64_t opened_ = 0;
  std::map<Channel, Voice> voices_;
  std::vector<Playback> started_;
};

}  // namespace glowbox
