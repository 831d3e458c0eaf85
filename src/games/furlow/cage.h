#pragma once

#include <string>

#include "levels/bubble.h"
#include "levels/orders.h"
#include "step.h"

namespace glowbox::furlow {

// Level 4: the cage. Lumi sits by the bunny's cage and spreads hay in it, then asks for four toys in a random
// order and puts each in. Meanwhile the bunny runs about the room; once the toys are in, the child catches it
// for her, she puts it in and sets the lid on, and the bunny plays, drinks and falls asleep.
class Step4_Furlow : public Step_Furlow {
 public:
  explicit Step4_Furlow(Game& game);

 private:
  static constexpr int kToys = 4;

  void setInitState() override;
  void beforeClock() override;
  void afterBar() override;
  void whileWon() override;
  void BunnyReaction() override {}
  void pointHands() override;

  void pressButton(const std::string& name) override { pressed = name; }
  void penalise() override;
  void clickActivity(const std::string& name) override;
  void attachDragObject(const std::string& name) override;
  void onMotionFinish(Clip& home) override;

  // The story, in its order
  void give(const std::string& thing, const std::string& cageStep);
  void spreadHay();
  void putInCage(const std::string& action);
  void awaitOrder(int fewestTicks, int mostTicks);
  void getOrder();
  void checkComplete();
  void CheckVisibility();
  bool carriesWish() const;

  // In cage_clips.cpp
  void scriptClips(LevelScripts clips) override;
  void scriptLumi(LevelScripts clips);
  void scriptCage(LevelScripts clips);
  void scriptRuns(LevelScripts clips);

  Bubble hint{*this, "hint"};
  Orders orders_;
  std::string pressed;
  std::string prevOrd;  // the wish whose thing the next press on the cage puts in; empty once it is in
  int totalToyCount = 0;
  int bunnyCall = 0;
  bool comeBunny = false;
  int spreadCount = 0, laughCount = 0, clapCount = 0, drinkCount = 0, sleepCount = 0;
};

}  // namespace glowbox::furlow
