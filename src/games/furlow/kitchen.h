#pragma once

#include "step.h"

namespace glowbox::furlow {

// Level 3: the kitchen, where the bunny is fed and given its bottle. Only its scene stands; the story is
// still to be written.
class Step3_Furlow : public Step_Furlow {
 public:
  explicit Step3_Furlow(Game& game);

 private:
  void setInitState() override {}
  void penalise() override {}
};

}  // namespace glowbox::furlow
