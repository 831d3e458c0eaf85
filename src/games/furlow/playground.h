#pragma once

#include "step.h"

namespace glowbox::furlow {

// Level 5: the playground, where the bunny plays ball, rides the slide and hides. Only its scene stands; the
// story is still to be written.
class Step5_Furlow : public Step_Furlow {
 public:
  explicit Step5_Furlow(Game& game);

 private:
  void setInitState() override {}
  void penalise() override {}
};

}  // namespace glowbox::furlow
