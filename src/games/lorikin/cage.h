#pragma once

#include "step.h"

namespace glowbox::lorikin {

// Level 2. Lumi sets Jerry's cage in its place and coaxes him out of it with cherries. He takes the first
// from her hand, has his bandage taken off, flies to the second and the third, and at last to her shoulder.
class Step2_Lorikin : public Step_Lorikin {
 public:
  explicit Step2_Lorikin(Game& game);

 private:
  void setScreen() override;
  void decideFirstAction() override;
  Clip* waitingLumi() const override { return &child("baby"); }
  Clip* waitingSecond() const override;
  const MoodTable& secondFrets() const override;
  LoopGuards loopGuards(const Clip& lumi) const override;
  void penalise() override;
  void pressed(const std::string& name) override;
  void actProp(const std::string& name) override;
  void withdrawHint() override;
  void actHint() override;
  void actHint1() override;

  // The player's part, wish by wish
  void takeCage();
  void putCage();
  void openDoor();
  void callBird();
  void showCherry();
  void callOut();
  void takeBandageOff();
  void throwBandage();
  void cherryOnCage();
  void flyOverCage();
  void cherryOnTable();
  void flyToTable();
  void flyToLumi();
  // A met wish: points, the bubble closed and the hand gone.
  void met(const Bubble& bubble);
  void parrotMet(const Bubble& bubble);

  // What the clips call as they end, in the story's order
  void jerryCalled();
  void birdCalled();
  void birdNoDone();
  void babyThinkDone();
  void cherryShown();
  void parrotDownDone();
  void birdCame();
  void foodTaken();
  void tapRemoved();
  void tapDroped();
  void babyTalkDone();
  void cherrySeen();
  void birdReached();
  void birdEatDone();
  void cherryOnTableSeen();
  void birdCame1();
  void makeLumiHappy();
  void clapDone();
  void lumiSeen();
  void endLevel();
  void laughDone();

  // In cage_clips.cpp
  void scriptClips(LevelScripts clips) override;
  void scriptLumi(LevelScripts clips);
  void scriptJerry(LevelScripts clips);

  int cherryCnt = 0, birdNoCnt = 0;
};

}  // namespace glowbox::lorikin
