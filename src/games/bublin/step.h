#pragma once

#include <string>

#include "levels/care_level.h"
#include "levels/name_tag.h"
#include "levels/result.h"
#include "moods.h"

namespace glowbox::bublin {

// The order of a fish-bowl level's tick and press. A level fills in the virtual steps and the tables.
class Step_Bublin : public CareLevel {
 public:
  void init() final;
  void onEnter(Event&) final;
  void onDown(Event& press) final;
  void onMove(Event& move) override;

 protected:
  struct Rules {
    int seconds = 180;
    BarPace bar;
    int firstWishTick = 0;  // 0 if the story brings the first wish itself
    bool togglesFreezeWhenWon = true;
  };

  Step_Bublin(Game& game, const Rules& rules);

  // Set-up

  void scriptClips(LevelScripts clips) override;
  virtual void setInitState() = 0;
  virtual void firstWish() {}

  // A tick's steps, in their order

  virtual void evenWhilePaused() {}
  virtual void beforeClock() {}
  virtual void afterBar() {}
  virtual bool finalPose() const = 0;
  // On each tick of the final pose.
  virtual void whileWon() {}
  // Puts back a thing that is out when the final pose comes.
  virtual void restoreWhenWon(Clip& home) { home.gotoAndStop(1); }
  virtual void react();
  virtual void BabyReaction() { tickMood(lumiMood, {&child("baby")}); }
  virtual void BoyReaction() { tickMood(boyMood, {&child("boy")}); }
  // Shows the hands that the carried copy calls for. It also runs at a pick-up.
  virtual void pointHands() {}

  // A press's steps, in their order. The right drops are in `drops`.

  virtual void pressButton(const std::string& /*name*/) {}
  virtual Point glideTarget() const { return carry.home().position(); }
  virtual void penalise() = 0;
  // With nothing carried.
  virtual void clickActivity(const std::string& /*name*/) {}
  // By default takes the copy "D" + name, if there is one.
  virtual void attachDragObject(const std::string& name);
  // The copy has glided home, and is put away next.
  virtual void onMotionFinish(Clip& home) { home.gotoAndStop(1); }

  // For the stories

  void pickUp(std::string_view copy, Clip* home = nullptr, const Frame& takenLook = 2);
  void updateScoreBar() { score(fill); }
  // The same points, on the bar's second channel.
  void updateSecondBar() { score(secondFill_); }
  // The cat and the bunny, whichever the scene has, on one timer.
  void PetReaction() { tickMood(petMood, {find("cat"), find("bunny")}); }
  void setPetMoods(const std::string& catEffect);

  BarFill fill;
  MoodTimer lumiMood, boyMood, petMood;
  NameTag nameTag;
  bool isClickable = false;  // despite its name: nothing more can be picked up, nor the game paused

 private:
  enum Outcome { kNext = 0, kLost = 1 };

  bool over() const final { return record().levelup; }
  void score(BarFill& channel);
  void wonStep();
  void guardButtons();
  void silenceCarried();
  void setTweenValue();
  bool countDown();
  void ShowLevelUp();
  Rating calculateStar();
  void showScore();
  void gameOver(Outcome outcome);

  Rules rules_;
  BarFill secondFill_;
  int ticks_ = 0, bonusScore_ = 0;
};

}  // namespace glowbox::bublin
