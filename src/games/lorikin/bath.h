#pragma once

#include "step.h"

namespace glowbox::lorikin {

// Level 4: Jerry's bath. Only its scene stands; the story is still to be written.
class Step4_Lorikin : public Step_Lorikin {
 public:
  explicit Step4_Lorikin(Game& game);

 private:
  void setScreen() override {}
  void decideFirstAction() override {}
  Clip* waitingLumi() const override { return nullptr; }
  void pressed(const std::string&) override {}
};

}  // namespace glowbox::lorikin
