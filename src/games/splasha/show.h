#pragma once

#include <string>
#include <vector>

#include "levels/orders.h"
#include "show_step.h"

namespace glowbox::splasha {

// Level 3: the dolphin show. The family sits in the stands; the instructor greets, two dolphins jump, the
// rings go to the instructor and onto the water, the ring dolphins bring them round, Lumi takes a photo with
// mom's camera, the rings come back, everyone dances, a fish and a ball in either order, and Lumi may meet
// the dolphins at last.
class Step3_Splasha : public ShowStep {
 public:
  explicit Step3_Splasha(Game& game);

  // Called by the clips where their poses end.
  void dial_welcomeDone();
  void throwRingsDone();
  void dolly4JumpOnRingDone();
  void dolly2RoundWithRingDone() { randActionWantRingFromDolphin(); }
  void dolly4ComeUpTurn1Done();
  void dolly1DanceDone() { idle(true); }
  void babyTakePhotoDone();
  void wowAnimDone() { pose("baby", "lookDolly"); }
  void playBallDone();
  void yeahAfterBallPlayDone();
  void throwFishDone() {}
  void clapAudience() {}

  // Read and written by the clips.
  bool dolphinCanJump = false, isFirstJump = true, hideCamera = false;
  int dolly3JumpCount = 0, dolphinJumpCount = 0, dolly3ComeUpTurn = 0, dolly4ComeUpTurn = 0;
  int loopCountDolly3Normal = 0, loopCountDolly4Normal = 0;
  int instructorDanceTurn = 0, dolly1DanceTurn = 0;
  bool dolphinCanStopDance = false, isYeahAfterBallPlay = false, isDanceAfterPlayBall = false;
  int excitedTurn = 0, dialNoTurn = 0;
  bool isSadAfterNo = false;
  // The passes of each looping pose, counted apart.
  int dolly1Passes = 0, dolly2Passes = 0, lumiDancePasses = 0, ashleyDancePasses = 0, ballPasses = 0;

 private:
  void setScreen() override;
  void firstStep() override { pose("instructor", "dial_welcome"); }
  void pressed(const std::string& name) override;
  Point glideTarget() const override { return child("ringG").position(); }
  void arrivedHome(Clip& home) override;
  void pointFor(const ShowActor& who) override;
  void timers() override;
  void scriptClips(LevelScripts clips) override;
  void scriptDolphins(LevelScripts clips);
  void scriptPeople(LevelScripts clips);

  void dolphinJumpingDone();
  void randActionWantRingFromDolphin();
  void randActionFishOrBall();
  void ringBack(const char* ring, const char* hit);
  void startJumps();
  void jumpThroughRings();
  void bigRound();
  void lastDance();
  void everyone(std::initializer_list<const char*> who, const char* label) const;

  Orders randActionArrWantRingFromDolphin, randActionArrFishOrBall;
  int dolly3JumpWaitingCnt = 0, dolly4JumpWaitingCnt = 0, waitAfterCatchFishCnt = 0,
      clapAfterDialBravoCnt = 0, isClapAfterFishEatCnt = 0, isCameraCnt = 0;

 public:
  // The level's own waits, each started by a clip.
  Sequence isDolly3JumpWaiting, isDolly3JumpWaiting1, isDolly4JumpWaiting, isDolly4JumpWaiting1,
      isWaitAfterCatchFish, isClapAfterDialBravo, isClapAfterFishEat;
};

}  // namespace glowbox::splasha
