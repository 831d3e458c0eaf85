#include "host/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <span>
#include <thread>
#include <utility>

#include "host/sound_file.h"

namespace glowbox {
namespace {

constexpr int kVoices = 64;
constexpr int kBufferFrames = 1024;
// A level glides over its whole range in 10 ms, so that neither a stop nor a mute clicks.
constexpr float kGlidePerFrame = 100.0f / kSampleRate;
constexpr int kReleaseMs = 100;
// A file this large is a tune. Decoded it takes some 10 MB, so only the one played last is kept.
constexpr std::uintmax_t kTuneBytes = 150'000;

// One of SDL2_mixer's channels.
struct Voice {
  int slot = 0;
  std::optional<Audio::Channel> channel;  // none once stopped
  Playback playback;
  bool waitingForSamples = false;
  std::shared_ptr<Samples> samples;
  Mix_Chunk chunk{};
  std::atomic<float> targetLevel = 0;
  float level = 0;  // the audio thread's, while the voice plays

  bool idle() const { return !waitingForSamples && !Mix_Playing(slot); }

  // The files are levelled already, so the game's volume factor is divided out.
  void setGain(double gain) {
    targetLevel = static_cast<float>(std::clamp(gain / playback.fullGain, 0.0, 1.0));
  }

  void start(std::shared_ptr<Samples> decoded) {
    waitingForSamples = false;
    samples = std::move(decoded);
    const auto skipped =
        static_cast<std::size_t>(std::max(playback.startMs, 0)) * kSampleRate / 1000 * kSpeakers;
    if (skipped >= samples->size()) return;

    const auto played = std::span(*samples).subspan(skipped);
    chunk = {.abuf = reinterpret_cast<Uint8*>(played.data()),
             .alen = static_cast<Uint32>(played.size_bytes()),
             .volume = MIX_MAX_VOLUME};
    level = targetLevel;
    Mix_RegisterEffect(slot, &Voice::applyLevel, nullptr, this);
    Mix_PlayChannel(slot, &chunk, playback.repeats);
  }

  void release() {
    if (!channel) return;
    channel.reset();
    waitingForSamples = false;
    targetLevel = 0;
    if (Mix_Playing(slot)) Mix_ExpireChannel(slot, kReleaseMs);
  }

  static void applyLevel(int /*slot*/, void* stream, int bytes, void* data) {
    Voice& voice = *static_cast<Voice*>(data);
    const std::span block(static_cast<std::int16_t*>(stream), bytes / sizeof(std::int16_t));
    const float target = voice.targetLevel;
    for (std::size_t i = 0; i < block.size(); ++i) {
      if (i % kSpeakers == 0)
        voice.level += std::clamp(target - voice.level, -kGlidePerFrame, kGlidePerFrame);
      block[i] = static_cast<std::int16_t>(block[i] * voice.level);
    }
  }
};

}  // namespace

// The open device and the thread that decodes for it. The mutex guards all that both threads touch.
struct Mixer::Output {
  explicit Output(std::filesystem::path soundFolder) : folder(std::move(soundFolder)) {
    Mix_AllocateChannels(kVoices);
    for (int slot = 0; slot < kVoices; ++slot) voices[slot].slot = slot;
    decoder = std::jthread([this](std::stop_token stop) { decodeUntil(stop); });
  }

  ~Output() {
    decoder = {};
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void decodeUntil(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (wake.wait(lock, stop, [this] { return !queue.empty(); }) && !stop.stop_requested()) {
      const std::string asset = std::move(queue.front());
      queue.pop_front();
      if (decoded.contains(asset)) continue;

      const std::filesystem::path file = folder / (asset + ".ogg");
      if (std::error_code error; std::filesystem::file_size(file, error) >= kTuneBytes && !error) {
        if (!awaited(asset)) continue;
        decoded.erase(std::exchange(lastTune, asset));
        releaseIdleSamples();
      }

      lock.unlock();
      const auto samples = std::make_shared<Samples>(decodeSoundFile(file));
      if (samples->empty())
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Cannot read the sound %s", asset.c_str());
      lock.lock();

      decoded[asset] = samples;
      for (Voice& voice : voices) {
        if (voice.waitingForSamples && voice.playback.asset == asset) voice.start(samples);
      }
    }
  }

  bool awaited(const std::string& asset) const {
    return std::ranges::any_of(
        voices, [&](const Voice& voice) { return voice.waitingForSamples && voice.playback.asset == asset; });
  }

  void releaseIdleSamples() {
    for (Voice& voice : voices) {
      if (voice.idle()) voice.samples.reset();
    }
  }

  template <typename Action>
  void withVoice(Channel channel, Action action) {
    const std::lock_guard lock(mutex);
    const auto voice = std::ranges::find(voices, std::optional(channel), &Voice::channel);
    if (voice != voices.end()) action(*voice);
  }

  const std::filesystem::path folder;
  std::mutex mutex;
  std::condition_variable_any wake;
  std::deque<std::string> queue;
  std::map<std::string, std::shared_ptr<Samples>> decoded;
  std::string lastTune;
  std::array<Voice, kVoices> voices;
  std::uint64_t channelsOpened = 0;
  std::jthread decoder;
};

Mixer::Mixer(std::filesystem::path folder) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferFrames, nullptr, 0) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  output_ = std::make_unique<Output>(std::move(folder));
}

Mixer::~Mixer() = default;

void Mixer::prepare(const std::vector<std::string>& assets) {
  if (!output_) return;
  const std::lock_guard lock(output_->mutex);
  std::erase_if(output_->decoded,
                [&](const auto& entry) { return std::ranges::find(assets, entry.first) == assets.end(); });
  output_->queue.assign(assets.begin(), assets.end());
  for (Voice& voice : output_->voices) {
    if (voice.waitingForSamples) output_->queue.push_front(voice.playback.asset);
  }
  output_->releaseIdleSamples();
  output_->wake.notify_one();
}

std::optional<Audio::Channel> Mixer::play(const Playback& playback) {
  if (!output_) return std::nullopt;
  const std::lock_guard lock(output_->mutex);
  const auto voice = std::ranges::find_if(output_->voices, &Voice::idle);
  if (voice == output_->voices.end()) return std::nullopt;

  voice->channel = Channel{++output_->channelsOpened};
  voice->playback = playback;
  voice->setGain(playback.gain);
  if (const auto ready = output_->decoded.find(playback.asset); ready != output_->decoded.end()) {
    voice->start(ready->second);
  } else {
    voice->waitingForSamples = true;
    output_->queue.push_front(playback.asset);
    output_->wake.notify_one();
  }
  return voice->channel;
}

void Mixer::setGain(Channel channel, double gain) {
  if (output_) output_->withVoice(channel, [gain](Voice& voice) { voice.setGain(gain); });
}

void Mixer::stop(Channel channel) {
  if (output_) output_->withVoice(channel, [](Voice& voice) { voice.release(); });
}

void Mixer::stopAll() {
  if (!output_) return;
  const std::lock_guard lock(output_->mutex);
  for (Voice& voice : output_->voices) voice.release();
}

}  // namespace glowbox
