#pragma once

#include "step.h"

namespace glowbox::lorikin {

// Level 3: the garden. Mom brushes Bruno while Lumi feeds the fish and lets Jerry out of his cage. Bruno's
// barking sends Jerry up the tree, onto the wall and at last into the mud by the pond, until a cherry brings
// him back to Lumi's hand.
class Step3_Lorikin : public Step_Lorikin {
 public:
  explicit Step3_Lorikin(Game& game);

 private:
  void setScreen() override;
  void decideFirstAction() override;
  Clip* waitingLumi() const override { return currentBaby; }
  Clip* waitingSecond() const override { return currentMom; }
  const MoodTable& lumiFrets() const override;
  const MoodTable& lumiUpset() const override;
  LoopGuards loopGuards(const Clip& who) const override;
  const MoodTable& secondFrets() const override;
  void counters() override;
  void penalise() override;
  void pressed(const std::string& name) override;
  void actHint() override;
  void actHint1() override;

  // The player's part, wish by wish
  void takeDog(const char* dog);
  void dogToMom();
  void brushDog();
  void feedFish();
  void pickLumi(const char* hitArea, int handFrame);
  void lumiToCage();
  void openCage();
  void giveOrange();
  void takeKiss();
  void runJerry();
  void lumiToTree();
  void pickMom();
  void momToTree();
  void takeJerry();
  void dogRun();
  void dogBackToMom();
  void callJerry();
  void giveCherry();
  // A met wish: points, the bubble closed and the hand gone.
  void met(const Bubble& wisher);
  void becomeCurrent(Clip*& current, const char* name);

  // What the clips call as they end, in the story's order
  void dogsRoamed();
  void fishFoodDone();
  void thinkDone();
  void parrotDownDone();
  void handMoved();
  void birdCame();
  void orangeTaken();
  void orangeLaughDone();
  void comeDog();
  void goOnTree();
  void babyReachedTree();
  void birdReachedTree();
  void dogReachedTree();
  void callMomToHelp();
  void momTalkDone();
  void babyTalkDone();
  void momHandMoved();
  void birdReachedMom();
  void clapDone();
  void birdRun();
  void birdReachedBean();
  void dogReachedNewPlace();
  void birdReachedPond();
  void birdNoDonePond();
  void babyTalkDone1();
  void momAskCherry();
  void birdCumLumi();
  void birdReachedDestiny();
  void cherryDiagDone();
  void makeAllLaugh();
  void laughDone();

  // In garden_clips.cpp
  void scriptClips(LevelScripts clips) override;
  void scriptLumi(LevelScripts clips);
  void scriptMom(LevelScripts clips);
  void scriptBruno(LevelScripts clips);
  void scriptJerry(LevelScripts clips);

  Clip *currentBaby = nullptr, *currentMom = nullptr;
  bool isCan2 = false;
  int loopCnt1 = 0, dogCnt = 0, birdCnt = 0;
};

}  // namespace glowbox::lorikin
