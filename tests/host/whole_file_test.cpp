/*
 * Checks readWholeFile against files of known, endless and missing content, in a temporary folder
 * of the test's own. The limit is inclusive: 100 bytes are read with a limit of 100 and refused
 * with 99, and a refused file leaves no bytes behind.
 */
#include "stage/whole_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "host/sound_file.h"

namespace glowbox {
namespace {

namespace fs = std::filesystem;

TEST(WholeFile, IsReadOnlyUpToItsLimitWhateverTheFileClaims) {
  const fs::path folder = fs::temp_directory_path() / ("whole-" + std::to_string(getpid()));
  fs::create_directories(folder);
  std::ofstream(folder / "small") << std::string(100, 's');
  // /dev/zero reports no size yet never ends, so only counting what is actually read can stop at
  // the limit.
  fs::create_symlink("/dev/zero", folder / "endless");
  using Outcome = WholeFile::Outcome;
  const struct {
    const char* name;
    size_t most;
    Outcome outcome;
    size_t size;
  } cases[]{
      {"small", 100, Outcome::Read, 100},      {"small", 99, Outcome::TooLarge, 0},
      {"endless", 1000, Outcome::TooLarge, 0}, {"missing", 1000, Outcome::Unreadable, 0},
      {".", 1000, Outcome::Unreadable, 0},
  };
  for (const auto& given : cases) {
    const WholeFile whole = readWholeFile(folder / given.name, given.most);
    EXPECT_EQ(whole.outcome, given.outcome) << given.name << " " << given.most;
    EXPECT_EQ(whole.bytes.size(), given.size) << given.name << " " << given.most;
  }
  EXPECT_EQ(readWholeFile(folder / "endless", 2 << 20).fault(),
            "is larger than 2 MB, more than any such file can be");
  // The sound is the largest that is read whole.
  EXPECT_FALSE(SoundFile::open(folder / "endless"));
  // Removes the link itself, not the device it points to.
  fs::remove_all(folder);
}

}  // namespace
}  // namespace glowbox
