#pragma once

#include <string>
#include <string_view>

#include "stage/clip.h"

namespace glowbox {

// How a wish that is asked for comes to open the bubble.
struct BubbleDelay {
  int ticks = 0;             // counted from when it may open
  bool waitsToClose = true;  // an open bubble closes on its wish before the next one opens
};

// The last dot of the common tail, from the cloud's middle, as it is drawn going down to the right.
inline constexpr Point kCommonTailEnd{56, 69};

// Where a bubble stands to reach its wisher's head: its cloud's middle, the head, its size and facing, and
// where its own tail's last dot is drawn, if it is not the common tail.
struct BubbleReach {
  Point cloud, head;
  float size;
  bool mirrored = false;
  Point tailEnd = kCommonTailEnd;
};

// A thought bubble of a level. The label on its child `hint` is the wish, also while the bubble is hidden.
class Bubble {
 public:
  Bubble(const Clip& level, std::string name, BubbleDelay delay = {})
      : level_(&level), name_(std::move(name)), delay_(delay) {}

  Clip& clip() const { return level_->child(name_); }
  Clip& picture() const { return clip().child("hint"); }
  std::string_view wish() const { return picture().currentLabel(); }
  // Visible, whether or not anything is drawn yet. False in a scene that has no such bubble.
  bool showing() const;
  // Fully open: the acting point.
  bool rests() const { return showing() && clip().atLastFrame(); }
  bool closed() const { return clip().currentFrame() == 1; }
  bool shows(std::string_view label) const { return showing() && wish() == label; }
  bool restsOn(std::string_view label) const { return rests() && wish() == label; }

  // Opens it anew on a wish.
  void showHint(const Frame& label) const;
  // A wish is due: the bubble opens on it by openWhenDue. Asked again before it opens, the count goes on
  // unless `afresh`.
  void openLater(bool afresh = false);
  bool opensLater() const { return due_; }
  void cancelOpening() { due_ = false; }
  void setDelay(BubbleDelay delay) { delay_ = delay; }
  // On each tick: a due wish opens once the delay allows. An empty wish waits. True on the tick that opens
  // it.
  bool openWhenDue(std::string_view wish);
  void hide() const { clip().hide(); }
  void close() const { clip().gotoAndStop(1); }
  void moveTo(Point place, bool mirrored = false) const;
  // Stands it at `place`, `size` times as large, its tail swung `turn` degrees clockwise and `length` times
  // as long as drawn: a large cloud beside a head that has no room above it still ends its tail there, and
  // one close beside a head ends it short of the face. Upside down, it hangs from its tail.
  void aim(Point place, float size, float turn, bool mirrored = false, bool upsideDown = false,
           float length = 1) const;
  // Stands the cloud's middle at `cloud`, `size` times as large, and swings and stretches the tail until its
  // last dot lies on `head`: where the wisher stands between two others, the cloud keeps to the wisher's
  // side, clear of both. aim gives the tail back its drawn length.
  void reach(Point cloud, Point head, float size, bool mirrored = false,
             Point tailEnd = kCommonTailEnd) const;
  void reach(const BubbleReach& at) const { reach(at.cloud, at.head, at.size, at.mirrored, at.tailEnd); }
  // Gives the tail back the turn and length it is drawn with, as aim does, where reach swung it.
  void straightenTail() const;

 private:
  const Clip* level_;
  std::string name_;
  BubbleDelay delay_;
  bool due_ = false;
  int ticks_ = 0;
};

}  // namespace glowbox
