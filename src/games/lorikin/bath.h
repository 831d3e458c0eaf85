#pragma once

#include "step.h"

namespace glowbox::lorikin {

// Level 4. Lumi mixes a bottle of soapy water, sets up a bath with a stand in it and coaxes Jerry onto it
// with a cherry. He is sprayed, foamed, scrubbed, rinsed, splashed, dried, combed and dressed up, and sees
// himself in the mirror.
class Step4_Lorikin : public Step_Lorikin {
 public:
  explicit Step4_Lorikin(Game& game);

 private:
  void setScreen() override;
  void decideFirstAction() override;
  Clip* waitingLumi() const override { return &child("baby"); }
  Clip* waitingSecond() const override;
  const MoodTable& secondFrets() const override;
  void afterHold() override;
  bool staysInHand() const override;
  void penalise() override;
  void pressed(const std::string& name) override;
  std::string copyOf(const std::string& name) const override;
  void actProp(const std::string& name) override;
  void withdrawHint() override;
  void actHint() override;
  void actHint1() override;

  // The player's part, in the story's order
  void giveMug();
  void giveCleaner();
  void placeSpray();
  void openCap();
  void giveWater();
  void fillBottle();
  void closeCap();
  void shakeBottle();
  void placeTub();
  void placeStand();
  void callJerry();
  void letJerryGo();
  void showCherry();
  void callJerryDown();
  void pickJerry();
  void seatJerry();
  void sprayJerry();
  void closeWindow();
  void squirt(const char* spot, const char* squirtClip);
  void setRubs();
  void scrubbed();
  void rinse();
  void liftToWater();
  void dipJerry();
  void liftFromWater();
  void seatJerryAgain();
  void dry();
  void comb();
  void dressUp();
  void showMirror();
  // Bringing a thing to Lumi and watching what she does with it.
  void useOnLumi(const char* pose);
  // The standard success: the copy gone, the bubble closed, the hand gone, Lumi at rest and points.
  void met();
  void parrotMet();
  // Both the bubble acts and the wish's thing is in hand: show where it goes.
  void arm();

  // What the clips call as they end, in the story's order
  void cameWater();
  void waterTaken();
  void lumiReached();
  void mugDroped();
  void cleanerDone();
  void waterFilled();
  void clapDone();
  void shakeDone();
  void birdNoDone();
  void birdReached();
  void showBirdReaction();
  void headMoveDone();
  void birdReachedOnHand();
  void cherryGiven();
  void eatDone();
  void sprayDone();
  void shiverDone();
  void shockDone();
  void windowClosed();
  void shampooDroped();
  void cleanDone();
  void splashDone();
  void splashClapDone();
  void drayerDone();
  void combDone();
  void necklaceDone();
  void mirrorDone();
  void laughDone();

  // In bath_clips.cpp
  void scriptClips(LevelScripts clips) override;
  void scriptLumi(LevelScripts clips);
  void scriptJerry(LevelScripts clips);

  bool birdAtWindow = false, isCan1 = false;
  int shampooCnt = 0;
};

}  // namespace glowbox::lorikin
