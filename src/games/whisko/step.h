#pragma once

#include <string>

#include "levels/care_level.h"
#include "levels/hold.h"
#include "levels/level_engine.h"
#include "levels/result.h"
#include "levels/sequence.h"
#include "moods.h"
#include "record.h"

namespace glowbox::whisko {

// A kitten level, on the level engine: the tick ends once the level has, and looks at a copy in hand before
// the pause. A level fills in the virtual steps and the tables; see docs/levels.md.
class Step_Whisko : public LevelEngine {
 public:
  void init() final;

 protected:
  struct Rules {
    int seconds;
    BarPace bar;
    std::string bubbleClass;
    // Where the record keeps the level's result. Level 1 has only the total, for when it is lost.
    double WhiskoRecord::*total, WhiskoRecord::*points = nullptr, WhiskoRecord::*bonus = nullptr;
  };
  // A new wish waits until the bubble has closed on the last one.
  static constexpr int kBubbleDelayTicks = 8;

  Step_Whisko(Game& game, const Rules& rules);

  // Set-up

  void scriptClips(LevelScripts clips) override;
  virtual void setScreen() = 0;

  // The tick's steps

  // The clip of Lumi whose mood runs and whose loops are guarded; null while she has none.
  virtual Clip* waitingLumi() const = 0;
  virtual void stopLumiLoopSounds();
  virtual void beforeClock() {}
  // The clock stands while `clockRuns()` is false.
  virtual void afterClock() {}
  virtual void afterBar() {}
  virtual void bubbleOpened() { lumiMood.reset(); }
  virtual void BabyReaction();
  virtual void CatReaction() {}
  // The bubble has come to rest.
  virtual void actHint() {}

  // The press's steps. The right drops are in `drops`; a copy pressed elsewhere glides to `glideTarget()`.

  // By default it falls on Lumi, while she waits.
  virtual void penalise();
  // With nothing carried, also right after a drop.
  void pressed(const std::string& name) override = 0;
  // The copy has glided home, and is put away next.
  virtual void onMotionFinish(Clip& home) { home.show(); }

  // Wishes

  void ask(std::string wish);  // in the bubble, a little later
  void askAndWait(std::string wish);
  // Closes the bubble, takes the hand away and scores. Lumi no longer waits.
  void wishMet();
  bool wishIs(std::string_view wish) const { return nextAction == wish; }
  bool acting(std::string_view wish) const { return wishIs(wish) && bubble.rests(); }
  Condition whenActing(std::string wish) const;
  void pointAt(int handFrame) const { pose("hand1", handFrame); }
  bool pointsAt(int handFrame) const { return posed("hand1", handFrame); }
  void setPressable(std::string_view path, bool pressable) const { child(path).setPressable(pressable); }
  // A press anywhere on it then names it.
  void makeWhole(std::string_view path) const { child(path).setPresses(true, false); }

  // Carrying

  // Hides the thing and takes its copy "D" + name. False if nothing may be picked up now.
  bool attachDragObject(const std::string& name);
  // A copy without a home: it stays in hand until it is set down rightly.
  void carryCharacter(std::string_view copy);
  void stopLumiComplaints();
  // The pointer hand goes out of sight. Parking it leaves the system pointer as it is; dismissing shows it.
  void parkHand();
  void dismissHand();

  // Points and the end

  void updateScoreBar();
  // The bar is full and the clock can no longer lose the level. The level poses Lumi, and holds.
  void beginFinalPose();
  void showLevelUp();
  // The level is gone when this returns.
  void gameOver(Outcome outcome) override;
  WhiskoRecord& record() const;

  Bubble bubble{*this, "bubble", {kBubbleDelayTicks}};
  std::string nextAction;  // the wish, and the label of its picture
  MoodTimer lumiMood, catMood;
  Hold happyHold;
  int loopCnt = 0;  // shared by the timed sequences and the clips that count their passes

 private:
  void stopLoopSounds() final { stopLumiLoopSounds(); }
  void timeOut() final;
  void holdHappy() final { happyHold.tick(*this); }
  void fillBar() final { fill_.tick(gameBar()); }
  void openBubbles() final;
  void moods() final;
  bool pressButtons(const std::string& name) final;
  void payForWrongPress() final;
  void arrive(Clip& home) final;
  // The hand shows while `showHand`, and leaves the system pointer as it is.
  void followPointer() final;

  Rules rules_;
  bool filling_ = false;
  BarFill fill_;
};

}  // namespace glowbox::whisko
