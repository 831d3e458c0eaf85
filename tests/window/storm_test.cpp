// GLOWBOX_STORM_SECONDS makes the storm longer.
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <random>
#include <thread>

#include "desktop.h"
#include "host/program_folder.h"
#include "stage/stage.h"

namespace glowbox {
namespace {

using namespace std::chrono_literals;

constexpr int kDefaultSeconds = 40;
constexpr long kMostGrowthKb = 50 << 10;

// The menu's back button, which leads to the question whether to quit, is never pressed.
constexpr Rect kQuitting{0, 0, 80, 80};

long residentKb(pid_t process) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
  return 0;
}

// A window manager that hides, shows, moves and resizes the window at random while presses pour in.
TEST(WindowStorm, IsOutlivedWithinBoundedMemory) {
  const char* setting = std::getenv("GLOWBOX_STORM_SECONDS");
  const auto length = std::chrono::seconds(setting ? std::atoi(setting) : kDefaultSeconds);
  const Desktop desktop;
  Process manager(desktop.here("openbox"));
  Process game("env -C / " +
               desktop.here("SDL_AUDIODRIVER=dummy '" + (programFolder() / "glowbox").string() + "'"));
  Process finder(desktop.here("xdotool search --sync --pid " + std::to_string(game.id())));
  const std::string window = std::to_string(std::stoul(finder.readLine()));

  std::mt19937 dice(std::random_device{}());
  const auto below = [&](int most) {
    return std::to_string(std::uniform_int_distribution(0, most - 1)(dice));
  };
  const std::function<std::string()> actions[] = {
      [&] { return "windowminimize " + window; },
      [&] { return "windowactivate " + window; },
      [&] { return "windowunmap " + window; },
      [&] { return "windowmap " + window; },
      [&] { return "windowsize " + window + " " + below(1000) + " " + below(600); },
      // The game answers a new size with one of its own, while the manager takes its frame away.
      [&] {
        return "windowsize " + window + " " + below(1000) + " " + below(600) + " windowunmap " + window +
               " windowmap " + window;
      },
      [&] { return "windowmove " + window + " " + below(400) + " " + below(200); },
      [&] {
        // Where the stage lies in the window, fitted and centred.
        Process geometry(desktop.here("xdotool getwindowgeometry " + window + " 2>/dev/null"));
        const std::string told = geometry.readRest();
        int width = 0, height = 0;
        if (const size_t at = told.find("Geometry: "); at != told.npos)
          std::sscanf(told.c_str() + at, "Geometry: %dx%d", &width, &height);
        const float scale = std::min(width / kStageRect.width, height / kStageRect.height);
        std::string clicks;
        for (int i = 0; i < 5 && scale > 0; ++i) {
          Point point;
          do {
            point = {float(std::stoi(below(800))), float(std::stoi(below(480)))};
          } while (kQuitting.contains(point));
          clicks += " mousemove --window " + window + " " +
                    std::to_string(int((width - kStageRect.width * scale) / 2 + point.x * scale)) + " " +
                    std::to_string(int((height - kStageRect.height * scale) / 2 + point.y * scale)) +
                    " click 1";
        }
        return clicks.empty() ? "windowactivate " + window : clicks;
      },
  };
  const auto started = std::chrono::steady_clock::now();
  long settledKb = 0, mostKb = 0;
  auto lastTold = started;
  for (auto now = started; now < started + length && !game.status(); now = std::chrono::steady_clock::now()) {
    // Failures are part of the storm: the window may be gone for the moment.
    std::system(desktop.here("xdotool " + actions[dice() % std::size(actions)]() + " 2>/dev/null").c_str());
    if (!settledKb && now > started + length / 4) settledKb = residentKb(game.id());
    mostKb = std::max(mostKb, residentKb(game.id()));
    if (now > lastTold + 30s) {
      lastTold = now;
      std::cout << std::chrono::duration_cast<std::chrono::seconds>(now - started).count()
                << " s: " << residentKb(game.id()) / 1024 << " MB" << std::endl;
    }
  }
  const long endKb = residentKb(game.id());
  ASSERT_FALSE(game.status()) << game.readRest();
  kill(game.id(), SIGTERM);
  const std::string said = game.readRest();
  std::cout << "resident: " << settledKb / 1024 << " MB settled, " << endKb / 1024 << " MB at the end, "
            << mostKb / 1024 << " MB at most" << std::endl;
#if !defined(__SANITIZE_THREAD__) && !defined(__SANITIZE_ADDRESS__)
  // The checkers' own records grow with what they have seen (the address checker keeps freed memory in
  // quarantine up to a quarter of a gigabyte), so only a plain game's memory is held.
  EXPECT_LT(endKb, settledKb + kMostGrowthKb);
#endif
  EXPECT_LE(std::ranges::count(said, '\n'), 1) << said;
}

}  // namespace
}  // namespace glowbox
