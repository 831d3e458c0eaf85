#include "host/sound_file.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>

namespace glowbox {
namespace {

constexpr int kBlockFrames = 4096;
constexpr float kFullScale = 32767;

Samples readAll(OggVorbis_File& vorbis) {
  const vorbis_info& info = *ov_info(&vorbis, -1);
  if (info.rate != kSampleRate) return {};

  Samples samples;
  samples.reserve(std::max<ogg_int64_t>(ov_pcm_total(&vorbis, -1), 0) * kSpeakers);
  float** tracks = nullptr;
  while (const long frames = ov_read_float(&vorbis, &tracks, kBlockFrames, nullptr)) {
    if (frames < 0) return {};
    for (long frame = 0; frame < frames; ++frame) {
      for (int speaker = 0; speaker < kSpeakers; ++speaker) {
        const float sample = tracks[speaker % info.channels][frame];
        samples.push_back(static_cast<std::int16_t>(std::clamp(sample, -1.0f, 1.0f) * kFullScale));
      }
    }
  }
  return samples;
}

}  // namespace

// SDL2_mixer could decode this itself, but it holds the audio lock all the while, which stalls sound and
// frame.
Samples decodeSoundFile(const std::filesystem::path& file) {
  OggVorbis_File vorbis;
  if (ov_fopen(file.c_str(), &vorbis) != 0) return {};
  Samples samples = readAll(vorbis);
  ov_clear(&vorbis);
  return samples;
}

}  // namespace glowbox
