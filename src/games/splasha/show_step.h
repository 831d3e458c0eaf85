#pragma once

#include <functional>
#include <string>
#include <vector>

#include "levels/bubble.h"
#include "levels/care_level.h"
#include "levels/happiness.h"
#include "levels/hold.h"
#include "levels/mood.h"
#include "levels/sequence.h"
#include "record.h"
#include "sounds.h"

namespace glowbox::splasha {

// The short names of the show levels' sounds.
const EffectTable& showEffects();

// One who asks in the show levels: the holder that plays it, its bubble and its patience. `content` is true
// while no opened bubble waits on it.
struct ShowActor {
  std::string holder;
  std::string bubble;  // empty for one who never asks
  int bubbleDelay = 3;
  int moodTicks = 60;
  MoodTable frets, upset;

  std::string demand;
  bool content = true, bubbleDue = false;
  int bubbleCnt = 0;
  MoodTimer timer;
};

// A dolphin that opens its mouth now and then while it rests.
struct Idler {
  std::string name;
  int restTicks, mouthTicks;
  bool off = false;
  int count = 0;
};

// The tick and the press of the show levels: demands in bubbles, two-press carries of which only a few glide
// home, moods, idling dolphins, staged waits, and a panel whose buttons wait for the star reveal.
// See docs/splasha_show.md.
class ShowStep : public CareLevel {
 public:
  void init() final;
  void onEnter(Event&) final;
  void onDown(Event& press) final;
  void onMove(Event&) override {}
  void onOut(Event&) override {}

  // The bubbles call these where they open.
  void actHintH() { acted(heroine); }
  void actHintI() { acted(instructor); }
  void actHintA() { acted(ashley); }
  void actHintM() { acted(mom); }

  // Set by clips: a pause before what follows, ended by a named stage or by who shows which pose.
  bool isHappy = false;
  int happyCnt = 0;
  std::string isHappyString;
  bool endFlag = false;

 protected:
  struct Rules {
    int number;
    const EffectTable* effects;
    int ticksPerSecond = 25;
    int bonusPerSecond = 10;
    int barWindow = 29;
    std::string ambience;
    std::vector<std::string> glidingCopies;
    std::vector<std::string> silentCopies;  // taken without a click
  };
  enum Outcome { kLost = 0, kNext = 1 };
  static constexpr int kSeconds = 120, kFirstStepTicks = 3, kLaughHold = 20, kBarInterval = 8;
  static constexpr float kParkX = -300, kPausedHandX = -500;

  ShowStep(Game& game, Rules rules);

  void scriptClips(LevelScripts clips) override;
  virtual void setScreen() = 0;
  virtual void firstStep() = 0;
  // Before anything of the level ticks: the timers of its own, after the staged waits.
  virtual void timers() {}
  // With nothing in hand.
  virtual void pressed(const std::string& name) = 0;
  // Where a missed copy glides to.
  virtual Point glideTarget() const { return carry.home().position(); }
  virtual void arrivedHome(Clip& /*home*/) {}
  // A bubble has opened on this demand: the level may point at what to press.
  virtual void pointFor(const ShowActor& /*who*/) {}

  // Demands

  void ask(ShowActor& who, std::string demand);
  bool wants(const ShowActor& who, std::string_view demand) const;
  Condition when(const ShowActor& who, std::string demand) const {
    return [this, &who, demand] { return wants(who, demand); };
  }
  // Met: the bubble closes and the one who asked is content.
  void met(ShowActor& who, bool clearsDemand = true);
  void pointAt(int frame) const { pose("hand1", frame); }

  // Carrying

  // Takes the copy "D" + `thing`, hiding `home` if the copy glides there.
  void take(std::string_view copy, Clip* home, bool hidesHome = true);
  void removeDragObject() override;

  // Points, waits and the end

  void updateScoreBar();
  void startHold() { isHappy = true, happyCnt = 0; }
  void startStage(std::string name) { startHold(), isHappyString = std::move(name); }
  void idle(bool on);
  void levelWon();

  ShowActor heroine, ashley, mom, dad, instructor;
  std::vector<ShowActor*> actors;
  std::vector<Idler> idlers;
  struct NamedWait {
    std::string name;
    int ticks;
    std::function<void()> then;
  };
  std::vector<NamedWait> stages;
  std::vector<Hold::Row> holdEnds;
  std::vector<Sequence*> waits;
  bool canPick = true, showHand = true, endGame = false, levelPop = false;

 private:
  bool over() const final { return endGame; }
  SplashaRecord& splasha() const;
  void acted(ShowActor& who);
  void attachHand();
  void hideHand(float x);
  void stopLumiLoopSounds();
  void stagedWaits();
  void bubbles();
  void moods();
  void dolphinIdles();
  void setTweenValue();
  void upsetAll();
  void onMotionFinish();
  void timeOut();
  void showLevelUp();
  Rating calculateStar();
  void gameOver(Outcome outcome);

  Rules rules_;
  bool barFilling_ = false, canShow_ = false;
  BarFill fill_;
  int orderWait_ = 0, bonusScore_ = 0;
};

}  // namespace glowbox::splasha
