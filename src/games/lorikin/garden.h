#pragma once

#include "step.h"

namespace glowbox::lorikin {

// Level 3: the garden, with its cherry tree and wall. Only its scene stands; the story is still to be
// written.
class Step3_Lorikin : public Step_Lorikin {
 public:
  explicit Step3_Lorikin(Game& game);

 private:
  void setScreen() override {}
  void decideFirstAction() override {}
  Clip* waitingLumi() const override { return nullptr; }
  void pressed(const std::string&) override {}
};

}  // namespace glowbox::lorikin
