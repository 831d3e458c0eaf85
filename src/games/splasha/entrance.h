#pragma once

#include "step.h"

namespace glowbox::splasha {

// The entrance of the show: the seesaw, the ticket counter, the swing quarrel, popcorn and ice cream, making
// up, the gate, the photo at the statue and the ticket handed in. See docs/dolphin_levels.md.
class Step1_Splasha : public Step_Splasha {
 public:
  Step1_Splasha(Game& game);

  // The story's callbacks, from the clips.
  void dadComingInDone();
  void dial_counterDone() { randActionSeeSaw(); }
  void sliderDone();
  void goNearCounterDone() { sliderDone(); }
  void talkAnimOnceDone() { babyCanLook = true; }
  void lookMomDone();
  void askTicketDone() { poseNow(dad, "talkAnim"); }
  void thinkOnListenDone();
  void dial_askMomDone();
  void askAshleySwing();
  void onceAngryDone();
  void bitAshleyDone();
  void babySadDone();
  void ashleyDial_okDone();
  void dial_EatPopcornDone();
  void keepPopcornDone() { randActionWantPopcorn(); }
  void giveIceCreamDone() { randActionWantIceCreamCone(); }
  void yummyAnimDone();
  void lookAshleySadTwiceDone() {}
  void callMom();
  void dadSayOkDone();
  void sayOkForPhotoDone();
  void dial_momPhotoDone();
  void removeTicketDone();
  void dial_canGoInsideDone();
  void askSwingD();

  // Written by the clips.
  int loopCnt = 0, loopCntDadTalk = 0, dadTalkAnimCnt = 0, ashleyNoAnimTurn = 0, loopCntEatAshley = 0,
      loopCntEatDad = 0;
  bool babyCanLook = false, ashleyCanSayYummy = false, dadCanSayYummy = false, babyCanStopEating = false,
       momCanFinishPopcorn = false, canClickPopcornSeller = true, canClickIcecreamVendor = true,
       canClickSecurity = true;

  Actor& heroineActor() { return heroine; }
  Actor& ashleyActor() { return ashley; }
  Actor& momActor() { return mom; }
  Actor& dadActor() { return dad; }
  using Step_Splasha::startHold;

 private:
  void scriptClips(LevelScripts clips) override;
  bool stagedStep() override;
  void stopLumiLoopSounds() override;
  void propReactions(Actor& who) override;
  void pressed(const std::string& name) override;
  void actProp(const std::string& name) override;

  void randActionSeeSaw();
  void randActionWantPopcorn();
  void randActionWantIceCreamCone();
  void setDrops();
  // A press that meets a wish: the hand and bubble close, the patience stops, and it counts.
  void pressMet(Actor& who);

  Pair seeSawPair_, popcornPair_, conePair_;
  PassCount passes_[17];
};

}  // namespace glowbox::splasha
