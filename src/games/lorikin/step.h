#pragma once

#include <string>
#include <vector>

#include "levels/care_level.h"
#include "levels/hold.h"
#include "levels/level_engine.h"
#include "levels/result.h"
#include "levels/sequence.h"
#include "sounds.h"

namespace glowbox::lorikin {

// One of Lumi's loop sounds, and the poses that keep it going.
struct LoopGuard {
  SoundId sound;
  std::vector<std::string> poses;
};
using LoopGuards = std::vector<LoopGuard>;

// A parrot level: the level engine's order with a drop that may end its press. A level fills in the virtual
// steps and the tables; see docs/levels.md and docs/parrot_levels.md.
class Step_Lorikin : public LevelEngine {
 public:
  void init() final;
  void onMove(Event& move) final;
  void onOut(Event& out) final;

  // The bubbles call these when they come to rest.
  virtual void actHint() {}
  virtual void actHint1() {}

 protected:
  struct Rules {
    int number;  // the level's, and that of its total in the record
    const EffectTable* effects;
    std::string bubbleClass, bubble1Class;
    int ticksPerSecond = 31;
    int openingTicks = 8;
    int bubbleDelay = 5;
    int barWindow = 40;
    int bonusPerSecond = 10;
    int secondMoodTicks = 60;
    // Sources that step one frame on when taken, and back when their copy returns. Others hide.
    std::vector<std::string> steppingSources;
    bool silentOutOfTime = true;
  };
  static constexpr int kSeconds = 240;

  Step_Lorikin(Game& game, Rules rules);

  // Set-up

  void scriptClips(LevelScripts clips) override;
  // The first poses, before anything shows.
  virtual void setScreen() = 0;
  // At the end of the opening count.
  virtual void decideFirstAction() = 0;

  // The tick's steps

  // The clip that carries Lumi's mood; null while none does.
  virtual Clip* waitingLumi() const = 0;
  virtual bool lumiCarried() const { return carry.carrying("Dbaby"); }
  virtual LoopGuards loopGuards(const Clip& lumi) const;
  // The level's own timers, `counters()`, come after the opening count.
  virtual void afterHold() {}
  virtual const MoodTable& lumiFrets() const;
  // A wrong press while her wish is pending.
  virtual const MoodTable& lumiUpset() const;
  virtual Clip* waitingSecond() const { return nullptr; }
  virtual const MoodTable& secondFrets() const;

  // The press's steps. The right drops are in `drops`; a copy that a wrong press leaves on the pointer is
  // `staysInHand()`, and where it glides `glideTarget()`.

  // The wrong press's cost.
  virtual void penalise();
  // Also right after a drop, so that a press may put one thing down and pick the next up.
  void pressed(const std::string& name) override = 0;
  // A glide has brought the copy home: the source comes back, and the pick's hint goes.
  virtual void restore(Clip& source) const;
  virtual void withdrawHint() {}

  // Picking up

  // The thing of that name, and its copy.
  virtual Clip& sourceOf(const std::string& name) const { return child(name); }
  virtual std::string copyOf(const std::string& name) const { return "D" + name; }
  // The pick's own settings: the hand, hit areas, the copy's frame.
  virtual void actProp(const std::string&) {}
  // Refused while something is carried, at the end, or while picks are off.
  bool attachDragObject(const std::string& name);
  // A wish press that takes a character or a place along, with no source and no click.
  void carryCopy(std::string_view copy, const Frame& frame = 1);
  // Ends the press after the drop that calls it.
  void endPress() { pressEnds_ = true; }

  // Wishes

  void ask(std::string wish);  // in Lumi's bubble, a little later
  void ask1(std::string wish);
  bool wishIs(std::string_view wish) const { return nextAction == wish; }
  bool canAct() const { return bubble.clip().currentLabel() == "canAct"; }
  bool canAct1() const { return bubble1.showing() && bubble1.clip().currentLabel() == "canAct"; }
  bool acting(std::string_view wish) const { return wishIs(wish) && canAct(); }
  Condition whenActing(std::string wish) const;
  // Lumi's clock runs while her wish is pending.
  void startClock() { lumiMood.start(); }
  void stopClock() { lumiMood.stop(); }
  void pointAt(int handFrame) const { pose("hand1", handFrame); }
  bool pointsAt(int handFrame) const { return posed("hand1", handFrame); }
  void setPressable(std::string_view path, bool pressable) const { child(path).setPressable(pressable); }
  // A press anywhere on it then names it.
  void makeWhole(std::string_view path) const { child(path).setPresses(true, false); }

  // Points and the end

  // +100 points and a window of the bar, which a running window does not lengthen.
  void updateScoreBar();
  // The bar is full, the pause button off and the clock can no longer lose the level. The level poses Lumi,
  // laughs and holds.
  void beginFinalPose();
  // The hold has ended on the final pose.
  void endWithPanel();
  void showLevelUp();
  // The level is gone when this returns, if the game hosts it.
  void gameOver(Outcome outcome) final;
  bool ended() const { return endGame; }

  Bubble bubble{*this, "bubble"}, bubble1{*this, "bubble1"};
  std::string nextAction, nextAction1;  // the wishes, and the labels of their pictures
  MoodTimer lumiMood, secondMood;
  Hold happyHold;
  int loopCnt = 0;  // shared by the level's timers and the clips that count their passes

 private:
  bool silentOutOfTime() const final { return rules_.silentOutOfTime; }
  void firstStep() final { decideFirstAction(); }
  void stopLoopSounds() final;
  void holdHappy() final;
  void fillBar() final { fill_.tick(gameBar()); }
  void openBubbles() final;
  void moods() final;
  bool pressButtons(const std::string& name) final;
  void payForWrongPress() final { penalise(); }
  void arrive(Clip& source) final;

  Rules rules_;
  bool barFilling_ = false;
  BarFill fill_;
  bool isOnBtn = false, pressEnds_ = false;
};

}  // namespace glowbox::lorikin
