#pragma once

#include <functional>
#include <string>
#include <vector>

#include "stage/clip.h"

namespace glowbox {

using Condition = std::function<bool()>;

// In place of a label to go to.
constexpr const char* kNextFrame = "+";
constexpr const char* kPreviousFrame = "-";
constexpr const char* kStays = "";

struct MoodStep {
  std::string from;  // a label, its beginning and a *, or a part of it between two *
  std::string to;
  std::string effect;  // or several, by commas, played in turn
  Condition when;
  std::string only;   // the instance that the row is for; empty for all
  bool costs = true;  // after a wrong press, whether the bar loses by it
};

// The first row that fits is taken.
using MoodTable = std::vector<MoodStep>;
MoodTable operator+(MoodTable first, const MoodTable& second);

using PlayEffect = std::function<void(std::string_view)>;

bool labelFits(const Clip& clip, std::string_view pattern);
// Poses the character and then plays the effect, as a pose stops the sounds of the others. Null if no row
// fits.
const MoodStep* stepMood(Clip& who, const MoodTable& table, const PlayEffect& play);

// Counts how long a character has waited, and moves its mood on.
class MoodTimer {
 public:
  struct Turn {
    int ticks = -1;
    MoodTable steps;
    bool runsOn = false;  // a step taken on the exact count does not restart the timer
  };

  // On exactly that count, a step that fits restarts the timer.
  Turn first;
  // From that count on, the timer restarts whether a step fits or not.
  Turn later;

  // One tick for all who share the timer. True if it restarted.
  bool tick(std::initializer_list<Clip*> characters, const PlayEffect& play);
  // One tick on which no step may be taken.
  void countOnly() { ++count_; }
  void reset() { count_ = 0; }

  // For games whose characters only wait at times. The level ticks the timer while waits() holds.
  bool waits() const { return waits_; }
  void wait() { waits_ = true; }
  void rest() { waits_ = false; }
  // The same, from a count of 0.
  void start() { wait(), reset(); }
  void stop() { rest(), reset(); }

 private:
  int count_ = 0;
  bool waits_ = false;
};

}  // namespace glowbox
