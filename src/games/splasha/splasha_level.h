#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "levels/care_level.h"
#include "levels/happiness.h"
#include "levels/level_engine.h"
#include "record.h"

namespace glowbox::splasha {

// The stop that the clips name for a loop: "stop" and the loop's name, capitalised.
std::string stopOf(std::string_view loop);
// Adds to a level's effects the stop of each of its loops.
void addStops(EffectTable& effects, std::initializer_list<std::string_view> loops);
// The short names that every level lists; a level joins them with its own.
const EffectTable& everyDolphinLevel();

// What every level of the dolphin show shares on the level engine, whichever of its two machineries runs it:
// the pointer hand and the pause, the opening count of three ticks, the clock (31 ticks a second but on the
// ride), the staged wait's count, the bar whose first success jumps it to its fifth frame, carrying, and the
// level-up panel whose buttons wait for its star reveal. The clips set `endFlag` at the level's last wait.
class SplashaLevel : public LevelEngine {
 public:
  // Set by clips: a staged wait, counted each tick while on.
  bool isHappy = false;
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
  static constexpr int kSeconds = 120, kTicksPerSecond = 31, kFirstStepTicks = 3, kHoldTicks = 20,
                       kFirstBarFrame = 5;
  static constexpr float kParkX = -300;

  SplashaLevel(Game& game, Basics basics);

  SplashaRecord& record() const;
  // The panel and its stars.
  void scriptClips(LevelScripts clips) override;

  // The level's first step, on its third tick.
  void firstStep() override = 0;
  // Loop sounds stop once no pose shows their mood any more.
  void stopLoopSounds() override = 0;
  void fillBar() final { fill_.tick(gameBar()); }

  // A staged wait: true while it runs, its tick counted.
  bool holdCounts() { return isHappy && ++happyCnt; }
  void startHold() { isHappy = true, happyCnt = 0; }
  void endHold() { isHappy = false, happyCnt = 0; }

  // The pause button and the panel's buttons.
  bool pressButtons(const std::string& name) final;

  // A copy is taken, with the place it glides back to if any; refused while one is carried, once the level
  // has ended or picks are off.
  bool take(std::string_view copy, Clip* home = nullptr, bool hidesHome = true);
  void removeDragObject() override;

  // A success: points, and the bar.
  void updateScoreBar();
  // The last staged wait has ended: the panel.
  void levelWon();
  bool ended() const { return endGame; }

 private:
  void showLevelUp();
  void gameOver(Outcome outcome) final;

  Basics basics_;
  bool barFilling_ = false;
  BarFill fill_;
};

}  // namespace glowbox::splasha
