#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "stage/motion.h"

namespace glowbox {

class Clip;

// A move or fade on clock time, from wherever the clip is now.
struct TweenPlan {
  std::optional<Point> position;
  std::optional<float> alpha;
  float seconds = 0;
  Ease ease = Ease::Out;
  std::function<void()> onEnd;
};

// A handle to a tween. The tween ends, without its callback, when it is stopped or its clip leaves the
// display.
class Tween {
 public:
  bool running() const;
  void stop();

 private:
  friend class Stage;
  struct State {
    std::weak_ptr<Clip> clip;
    Stance from;
    TweenPlan plan;
    double elapsedMs = 0;
    bool running = true;
  };
  std::weak_ptr<State> state_;
};

}  // namespace glowbox
