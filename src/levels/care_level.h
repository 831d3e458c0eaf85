#pragma once

#include <initializer_list>
#include <string_view>

#include "core/record.h"
#include "core/step.h"
#include "levels/bubble.h"
#include "levels/countdown.h"
#include "levels/drop.h"
#include "levels/effects.h"
#include "levels/happiness.h"
#include "levels/level_scripts.h"
#include "levels/press_table.h"
#include "levels/result.h"
#include "levels/rubbing.h"

namespace glowbox {

// What the levels of every game have, and the words that their stories are told in. The order of a tick's and
// a press's steps is not here: each game's base writes its own.
class CareLevel : public Step {
 public:
  static constexpr int kPointsPerWish = 100;

  // Silent once the level is over or, unless the level says otherwise, out of time.
  void playEffects(std::string_view name);
  void stopSound(SoundId id) { sound().stopSound(id); }
  void stopSounds(const SoundGroup& group);

 protected:
  using Paths = std::initializer_list<std::string_view>;

  CareLevel(Game& game, const EffectTable& effects, int seconds, float parkX, int ticksPerSecond = 25)
      : Step(game), clock(seconds, ticksPerSecond), carry(parkX), effects_(effects) {}

  virtual bool over() const = 0;
  virtual bool silentOutOfTime() const { return true; }
  // The frame scripts of the level's clips.
  virtual void scriptClips(LevelScripts clips) = 0;

  // Children by path

  using Clip::hide;
  using Clip::show;
  void show(std::string_view path) const { child(path).show(); }
  void hide(std::string_view path) const { child(path).hide(); }
  void show(Paths paths) const;
  void hide(Paths paths) const;
  void pose(std::string_view path, const Frame& frame) const { child(path).gotoAndStop(frame); }
  void showAt(std::string_view path, const Frame& frame) const;
  // These two are false of a child that the scene does not have. A label may end in *.
  bool showing(std::string_view path) const;
  bool posed(std::string_view path, const Frame& frame) const;

  // Carrying

  // If the press is one of `drops`: puts the copy away, and then goes on with the story.
  void tryDrops(Aim usualAim);
  virtual void removeDragObject() { carry.putAway(); }

  // Rubbing: a move may be a stroke of one of `rubs`, and leaving halts what plays while stroked.
  void rub(const Event& move);
  void haltRubs() const;

  // Moods

  bool tickMood(MoodTimer& timer, std::initializer_list<Clip*> characters);
  const MoodStep* stepMood(Clip& who, const MoodTable& table);
  // A step for a wrong press, which also costs happiness unless its row says otherwise.
  void upset(Clip& who, const MoodTable& table);
  void loseHappiness() const;

  // The HUD

  Clip& gameBar() const { return child("gameBar"); }
  void drawScore() const { child("scoreText").setText(std::to_string(gameScore)); }
  void drawClock() const { child("txtTime").setText(getGameTime(clock.secondsLeft())); }
  // True on the tick that takes the last second.
  bool tickClock();
  // Presses the pause button in, and pauses the game.
  void requestPause() const;
  void showMouse() const;

  // The big hand that stands in for the pointer while a wish shows the way: `bigHand`, moved with every
  // event.
  struct HandWay {
    bool onTop = false;         // raised above all that the scene added since
    bool hidesPointer = false;  // the system's pointer goes while it is shown
  };
  void attachHand();
  // Parks it at `x`, out of sight, until something shows it again.
  void hideHand(float x);

  // The end, in the games where one star is the best and the game's endLevel decides what follows

  // The rating by the seconds left, written to the record.
  Rating rateOneStarBest();
  // Hands the end to the game: 0 lost, when the points without a bonus are the level's total (`total` 0 for
  // none), or 1 on to the next. `ended` is set before the level goes. A level shown with no game around its
  // container has nobody to hand it to.
  void handOver(int outcome, int total, bool& ended);

  Countdown clock;
  Carry carry;
  Drops drops;
  // Where a level answers presses from a table: the first row of the pressed name that holds.
  PressTable pressTable;
  Rubbings rubs;
  int gameScore = 0;
  bool showHand = true;
  HandWay handWay;

 private:
  void script(Scripts& clips) final;

  const EffectTable& effects_;
};

}  // namespace glowbox
