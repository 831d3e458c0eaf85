#include "host/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <span>
#include <thread>
#include <utility>

#include "host/sound_file.h"

namespace glowbox {
namespace {

constexpr int kVoices = 64;
constexpr int kBufferFrames = 1024;
constexpr auto kTidyEvery = std::chrono::milliseconds(500);
// A level glides over its whole range in 10 ms, so that neither a stop nor a mute clicks.
constexpr float kGlidePerFrame = 100.0f / kSampleRate;

// Without sound hardware the system's sound library may still report, line after line, each thing that it did
// not find. While the device opens its messages go nowhere; the player is told once.
class HushedErrors {
 public:
  HushedErrors() : saved_(dup(STDERR_FILENO)) {
    const int nowhere = open("/dev/null", O_WRONLY);
    if (saved_ >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
    if (nowhere >= 0) close(nowhere);
  }
  HushedErrors(const HushedErrors&) = delete;
  ~HushedErrors() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }

 private:
  int saved_;
};

bool openDevice() {
  const HushedErrors hushed;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferFrames, nullptr, 0) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

// One of SDL2_mixer's channels. It plays silence while its sound lasts, over which the audio thread decodes
// the sound.
struct Voice {
  int slot = 0;
  std::optional<Audio::Channel> channel;  // none once stopped
  Playback playback;
  bool opening = false;
  std::atomic<bool> sounding = false;
  std::atomic<float> targetLevel = 0;
  std::atomic<bool> released = false;

  // The audio thread's, while it is sounding.
  std::unique_ptr<SoundFile> file;
  float level = 0;
  // Frames that went by while it was silent and meant to stay so, and were not decoded: a muted tune costs
  // nothing, and catches up with its time once it is heard again.
  std::int64_t unheard = 0;

  bool idle() const { return !opening && !sounding; }

  // The files are levelled already, so the game's volume factor is divided out.
  void setGain(double gain) {
    targetLevel = static_cast<float>(std::clamp(gain / playback.fullGain, 0.0, 1.0));
  }

  void start(std::unique_ptr<SoundFile> opened, Mix_Chunk& silence) {
    opening = false;
    if (!opened) return;
    file = std::move(opened);
    level = targetLevel;
    unheard = 0;
    released = false;
    sounding = true;
    if (Mix_Playing(slot)) return;
    Mix_RegisterEffect(slot, &Voice::fill, nullptr, this);
    Mix_PlayChannel(slot, &silence, -1);
  }

  void release() {
    channel.reset();
    opening = false;
    targetLevel = 0;
    released = true;
  }

  static void fill(int /*slot*/, void* stream, int bytes, void* data) {
    Voice& voice = *static_cast<Voice*>(data);
    if (!voice.sounding) return;
    const std::span block(static_cast<std::int16_t*>(stream), bytes / sizeof(std::int16_t));
    bool whole;
    if (voice.level == 0 && voice.targetLevel == 0 && !voice.released) {
      whole = voice.pass(block.size() / kSpeakers);  // the block holds silence already
    } else {
      whole = voice.catchUp() && voice.decode(block);
      voice.applyLevel(block);
    }
    if (whole && !(voice.released && voice.level == 0)) return;
    voice.file.reset();
    voice.sounding = false;
  }

  // Goes back to where each repeat begins. False once none is left.
  bool repeat() { return playback.repeats-- != 0 && file->seek(playback.startMs); }

  // Lets that many frames go by unheard. False once the last repeat has ended among them.
  bool pass(std::int64_t frames) {
    unheard += frames;
    for (std::int64_t left; unheard >= (left = file->framesLeft());) {
      if (!repeat()) return false;
      unheard -= left;
    }
    return true;
  }

  bool catchUp() {
    const std::int64_t frames = std::exchange(unheard, 0);
    return frames == 0 || file->skip(frames);
  }

  // False once the last repeat has ended.
  bool decode(std::span<std::int16_t> block) {
    block = block.subspan(file->read(block));
    while (!block.empty()) {
      if (!repeat()) return false;
      const std::size_t count = file->read(block);
      if (count == 0) return false;
      block = block.subspan(count);
    }
    return true;
  }

  void applyLevel(std::span<std::int16_t> block) {
    const float target = targetLevel;
    for (std::size_t i = 0; i < block.size(); ++i) {
      if (i % kSpeakers == 0) level += std::clamp(target - level, -kGlidePerFrame, kGlidePerFrame);
      block[i] = static_cast<std::int16_t>(block[i] * level);
    }
  }
};

}  // namespace

// The open device and the thread that reads files for it. The mutex guards what it shares with the game's.
struct Mixer::Output {
  explicit Output(std::filesystem::path soundFolder) : folder(std::move(soundFolder)) {
    Mix_AllocateChannels(kVoices);
    for (int slot = 0; slot < kVoices; ++slot) voices[slot].slot = slot;
    opener = std::jthread([this](std::stop_token stop) { openUntil(stop); });
  }

  ~Output() {
    opener = {};
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void openUntil(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    const auto next = [this] { return std::ranges::find(voices, true, &Voice::opening); };
    while (!stop.stop_requested()) {
      wake.wait_for(lock, stop, kTidyEvery, [&] { return next() != voices.end(); });
      if (stop.stop_requested()) break;
      haltEnded();
      if (next() == voices.end()) continue;
      Voice& voice = *next();
      const auto channel = voice.channel;
      const Playback playback = voice.playback;

      lock.unlock();
      auto file = SoundFile::open(folder / (playback.asset + ".ogg"));
      if (!file)
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Cannot read the sound %s", playback.asset.c_str());
      if (file && !file->seek(playback.startMs)) file.reset();
      lock.lock();

      if (voice.channel == channel) voice.start(std::move(file), silence);
    }
  }

  // The sound library mixes a channel for as long as it plays, even silence: one whose voice has ended stops.
  void haltEnded() {
    for (const Voice& voice : voices) {
      if (voice.idle() && Mix_Playing(voice.slot)) Mix_HaltChannel(voice.slot);
    }
  }

  template <typename Action>
  void withVoice(Channel channel, Action action) {
    const std::lock_guard lock(mutex);
    const auto voice = std::ranges::find(voices, std::optional(channel), &Voice::channel);
    if (voice != voices.end()) action(*voice);
  }

  const std::filesystem::path folder;
  std::array<Uint8, kBufferFrames * kSpeakers * sizeof(std::int16_t)> zeros{};
  Mix_Chunk silence{.abuf = zeros.data(), .alen = sizeof zeros, .volume = MIX_MAX_VOLUME};
  std::mutex mutex;
  std::condition_variable_any wake;
  std::array<Voice, kVoices> voices;
  std::uint64_t channelsOpened = 0;
  std::jthread opener;
};

Mixer::Mixer(std::filesystem::path folder) {
  if (!openDevice()) {
    std::cerr << "glowbox: no sound device, so the game plays silent\n";
    return;
  }
  output_ = std::make_unique<Output>(std::move(folder));
}

Mixer::~Mixer() = default;

std::optional<Audio::Channel> Mixer::play(const Playback& playback) {
  if (!output_) return std::nullopt;
  const std::lock_guard lock(output_->mutex);
  const auto voice = std::ranges::find_if(output_->voices, &Voice::idle);
  if (voice == output_->voices.end()) return std::nullopt;

  voice->channel = Channel{++output_->channelsOpened};
  voice->playback = playback;
  voice->setGain(playback.gain);
  voice->opening = true;
  output_->wake.notify_one();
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
