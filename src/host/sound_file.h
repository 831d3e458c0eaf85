#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

struct OggVorbis_File;

namespace glowbox {

inline constexpr int kSampleRate = 44100;
inline constexpr int kSpeakers = 2;

// Left and right in turn.
using Samples = std::vector<std::int16_t>;

// An Ogg Vorbis file, held in memory as it is and decoded piece by piece. A decoded tune would take 10 MB.
class SoundFile {
 public:
  // Null if it is missing, damaged or at another rate.
  static std::unique_ptr<SoundFile> open(const std::filesystem::path& file);
  ~SoundFile();

  // False if that is beyond its end.
  bool seek(int ms);
  // The frames from where it stands to its end.
  std::int64_t framesLeft() const;
  // Moves on that many frames without decoding them. False if that is beyond its end.
  bool skip(std::int64_t frames);
  // Returns how many samples it has written: fewer than there is room for only at its end.
  std::size_t read(std::span<std::int16_t> samples);

 private:
  SoundFile() = default;

  std::string bytes_;
  std::unique_ptr<OggVorbis_File> vorbis_;
};

// All of it at once. Empty if it cannot be opened.
Samples decodeSoundFile(const std::filesystem::path& file);

}  // namespace glowbox
