#pragma once

#include <string>
#include <vector>

#include "levels/orders.h"
#include "step.h"

namespace glowbox::romparoo {

// Level 1: a night at home. The pets wait alone, upset; the bell rings and Lumi comes in, calms and feeds
// them, plays and phones, puts them to bed and says good night. The night clock runs to the morning, Lumi
// wakes the bird, takes it out of its cage, and everyone laughs.
class Step1_Romparoo : public Step_Romparoo {
 public:
  explicit Step1_Romparoo(Game& game);

  // Story callbacks, called by the clips when their animations end.
  void lumi1CameIn();
  void lumi1Shocked();
  void lumiSaidFeed();
  void pamperCatDone();
  void catMilkThrown();
  void pamperBunnyDone();
  void carrot1Done();
  void lumi2ThinkDone();
  void allAnimalsHappy();
  void mobileDone();
  void lookPets();
  void bunnyAteCarrot();
  void lumi1SaidGN();
  void lumi1Gone();
  void itsMorning();
  void lumi1SaidGM();
  void lumiSaidWakeUp();
  void birdWokeUp();
  void lumi3PickedBird();
  void watHappenedB();
  void birdTalkDone();
  void dntWryBird();

  // Paces of the bunny's and the fish's jump sounds, which their clips count.
  int jumpB = 7, jumpF = 4;

 private:
  void setScreen() override;
  void firstOrder() override { showRandomHint(); }
  void beforeSounds() override;
  void pressButton(const std::string& name) override;
  void pressed(const std::string& name) override;
  void actProp(const std::string& source) override;
  bool steps(const std::string& name) const override { return name == "bowl" || name == "mobile"; }
  void restore(Clip& source) override;
  void acting(const Bubble& bubble, std::string_view order) override;
  void wrongPress() override;

  // The next order: from the random list, or the next stage of the story.
  void showRandomHint();
  void askLumi(std::string order);
  void sizeLumisBubble();
  void askPet(Waiter& pet, std::string order);
  void petsIdle();
  void carryFromArms(std::string_view copy, std::string_view area, std::string_view from);
  void nightClock();
  // At its size and with its tail as drawn, kept until it is placed again; Lumi's is sized by
  // `sizeLumisBubble`.
  void placeBubble(Bubble& bubble, Point place, bool mirrored, float size = 1.F) const {
    bubble.straightenTail();
    bubble.moveTo(place, mirrored);
    bubble.clip().setScale({mirrored ? -size : size, size});
  }

  // Right drops and presses
  void paperGiven();
  void bunnyInCrib();
  void chilliGiven(bool second);
  void milkPoured();
  void catDown();
  void dishGiven();
  void bunnyBack(bool first);
  void catToBed();
  void lumiMoved(int place);
  void catInArms();
  void bunnyInArms();
  void carrotGiven();
  void mobileGiven();
  void doorOpened();
  void lightOff();
  void lampOn();
  void bunnyAsleep();
  void catAsleep();
  void lumiGoesBack();
  void cageOpened();
  void birdFreed();
  void birdInHand();

  void waitersAndTables();
  void pressesOf();
  void followUpsOf();

  // In night_clips.cpp
  void scriptClips(LevelScripts clips) override;
  void scriptLumi(LevelScripts clips);
  void scriptPets(LevelScripts clips);

  Waiter lumi_, cat_, bunny_;
  bool posH1 = false, posH2 = false, posH3 = false;
  // Where Lumi's bubble stood before the cage wish moved it.
  Point beforeTheCage_{};
  bool cageReached_ = false;
  bool posR1 = false, posR2 = false, posC1 = false, posC2 = false;
  std::vector<std::string> randomArray;
  int timeCounter2 = 8, timeCounter3 = 0;
  Sequence jump_{loopCnt, {}}, bell_{loopCnt, {}}, shock_{loopCnt, {}}, pamperCat_{loopCnt, {}},
      pamperBunny_{loopCnt, {}}, goodNight_{loopCnt, {}}, lamp_{loopCnt, {}}, dreams_{loopCnt, {}},
      wonder_{loopCnt, {}};
};

}  // namespace glowbox::romparoo
