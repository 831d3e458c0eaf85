/*
 * Runs the built program through a shell and checks its exit status and everything it prints.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "host/program_folder.h"

namespace glowbox {
namespace {

// An empty environment names no display. The pattern must match the whole output, so a second line
// would fail the cases that end in [^\n]*\n.
TEST(Program, SaysInOneLineWhyItCannotStart) {
  const struct {
    std::string arguments, says;
    int status;
  } cases[] = {
      {"--loud", "glowbox: unknown option \"--loud\"[^\n]*\n", 2},
      {"''", "glowbox: unknown option \"\"[^\n]*\n", 2},
      {"", "glowbox: no display[^\n]*\n", 1},
      {"--help", ".*--fullscreen.*", 0},
  };
  for (const auto& [arguments, says, status] : cases) {
    // The device index keeps SDL from taking over a text console.
    const std::string command = "env -i SDL_KMSDRM_DEVICE_INDEX=99 '" +
                                (programFolder() / "glowbox").string() + "' " + arguments + " 2>&1";
    // popen reads standard output alone, hence the 2>&1. Reading to the end before pclose lets the
    // program finish writing.
    FILE* program = popen(command.c_str(), "r");
    std::string output;
    for (int byte; (byte = std::fgetc(program)) != EOF;) output += static_cast<char>(byte);
    const int result = pclose(program);
    EXPECT_EQ(WEXITSTATUS(result), status) << arguments;
    EXPECT_THAT(output, testing::MatchesRegex(says));
  }
}

}  // namespace
}  // namespace glowbox
