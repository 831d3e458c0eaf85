#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "levels/care_level.h"
#include "levels/happiness.h"
#include "record.h"

namespace glowbox::splasha {

// The stop that the clips name for a loop: "stop" and the loop's name, capitalised.
std::string stopOf(std::string_view loop);
// Adds to a level's effects the stop of each of its loops.
void addStops(EffectTable& effects, std::initializer_list<std::string_view> loops);
// The short names that every level lists; a level joins them with its own.
const EffectTable& everyDolphinLevel();

// What every level of the dolphin show shares, whichever of its two machineries runs it: the pointer hand and
// the pause, the opening of each tick and its clock (31 ticks a second but on the ride), the staged wait's
// count, the bar whose first success jumps it to its fifth frame, carrying, and the level-up panel whose
// buttons wait for its star reveal.
class SplashaLevel : public CareLevel {
 public:
  // Set by clips: a staged wait, counted each tick while on, and the level's last one.
  bool isHappy = false, endFlag = false;
  int happyCnt = 0;

 protected:
  struct Basics {
    int total;  // the number of its total in the record
    const EffectTable* effects;
    int seconds;
    int ticksPerSecond;
    int bonusPerSecond;
    BarPace bar;  // of each success after the first
    std::string ambience;
    std::vector<std::string> quietCopies;  // taken without a click
  };
  enum Outcome { kLost = 0, kNext = 1 };
  static constexpr int kSeconds = 120, kTicksPerSecond = 31, kFirstStepTicks = 3, kHoldTicks = 20,
                       kFirstBarFrame = 5;
  static constexpr float kParkX = -300, kPausedHandX = -500;

  SplashaLevel(Game& game, Basics basics);

  SplashaRecord& record() const;
  // The panel and its stars.
  void scriptClips(LevelScripts clips) override;

  // The tick's opening, up to its clock. False if nothing more of the tick may run: paused, ended, or just
  // lost on time.
  bool tickOpens();
  // The level's first step, on its third tick.
  virtual void firstStep() = 0;
  // Loop sounds stop once no pose shows their mood any more.
  virtual void stopLoopSounds() = 0;
  void tickBar() { fill_.tick(gameBar()); }

  // A staged wait: true while it runs, its tick counted.
  bool holdCounts() { return isHappy && ++happyCnt; }
  void startHold() { isHappy = true, happyCnt = 0; }
  void endHold() { isHappy = false, happyCnt = 0; }

  // The pause button and the panel's buttons.
  void pressButtons(const std::string& name);

  // A copy is taken, with the place it glides back to if any; refused while one is carried, once the level
  // has ended or picks are off.
  bool take(std::string_view copy, Clip* home = nullptr, bool hidesHome = true);
  void removeDragObject() override;

  // A success: points, and the bar.
  void updateScoreBar();
  // The last staged wait has ended: the panel.
  void levelWon();
  bool ended() const { return endGame; }

  bool canPick = true, endGame = false, levelPop = false;

 private:
  bool over() const final { return endGame; }
  void timeOut();
  void showLevelUp();
  void gameOver(Outcome outcome);

  Basics basics_;
  bool barFilling_ = false, canShow_ = true;
  BarFill fill_;
  int orderWait_ = 0;
};

}  // namespace glowbox::splasha
