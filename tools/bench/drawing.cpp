// Times the renderer alone over a scene at rest: frames of the start screen, the menu or a level, played on
// the driver's clock, steadied as the window steadies them, and drawn over one another as the window draws
// them. With no window, no sound and no waiting between frames, it shows a change to the drawing where the
// game's share of the processor, which follows the machine's pace, cannot.
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "host/renderer.h"
#include "host/steadying.h"

namespace glowbox {
namespace {

constexpr char kUsage[] = R"(usage: bench_drawing [--cold] [--size WIDTHxHEIGHT] start | menu | MODULE LEVEL

Plays 100 ticks of the scene at rest, at 1920 by 1080 unless told, and draws their frames seven times over:
prints the best of the seven, in ms of a core for each second of play, how many frames were drawn and their
changed area. With --cold the caches are emptied before each frame, as they are when the game wakes for one.
)";

constexpr int kSettleTicks = 75, kFrames = 100, kRounds = 7;

// The drawing threads' time with the caller's.
double processorMs() {
  timespec now;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

std::vector<DrawList> framesAtRest(Driver& driver, TextureCache& textures, Size size) {
  const auto areaOf = [&](const DrawOp& op) { return textures.areaOf(op); };
  std::vector<DrawList> frames;
  for (int i = 0; i < kFrames; ++i) {
    driver.tick();
    DrawList list;
    driver.stage().paint(list);
    textures.complete(list);
    if (!frames.empty()) {
      if (steadyForTick(list, frames.back(), kStageRect, viewScale(kStageRect, size), areaOf,
                        driver.stage().ticks(), Stillness::Settled))
        list = frames.back();
    }
    frames.push_back(std::move(list));
  }
  return frames;
}

int run(int argc, char** argv) {
  std::vector<std::string> words(argv + 1, argv + argc);
  bool cold = false;
  Size size{1920, 1080};
  bool sized = true;
  while (!words.empty() && words[0].starts_with("--")) {
    if (words[0] == "--cold") {
      cold = true;
    } else if (words[0] == "--size" && words.size() > 1) {
      sized = std::sscanf(words[1].c_str(), "%dx%d", &size.width, &size.height) == 2 && size.width > 0 &&
              size.height > 0;
      words.erase(words.begin());
    } else {
      sized = false;
    }
    words.erase(words.begin());
  }
  const bool screen = words.size() == 1 && (words[0] == "start" || words[0] == "menu");
  if (!sized || (!screen && words.size() != 2)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  const std::string& scene = words[0];
  Driver driver({.width = size.width, .height = size.height});
  if (scene == "menu") {
    driver.menu();
  } else if (scene != "start") {
    driver.level(scene, std::stoi(words[1]));
  }
  driver.tick(kSettleTicks);

  TextureCache textures;
  textures.setViewScale(rasterScale(kStageRect, size));
  Renderer renderer(textures);
  const std::vector<DrawList> frames = framesAtRest(driver, textures, size);
  const Colour background = driver.stage().colour();

  Pixels target(size);
  std::vector<std::uint64_t> elsewhere(cold ? 32 << 17 : 0);  // 32 MB, more than the caches hold
  double bestMs = 1e300, changedArea = 0;
  int drawn = 0;
  for (int round = 0; round < kRounds; ++round) {
    renderer.draw(frames.front(), background, kStageRect, target);
    double tookMs = 0;
    for (size_t i = 1; i < frames.size(); ++i) {
      if (frames[i] == frames[i - 1]) continue;
      for (std::uint64_t& word : elsewhere) ++word;
      const double startMs = processorMs();
      const auto parts = renderer.draw(frames[i], background, kStageRect, target, Renderer::Over::LastFrame,
                                       Renderer::Priority::Idle);
      tookMs += processorMs() - startMs;
      if (round > 0) continue;
      ++drawn;
      for (const Rect& part : parts) changedArea += double(part.width) * part.height;
    }
    bestMs = std::min(bestMs, tookMs);
  }
  // The frames and their area are the same in every run, and tell a change apart from the machine's pace.
  std::printf("%.1f ms a second, %d frames of %d drawn, %.0f thousand pixels a tick\n",
              bestMs * kTicksPerSecond / (kFrames - 1), drawn, kFrames - 1,
              changedArea / (kFrames - 1) / 1e3);
  return 0;
}

}  // namespace
}  // namespace glowbox

int main(int argc, char** argv) {
  try {
    return glowbox::run(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bench_drawing: %s\n", error.what());
    return 1;
  }
}
