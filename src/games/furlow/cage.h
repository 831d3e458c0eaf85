#pragma once

#include "step.h"

namespace glowbox::furlow {

// Level 4: the cage, where the bunny gets hay, water and its toys. Only its scene stands; the story is still
// to be written.
class Step4_Furlow : public Step_Furlow {
 public:
  explicit Step4_Furlow(Game& game);

 private:
  void setInitState() override {}
  void penalise() override {}
};

}  // namespace glowbox::furlow
