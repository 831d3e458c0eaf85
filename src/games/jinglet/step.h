#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "levels/care_level.h"
#include "levels/hold.h"
#include "levels/level_engine.h"
#include "levels/mood.h"
#include "levels/result.h"
#include "record.h"
#include "sounds.h"

namespace glowbox::jinglet {

// An elf level, on the level engine: two wishers, Lumi and the elf, each with a bubble and a clock of
// impatience; Santa's pop-up; a clock that shows the level's time and stands still; a panel that goes on,
// replays or goes home. See docs/levels.md and docs/elf_levels.md.
class Step_Jinglet : public LevelEngine {
 public:
  void init() final;
  void onMove(Event& move) override { moved(move); }

  // The bubbles call these when they come to rest. Lumi's clock starts, and then the level's hint.
  void actHintH();
  void actHintE();
  virtual void hintH() {}

  // Written by the clips, as well as by the level.
  bool isHappy = false;
  int loopCnt = 0, loopCnt1 = 0, loopCntD1 = 0, hohoCntr = 0, comeCntr = 0;
  bool canCntr = false;

 protected:
  struct Rules {
    int slot;   // currentLevel while it runs
    int total;  // the number of its total in the record; 0 for none
    const EffectTable* effects;
    int seconds = 300;
    bool canPick = true;
    std::string elf = "elf";
    std::string startEffect;
    int orderWait = 10;
    int bubbleDelay = 5;
    int barStep = 8;
    int popupCloses = 40;
    int bonusPerSecond = 3;
    MusicId music;
  };
  static constexpr int kMoodTicks = 40, kHoldTicks = 20;
  static constexpr float kParkX = -300;

  Step_Jinglet(Game& game, Rules rules);

  JingletRecord& record() const;

  // Set-up

  void scriptClips(LevelScripts clips) override;
  // The first poses, from the constructor, before anything shows.
  virtual void setScreen() {}
  // The level's own placing, at the end of init.
  virtual void placeLevel() {}
  // The room's own sounds: at init, and again on the first tick, as the flow stops every effect between.
  virtual void playStartEffects();
  // When the opening count has run.
  virtual void decideFirstAction() = 0;

  // The tick's steps

  // Before the loop sounds are trimmed.
  virtual void beforeSounds() {}
  // After Santa's count come the level's own timers, `counters()`.
  // Where the happy hold ends; the rows are in happyHold.
  // The clips whose moods the clocks move; null while there is none.
  Clip* currentBaby = nullptr;
  Clip* currentElf = nullptr;
  virtual const MoodTable& lumiFrets() const;
  virtual const MoodTable& elfFrets() const;
  // Lumi's sounds that a pose of hers must keep, and those of the elf.
  virtual std::vector<std::pair<SoundId, std::vector<std::string>>> lumiLoops() const;
  virtual std::vector<std::pair<SoundId, std::vector<std::string>>> elfLoops() const { return {}; }

  // The press's steps. The right drops are in `drops`.

  // Before the buttons.
  virtual void beforeButtons(const std::string&) {}
  // Before the carried copy meets the characters.
  virtual void placeDrops(const std::string&) {}
  // A copy that a wrong press leaves in hand, at no cost.
  bool staysInHand() const override { return carry.carrying("Dlumi"); }
  // Whether a wrong press costs the bar two frames.
  virtual bool barPays() const { return !waitsH() || !waitsE(); }
  // Whether a wrong press moves Lumi's mood on while her wish is pending.
  virtual bool lumiMinds() const { return true; }
  virtual const MoodTable& lumiUpset() const;
  virtual const MoodTable& elfUpset() const;
  // After the drops and the glide, with or without a copy in hand: the level's own presses.
  virtual void afterDrops(const std::string&) {}
  // With nothing carried and picks open: a press on the props. A press on Santa comes before.
  void pressed(const std::string& name) override = 0;
  // A glide has brought the copy home.
  virtual void restore(Clip& source) const;
  virtual void withdrawHint() {}
  virtual void moved(Event&) {}

  // Picking up

  // Refused while something is carried, at the end, or while picks are off.
  bool attachDragObject(const std::string& name);
  // The pick's hint hand.
  virtual void actProp(const std::string&) {}
  // A pick that is a character or a prop taken whole: no source hides.
  void carryCopy(std::string_view copy);
  Clip* targetObject() const { return carry.hasHome() ? &carry.home() : nullptr; }

  // Wishes

  void askH(std::string wish);
  void askE(std::string wish);
  bool wishH(std::string_view wish) const { return nextActionH == wish; }
  bool wishE(std::string_view wish) const { return nextActionE == wish; }
  bool canActH() const { return bubbleH.clip().currentLabel() == "canAct"; }
  bool canActE() const { return bubbleE.showing() && bubbleE.clip().currentLabel() == "canAct"; }
  Condition whenH(std::string wish) const;
  Condition whenE(std::string wish) const;
  // The wish is met: its clock stands, its bubble closes.
  void metH();
  void metE();
  // True while the character has no wish that has acted.
  bool waitsH() const { return !lumiMood.waits(); }
  bool waitsE() const { return !elfMood.waits(); }
  void stopClocks();
  void pointAt(int handFrame) const { pose("hand1", handFrame); }
  bool pointsAt(int handFrame) const { return posed("hand1", handFrame); }

  // Santa

  void callSanta(int visit);
  // A press on him while he speaks sends him off sooner, for points.
  void pressSanta();
  // The level's step when Santa has gone.
  virtual void santaGone() {}
  // The count that canCntr starts runs to this, and then sends Santa off; a level may count it for
  // something else too.
  virtual int closingCount() const { return rules_.popupCloses; }
  virtual void countRunOut() { child("popUp").gotoAndPlay("nextAni"); }

  // Points and the end

  // +100 points and the bar's step.
  void updateScoreBar();
  // The level's end: the panel comes, and only its buttons act from then on.
  void endLevelWithPanel();
  void gameOver(Outcome outcome) final;
  bool ended() const { return endGame; }
  bool panelUp() const { return levelPop; }

  const Rules rules_;
  Bubble bubbleH{*this, "bubbleH", {rules_.bubbleDelay}}, bubbleE{*this, "bubbleE", {rules_.bubbleDelay}};
  std::string nextActionH, nextActionE;
  MoodTimer lumiMood, elfMood;
  Hold happyHold;

 private:
  bool silentOutOfTime() const final { return true; }
  void parkWhilePaused() final;
  void firstStep() final { decideFirstAction(); }
  void stopLoopSounds() final;
  void santaCount();
  void showTime();
  void holdHappy() final;
  void openBubbles() final;
  void moods() final;
  bool pressButtons(const std::string& name) final;
  bool ignoresPresses() const final { return levelPop || carry.gliding(); }
  void payForWrongPress() final;
  void arrive(Clip& source) final;
  void stopLumiLoopSounds();
  void stopLoopsOf(const Clip* who, const std::vector<std::pair<SoundId, std::vector<std::string>>>& loops);
  void takePlaceOf(Clip& clip, std::string_view marker);
  void showLevelUp();

  int tempTime_ = 0, popupCntr_ = 0, happyCnt_ = 0;
  bool startHeard_ = false;
};

// The short names that the story levels share: all three, and two by two. A level joins those it lists with
// its own.
// What every level of the game, the arrival's two halves among them, lists.
const EffectTable& everyLevel();
const EffectTable& everyStoryLevel();
const EffectTable& levels2And3();
const EffectTable& levels2And4();
const EffectTable& levels3And4();

}  // namespace glowbox::jinglet
