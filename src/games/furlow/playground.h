#pragma once

#include <string>

#include "levels/bubble.h"
#include "levels/orders.h"
#include "step.h"

namespace glowbox::furlow {

// Level 5: the playground, the last level. Lumi throws the ball for her bunny, slides with it, plays racket
// and shuttlecock, seeks it when it hides in its hole, sweeps up after it and throws the ball once more.
class Step5_Furlow : public Step_Furlow {
 public:
  explicit Step5_Furlow(Game& game);

 private:
  void setInitState() override;
  void evenWhilePaused() override { stopSound(SOUND_DRINK); }
  void beforeClock() override;
  void BabyReaction() override;
  void restoreWhenWon(Clip& home) override { onMotionFinish(home); }

  void pressButton(const std::string& name) override { pressed = name; }
  void penalise() override;
  void upsetBunny();
  void clickActivity(const std::string& name) override;
  void attachDragObject(const std::string& name) override;
  void onMotionFinish(Clip& home) override;

  void getOrder();
  void giveBall();
  void giveRacket();
  void giveBunny();
  void giveFoundBunny();
  void rideSlide();
  void putLumiBack();
  void askToGoBack();
  void liftLumi(int look);

  // In playground_clips.cpp
  void scriptClips(LevelScripts clips) override;
  void scriptLumi(LevelScripts clips);
  void scriptLumiActions(LevelScripts clips);
  void scriptBunnies(LevelScripts clips);
  void scriptBunnyActions(LevelScripts clips);

  Bubble hint{*this, "hint"};
  Orders orders_;
  std::string prevOrd;
  std::string pressed;
  int giveballCount = 0;
  int putCount = 0;
  int bunnynoCount = 0;
  int ballCount = 0, bunnyballCount = 0, shotCount = 0, cleanCount = 0, slidehappyCount = 0;
  int bunnyrunCount = 0;
};

}  // namespace glowbox::furlow
