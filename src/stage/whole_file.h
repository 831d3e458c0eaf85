#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace glowbox {

// Larger than any file of the game's own, such as a long sound, and small enough to hold in memory.
constexpr std::size_t kLargestFile = std::size_t{64} << 20;

// A file read whole, if it could be. A file's size is not believed, since one such as a device has none.
struct WholeFile {
  enum class Outcome { Read, Unreadable, TooLarge } outcome = Outcome::Unreadable;
  std::string bytes;
  std::size_t most = kLargestFile;

  // Such as "cannot be read", for a message after the file's name.
  std::string fault() const;
};

WholeFile readWholeFile(const std::filesystem::path& file, std::size_t most = kLargestFile);

}  // namespace glowbox
