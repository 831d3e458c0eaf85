#pragma once

#include <string>

#include "step.h"

namespace glowbox::romparoo {

// Level 2: getting the pets ready for the party. The bunny plays ball and wakes the cat, the cat drinks its
// milk, the bell brings Lumi in, and at the dressing table she combs and dresses the bunny, the cat and the
// bird one thing at a time, while the bird runs off with the dress, the bunny grabs the crown and the cat
// snatches the bird's cap. Everything put on stays on, and all four laugh in their party clothes.
class Step2_Romparoo : public Step_Romparoo {
 public:
  explicit Step2_Romparoo(Game& game);

  // Story callbacks, called by the clips when their poses end.
  void bunny1HitCat();
  void letsPlay();
  void playBallAlone();
  void lumi1CameIn();
  void lookBunnyDone();
  void bunny1ThinkDone();
  void bunny1HitBird();
  void lumi1SaidNO();
  void placedBunny();
  void bird1ThinkDone();
  void bird2PickedDress();
  void dntMessDress();
  void bunnyDressDone();
  void catOnTable();
  void catCheekDone();
  void bunnyWigDone();
  void bunnyHatDone();
  void catDressDone();
  void catScarfDone();
  void tryCatHat();
  void lookCrownC();
  void cat4ThinkDone();
  void bunnyGotCrown();
  void noBunny();
  void crownDone();
  void thinkHDone();
  void perfumeRDone();
  void glassesCDone();
  void perfumeCDone();
  void birdTalk1Done();
  void birdAngry();
  void comeBird();
  void pamperBird();
  void putBird();
  void birdDone();
  void birdCapDone();
  void catGotHatB();
  void noParty();
  void stopPlayingCap();
  void giveBack();
  void glassesBDone();
  void veryNice();
  void birdTalk2Done();
  void urTurn();

  bool stopCap = false;
  bool posC1 = false;

  // One thing that Lumi puts on a pet at the table.
  struct Dressing {
    const char* copy;
    const char* order;
    const char* pose;
    const char* pet;  // its table copy, which the pose draws; none for the perfume
    const char* next;
  };

 private:
  void setScreen() override;
  void firstOrder() override;
  void pressed(const std::string& name) override;
  void actProp(const std::string& copy) override;
  bool steps(const std::string& name) const override { return name == "milk" || name == "bowl"; }
  void restore(Clip& source) override;
  void acting(const Bubble& bubble, std::string_view order) override;
  void wrongPress() override;
  bool staysInHand() const override;
  void counters() override;

  void askLumi(std::string order) { ask(hintH, lumi_, std::move(order)); }
  void askPet(Waiter& pet, std::string order) { ask(hint, pet, std::move(order)); }
  void bunny1Thinking();
  // The order's item in hand, while Lumi's bubble asks for it.
  bool itemAsked() const;
  void pick(std::string_view copy, std::string_view source);
  void takeBack(std::string_view copy, std::string_view area, std::string_view from, const char* rests);

  // Right drops and presses
  void ballGiven(bool first);
  void catWoken();
  void milkGiven();
  void doorOpened();
  void bunnyThrows();
  void bunnyInArms();
  void lumiMoved(int place);
  void dressPressed();
  void birdCaged();
  void cheekPressed();
  void catSetDown(int place);
  void bunnySetDown(int place);
  void carrotGiven();
  void crownPressed();
  void cagePressed();
  void dressed(const Dressing& item);
  void glassesOnBird();

  void waitersAndTables();
  void pressesOf();

  // In dressing_clips.cpp
  void scriptClips(LevelScripts clips) override;
  void scriptLumi(LevelScripts clips);
  void scriptPets(LevelScripts clips);

  Waiter lumi_, bird_, cat_, bunny_;
  bool posH1 = false, posH2 = false, posH3 = false;
  bool posR1 = false, posR2 = false, posR3 = false, posR4 = false;
  bool posC2 = false, posC3 = false, posC4 = false, posC5 = false;
  bool posB1 = false, posB2 = false, posB3 = false;
  int loopCntC = 0, loopCntF = 0;
  Sequence letsPlay_{loopCnt, {}}, bell_{loopCnt, {}}, toTable_{loopCnt, {}}, birdThinks_{loopCnt, {}},
      lumiThinks_{loopCnt, {}}, pickBunny_{loopCnt, {}}, noParty_{loopCnt, {}}, lookBunny_{loopCnt, {}};
};

}  // namespace glowbox::romparoo
