#pragma once

#include <string>

#include "levels/bubble.h"
#include "levels/orders.h"
#include "step.h"

namespace glowbox::furlow {

// Level 3: the kitchen. The child fetches the milk from the fridge and helps Lumi fill her bottle, then puts
// carrots and lettuce out; the bunny asks for eight things in turn, eats some and refuses the rest. Lumi
// fills its bowl, it is fed by the spoon twice and runs off each time, and at last Lumi gives it its bottle.
class Step3_Furlow : public Step_Furlow {
 public:
  explicit Step3_Furlow(Game& game);

  // For the clips of the bowl before the bunny: the spoon comes to the pointer.
  void attachSpoon();

 private:
  void setInitState() override;
  void firstWish() override;
  void beforeClock() override;
  void afterBar() override;
  void whileWon() override;
  void restoreWhenWon(Clip& home) override { home.prevFrame(); }

  void pressButton(const std::string& name) override { pressed = name; }
  void penalise() override;
  void clickActivity(const std::string& name) override;
  void attachDragObject(const std::string& name) override;
  void onMotionFinish(Clip& home) override;
  void pointHands() override;

  // The story, in its order
  void openFridge();
  void milkAndFridgeDrops();
  void placeLettuce();
  void getOrder();
  void feedWish(const std::string& pose);
  void putEggplantBack();
  void checkComplete();
  void feedingDrops();
  void setBowlBeforeBunny();
  void feed();

  void putBack();
  void ghost(std::string_view place, float alpha = 0.5f) const;
  void ghostPointed(std::string_view place) const;
  void bothNormal() const;
  void calm();
  void upsetBunny();

  // In kitchen_clips.cpp
  void scriptClips(LevelScripts clips) override;
  void scriptCharacters(LevelScripts clips);
  void scriptLumiActions(LevelScripts clips);
  void scriptBunnyActions(LevelScripts clips);
  void scriptProps(LevelScripts clips);

  Bubble hint{*this, "hint"};
  Bubble bunnyhint{*this, "bunnyhint"};
  Orders orders_;
  std::string pressed;
  int totalToyCount = 0, fridgeopenCount = 0, bunnynoCount = 0;
  int clapCount = 0, eatCount = 0, drinkCount = 0, jumpCount = 0, runCount = 0;
};

}  // namespace glowbox::furlow
