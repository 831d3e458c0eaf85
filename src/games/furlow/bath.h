#pragma once

#include "step.h"

namespace glowbox::furlow {

// Level 2: the bath and the table, where the bunny is washed, dried and treated. Only its scene stands; the
// story is still to be written.
class Step2_Furlow : public Step_Furlow {
 public:
  explicit Step2_Furlow(Game& game);

 private:
  void setInitState() override {}
  void penalise() override {}
};

}  // namespace glowbox::furlow
