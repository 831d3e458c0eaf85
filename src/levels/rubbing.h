#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "levels/mood.h"
#include "stage/clip.h"
#include "stage/event.h"

namespace glowbox {

// Rubbing: the pointer, bare or with a thing in hand, moves over a spot, and the spot changes a little with
// each stroke. When every spot is done, the rub is over.
class Rubbing {
 public:
  enum class Lands {
    OnTarget,  // the move names the spot's area
    InBox,     // the pointer lies within the area's box, whatever lies over it
  };
  enum class Change {
    Count,  // shows nothing: done after `by` strokes
    Step,   // goes `by` frames on; done at its "end" label or its last frame
    Play,   // plays while stroked and halts when the pointer leaves; done on its last frame
    Fade,   // loses `by` of its opacity, and goes once it has none
  };
  struct Spot {
    std::string clip;  // what changes, a path in the level
    Change change = Change::Count;
    int by = 1;
    std::string area = {};  // where a stroke lands; the clip itself if empty
  };

  struct Rules {
    Condition when;  // the right thing in hand, or none, and the wish up
    std::vector<Spot> spots;
    Lands lands = Lands::OnTarget;
    // Strokes over any of the spots that make one change.
    int strokesPerChange = 1;
    std::function<void()> stroked;  // on each stroke that lands
    std::function<void()> then;     // once every spot is done
  };

  explicit Rubbing(Rules rules) : rules_(std::move(rules)), strokesOn_(rules_.spots.size()) {}

  // True if this move ended the rub.
  bool move(const Clip& level, const Event& move);
  // The pointer has left: what plays while stroked halts.
  void out(const Clip& level) const;

 private:
  bool landed(const Clip& level, const Spot& spot, const Event& move) const;
  bool done(const Clip& level, size_t index) const;
  void change(Clip& clip, const Spot& spot) const;
  bool allDone(const Clip& level) const;

  Rules rules_;
  std::vector<int> strokesOn_;  // per spot, for those that count
  int strokesTowardChange_ = 0;
};
using Rubbings = std::vector<Rubbing>;

}  // namespace glowbox
