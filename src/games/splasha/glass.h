#pragma once

#include "step.h"

namespace glowbox::splasha {

// The aquarium glass: Lumi calls and knocks, the dolphin comes and is kissed, mom's lollipops, the teasing, a
// pose and a dance with two spins, and mom's yes. See docs/dolphin_levels.md.
class Step2_Splasha : public Step_Splasha {
 public:
  explicit Step2_Splasha(Game& game);

  // The story's callbacks, from the clips.
  void dial_dollyComeDone();
  void dollyNoAnimDone();
  void knockDone() { dolly().gotoAndStop("comeForFear"); }
  void dollyOnceSmileDone();
  void kissDone();
  void dial_takeLollipopDone();
  void thankYouForLollipopDone();
  void eatLollipopBabyDone() { eatChocoDone(); }
  void eatChocoDone();
  void dollyTeasingDone() {}
  void makePoseDone();
  void danceDone();
  void dollySpinDone();
  void babyDanceTurn1Done();
  void dollySpinTurn1Done();
  void dial_adorableDone();
  void hurrayAnimDone();
  void happyDone() { endWithPanel(); }

  // Written and read by the clips.
  bool isWaitingDolphin = true, isHandAfterLollipop = false;
  int babyDanceTurn = 0, dollySpinTurn = 0, loopCntSmile = 0, dadTalkTurn = 0;

 private:
  void scriptClips(LevelScripts clips) override;
  bool stagedStep() override;
  void afterStagedWait() override;
  void afterPatience() override;
  void momFrets(Clip& holder) override;
  void placeFamily() override;
  void entrance() override { ask(heroine, "wantTouchMirror"); }
  void pressed(const std::string& name) override;
  void actProp(const std::string& name) override;

  Clip& dolly() const { return child("bg.dolly"); }
  void randActionGiveLollipop();
  void pressMet(Actor& who);
  void spin();

  Pair lollipops_;
  int hand1CurrentFrame_ = 1, waitingTimeDolphin_ = 0, thinkingOfDanceCnt_ = 0;
  bool isThinkingOfDance_ = false;
  PassCount passes_[8];
};

}  // namespace glowbox::splasha
