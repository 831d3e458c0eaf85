#pragma once

#include "step.h"

namespace glowbox::whisko {

// Level 1. The bird sings the kitten awake, and has a pillow thrown at it. Lumi comes home, finds the kitten
// in hiding and takes it to the bath, where the clock, the bar and the points run on.
class Step1_Whisko : public Step_Whisko {
 public:
  explicit Step1_Whisko(Game& game);

 private:
  void setScreen() override;

  // The story, in its order. The clips call most of it.
  void laughInDream();
  void birdTalkDone();
  void sing();
  void complain();
  void endSong();
  void catAgainSleep();
  void wakeAngry();
  void catWannaTeach();
  void takeCat();
  void liftCat();
  void setCatDown();
  void stopJump();
  void givePillow();
  void startCatLaugh();
  void makeBirdAngry();
  void ringBell();
  void hideCat();
  void makeDoorOpen();
  void openDoor();
  void lumiCanCome();
  void askCat();
  void lookAtWatch();
  void babyCameNearBird();
  void birdSae();
  void birdTalkDone1();
  void appearLumi();
  void laughWithCat();
  void pickCatUp();
  void appearIcon();
  void showBathArrow();
  void gotoBathroom();
  void leaveForBath();
  void buttonGone();
  void gameOver(Outcome outcome) override;

  Clip* waitingLumi() const override { return &child("baby2"); }
  void stopLumiLoopSounds() override {}
  void beforeClock() override;
  bool clockRuns() const override { return !showing("bathArrow"); }
  void afterClock() override { watching_.tick(); }
  void CatReaction() override;
  void actHint() override;
  void pressed(const std::string& name) override;
  Point glideTarget() const override;
  void penalise() override;

  // In waking_clips.cpp
  void scriptClips(LevelScripts clips) override;
  void scriptQuarrel(LevelScripts clips);
  void scriptHomecoming(LevelScripts clips);

  int orderWait = 0, angerCnt = 0, ringCnt = 0;
  Sequence opening_, firstSong_, secondSong_, watching_, birdsLaugh_;
};

}  // namespace glowbox::whisko
