#pragma once

#include "step.h"

namespace glowbox::bublin {

// What levels 3 and 4 have in common: Lumi and the boy stand at the tank, and the pets look on.
class TankSide : public Step_Bublin {
 protected:
  using Step_Bublin::Step_Bublin;

  bool finalPose() const final { return posed("baby", "happy"); }
  void whileWon() final;

  void clap();
  void cheer();
  void calmBoy();
  // Both children.
  void calmDown();

  // He takes it to heart when Lumi sobs over a thing that she holds.
  MoodTable boyWatches() const;
  // Whether the copy that is out belongs to the wish in that bubble.
  bool carriesWish(const Bubble& bubble) const;

  Bubble hint{*this, "hint"};
};

}  // namespace glowbox::bublin
