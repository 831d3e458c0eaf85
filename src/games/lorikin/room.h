#pragma once

#include "step.h"

namespace glowbox::lorikin {

// Level 1: first aid. Lumi feeds Jerry and the dog, sits by the window and shuts it against the wind; Jerry,
// hurt in a quarrel with the dog, is nursed at the table, bandaged and put to bed in his cage.
class Step1_Lorikin : public Step_Lorikin {
 public:
  explicit Step1_Lorikin(Game& game);

  // The clips' callbacks, in story order
  void birdEatDone();
  void giveBrunoSurprise();
  void dogBoneGone();
  void babyGotShocked();
  void dogCame();
  void hitDog();
  void dogStop();
  void shockDone();
  void birdFallen();
  void babyDogShoutDone();
  void moveDone();
  void birdKept();
  void foodGiven();
  void babyReached();
  void antiTaken();
  void babyCame();
  void consoleDone();
  void cottonThrown();
  void creamDone();
  void cotton1Done();
  void bandageDone();
  void foodTaken();
  void glassFilled();
  void juiceDone();
  void babyTalkDone();

  int eatCnt = 0;  // passes of Jerry's first chewing; nothing resets it

 private:
  void setScreen() override;
  void decideFirstAction() override;
  Clip* waitingLumi() const override;
  LoopGuards loopGuards(const Clip& lumi) const override;
  void counters() override;
  void afterHold() override;
  const MoodTable& lumiFrets() const override;
  const MoodTable& lumiUpset() const override;
  void actHint() override;

  bool staysInHand() const override;
  Point glideTarget() const override;
  void pressed(const std::string& name) override;
  bool wishPress(const std::string& name);
  void withdrawHint() override;
  Clip& sourceOf(const std::string& name) const override;
  void actProp(const std::string& name) override;
  void attachBoxItem(const std::string& name);

  // Where Lumi's mood is: on the chair, at the table, at the medicine place, in her first place.
  enum class Place { None, Chair, Table, Medicine, First };
  void moveLumi(Place place) { lumiAt_ = place; }

  // The met wishes that the player's presses and drops make
  void cherryEaten();
  void boneGiven();
  void sitDown();
  void closeWindow();
  void flyAtDog();
  void birdGiven();
  void pickLumi();
  void birdLaid();
  void boxPlaced();
  void foodFed();
  void openBox();
  void cottonGiven();
  void antisepticGiven();
  void takeUsedCotton();
  void cottonBinned();
  void creamGiven();
  void cotton2Given();
  void bandageGiven();
  void takeCage();
  void cageSet();
  void openDoor();
  void takeBird();
  void birdCaged();
  void cageFed();
  void closeDoor();
  void juicePoured();
  void juiceGiven();
  void takeSleepingCage();
  void cagePutAway();
  void switchOff();
  void clapEnds();
  void finalLaughEnds();
  // The clock stops, the bubble closes and the points come.
  void wishMet();

  // In room_clips.cpp
  void scriptClips(LevelScripts clips) override;
  void scriptOpening(LevelScripts clips);
  void scriptQuarrel(LevelScripts clips);
  void scriptNursing(LevelScripts clips);

  Place lumiAt_ = Place::First;
  std::string boxItem;
  int orderWait = 0;
  Sequence window_, dogComes_, anger_;
};

}  // namespace glowbox::lorikin
