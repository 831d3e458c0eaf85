#pragma once

#include "tank_side.h"

namespace glowbox::bublin {

// Level 4. The fish plays ball until the boy gives it the wrong food. Lumi is comforted, nurses it back to
// health, plays with it again and takes its photo.
class Step4_Bublin : public TankSide {
 public:
  explicit Step4_Bublin(Game& game);

 private:
  void setInitState() override;
  void setMoods();
  void firstWish() override { hint.showHint("h_ball"); }

  // The story, in its order
  void giveBall();
  void giveForTank(const std::string& thing);
  void clickActivity(const std::string& name) override;
  void giveWrongFood();
  void setRubs();
  void comforted();
  void giveCamera();

  void pointHands() override;
  void penalise() override;
  void onMotionFinish(Clip& home) override;

  // In sick_fish_clips.cpp
  void scriptClips(LevelScripts clips) override;
  void scriptCharacters(LevelScripts clips);
  void scriptBallGame(LevelScripts clips);
  void scriptSickness(LevelScripts clips);
  void scriptPhoto(LevelScripts clips);

  Bubble hint1{*this, "hint1"};  // the boy's
  std::string heldForTank_;
  int dropballCount = 0;
  bool isPhotoClick = false;
};

}  // namespace glowbox::bublin
