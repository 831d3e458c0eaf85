#pragma once

#include "step.h"

namespace glowbox::whisko {

// Level 4. The kitten throws a plate, turns down milk and gets a fish. Lumi plays ball to keep it from the
// fish bowl, fetches it off the table after all, and frees it from a ball of wool.
class Step4_Whisko : public Step_Whisko {
 public:
  explicit Step4_Whisko(Game& game);

  // Somewhere that Lumi can be: her clip there, and where her bubble goes.
  struct Place {
    const char* lumi;
    Point bubble;
    bool mirrored = false;
  };

 private:
  void setScreen() override;
  void setDrops();
  void setMoods();

  // The story, in its order

  // A plate, and milk that is not wanted
  void catGotAngry();
  void catSeen();
  void thinkDone();
  void sitDownToFeed();
  void givePlate();
  void plateDroped();
  void giveMilk();
  void milkDroped();
  void bringCatToMilk();
  void actHint() override;
  void strokeCat();
  void catGotLove();
  void milkThrown();
  void noDone();

  // A fish instead
  void askFish();
  void thinkOfFish();
  void fetchFish();
  void lumiReached();
  void nowEat();
  void feedCat();
  void fishDone();
  void askForArmchair();
  void restAfterFeeding();

  // A game of ball
  void standUpToPlay();
  void giveBall();
  void babyTalkDone();
  void bringCatToPlay();
  void startPlay();
  void catGotBall();
  void askToSit();
  void restAfterPlaying();
  void giveBook();
  void catGetsBored();

  // The fish bowl
  void lumiCome();
  void catWantsBowl();
  void bringCatToBowl();
  void saveBublie();
  void babyGotShocked();
  void standByBowl();
  void beatDone();
  void takeCatBack();
  void lumiAngry();
  void restAfterScolding();

  // The wool
  void giveCatBall();
  void woolenStart();
  void askHelp();
  void sitDownToHelp();
  void wantToHelpCat();
  void freeCat();
  void makeHerLaugh();
  void offerCuddle();
  void pickCatUp();
  void makeLevelEnd();

  void afterBar() override;
  Clip* waitingLumi() const override;
  Clip* waitingCat() const;
  void BabyReaction() override;
  void CatReaction() override;
  void penalise() override;

  void pressed(const std::string& name) override;
  void liftLumi(const std::string& name);
  void liftCat(const std::string& name);
  void pointAtArea(int handFrame, const char* area);
  // Carried there, she drops onto it; walking, she just stands there.
  void arriveAt(const Place& place, const Frame& lumiPose, bool carried = true);
  void grant();
  bool catActing(std::string_view wish) const { return nextAction1 == wish && bubble1.rests(); }

  // In kitchen_clips.cpp
  void scriptClips(LevelScripts clips) override;
  void scriptOpening(LevelScripts clips);
  void scriptFeeding(LevelScripts clips);
  void scriptBallAndBowl(LevelScripts clips);
  void scriptWool(LevelScripts clips);

  Bubble bubble1{*this, "bubble1"};
  std::string nextAction1;        // the kitten's wish
  const Place* place_ = nullptr;  // null while Lumi is carried or walks
  bool mealWaits_ = false;        // the fish is served, and Lumi only looks on
  int orderWait = 0, bookCnt = 0, seenCnt = 0, thinkCnt = 0, noCnt = 0;
  Sequence opening_, sniffing_, cravingFish_, resting_, eyeingBowl_, reading_;
};

}  // namespace glowbox::whisko
