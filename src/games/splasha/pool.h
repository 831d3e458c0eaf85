#pragma once

#include <string>

#include "levels/orders.h"
#include "levels/typewriter.h"
#include "show_step.h"

namespace glowbox::splasha {

// Level 4: the pool edge. Lumi and Ashley meet the instructor and the dolphins: a greeting and a fright, a
// kiss, a fish and a rub, the banner of dolphin facts, two balls and a throw, two hoops, a dance, the
// instructor's ride, and at last Lumi's own ride while mom takes the photo.
class Step4_Splasha : public ShowStep {
 public:
  explicit Step4_Splasha(Game& game);

  // Called by the clips where their poses end.
  void dial_HiDollyDone() { pose("dolly4", "goNearBaby"); }
  void goNearBabyDone();
  void goNearBabyTurn1Done();
  void dolly5KissDone() { pose("instructor4", "normal"); }
  void goBackDone() { pose("instructor4", "dial_dontScare"); }
  void goBackTurn1Done();
  void dial_dontScareDone();
  void dial_ashleyHiDollyDone();
  void dial_ashleyDollyFriendDone();
  void takeFishDone() { pose("instructor4", "rubDolly"); }
  void rubDollyDone();
  void dial_BannerDone();
  void bannerDone();
  void dolly5GoDownDone() { isWaitAfterDolly5GoDown.start(); }
  void jumpFromRingDone() { isWaitAfterDolly6JumpFromRing.start(); }
  void twoFingerAnimDone();
  void dolly4JumpFromRingDone() { isWaitBeforeDolly3JumpBabyRing.start(); }
  void twoFingerAnimTurn1Done();
  void babyShakeBodyDone();
  void dolly6GoDownTurn1Done() { isWaitAfterDolly6GoDown.start(); }
  void dial_IWillShowDone();
  void dial_yesDone();
  void goNearEdgeDone();
  void dollyHoldFinDone();
  void makeSitPoseDone() { ask(instructor, "wantToSitOnDolphin"); }
  void moveOutDone() { startStage("waitAfterMoveOut"); }
  void dolly1ComeInDone() { startStage("waitAfterDolly1ComeIn"); }
  void dolly3ComingInDone();
  void dial_comeLumiDone();
  void takeFinalPhotoDone();
  void happyDone();

  // Read and written by the clips.
  int goNearBabyTurn = 0, dolly5KissTurn = 0, goBackTurn = 0, twoFingerAnimTurn = 0, dolly6GoDownTurn = 0,
      dolly3SitPoseTurn = 0, takePhotoTurn = 0, babyThrowBalllCnt = 0;
  bool isDolly4JumpFromBabyRing = false, isDolly3JumpFromBabyRing = false,
       isDolly3ComeUpAfterBothJump = false, isDolly3FinalNormal = false, dolly6CanStopDance = false,
       canDollyOpenMouthSound = false;
  bool isType = false;
  // The passes of each looping pose, counted apart.
  int shakePasses = 0, holdFinPasses = 0, laughPasses = 0;

 private:
  void setScreen() override;
  void firstStep() override;
  void pressed(const std::string& name) override;
  void pointFor(const ShowActor& who) override;
  Clip& moodClip(const ShowActor& who) override;
  Clip& frettingClip(const ShowActor& who) override;
  void stopOtherLoopSounds() override;
  void timers() override;
  void scriptClips(LevelScripts clips) override;
  void scriptDolphins(LevelScripts clips);
  void scriptPeople(LevelScripts clips);
  void scriptBanner(LevelScripts clips);

  void typeBanner();
  void randActionWantBall();
  void handOnly(ShowActor& who, std::string demand, int hand);
  bool asks(const ShowActor& who, std::string_view demand) const { return who.demand == demand; }
  void act(ShowActor& who, std::string holder, const char* label);
  void everyone(std::initializer_list<const char*> who, const char* label) const;
  void stops(std::initializer_list<const char*> effects);
  void areas(std::initializer_list<const char*> names, bool on) const;

  Orders randActionArrWantBall;
  Typewriter typewriter_;
  int smilingAtBabyCnt = 0, waitAfterDolly5GoDownCnt = 0, isLaughAtBabyScareCnt = 0,
      waitAfterDolly6JumpFromRingCnt = 0, waitBeforeDolly4JumpBabyRingCnt = 0,
      waitBeforeDolly3JumpBabyRingCnt = 0, waitAfterBothDollyJumpBabyRingCnt = 0,
      waitAfterDolly6GoDownCnt = 0, laughAtRideCnt = 0, waitAfterDolly3GoDownCnt = 0;

 public:
  // The level's own waits, each started by a clip or a step.
  Sequence isWaitAfterDolly6JumpFromRing, isWaitAfterDolly5GoDown, isSmilingAtBaby,
      isWaitBeforeDolly4JumpBabyRing, isWaitBeforeDolly3JumpBabyRing, isWaitAfterBothDollyJumpBabyRing,
      isWaitAfterDolly6GoDown, isLaughAtRide, isWaitAfterDolly3GoDown, isLaughAtBabyScare;
};

}  // namespace glowbox::splasha
