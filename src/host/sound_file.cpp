/*
 * Decodes Ogg Vorbis from memory into 16-bit samples for two speakers. open() reads the whole file
 * and lets vorbisfile stream from those bytes; seek(), skip() and read() then share the one
 * position that vorbisfile keeps.
 */
#include "host/sound_file.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>

#include "stage/whole_file.h"

namespace glowbox {
namespace {

constexpr int kBlockFrames = 4096;
constexpr float kFullScale = 32767;

}  // namespace

std::unique_ptr<SoundFile> SoundFile::open(const std::filesystem::path& file) {
  std::unique_ptr<SoundFile> sound(new SoundFile);
  WholeFile whole = readWholeFile(file);
  if (whole.outcome == WholeFile::Outcome::TooLarge)
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "The sound %s %s", file.c_str(), whole.fault().c_str());
  sound->bytes_ = std::move(whole.bytes);
  // The stream reads bytes_ in place, so they must stay unchanged for as long as it is open.
  FILE* memory = sound->bytes_.empty() ? nullptr : fmemopen(sound->bytes_.data(), sound->bytes_.size(), "r");
  if (!memory) return nullptr;

  auto vorbis = std::make_unique<OggVorbis_File>();
  if (ov_open(memory, vorbis.get(), nullptr, 0) != 0) {
    // A failed ov_open leaves the stream to its caller; after a successful one, ov_clear closes
    // it.
    std::fclose(memory);
    return nullptr;
  }
  sound->vorbis_ = std::move(vorbis);
  return ov_info(sound->vorbis_.get(), -1)->rate == kSampleRate ? std::move(sound) : nullptr;
}

SoundFile::~SoundFile() {
  if (vorbis_) ov_clear(vorbis_.get());
}

bool SoundFile::seek(int ms) {
  // In 64 bits, since the product would overflow an int beyond 48 seconds. 1500 ms is frame 66150.
  const ogg_int64_t frame = ogg_int64_t{std::max(ms, 0)} * kSampleRate / 1000;
  return frame < ov_pcm_total(vorbis_.get(), -1) && ov_pcm_seek(vorbis_.get(), frame) == 0;
}

std::int64_t SoundFile::framesLeft() const {
  return ov_pcm_total(vorbis_.get(), -1) - ov_pcm_tell(vorbis_.get());
}

bool SoundFile::skip(std::int64_t frames) {
  // Landing exactly on the end counts as beyond it, and the position then stays.
  return frames < framesLeft() && ov_pcm_seek(vorbis_.get(), ov_pcm_tell(vorbis_.get()) + frames) == 0;
}

std::size_t SoundFile::read(std::span<std::int16_t> samples) {
  const int trackCount = ov_info(vorbis_.get(), -1)->channels;
  std::size_t written = 0;
  while (written < samples.size()) {
    float** tracks = nullptr;
    const long frames =
        ov_read_float(vorbis_.get(), &tracks, (samples.size() - written) / kSpeakers, nullptr);
    if (frames <= 0) break;
    for (long frame = 0; frame < frames; ++frame) {
      for (int speaker = 0; speaker < kSpeakers; ++speaker) {
        // Mono goes to both speakers, as 1 % 1 is 0; of more than two channels, the first two are
        // heard.
        const float sample = tracks[speaker % trackCount][frame];
        samples[written++] = static_cast<std::int16_t>(std::clamp(sample, -1.0f, 1.0f) * kFullScale);
      }
    }
  }
  return written;
}

Samples decodeSoundFile(const std::filesystem::path& file) {
  const auto sound = SoundFile::open(file);
  Samples samples;
  std::array<std::int16_t, kBlockFrames * kSpeakers> block;
  while (const std::size_t count = sound ? sound->read(block) : 0) {
    samples.insert(samples.end(), block.begin(), block.begin() + count);
  }
  return samples;
}

}  // namespace glowbox
