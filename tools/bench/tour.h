#pragma once

#include "driver/driver.h"
#include "driver/walkthrough.h"
#include "figures.h"
#include "host/host.h"

namespace glowbox {

// Shares of a core while nobody touches anything: the game's, and the X server's in the same time.
struct Idle {
  double game = 0, server = 0;
};

struct LevelFigures {
  std::string name;
  double startMs = 0;                    // from the start button to its first frame; 0 without a card
  double frameMs = 0, panelFrameMs = 0;  // medians: while it is played, and under its panel
  double longestWorkMs = 0;              // in one pass of the loop, with its press and without presenting
  ThreadTimes longestWorkTimes;          // of that pass, to tell the program's time from the machine's
  double longestWorkPresentingMs = 0;    // left out of it
  int slowCalls = 0;                     // see Probes
  double longestHoldMs = 0;              // for which the story stood still for a drawing
  double peakMb = 0;                     // so far
  Idle idle;                             // left alone just after it has begun
  double bareFrameMs = 0, tickMs = 0;
};

// The walkthroughs on the real host, in a full-screen window. Screens and cards run in real time. Levels run
// as fast as their frames can be drawn, which leaves the background less time than it has with a child.
class Tour {
 public:
  struct Hidden {
    int frames;
    double shareOfCore;
  };

  Tour();
  ~Tour();

  LevelFigures play(const Walkthrough& level);
  // Enters the level and measures it left alone, as play() does before it plays.
  Idle idleIn(const Walkthrough& level);
  // From the menu through the game's welcome screen and the level's card into the level, and back.
  void visit(const Walkthrough& level);
  // From a press on its button on the menu to the first frame of its welcome screen, which is then left.
  double enterGame(const std::string& module);
  void menu();
  // The share of a core that the host's own loop takes while nobody touches anything.
  Idle idleShare();
  // On the start screen, once the box has opened and all have come out of it.
  Idle idleOnStart();
  // What draws the frames, once the window is open: "GPU" or "processor".
  std::string_view drawing() const { return host_.drawing(); }
  // Hides the window in that level and runs the host's own loop for a while. That ends the tour.
  Hidden hide(const Walkthrough& level);
  // Until the game's jobs and the pictures in hand are done, so that memory is read once what was let go
  // is freed.
  void settle();
  // What the rasters kept for drawing take. They stay within the cache's budget, but which of them the last
  // screens left behind varies by some MB from one moment to the next.
  double cachedMb() { return host_.textures().bytes() / 1e6; }

 private:
  // A moment on the main thread.
  struct Mark {
    double atMs;
    ThreadTimes times;
  };
  static Mark mark();
  Window::Shown pass();
  void tick();
  void awaitFrame();
  void watch(double ms);
  Idle idleShareAfter(double lookMs);
  double enter(const Walkthrough& level, double lookMs);

  Host host_;
  const Venue venue_;
  Driver driver_;

  bool racing_ = false;
  double aheadMs_ = 0, lastPassMs_ = 0;  // of the game's clock
  std::optional<Mark> pressed_;          // where the next pass begins, if a press came before it
  std::vector<double> framesMs_;
  LevelFigures figures_;
};

// The median of a tick with its draw list, with no window.
double measureTick(const Walkthrough& level);

}  // namespace glowbox
