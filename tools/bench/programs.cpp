#include "programs.h"

#include <sstream>

#include "figures.h"
#include "host/clock.h"
#include "host/program_folder.h"

namespace glowbox {
namespace {

constexpr int kLaunches = 9;

std::string beside(const std::string& name) { return "'" + (programFolder() / name).string() + "'"; }

std::istringstream outputOf(const std::string& command) {
  FILE* program = popen(command.c_str(), "r");
  std::string output;
  for (int byte; program && (byte = std::fgetc(program)) != EOF;) output += static_cast<char>(byte);
  if (!program || pclose(program) != 0) throw std::runtime_error(command + " failed");
  return std::istringstream(output);
}

double launchMs(const std::string& command) {
  const double start = clockMs();
  double shown = 0;
  outputOf("LD_PRELOAD=" + beside("libbench_first_frame.so") + " " + command) >> shown;
  return shown - start;
}

}  // namespace

BareWindow measureBareWindow() {
  BareWindow bare;
  outputOf(beside("bench_bare")) >> bare.size.width >> bare.size.height >> bare.frameMs >> bare.peakMb >>
      bare.idleShare;
  return bare;
}

Launches measureLaunches() {
  std::vector<double> game, bare;
  while (game.size() < kLaunches) {
    game.push_back(launchMs(beside("glowbox") + " --fullscreen"));
    bare.push_back(launchMs(beside("bench_bare")));
  }
  return {median(game), median(bare)};
}

}  // namespace glowbox
