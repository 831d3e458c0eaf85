#pragma once

#include <string>

#include "levels/bubble.h"
#include "step.h"

namespace glowbox::furlow {

// Level 2: the bath and the table. Lumi rinses her muddy bunny, the child soaps it, she brushes and rinses it
// and carries it to a pillow; the child dries it, gives it its injection, bandages it through Lumi and hands
// it back to her.
class Step2_Furlow : public Step_Furlow {
 public:
  explicit Step2_Furlow(Game& game);

 private:
  void setRubs();
  void setInitState() override;
  void firstWish() override { hint.showHint("h_mug1"); }
  void afterBar() override;
  void BabyReaction() override;

  void pressButton(const std::string& name) override { pressed = name; }
  void penalise() override;
  void clickActivity(const std::string& name) override;
  void attachDragObject(const std::string& name) override;
  void onMotionFinish(Clip& home) override;

  void giveMug();
  void giveBrush();
  void giveBandage();
  void giveInjection();
  void soaped();
  void wiped();
  void upsetBunny(Clip& bunny);

  // In bath_clips.cpp
  void scriptClips(LevelScripts clips) override;
  void scriptLumi(LevelScripts clips);
  void scriptLumiActions(LevelScripts clips);
  void scriptBunnies(LevelScripts clips);

  Bubble hint{*this, "hint"};
  std::string pressed;
  int bunnynoCount = 0;
  int brushCount = 0, clapCount = 0;
};

}  // namespace glowbox::furlow
