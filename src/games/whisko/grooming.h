#pragma once

#include "step.h"

namespace glowbox::whisko {

// Level 3. Lumi dries the wet kitten, calms it when it protests, combs it, cuts its nails and dresses it up.
class Step3_Whisko : public Step_Whisko {
 public:
  explicit Step3_Whisko(Game& game);

 private:
  void setDrops();
  void setHolds();
  void setMoods();
  void setScreen() override;

  // The story, in its order: drying
  void decideFirstAction();
  void putCatDown();
  void catDroped();
  void catShaken();
  void giveTowel();
  void towelDone();
  void catMessMeowDone();
  void stroke();
  void catMoveDone();
  void giveDryer();
  void catNoDone();
  void moveDryerDone();
  void startDryer();
  void dryerDone();
  void catMoveDone1();
  // The mirror and the comb
  void placeMirror();
  void catShockedDone();
  void giveComb();
  void combDone();
  // The nails
  void openCloseUp();
  void startCutting();
  void cutNail(int number);
  void goForNext();
  void closeCloseUp();
  // Dressing up
  void giveNecklace(int number);
  void makePony();
  void poniDone();
  void givePin(int number);
  void pinDone();

  void askByHand(std::string wish, int handFrame);
  void lumiAsks(std::string wish);
  void rejoice(std::string_view lumiPose, std::string_view effect);
  void sulk(std::string wish);

  // The kitten and its reflection
  void poseCat(std::string_view label);
  void handleCat(std::string_view lumiPose, int reflection = 1);
  void releaseCat(std::string_view label);
  void reflect();

  Clip* waitingLumi() const override { return &child("baby"); }
  void beforeClock() override;
  void bubbleOpened() override { lumiMood.start(); }
  void CatReaction() override;
  void actHint() override;
  void pressed(const std::string& name) override;
  void actProp();
  bool cutterIsReady() const;
  bool carriesNecklace() const;
  void onMotionFinish(Clip& home) override;

  // In grooming_clips.cpp
  void scriptClips(LevelScripts clips) override;
  void scriptLumi(LevelScripts clips);
  void scriptKitten(LevelScripts clips);
  void scriptFinery(LevelScripts clips);

  Sequence mirrorDelay_, laughDelay_, trimmedPaws_;
  int loopCnt1 = 0;  // the kitten's "no" counts here while the laugh delay has loopCnt
  int meowCnt = 0, moveCnt = 0;
  bool canShow = true, isMirror = false, dried_ = false;
};

}  // namespace glowbox::whisko
