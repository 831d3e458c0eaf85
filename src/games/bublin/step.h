#pragma once

#include <string>

#include "levels/care_step.h"
#include "moods.h"

namespace glowbox::bublin {

// The fish-bowl game's levels: Lumi, the boy and a pet, and a bar with a second channel.
class Step_Bublin : public CareStep {
 public:
  struct Rules {
    int seconds = 180;
    BarPace bar;
    int firstWishTick = 0;  // 0 if the story brings the first wish itself
    bool togglesFreezeWhenWon = true;
  };

 protected:
  Step_Bublin(Game& game, const Rules& rules);

  void scriptClips(LevelScripts clips) override;
  void fillBar() final;
  void react() override;
  virtual void BoyReaction() { tickMood(boyMood, {&child("boy")}); }

  // The same points, on the bar's second channel.
  void updateSecondBar() { score(secondFill_); }
  // The cat and the bunny, whichever the scene has, on one timer.
  void PetReaction() { tickMood(petMood, {find("cat"), find("bunny")}); }
  void setPetMoods(const std::string& catEffect);

  MoodTimer boyMood, petMood;

 private:
  BarFill secondFill_;
};

}  // namespace glowbox::bublin
