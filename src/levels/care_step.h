#pragma once

#include <string>
#include <vector>

#include "levels/care_level.h"
#include "levels/level_engine.h"
#include "levels/name_tag.h"
#include "levels/result.h"
#include "links/url_handler.h"

namespace glowbox {

// The level engine for the games whose levels end themselves: the clock comes first and the hand after the
// bar, a box meets a box to drop, a taken thing shows its frame 2, three stars are the best, and the panel's
// Next asks for the next card. A game's base fills in its tables; a level fills in the virtual steps.
class CareStep : public LevelEngine {
 public:
  struct Rules {
    int seconds = 180;
    BarPace bar;
    int firstWishTick = 0;  // 0 if the story brings the first wish itself
    bool togglesFreezeWhenWon = true;
    int holdTicks = 15;  // from the final pose to the panel
    int bonusPerSecond = 5;
    bool nestOpensMoreGames = true;
    void (URLHandler::*socialPage)() = &URLHandler::openLMLFBLogo;
    // The first level of a playthrough counts the stars anew.
    bool startsStarCount = false;
  };

  void init() final;
  void onMove(Event& move) override;
  void onOut(Event&) override { haltRubs(); }

 protected:
  CareStep(Game& game, const EffectTable& effects, const Rules& rules);

  // Set-up

  void scriptClips(LevelScripts clips) override;
  virtual void setInitState() = 0;
  virtual void firstWish() {}

  // The tick's steps

  virtual void evenWhilePaused() {}
  virtual void beforeClock() {}
  void fillBar() override { fill.tick(gameBar()); }
  virtual void afterBar() {}
  virtual bool finalPose() const = 0;
  // On each tick of the final pose.
  virtual void whileWon() {}
  // Puts back a thing that is out when the final pose comes.
  virtual void restoreWhenWon(Clip& home) { home.gotoAndStop(1); }
  virtual void react() { BabyReaction(); }
  virtual void BabyReaction() { tickMood(lumiMood, {&child("baby")}); }
  // Shows the hands that the carried copy calls for. It also runs at a pick-up.
  virtual void pointHands() {}

  // The press's steps. The right drops are in `drops`; the level's own buttons are `pressButton(name)`, and
  // where a copy pressed elsewhere glides `glideTarget()`.

  virtual void penalise() = 0;
  // With nothing carried.
  virtual void clickActivity(const std::string& /*name*/) {}
  // By default takes the copy "D" + name, if there is one.
  virtual void attachDragObject(const std::string& name);
  // The copy has glided home, and is put away next.
  virtual void onMotionFinish(Clip& home) { home.gotoAndStop(1); }

  // For the stories

  void pickUp(std::string_view copy, Clip* home = nullptr, const Frame& takenLook = 2);
  void removeDragObject() override { carry.putAway(); }
  void updateScoreBar() { score(fill); }
  void score(BarFill& channel);
  void ShowLevelUp();

  // A character carried about makes no sound of its own.
  struct Hushed {
    std::vector<std::string> copies;
    SoundGroup sounds;
  };
  std::vector<Hushed> hushedWhileCarried;

  BarFill fill;
  MoodTimer lumiMood;
  NameTag nameTag;
  bool isClickable = false;  // despite its name: nothing more can be picked up, nor the game paused

 private:
  bool over() const final { return record().levelup; }
  void firstStep() final { firstWish(); }
  bool wonStep();
  void moods() final { react(); }
  void guardButtons();
  void silenceCarried();
  bool pressButtons(const std::string& name) final;
  bool ignoresPresses() const final { return carry.gliding(); }
  Aim dropAim() const final { return Aim::Box; }
  void payForWrongPress() final;
  void arrive(Clip& home) final;
  Rating calculateStar();
  void showScore();
  void gameOver(Outcome outcome) final;

  Rules rules_;
  int bonusScore_ = 0;
  bool timeIsUp_ = false;
};

}  // namespace glowbox
