#include <unistd.h>

#include <cstdio>
#include <span>

#include "figures.h"
#include "programs.h"
#include "tour.h"

namespace glowbox {
namespace {

constexpr char kUsage[] = R"(usage: bench [MODULE [LEVEL]]

Measures the game full screen beside a bare window, on every level that has a walkthrough or on those named.
Without a display it starts a virtual one of 1920 by 1080. It takes some minutes, and wants an idle machine.
)";

constexpr double kLaunchMs = 150, kFrameRatio = 2, kTickBudgetMs = 0.2, kStartMs = 80, kWorkMs = 20;
constexpr double kMemoryMb = 100, kGrowthMb = 3, kHiddenShare = 0.02;
constexpr size_t kVisits = 50;

using Levels = std::vector<const Walkthrough*>;

struct Report {
  BareWindow bare;
  Launches launches;
  std::vector<LevelFigures> levels;
  double peakMb, growthMb;
  Tour::Hidden hidden;
};

// What the later half of the visits holds on average, over the earlier half. Both make the same rounds.
double measureGrowth(Tour& tour, const Levels& levels) {
  double growthMb = 0;
  for (size_t visit = 0; visit < kVisits; ++visit) {
    tour.visit(*levels[visit % (kVisits / 2) % levels.size()]);
    growthMb += (visit < kVisits / 2 ? -1 : 1) * megabytes("VmRSS:") / (kVisits / 2);
  }
  return growthMb;
}

Report measure(const Levels& levels) {
  Report report{measureBareWindow(), measureLaunches()};
  {
    Tour tour;
    for (const Walkthrough* level : levels) {
      report.levels.push_back(tour.play(*level));
      // Taken afresh each time, since a machine's speed drifts.
      report.levels.back().bareFrameMs = measureBareWindow().frameMs;
    }
    report.growthMb = measureGrowth(tour, levels);
    report.hidden = tour.hide(*levels.front());
    report.peakMb = megabytes("VmHWM:");
  }
  for (size_t i = 0; i < levels.size(); ++i) report.levels[i].tickMs = measureTick(*levels[i]);
  return report;
}

template <class... Values>
void printRow(const char* what, const char* target, bool met, const char* format, Values... values) {
  char measured[100];
  std::snprintf(measured, sizeof measured, format, values...);
  std::printf("| %-29s | %-24s | %-50s | %-6s |\n", what, target, measured, met ? "met" : "missed");
}

void printLevels(const Report& report) {
  std::puts("level, in ms       bare  frame  panel   tick  start  longest  slow calls   hold  peak MB");
  for (const LevelFigures& level : report.levels) {
    std::printf("%-16s %6.1f %6.1f %6.1f %6.3f %6.0f %8.1f %11d %6.0f %8.0f\n", level.name.c_str(),
                level.bareFrameMs, level.frameMs, level.panelFrameMs, level.tickMs, level.startMs,
                level.longestWorkMs, level.slowCalls, level.longestHoldMs, level.peakMb);
  }
}

void printTargets(const Report& report) {
  const auto worst = [&](auto figure) { return std::ranges::max(report.levels, {}, figure); };
  const auto ratio = [](const LevelFigures& level) { return level.frameMs / level.bareFrameMs; };
  int slowCalls = 0;
  for (const LevelFigures& level : report.levels) slowCalls += level.slowCalls;

  std::printf("\n| %-29s | %-24s | %-50s | %-6s |\n|---|---|---|---|\n", "what", "target", "measured", "");
  const auto [gameMs, bareMs] = report.launches;
  printRow("launch to first frame", "bare + 150 ms", gameMs - bareMs <= kLaunchMs,
           "%+.0f ms (%.0f, bare %.0f)", gameMs - bareMs, gameMs, bareMs);
  LevelFigures level = worst(ratio);
  printRow("a frame of the busiest level", "2 x bare", ratio(level) <= kFrameRatio,
           "%.2f x (%.1f ms, bare %.1f; %s)", ratio(level), level.frameMs, level.bareFrameMs,
           level.name.c_str());
  level = worst(&LevelFigures::tickMs);
  printRow("a tick with its draw list", "0.2 ms", level.tickMs <= kTickBudgetMs, "%.3f ms (%s)", level.tickMs,
           level.name.c_str());
  level = worst(&LevelFigures::startMs);
  printRow("start button to first frame", "80 ms", level.startMs <= kStartMs, "%.0f ms (%s)", level.startMs,
           level.name.c_str());
  level = worst(&LevelFigures::longestWorkMs);
  printRow("longest main-thread work", "under 20 ms", level.longestWorkMs < kWorkMs, "%.1f ms (%s)",
           level.longestWorkMs, level.name.c_str());
  printRow("rasterised or decoded there", "nothing", slowCalls == 0, "%d calls", slowCalls);
  const double aboveMb = report.peakMb - report.bare.peakMb;
  printRow("peak memory", "bare + 100 MB", aboveMb <= kMemoryMb, "%+.0f MB (%.0f, bare %.0f)", aboveMb,
           report.peakMb, report.bare.peakMb);
  printRow("memory over 50 visits", "flat (3 MB)", report.growthMb <= kGrowthMb,
           "%+.1f MB, later half over earlier", report.growthMb);
  const auto [frames, share] = report.hidden;
  printRow("minimised", "no drawing, 2% of a core", frames == 0 && share < kHiddenShare, "%d frames, %.1f%%",
           frames, 100 * share);

  double load[2]{};
  getloadavg(load, 2);
  std::printf("\n%d by %d, %u cores, load average %.1f (1 min) and %.1f (5 min), this run included\n",
              report.bare.size.width, report.bare.size.height, std::thread::hardware_concurrency(), load[0],
              load[1]);
}

Levels choose(std::span<char*> words) {
  Levels levels;
  for (const Walkthrough& each : walkthroughs()) {
    if (words.size() > 0 && each.module != words[0]) continue;
    if (words.size() > 1 && std::to_string(each.level) != words[1]) continue;
    levels.push_back(&each);
  }
  return levels;
}

[[noreturn]] void restartOnVirtualDisplay(std::span<char*> arguments) {
  std::vector<const char*> command{"xvfb-run", "--auto-servernum",
                                   "--server-args=-screen 0 1920x1080x24 -noreset"};
  command.insert(command.end(), arguments.begin(), arguments.end());
  command.push_back(nullptr);
  execvp(command[0], const_cast<char**>(command.data()));
  throw std::runtime_error("there is no display, and no xvfb-run");
}

}  // namespace
}  // namespace glowbox

int main(int argc, char** argv) try {
  using namespace glowbox;
  const std::span arguments(argv, argc);
  const Levels levels = choose(arguments.subspan(1));
  if (levels.empty() || argc > 3) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  if (!getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY")) restartOnVirtualDisplay(arguments);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("SDL_RENDER_VSYNC", "0", 1);

  const Report report = measure(levels);
  printLevels(report);
  printTargets(report);
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "bench: %s\n", error.what());
  return 1;
}
