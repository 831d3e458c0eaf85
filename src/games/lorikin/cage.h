#pragma once

#include "step.h"

namespace glowbox::lorikin {

// Level 2: Jerry's cage, made ready and cleaned. Only its scene stands; the story is still to be written.
class Step2_Lorikin : public Step_Lorikin {
 public:
  explicit Step2_Lorikin(Game& game);

 private:
  void setScreen() override {}
  void decideFirstAction() override {}
  Clip* waitingLumi() const override { return nullptr; }
  void pressed(const std::string&) override {}
};

}  // namespace glowbox::lorikin
