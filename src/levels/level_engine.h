#pragma once

#include <string>

#include "levels/care_level.h"
#include "levels/pipeline.h"

namespace glowbox {

// The one order of a level's tick and press. Its steps are named for what they do. A game's base fills them
// in through the virtual steps below and changes the order by name in its constructor; docs/levels.md
// lists each game's changes.
class LevelEngine : public CareLevel {
 public:
  void onEnter(Event&) final { tick.run(); }
  void onDown(Event& press) final;

 protected:
  struct PressEvent {
    const std::string& name;
    const Event& event;
  };
  enum Outcome { kLost = 0, kNext = 1 };
  static constexpr float kPausedHandX = -500;

  LevelEngine(Game& game, const EffectTable& effects, int seconds, float parkX, int ticksPerSecond = 25);

  // The tick, in its usual order:
  //   score         the points are drawn
  //   paused        while the game is paused the hand parks out of sight, and the tick ends
  //   pause button  back on its frame 1
  //   panel         while the level-up panel is up the tick ends
  //   hand          the big hand follows the pointer
  //   loops         loop sounds that no pose calls for stop
  //   opening       the opening count, then the first step
  //   timers        the level's own
  //   carrying      while a copy is out the toggles' cover takes their presses, and the hand goes
  //   clock         the clock; at its end the level is lost, unless it is past losing
  //   hold          the happy hold; the tick ends if the hold ended the level
  //   bar           the bar's open window fills it
  //   bubbles       due wishes open their bubbles
  //   moods         the clocks of impatience
  Pipeline<> tick;
  // The press, in its usual order:
  //   buttons        the pause button and the panel's buttons
  //   level buttons  the level's own buttons
  //   busy           the press ends once the level is over, or while a copy glides home
  //   drops          a carried copy on its right place: the story goes on
  //   glide home     a copy pressed anywhere else glides home, and those who wait pay for it
  //   pressed        with nothing carried and picks open: the level's presses
  Pipeline<const PressEvent&> press;

  // The tick's steps

  virtual void parkWhilePaused() { child("bigHand").setX(kPausedHandX); }
  // Also when a copy is put away.
  virtual void followPointer() { attachHand(); }
  virtual void stopLoopSounds() {}
  // At the end of the opening count, which runs while `canShow`.
  virtual void firstStep() {}
  virtual void counters() {}
  virtual bool clockRuns() const { return true; }
  // The level can no longer be lost on time.
  virtual bool outlastsClock() const { return endGame || endFlag; }
  // The copy goes, nothing more is picked up, the pointer comes back and the level is lost.
  virtual void timeOut();
  virtual void holdHappy() {}
  virtual void fillBar() {}
  virtual void openBubbles() {}
  virtual void moods() {}

  // The press's steps

  // The pause button and the panel's buttons; false if the press ends there.
  virtual bool pressButtons(const std::string& name) = 0;
  virtual void pressButton(const std::string&) {}
  virtual bool ignoresPresses() const { return endGame || carry.gliding(); }
  virtual Aim dropAim() const { return Aim::Pointer; }
  // A copy that a wrong press leaves in hand, at no cost.
  virtual bool staysInHand() const { return false; }
  virtual Point glideTarget() const { return carry.home().position(); }
  // The wrong press's cost, as its copy starts home.
  virtual void payForWrongPress() {}
  // The copy is home: its source takes presses and shows again.
  virtual void arrive(Clip& home) {
    home.setPresses(true, false);
    home.show();
  }
  virtual void pressed(const std::string&) {}

  // For the games whose hand is the sprite `bighand`: the tick does nothing at all once the level is over or
  // while paused, then sets the pause button, shows the sprite and draws the points.
  void opensWithHandSprite();

  // The end

  virtual void gameOver(Outcome outcome) = 0;
  struct Result {
    int total = 0;  // the record's total that it writes; 0 for none
    int bonusPerSecond = 0;
    std::string_view bonusField = "bonusScore";
    bool bonusUnderPoints = false;  // the bonus stays a wish's points below the level's
  };
  // The level is over: the hand goes, every effect stops and the panel shows the points, a bonus for each
  // second left and the rating, of which one star is the best.
  void showResultPanel(Clip& panel, const Result& result);
  // The copy goes and, unless the level is over, the pointer hand comes back.
  void removeDragObject() override;
  // A wrong press: the copy glides home, and the press costs.
  void glideHome();

  // The opening count's length, in ticks.
  int openingTicks = 0;
  bool canPick = true;
  bool canShow = false;  // the opening count runs
  bool endFlag = false;  // the final pose: the clock can no longer lose the level
  bool endGame = false, levelPop = false;

 private:
  bool over() const override { return endGame; }
  void backHome();

  float parkX_;
  int openingCount_ = 0;
};

}  // namespace glowbox
