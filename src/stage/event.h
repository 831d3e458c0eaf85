#pragma once

#include <functional>
#include <memory>

#include "stage/geometry.h"

namespace glowbox {

class Clip;

enum class On {
  // From the object under the pointer up through its ancestors.
  Press,
  Release,
  Click,
  Move,
  Over,
  Out,
  // To each object that the pointer enters, without bubbling.
  RollOver,
  // To every listener on the display, in the order they subscribed.
  Tick,
  Back,
  Activate,
  Deactivate,
  OrientationChanging,
  // To a clip and its descendants, once it has left the display.
  Removed,
};

enum class Orientation { Landscape, LandscapeFlipped, Portrait, PortraitFlipped, Unknown };

struct Event {
  On type;
  Clip& target;  // the object that a pointer event names; for the others, the listening clip
  Point point;   // the pointer, on the stage
  Orientation turningTo = Orientation::Unknown;
  bool defaultPrevented = false;  // set to cancel the back key's or the turn's default
};

using Handler = std::function<void(Event&)>;

// A handle to a subscription. The subscription lasts until it is cancelled or its clip is destroyed.
class Listener {
 public:
  void cancel();
  bool active() const;

 private:
  friend class Clip;
  friend class Stage;
  struct Entry {
    On type;
    Handler handler;
    Clip* clip;
    bool active = true;
  };
  std::weak_ptr<Entry> entry_;
};

}  // namespace glowbox
