#include "programs.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <sstream>
#include <thread>

#include "figures.h"
#include "host/clock.h"
#include "host/program_folder.h"

extern char** environ;

namespace glowbox {
namespace {

constexpr int kLaunches = 9, kRowsWatched = 9;
constexpr double kLongestLaunchMs = 20000, kStoppingMs = 2000;
// Of the pixels watched, the share that must have changed: a pointer or a blinking corner is not a picture.
constexpr double kChangedShare = 0.1;

std::string beside(const std::string& name) { return (programFolder() / name).string(); }

std::istringstream outputOf(const std::string& command) {
  FILE* program = popen(command.c_str(), "r");
  std::string output;
  for (int byte; program && (byte = std::fgetc(program)) != EOF;) output += static_cast<char>(byte);
  if (!program || pclose(program) != 0) throw std::runtime_error(command + " failed");
  return std::istringstream(output);
}

// Rows of the whole screen, as the X server shows them, read the way a screenshot reads them.
class Screen {
 public:
  Screen() : display_(XOpenDisplay(nullptr), XCloseDisplay) {
    if (!display_) throw std::runtime_error("cannot read the screen");
    const ::Screen* const screen = DefaultScreenOfDisplay(display_.get());
    width_ = WidthOfScreen(screen), height_ = HeightOfScreen(screen);
  }

  std::vector<unsigned long> rows() const {
    std::vector<unsigned long> pixels;
    for (int i = 0; i < kRowsWatched; ++i) {
      XImage* const row =
          XGetImage(display_.get(), DefaultRootWindow(display_.get()), 0,
                    height_ * (2 * i + 1) / (2 * kRowsWatched), width_, 1, AllPlanes, ZPixmap);
      if (!row) throw std::runtime_error("cannot read the screen");
      for (int x = 0; x < width_; ++x) pixels.push_back(XGetPixel(row, x, 0) & 0xFFFFFF);
      XDestroyImage(row);
    }
    return pixels;
  }

 private:
  std::unique_ptr<::Display, int (*)(::Display*)> display_;
  int width_ = 0, height_ = 0;
};

// Asked first, as a desktop asks a program to close; the bare windows do not listen.
void stop(pid_t program) {
  kill(program, SIGTERM);
  for (const double start = clockMs(); clockMs() - start < kStoppingMs;) {
    if (waitpid(program, nullptr, WNOHANG) == program) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(program, SIGKILL);
  waitpid(program, nullptr, 0);
}

// Until enough of the watched pixels differ from the screen before the launch, and from black: a window is
// black until its program has drawn into it.
double launchMs(const Screen& screen, const std::vector<std::string>& command) {
  const std::vector<unsigned long> before = screen.rows();
  std::vector<char*> arguments;
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);
  const double start = clockMs();
  // What it prints is not a run's figures.
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t program = 0;
  const int failed = posix_spawn(&program, arguments[0], &quiet, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (failed) throw std::runtime_error("cannot start " + command[0]);
  double shownMs = 0;
  while (!shownMs) {
    const std::vector<unsigned long> now = screen.rows();
    size_t changed = 0;
    for (size_t i = 0; i < now.size(); ++i) changed += now[i] != before[i] && now[i] != 0;
    if (changed >= kChangedShare * now.size()) {
      shownMs = clockMs() - start;
    } else if (clockMs() - start > kLongestLaunchMs || waitpid(program, nullptr, WNOHANG) == program) {
      kill(program, SIGKILL);
      waitpid(program, nullptr, 0);
      throw std::runtime_error(command[0] + " showed nothing");
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  stop(program);
  return shownMs;
}

}  // namespace

BareWindow measureBareWindow(bool surface) {
  BareWindow bare;
  outputOf("'" + beside("bench_bare") + (surface ? "' --surface" : "'")) >> bare.size.width >>
      bare.size.height >> bare.frameMs >> bare.peakMb >> bare.idleShare >> bare.serverIdleShare;
  return bare;
}

Launches measureLaunches() {
  const Screen screen;
  std::vector<double> game, bare, bareSurface;
  while (game.size() < kLaunches) {
    game.push_back(launchMs(screen, {beside("glowbox"), "--fullscreen"}));
    bare.push_back(launchMs(screen, {beside("bench_bare")}));
    bareSurface.push_back(launchMs(screen, {beside("bench_bare"), "--surface"}));
  }
  return {median(game), median(bare), median(bareSurface)};
}

}  // namespace glowbox
