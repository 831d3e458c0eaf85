// Feeds one art file, as a fuzzer makes it, to the whole of a library's reading, on top of the pack's cast
// and common art and beside a small sheet, so that it can name real puppets and drawings. A fault in the file
// must be an ArtError and nothing worse.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>

#include "art/library.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kSheet = R"(<svg xmlns="http://www.w3.org/2000/svg">
<g id="disc"><circle r="20"/></g><g id="bar"><rect width="40" height="8"/></g></svg>)";

const fs::path& folder() {
  static const fs::path kFolder = [] {
    const fs::path made = fs::temp_directory_path() / ("glowbox-fuzz-" + std::to_string(getpid()));
    fs::create_directories(made);
    std::ofstream(made / "a.svg") << kSheet;
    return made;
  }();
  return kFolder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::ofstream(folder() / FUZZED_FILE, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), long(size));
  try {
    static const glowbox::Library kCommon(
        {fs::path(GLOWBOX_ASSETS) / "cast", fs::path(GLOWBOX_ASSETS) / "common"});
    const glowbox::Library library({folder()}, &kCommon);
    for (const std::string& name : library.classNames()) library.find(name);
  } catch (const glowbox::ArtError&) {
  }
  return 0;
}
