#pragma once

#include <memory>
#include <vector>

#include "core/step.h"

namespace glowbox {

// Holds one level, and is the only road by which input and ticks reach it.
class Container : public Clip {
 public:
  explicit Container(Game& game) : game_(game) {}

  // Creates the level of currentLevel.
  void init();
  // Ends the forwarding, and stops, empties and drops the level.
  void removeListeners();
  Step* step() const { return step_.get(); }

 private:
  void addLevel();
  void addListeners();
  void forward(On type, void (Step::*operation)(Event&));

  Game& game_;
  std::shared_ptr<Step> step_;
  std::vector<Listener> forwards_;
};

}  // namespace glowbox
