#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "levels/care_level.h"
#include "levels/hold.h"
#include "levels/mood.h"
#include "levels/result.h"
#include "record.h"
#include "sounds.h"

namespace glowbox::jinglet {

// The order of an elf level's tick and press, over the shared level parts: two wishers, Lumi and the elf,
// each with a bubble and a clock of impatience; Santa's pop-up; a clock that shows the level's time and
// stands still; a panel that goes on, replays or goes home. See docs/elf_levels.md.
class Step_Jinglet : public CareLevel {
 public:
  void init() final;
  void onEnter(Event&) final;
  void onDown(Event& press) final;
  void onMove(Event& move) override { moved(move); }

  // The bubbles call these when they come to rest. Lumi's clock starts, and then the level's hint.
  void actHintH();
  void actHintE();
  virtual void hintH() {}

  // Written by the clips, as well as by the level.
  bool isHappy = false;
  int loopCnt = 0, loopCnt1 = 0, loopCntD1 = 0, hohoCntr = 0, comeCntr = 0;
  bool canCntr = false, canShow = false;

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
  enum Outcome { kLost = 0, kNext = 1 };
  static constexpr int kMoodTicks = 40, kHoldTicks = 20;
  static constexpr float kParkX = -300, kPausedHandX = -500;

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

  // A tick's steps, in their order

  // Before the loop sounds are trimmed.
  virtual void beforeSounds() {}
  // After Santa's count: the level's own timers.
  virtual void counters() {}
  // Where the happy hold ends; the rows are in happyHold.
  // The clips whose moods the clocks move; null while there is none.
  Clip* currentBaby = nullptr;
  Clip* currentElf = nullptr;
  virtual const MoodTable& lumiFrets() const;
  virtual const MoodTable& elfFrets() const;
  // Lumi's sounds that a pose of hers must keep, and those of the elf.
  virtual std::vector<std::pair<SoundId, std::vector<std::string>>> lumiLoops() const;
  virtual std::vector<std::pair<SoundId, std::vector<std::string>>> elfLoops() const { return {}; }

  // A press's steps, in their order. The right drops are in `drops`.

  // Before the buttons.
  virtual void beforeButtons(const std::string&) {}
  // Before the carried copy meets the characters.
  virtual void placeDrops(const std::string&) {}
  // A copy that a wrong press leaves in hand, at no cost.
  virtual bool staysInHand() const { return carry.carrying("Dlumi"); }
  // Whether a wrong press costs the bar two frames.
  virtual bool barPays() const { return !waitsH() || !waitsE(); }
  // Whether a wrong press moves Lumi's mood on while her wish is pending.
  virtual bool lumiMinds() const { return true; }
  virtual const MoodTable& lumiUpset() const;
  virtual const MoodTable& elfUpset() const;
  // After the drops and the glide, with or without a copy in hand: the level's own presses.
  virtual void afterDrops(const std::string&) {}
  // With nothing carried and picks open: a press on the props. A press on Santa comes before.
  virtual void pressed(const std::string& name) = 0;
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
  void removeDragObject() final;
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
  void gameOver(Outcome outcome);
  bool ended() const { return endGame; }
  bool panelUp() const { return levelPop; }

  const Rules rules_;
  Bubble bubbleH{*this, "bubbleH", {rules_.bubbleDelay}}, bubbleE{*this, "bubbleE", {rules_.bubbleDelay}};
  std::string nextActionH, nextActionE;
  MoodTimer lumiMood, elfMood;
  Hold happyHold;
  bool canPick = true;

 private:
  bool over() const final { return endGame; }
  bool silentOutOfTime() const final { return true; }
  void pressButtons(const std::string& name);
  void stopLumiLoopSounds();
  void stopLoopSounds(const Clip* who,
                      const std::vector<std::pair<SoundId, std::vector<std::string>>>& loops);
  void takePlaceOf(Clip& clip, std::string_view marker);
  void setTweenValue();
  void onMotionFinish();
  void showLevelUp();
  Rating calculateStar();

  int orderWait_ = 0, tempTime_ = 0, popupCntr_ = 0, happyCnt_ = 0;
  bool endGame = false, levelPop = false, startHeard_ = false;
};

// The short names that the story levels share: all three, and two by two. A level joins those it lists with
// its own.
const EffectTable& everyStoryLevel();
const EffectTable& levels2And3();
const EffectTable& levels2And4();
const EffectTable& levels3And4();

}  // namespace glowbox::jinglet
