/*
 * Runs the whole benchmark as a parent that starts itself again, once for each run, and reports on
 * what the children print. A child walks a Tour through the screens and levels, collects named
 * numbers in a Run map and writes them to standard output as pairs of a name and a value. The
 * parent reads the pairs back with fscanf, takes medians over the runs and holds them against the
 * targets built in rowsFor. The names are the contract between the two halves: the report looks
 * figures up with at(), which throws when a measuring function did not record one. Both halves
 * pass through the same main, where the choice of levels and the restart on a virtual display come
 * before anything is measured.
 */
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <map>
#include <span>
#include <sstream>

#include "art/drawing_store.h"
#include "figures.h"
#include "host/program_folder.h"
#include "host/renderer.h"
#include "host/texture_cache.h"
#include "programs.h"
#include "tour.h"

namespace glowbox {
namespace {

constexpr char kUsage[] =
    R"(usage: bench [--runs N] [--size WIDTHxHEIGHT] [--idle | --entries] [MODULE [LEVEL]]

Measures the game full screen beside bare windows, on every level that has a walkthrough or on those named.
Each run is a process of its own, and each figure the median of the runs (3 unless told), with their spread.
Beside each share of a core at rest stands the X server's in the same time, which draws what it is sent.
The targets are the same at every size but the memory's, which grows by the pictures that the game keeps as
large as the view: bare + 100 MB at 1920 by 1080, bare + 220 MB at 3840 by 2160.
With --idle it measures only the processor's share while nobody touches anything, and with --entries only
the launches and the entries into the games: each takes a minute or two.
With --size, or without a display, it starts a virtual one of that size, or of 1920 by 1080. It takes some
minutes a run, and wants an idle machine.
)";

// Shares are fractions of a core here, while the report's rows work in percent, so their tests
// multiply by 100: 0.15 is compared as 15.
constexpr double kLaunchMs = 150, kFrameRatio = 2, kTickBudgetMs = 0.2, kStartMs = 80, kWorkMs = 20;
constexpr double kMemoryMb = 100, kGrowthMb = 3, kHiddenShare = 0.02, kLevelIdle = 0.15, kMenuIdle = 0.10;
constexpr double kEntryShareOfLaunch = 0.5;
// kVisits must stay even, since measureGrowth weighs two halves of kVisits / 2 readings against
// each other. The first of the kEntries rounds is kept apart, which leaves seven for the median of
// the later entries.
constexpr size_t kVisits = 50, kEntries = 8;
constexpr int kRuns = 3;
// main points its choice of part at these arrays and later compares the pointers, not the text, so
// a part has to be one of these very constants.
constexpr char kOneRun[] = "--one-run", kIdle[] = "--idle", kEntriesOnly[] = "--entries";
constexpr char kFullHd[] = "1920x1080";

using Levels = std::vector<const Walkthrough*>;
// One run's figures by name, as a run prints them and the report reads them.
using Run = std::map<std::string, double>;

// Ends the names of a level's figures: level 3 of a module called abc gives abc_3. It must hold no
// white space, because the parent reads a name up to the first blank.
std::string keyOf(const Walkthrough& level) { return level.module + "_" + std::to_string(level.level); }

// The X server's share under the same name, with ".x" after it.
void record(Run& run, const std::string& name, Idle idle) {
  run[name] = idle.game;
  run[name + ".x"] = idle.server;
}

// What the later half of the visits holds on average, over the earlier half. Both make the same rounds.
double measureGrowth(Tour& tour, const Levels& levels) {
  // Each reading is weighed by 1/25, negative in the first 25 visits and positive in the last 25,
  // so the sum is the later average less the earlier one. If the halves average 200 and 202 MB,
  // the result is 2.
  double growthMb = 0;
  for (size_t visit = 0; visit < kVisits; ++visit) {
    // The inner remainder starts the second half again at the first level. With three levels visit
    // 25 goes to level 0, as visit 0 did; 25 % 3 alone would give 1, and the halves would make
    // different rounds. Of more than 25 levels, the first 25 are visited.
    tour.visit(*levels[visit % (kVisits / 2) % levels.size()]);
    tour.settle();
    growthMb += (visit < kVisits / 2 ? -1 : 1) * megabytes("VmRSS:") / (kVisits / 2);
  }
  return growthMb;
}

// Names each module once, in the order in which the levels first mention it.
std::vector<std::string> modulesOf(const Levels& levels) {
  std::vector<std::string> modules;
  for (const Walkthrough* level : levels) {
    if (std::ranges::find(modules, level->module) == modules.end()) modules.push_back(level->module);
  }
  return modules;
}

Levels choose(std::span<char*> words);

// Each game that has walkthroughs, whichever levels were chosen, is entered from the menu in turns, and left.
void measureEntries(Tour& tour, Run& run) {
  // An empty choice selects every walkthrough. printTargets builds its rows from the same call, so
  // each module that gets a row there has its entry figures in the run, even when one level was
  // asked for.
  const std::vector<std::string> modules = modulesOf(choose({}));
  std::map<std::string, std::vector<double>> again;
  for (size_t round = 0; round < kEntries; ++round) {
    for (const std::string& module : modules) {
      const double ms = tour.enterGame(module);
      // The first entry is recorded by itself, so that what it alone has to load does not weigh on
      // the median of the later ones.
      if (round == 0) {
        run["entry.first." + module] = ms;
      } else {
        again[module].push_back(ms);
      }
    }
    // Taken once every module has been entered one time. This is the base that memory.after is
    // compared with, so the difference covers the seven later rounds and not the first loading.
    if (round == 0) {
      tour.settle();
      run["memory.round"] = megabytes("VmRSS:");
      run["memory.round.cache"] = tour.cachedMb();
    }
  }
  for (const auto& [module, ms] : again) run["entry.again." + module] = median(ms);
  tour.settle();
  run["memory.after"] = megabytes("VmRSS:");
  run["memory.after.cache"] = tour.cachedMb();
}

// The levels must not be empty, as the hiding step takes the front one; main turns an empty choice
// away. The order matters to the memory figures, which read the state that the steps before them
// left.
Run measure(const Levels& levels) {
  Run run;
  const BareWindow bare = measureBareWindow();
  run["bare.width"] = bare.size.width;
  run["bare.height"] = bare.size.height;
  run["bare.peak"] = bare.peakMb;
  run["bare.idle"] = bare.idleShare;
  run["bare.idle.x"] = bare.serverIdleShare;
  // The same window drawn through its surface, as the game draws. It is the yardstick for the
  // launch and the idle shares, while bare.peak above is the one that memory is measured from.
  const BareWindow surface = measureBareWindow(true);
  run["bare.surface.peak"] = surface.peakMb;
  run["bare.surface.idle"] = surface.idleShare;
  run["bare.surface.idle.x"] = surface.serverIdleShare;
  const Launches launches = measureLaunches();
  run["launch.game"] = launches.gameMs;
  run["launch.bare"] = launches.bareMs;
  run["launch.bare.surface"] = launches.bareSurfaceMs;
  {
    DrawingStore::use(DrawingStore::userFolder());
    Tour tour;
    record(run, "idle.start", tour.idleOnStart());
    // Every figure is a double, so the drawing path travels as 1 for the GPU and 0 otherwise.
    run["gpu"] = tour.drawing() == "GPU";
    tour.menu();
    record(run, "idle.menu", tour.idleShare());
    // Read before any level is played, so that the report can tell how much the menu holds more
    // after the levels and entries.
    run["memory.menu"] = megabytes("VmRSS:");
    for (const Walkthrough* level : levels) {
      const LevelFigures figures = tour.play(*level);
      const std::string name = keyOf(*level);
      run["level.frame." + name] = figures.frameMs;
      run["level.panel." + name] = figures.panelFrameMs;
      run["level.start." + name] = figures.startMs;
      run["level.work." + name] = figures.longestWorkMs;
      const ThreadTimes& times = figures.longestWorkTimes;
      run["level.work.ran." + name] = times.own.ranMs;
      run["level.work.ready." + name] = times.own.readyMs;
      run["level.work.faults." + name] = times.faults;
      run["level.work.presenting." + name] = figures.longestWorkPresentingMs;
      run["level.work.allran." + name] = times.all.ranMs;
      run["level.work.allready." + name] = times.all.readyMs;
      run["level.slow." + name] = figures.slowCalls;
      run["level.hold." + name] = figures.longestHoldMs;
      record(run, "level.idle." + name, figures.idle);
      run["level.peak." + name] = figures.peakMb;
      // Taken afresh each time, since a machine's speed drifts.
      run["level.bare." + name] = measureBareWindow().frameMs;
    }
    // Comes after the levels have been played, so a first entry here starts with whatever they
    // left in the caches. In measureEntriesOnly no level is played before it.
    measureEntries(tour, run);
    run["growth"] = measureGrowth(tour, levels);
    const auto [frames, share] = tour.hide(*levels.front());
    run["hidden.frames"] = frames;
    run["hidden.share"] = share;
    // VmHWM is the highest mark since the process began, so reading it last covers the whole tour.
    // The ticks measured below are left out of it.
    run["memory.peak"] = megabytes("VmHWM:");
  }
  // Timed after the block above has closed, when the Tour has been destroyed.
  for (const Walkthrough* level : levels) run["level.tick." + keyOf(*level)] = measureTick(*level);
  return run;
}

struct Spread {
  double median, least, most;
};

// Works the figure out for each run first and only then takes the median, so a ratio or a
// difference is formed from numbers of one run. There must be at least one run, since the least
// and the most of nothing are undefined; main refuses fewer than one.
Spread spreadOf(const std::vector<Run>& runs, const std::function<double(const Run&)>& figure) {
  std::vector<double> values;
  for (const Run& run : runs) values.push_back(figure(run));
  return {median(values), std::ranges::min(values), std::ranges::max(values)};
}

// Only the launches and the entries into the games, whose time is set beside the bare launch.
Run measureEntriesOnly() {
  Run run;
  const Launches launches = measureLaunches();
  run["launch.game"] = launches.gameMs;
  run["launch.bare"] = launches.bareMs;
  run["launch.bare.surface"] = launches.bareSurfaceMs;
  DrawingStore::use(DrawingStore::userFolder());
  Tour tour;
  measureEntries(tour, run);
  run["gpu"] = tour.drawing() == "GPU";
  run["memory.peak"] = megabytes("VmHWM:");
  return run;
}

// Records the same names for the idle figures as measure does, but nothing else beside the drawing
// path, so the targets' table cannot be built from this run.
Run measureIdle(const Levels& levels) {
  Run run;
  for (const bool surface : {false, true}) {
    const BareWindow bare = measureBareWindow(surface);
    run[surface ? "bare.surface.idle" : "bare.idle"] = bare.idleShare;
    run[surface ? "bare.surface.idle.x" : "bare.idle.x"] = bare.serverIdleShare;
  }
  DrawingStore::use(DrawingStore::userFolder());
  Tour tour;
  record(run, "idle.start", tour.idleOnStart());
  run["gpu"] = tour.drawing() == "GPU";
  tour.menu();
  record(run, "idle.menu", tour.idleShare());
  for (const Walkthrough* level : levels) record(run, "level.idle." + keyOf(*level), tour.idleIn(*level));
  return run;
}

// Which path drew the frames: the GPU's, or the processor's where SDL has no renderer that a GPU draws.
void printDrawing(const std::vector<Run>& runs) {
  std::printf("Drawn by the %s.\n", runs.front().at("gpu") > 0 ? "GPU" : "processor");
}

// Lists the names of the first run and expects them in all the others. The unit scales each value
// before the spread is taken: with 100, a share of 0.031 prints as 3.1.
void printFigures(const std::vector<Run>& runs, const char* title, double unit) {
  printDrawing(runs);
  std::printf("%-24s median   least    most\n", title);
  for (const auto& [name, value] : runs.front()) {
    if (name == "gpu") continue;
    const Spread spread = spreadOf(runs, [&](const Run& run) { return unit * run.at(name); });
    std::printf("%-24s %6.1f  %6.1f  %6.1f\n", name.c_str(), spread.median, spread.least, spread.most);
  }
}

// The figures of each run, in processes of their own, so that none inherits another's heap.
std::vector<Run> measureInTurns(int runs, const char* part, std::span<char*> choice) {
  // Builds a shell command such as '/folder/bench' --one-run --idle 'MODULE' '3'. No size is
  // passed on: had one been given, this process would already have been replaced by one on a
  // display of that size, which the children inherit.
  std::string command = "'" + (programFolder() / "bench").string() + "' " + kOneRun;
  if (part) command += std::string(" ") + part;
  for (const char* word : choice) command += std::string(" '") + word + "'";
  std::vector<Run> results;
  for (int i = 0; i < runs; ++i) {
    std::fprintf(stderr, "run %d of %d\n", i + 1, runs);
    FILE* program = popen(command.c_str(), "r");
    Run run;
    char name[200];
    // Stops at the end of the output or at the first thing that is not a name and a number. The
    // width 199 leaves room in the buffer for the closing null.
    double value = 0;
    while (program && std::fscanf(program, "%199s %lf", name, &value) == 2) run[name] = value;
    // pclose waits for the child to end, so the runs follow one another and do not compete for the
    // processor. One failed run gives up the whole measurement, without a report on the runs
    // before it.
    if (!program || pclose(program) != 0) throw std::runtime_error("a run failed");
    results.push_back(std::move(run));
  }
  return results;
}

// Holds with a margin where every run meets the target; is met where the median does.
const char* verdict(const std::vector<Run>& runs, const std::function<double(const Run&)>& figure,
                    const std::function<bool(double)>& meets) {
  // With a limit of 150, runs of 140, 148 and 155 have a median of 148 and are "met"; were the
  // last 149, they would hold. A median of 151 is "missed".
  const Spread spread = spreadOf(runs, figure);
  if (std::ranges::all_of(runs, [&](const Run& run) { return meets(figure(run)); })) return "holds";
  return meets(spread.median) ? "met" : "missed";
}

struct Row {
  std::string what;
  std::string target;
  // It must take exactly one double, as formatted passes nothing else. The same format prints the
  // median and both ends of the spread.
  const char* unit;  // a printf format for one figure
  std::function<double(const Run&)> figure;
  std::function<bool(double)> meets;
  std::function<std::string(const Run&)> beside = {};  // the bare window's own figure, or what else helps
};

// The text is cut at 59 characters.
std::string formatted(const char* format, double value) {
  char text[60];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

double worstOf(const Run& run, const std::string& prefix,
               const std::function<double(const Run&, const std::string&)>& of) {
  double worst = -1e9;
  for (const auto& [name, value] : run) {
    if (name.starts_with(prefix)) worst = std::max(worst, of(run, name.substr(prefix.size())));
  }
  return worst;
}

// The memory allowed over the bare window. The texture cache keeps pictures as large as the view, so that no
// frame waits for one that was let go; a denser screen is given the views' extra pixels beside the allowance.
double memoryAllowanceMb(Size screen) {
  // At 1920 by 1080 the two budgets are equal and the allowance is kMemoryMb alone. The maximum
  // with zero keeps a smaller screen from being given less than that.
  const auto budgetMb = [](Size size) { return TextureCache::budgetAt(viewScale(kStageRect, size)) / 1e6; };
  return kMemoryMb + std::max(budgetMb(screen) - budgetMb({1920, 1080}), 0.0);
}

std::vector<Row> rowsFor(const std::vector<std::string>& modules, Size screen) {
  // Finds the levels by their level.frame names whichever figure is wanted, because that prefix
  // matches one name for each level. Going by "level.work." would also catch level.work.ran.abc_3,
  // and by "level.idle." the names ending in .x.
  const auto level = [](const char* figure) {
    return [figure](const Run& run) {
      return worstOf(run, "level.frame.", [figure](const Run& r, const std::string& name) {
        return r.at(std::string("level.") + figure + "." + name);
      });
    };
  };
  // Divides each level's frame by the bare frame taken right after that level, then keeps the
  // worst ratio. The level with the slowest frame need not be the one with the worst ratio.
  const auto frameRatio = [](const Run& run) {
    return worstOf(run, "level.frame.", [](const Run& r, const std::string& name) {
      return r.at("level.frame." + name) / r.at("level.bare." + name);
    });
  };
  const auto share = [](const char* name) { return [name](const Run& run) { return 100 * run.at(name); }; };
  // The X server's share in the same time, and the bare surface window's, with its server's.
  const auto besideIdle = [](const std::function<std::string(const Run&)>& name) {
    // Takes a function for the name, since the busiest level can differ from run to run; for a
    // fixed screen, named wraps a constant.
    return [name](const Run& run) {
      return formatted("X %.1f%%", 100 * run.at(name(run) + ".x")) +
             formatted("; bare %.1f%%", 100 * run.at("bare.surface.idle")) +
             formatted(", X %.1f%%", 100 * run.at("bare.surface.idle.x"));
    };
  };
  const auto named = [](const char* name) { return [name](const Run&) { return std::string(name); }; };
  const auto busiest = [](const Run& run) {
    std::string busiest;
    for (const auto& [name, value] : run) {
      if (name.starts_with("level.frame.")) {
        // 12 is the length of "level.frame.", so what remains is the level's key.
        const std::string idle = "level.idle." + name.substr(12);
        if (busiest.empty() || run.at(idle) > run.at(busiest)) busiest = idle;
      }
    }
    // Returns the full name of the highest idle share, to which besideIdle adds .x for the
    // server's share in that same level.
    return busiest;
  };
  const auto barePeak = [](const Run& run) {
    return formatted("bare %.0f MB", run.at("bare.peak")) +
           formatted(", surface %.0f MB", run.at("bare.surface.peak"));
  };

  std::vector<Row> rows{
      {"launch to first picture", "bare + 150 ms", "%+.0f ms",
       [](const Run& run) { return run.at("launch.game") - run.at("launch.bare.surface"); },
       [](double ms) { return ms <= kLaunchMs; },
       [](const Run& run) {
         return formatted("%.0f ms", run.at("launch.game")) +
                formatted(", bare %.0f", run.at("launch.bare.surface")) +
                formatted(" (renderer %.0f)", run.at("launch.bare"));
       }},
      {"a frame of the busiest level", "2 x bare", "%.2f x", frameRatio,
       [](double ratio) { return ratio <= kFrameRatio; }},
      {"a tick with its draw list", "0.2 ms", "%.3f ms", level("tick"),
       [](double ms) { return ms <= kTickBudgetMs; }},
      {"start button to first frame", "80 ms", "%.0f ms", level("start"),
       [](double ms) { return ms <= kStartMs; }},
      {"longest main-thread work", "under 20 ms", "%.1f ms", level("work"),
       [](double ms) { return ms < kWorkMs; }},
      {"rasterised or decoded there", "nothing", "%.0f calls", level("slow"),
       [](double calls) { return calls == 0; }},
      {"idle on the start screen", "under 10% of a core", "%.1f%%", share("idle.start"),
       [](double percent) { return percent < 100 * kMenuIdle; }, besideIdle(named("idle.start"))},
      {"idle on the menu", "under 10% of a core", "%.1f%%", share("idle.menu"),
       [](double percent) { return percent < 100 * kMenuIdle; }, besideIdle(named("idle.menu"))},
      {"idle in the busiest level", "under 15% of a core", "%.1f%%",
       [level](const Run& run) { return 100 * level("idle")(run); },
       [](double percent) { return percent < 100 * kLevelIdle; }, besideIdle(busiest)},
  };
  for (const std::string& module : modules) {
    const auto first = "entry.first." + module, again = "entry.again." + module;
    // Entering again in 320 ms beside a bare launch of 800 ms gives 0.40, under the limit of 0.5.
    // This divides by the launch of the renderer's window, where the launch row subtracts that of
    // the surface window. The names are captured by value, since the row outlives this turn of the
    // loop.
    rows.push_back({"entering " + module + " again", "half the bare launch", "%.2f x",
                    [again](const Run& run) { return run.at(again) / run.at("launch.bare"); },
                    [](double share) { return share < kEntryShareOfLaunch; },
                    [first, again](const Run& run) {
                      return formatted("%.0f ms", run.at(again)) + formatted(", first %.0f", run.at(first));
                    }});
  }
  const auto above = [](const char* name) {
    return [name](const Run& run) { return run.at(name) - run.at("bare.peak"); };
  };
  const double allowanceMb = memoryAllowanceMb(screen);
  const std::string memoryTarget = formatted("bare + %.0f MB", allowanceMb);
  const auto withinMemory = [allowanceMb](double mb) { return mb <= allowanceMb; };
  rows.insert(
      rows.end(),
      {
          {"peak memory", memoryTarget, "%+.0f MB", above("memory.peak"), withinMemory, barePeak},
          {"menu after both games, 8 each", memoryTarget, "%+.0f MB", above("memory.after"), withinMemory,
           [](const Run& run) {
             return formatted("%+.1f MB over the menu before",
                              run.at("memory.after") - run.at("memory.menu"));
           }},
          // Without the rasters kept for drawing: their budget bounds them, and which of them the last
          // screens left behind swings the whole by up to 10 MB at 4K.
          {"memory over 7 more entries", "flat (3 MB)", "%+.1f MB",
           [](const Run& run) {
             // With 210 MB of which 60 are rasters at the end, and 200 of which 52 after the first
             // round, the rest went from 148 to 150: 2 MB, within the 3 allowed.
             return (run.at("memory.after") - run.at("memory.after.cache")) -
                    (run.at("memory.round") - run.at("memory.round.cache"));
           },
           [](double mb) { return mb <= kGrowthMb; },
           [](const Run& run) {
             return formatted("all %+.1f MB", run.at("memory.after") - run.at("memory.round")) +
                    formatted(", rasters %.0f", run.at("memory.round.cache")) +
                    formatted(" then %.0f", run.at("memory.after.cache"));
           }},
          {"memory over 50 visits", "flat (3 MB)", "%+.1f MB",
           [](const Run& run) { return run.at("growth"); }, [](double mb) { return mb <= kGrowthMb; }},
          {"minimised: frames", "none", "%.0f", [](const Run& run) { return run.at("hidden.frames"); },
           [](double frames) { return frames == 0; }},
          {"minimised: processor", "2% of a core", "%.1f%%", share("hidden.share"),
           [](double percent) { return percent < 100 * kHiddenShare; }},
      });
  return rows;
}

// Each column is a median of its own, so the numbers in one line may come from different runs.
void printLevels(const std::vector<Run>& runs, const Levels& levels) {
  std::puts(
      "level, medians in ms  bare  frame  panel   tick  start  longest  slow calls   hold  idle %     X %  "
      "peak "
      "MB");
  for (const Walkthrough* level : levels) {
    const std::string name = keyOf(*level);
    // The second part goes after the level's key, which is how ".x" reaches the X server's share.
    const auto at = [&](const char* figure, const char* after = "") {
      return spreadOf(
                 runs,
                 [&](const Run& run) { return run.at(std::string("level.") + figure + "." + name + after); })
          .median;
    };
    std::printf("%-19s %6.1f %6.1f %6.1f %6.3f %6.0f %8.1f %11.0f %6.0f %7.1f %7.1f %8.0f\n", name.c_str(),
                at("bare"), at("frame"), at("panel"), at("tick"), at("start"), at("work"), at("slow"),
                at("hold"), 100 * at("idle"), 100 * at("idle", ".x"), at("peak"));
  }
}

// A long pass is the program's where its thread ran or waited for its own drawing threads, and the
// machine's where it was ready but given no processor. Both count from the press, presenting included.
void printLongestPasses(const std::vector<Run>& runs, const Levels& levels) {
  std::puts("\nthe longest main-thread work of each run, in ms:");
  std::puts(
      "| run | level | work | presenting | ran | ready, left waiting | neither | page faults "
      "| all threads: ran, ready |\n|---|---|---|---|---|---|---|---|---|");
  for (size_t i = 0; i < runs.size(); ++i) {
    const Run& run = runs[i];
    // Chosen anew for each run, so the lines of the table may name different levels.
    const Walkthrough* longest = *std::ranges::max_element(
        levels, {}, [&](const Walkthrough* level) { return run.at("level.work." + keyOf(*level)); });
    // The figure brings its own closing dot, so that an empty one gives the name of the work
    // itself.
    const auto at = [&](const char* figure) {
      return run.at(std::string("level.work.") + figure + keyOf(*longest));
    };
    // The work leaves presenting out while the thread's times include it, so it is added back
    // before they are taken off. Work of 24 ms with 6 presenting, 18 run and 2 ready leaves 24 + 6
    // - 18 - 2 = 10 ms in which the thread was neither running nor ready.
    const double ms = at(""), presenting = at("presenting."), ran = at("ran."), ready = at("ready.");
    std::printf("| %zu | %s %d | %.1f | %.1f | %.1f | %.1f | %.1f | %.0f | %.1f, %.1f |\n", i + 1,
                longest->module.c_str(), longest->level, ms, presenting, ran, ready,
                ms + presenting - ran - ready, at("faults."), at("allran."), at("allready."));
  }
}

void printTargets(const std::vector<Run>& runs) {
  std::printf("\n| %-30s | %-20s | %-10s | %-19s | %-32s | %-6s |\n|---|---|---|---|---|---|\n", "what",
              "target", "median", "spread", "beside it (median run)", "");
  // The first run speaks for the screen's size, which sets the memory allowance.
  const Run& first = runs.front();
  const Size screen(first.at("bare.width"), first.at("bare.height"));
  for (const Row& row : rowsFor(modulesOf(choose({})), screen)) {
    // The median is one of the runs' own values, never an average of two: four runs give the third
    // smallest. The search below therefore finds a run by exact equality, as the figure is worked
    // out the same way again.
    const Spread spread = spreadOf(runs, row.figure);
    // The run whose figure is the median, for the figures that go with it.
    const Run& middle =
        *std::ranges::find_if(runs, [&](const Run& run) { return row.figure(run) == spread.median; });
    const std::string range = formatted(row.unit, spread.least) + " to " + formatted(row.unit, spread.most);
    std::printf("| %-30s | %-20s | %-10s | %-19s | %-32s | %-6s |\n", row.what.c_str(), row.target.c_str(),
                formatted(row.unit, spread.median).c_str(), range.c_str(),
                row.beside ? row.beside(middle).c_str() : "", verdict(runs, row.figure, row.meets));
  }

  // Stays at zero where the system cannot tell its load.
  double load[2]{};
  getloadavg(load, 2);
  std::printf(
      "\n%d runs at %.0f by %.0f, %u cores, load average %.1f (1 min) and %.1f (5 min), these runs "
      "included.\n"
      "\"holds\": every run met the target; \"met\": the median did.\n",
      static_cast<int>(runs.size()), first.at("bare.width"), first.at("bare.height"),
      std::thread::hardware_concurrency(), load[0], load[1]);
  printDrawing(runs);
}

// No words choose everything, one word a module, two a module and a level. The level is compared
// as text, so 3 matches and 03 does not. An unknown name leaves the list empty, which main answers
// with the usage. The pointers lead into what walkthroughs() returns, so that has to outlive them.
Levels choose(std::span<char*> words) {
  Levels levels;
  for (const Walkthrough& each : walkthroughs()) {
    if (words.size() > 0 && each.module != words[0]) continue;
    if (words.size() > 1 && std::to_string(each.level) != words[1]) continue;
    levels.push_back(&each);
  }
  return levels;
}

// With the same arguments but the size.
[[noreturn]] void restartOnVirtualDisplay(std::span<char*> arguments, const std::string& size) {
  // By default an X server resets when its last client leaves. -noreset keeps it as it is between
  // the windows, which open and close one after another here.
  const std::string server = "--server-args=-screen 0 " + size + "x24 -noreset";
  std::vector<const char*> command{"xvfb-run", "--auto-servernum", server.c_str()};
  // The size and its value are dropped, or the new process would find them and restart once more.
  // The first argument is the program itself, which xvfb-run then starts with a display set.
  for (size_t i = 0; i < arguments.size(); ++i) {
    if (std::string_view(arguments[i]) == "--size") {
      ++i;
    } else {
      command.push_back(arguments[i]);
    }
  }
  command.push_back(nullptr);
  // On success this process is replaced and nothing after the call runs; the throw is reached only
  // when the call fails.
  execvp(command[0], const_cast<char**>(command.data()));
  throw std::runtime_error("there is no display, and no xvfb-run");
}

}  // namespace
}  // namespace glowbox

// The handler covers the whole body. In a child it turns an exception into exit status 1, which
// the parent sees through pclose and reports as a failed run.
int main(int argc, char** argv) try {
  using namespace glowbox;
  const std::span arguments(argv, argc);
  std::span<char*> words = arguments.subspan(1);
  bool oneRun = false;
  const char* part = nullptr;
  int runs = kRuns;
  std::string size;
  // Options are taken up to the first word that is not one, and the rest name the module and
  // level. An option without its value counts as such a word too, so a lone --runs is looked up as
  // a module.
  for (bool more = true; more && !words.empty();) {
    const std::string_view word = words.front();
    if (word == kOneRun) {
      oneRun = true;
    } else if (word == kIdle || word == kEntriesOnly) {
      part = word == kIdle ? kIdle : kEntriesOnly;
    } else if (word == "--runs" && words.size() >= 2) {
      runs = std::atoi(words[1]);
      // Drops the value here; the option's own word is dropped at the end of the loop.
      words = words.subspan(1);
    } else if (word == "--size" && words.size() >= 2) {
      size = words[1];
      words = words.subspan(1);
    } else {
      more = false;
      continue;
    }
    words = words.subspan(1);
  }
  // Chosen before a display is started, so that a mistyped name is answered at once.
  const Levels levels = choose(words);
  int width = 0, height = 0;
  // No size at all is fine. Text for --runs that is no number becomes 0 through atoi, and the test
  // below refuses it.
  const bool sized =
      size.empty() || (std::sscanf(size.c_str(), "%dx%d", &width, &height) == 2 && width > 0 && height > 0);
  if (levels.empty() || words.size() > 2 || runs < 1 || !sized) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  // A given size needs a virtual display even where there is a real one. The call does not return.
  if (!size.empty() || (!getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY")))
    restartOnVirtualDisplay(arguments, size.empty() ? kFullHd : size);
  // Set before any window is opened, and inherited by the runs. The dummy driver needs no sound
  // device, and without vertical sync a frame's time is its work and not the wait for the screen.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("SDL_RENDER_VSYNC", "0", 1);

  if (oneRun) {
    const Run run = part == kIdle          ? measureIdle(levels)
                    : part == kEntriesOnly ? measureEntriesOnly()
                                           : measure(levels);
    // The format that measureInTurns reads. Other text on standard output would end its reading
    // early or be taken for a figure.
    for (const auto& [name, value] : run) std::printf("%s %.6f\n", name.c_str(), value);
    return 0;
  }
  const std::vector<Run> results = measureInTurns(runs, part, words);
  if (part) {
    // Shares become percent; times in milliseconds and memory in megabytes are printed as they
    // are.
    printFigures(results, part == kIdle ? "idle, % of a core" : "entries, ms", part == kIdle ? 100 : 1);
    return 0;
  }
  printLevels(results, levels);
  printTargets(results);
  printLongestPasses(results, levels);
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "bench: %s\n", error.what());
  return 1;
}
