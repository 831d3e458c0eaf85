#pragma once

#include <string>

#include "levels/bubble.h"
#include "step.h"

namespace glowbox::furlow {

// Level 1: the lawn. The gate opens and Lumi walks in to find her bunny in the mud. The child seats her by
// it, she pats it and picks it up, and the bar fills by itself; an arrow leads on.
class Step1_Furlow : public Step_Furlow {
 public:
  explicit Step1_Furlow(Game& game);

 private:
  void setInitState() override;
  bool finalPose() const override { return false; }

  void afterBar() override;
  void BabyReaction() override { tickMood(lumiMood, {&child("babywalk")}); }

  void pressButton(const std::string& name) override;
  Point glideTarget() const override { return {342, 242}; }
  void penalise() override {}
  void clickActivity(const std::string& name) override;
  void attachDragObject(const std::string& name) override;
  void onMotionFinish(Clip& home) override;

  void seatLumi();
  // Not `leave`: that name is the container's, called at every teardown.
  void followArrow();

  // In lawn_clips.cpp
  void scriptClips(LevelScripts clips) override;
  void scriptLumi(LevelScripts clips);
  void scriptBunnyAndBar(LevelScripts clips);

  Bubble hint{*this, "hint"};
  int rubCount = 0;
  int timeCounter1 = 0;  // the gate's wait
  std::string prevOrd;   // how Lumi stood when she was picked up
};

}  // namespace glowbox::furlow
