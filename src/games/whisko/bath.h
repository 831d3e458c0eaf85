#pragma once

#include "step.h"

namespace glowbox::whisko {

// Level 2. Lumi runs a bath, talks the kitten round, lures it into the water with a toy mouse and washes it.
// The clock, the bar and the points run on from level 1.
class Step2_Whisko : public Step_Whisko {
 public:
  explicit Step2_Whisko(Game& game);

 private:
  void setScreen() override;

  // The story in its order: what the player does, and what the clips call when they end
  void bringKitten();
  void droppedCat();
  void thinkDone();
  void liftLumi();
  void setLumiByTub();
  void useAtTub(const char* action);
  void waterDone();
  void bottleDone();
  void cameNearCat();
  void catGiveExp();
  void catNoDone();
  void pokeDone();
  void angerDone();
  void liftKitten();
  void giveKitten();
  void catGotConvinced();
  void walkToTub();
  void babyCame();
  void putKittenInTub();
  void catPlaced();
  void catCameInHand();
  void giveToyMouse();
  void makeAllGud();
  void nowStartBathing();
  void runShower();
  void shawerDone();
  void giveSoap();
  void soapDone();
  void giveBrush();
  void brushDone();
  void liftKittenOut();
  void catTaken();

  void showKittenInTub(int tubFrame);
  void setHolds();
  void setMoods();

  Clip* waitingLumi() const override { return lumi_; }
  void afterClock() override { thinkingPause_.tick(); }
  void afterBar() override { opening_.tick(); }
  void actHint() override;
  void pressed(const std::string& name) override;
  void onMotionFinish(Clip& home) override;
  void pickUp(const std::string& name);
  void offerTubToMouse(bool offered);

  // The five foam patches of a clip.
  static std::vector<Clip*> foamOn(const Clip& holder);
  static void setFoam(const Clip& holder, const Frame& frame);

  // In bath_clips.cpp
  void scriptClips(LevelScripts clips) override;
  void scriptTable(LevelScripts clips);
  void scriptTub(LevelScripts clips);
  void scriptWashing(LevelScripts clips);

  Clip* lumi_ = nullptr;  // by the table or at the tub; null while she is carried or carries the kitten over
  int orderWait = 0, shawerCnt = 0;
  Sequence opening_, thinkingPause_;
};

// Frames of a foam patch, and of the foam in it
constexpr int kPatchRinsed = 2;
constexpr int kFoamSoaped = 15, kFoamBrushed = 30;

}  // namespace glowbox::whisko
