#pragma once

#include "step.h"

namespace glowbox::lorikin {

// Level 1: first aid. Lumi feeds Jerry, the dog comes and goes, and Jerry, hurt in a quarrel with him, is
// bandaged and put to bed in his cage.
class Step1_Lorikin : public Step_Lorikin {
 public:
  explicit Step1_Lorikin(Game& game);

 private:
  void setScreen() override {}
  void decideFirstAction() override {}
  Clip* waitingLumi() const override { return nullptr; }
  void pressed(const std::string&) override {}
};

}  // namespace glowbox::lorikin
