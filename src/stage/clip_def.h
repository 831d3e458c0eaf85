#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stage/motion.h"
#include "stage/picture.h"

namespace glowbox {

struct ClipDef;

struct FrameSpan {
  int first = 1, last = 1;

  bool contains(int frame) const { return frame >= first && frame <= last; }
};

// Which frames a motion or a picture counts.
struct Timing {
  enum class Clock { Parent, Once, Loop };
  Clock clock = Clock::Parent;  // the parent's frames; else the object's own ticks
  int period = 0;               // of a loop; 0 leaves the repeating to the picture
  int phase = 0;                // ticks of a loop that are over when the object appears
};

// The two press switches.
struct Presses {
  bool self = true, children = true;
};

// One child of a clip over a span of its frames. Without a name it is part of its parent's picture.
struct Placement {
  std::string name;
  FrameSpan span;
  std::vector<FrameSpan> unseen;  // frames on which it exists, but is neither drawn nor pressable

  const ClipDef* clip = nullptr;  // its timeline, if it has one
  PicturePtr picture;
  std::string text;
  std::optional<Rect> touchArea;  // undrawn, yet it has a box and takes presses

  Motion motion;
  Timing motionTiming, pictureTiming;
  int rides = -1;  // the sibling placement on whose `socket` it sits
  std::string socket;

  int startFrame = 0;  // if set, it starts stopped on that frame
  bool visible = true;
  std::optional<Presses> presses;
  std::optional<Rect> crop;  // in the parent's space, so that the object can move behind it
  PicturePtr mask;           // likewise
  Glow glow;
};

struct ClipDef {
  struct Label {
    std::string name;
    int frame;
  };

  std::string className;
  int frames = 1;
  bool startsStopped = false;
  std::vector<Label> labels;          // in frame order
  std::vector<Placement> placements;  // bottom first
  std::optional<Rect> touchArea;
  Presses presses;
  bool handCursor = false;

  // 0 if there is no such label.
  int frameOf(std::string_view label) const;
  // Every drawing that the clip may show, at each size it is placed at, without repeats.
  // With a frame, only of the children that are placed on it.
  Needs needs(std::optional<int> frame = {}) const;
};

// Where clip definitions come from. They live as long as their source.
class ClipSource {
 public:
  virtual ~ClipSource() = default;
  virtual const ClipDef* find(std::string_view className) const = 0;
};

}  // namespace glowbox
