#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace glowbox {

inline constexpr int kSampleRate = 44100;
inline constexpr int kSpeakers = 2;

// Left and right in turn.
using Samples = std::vector<std::int16_t>;

// Decodes an Ogg Vorbis file. Empty if it is missing, damaged or at another rate.
Samples decodeSoundFile(const std::filesystem::path& file);

}  // namespace glowbox
