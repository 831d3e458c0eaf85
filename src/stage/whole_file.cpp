/*
 * Reads a file block by block and hands back either all of its bytes or an outcome that says why
 * not, with no bytes.
 */
#include "stage/whole_file.h"

#include <fstream>

namespace glowbox {

std::string WholeFile::fault() const {
  switch (outcome) {
    case Outcome::Read: return {};
    case Outcome::Unreadable: return "cannot be read";
    case Outcome::TooLarge:
      return "is larger than " + std::to_string(most >> 20) + " MB, more than any such file can be";
  }
  return {};
}

WholeFile readWholeFile(const std::filesystem::path& file, std::size_t most) {
  WholeFile whole{.most = most};
  std::ifstream stream(file, std::ios::binary);
  // The outcome starts as Unreadable, so a file that does not open needs nothing more.
  if (!stream) return whole;
  constexpr std::size_t kBlock = 1 << 16;
  while (stream) {
    const std::size_t had = whole.bytes.size();
    whole.bytes.resize(had + kBlock);
    stream.read(whole.bytes.data() + had, kBlock);
    whole.bytes.resize(had + static_cast<std::size_t>(stream.gcount()));
    // Checked after each block, so even an endless file takes at most one block beyond the limit.
    // Exactly `most` bytes still pass.
    if (whole.bytes.size() > most) {
      whole.outcome = WholeFile::Outcome::TooLarge;
      whole.bytes.clear();
      return whole;
    }
  }
  // The loop also ends on a read error, and only the end of the file counts as success. An empty
  // file is Read with no bytes.
  whole.outcome = stream.eof() ? WholeFile::Outcome::Read : WholeFile::Outcome::Unreadable;
  if (whole.outcome != WholeFile::Outcome::Read) whole.bytes.clear();
  return whole;
}

}  // namespace glowbox
