#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "levels/bubble.h"
#include "levels/mood.h"
#include "levels/orders.h"
#include "splasha_level.h"

namespace glowbox::splasha {

// One of the family: what it wants, the bubble that tells it, its patience and the holder that plays it now.
struct Actor {
  Actor(const Clip& level, std::string bubbleName, int patienceTicks)
      : bubble(level, std::move(bubbleName), {kBubbleDelay}), patience(patienceTicks) {
    mood.later = {patience, {}};
  }

  static constexpr int kBubbleDelay = 3;
  Bubble bubble;
  std::string nextAction;
  int patience;
  MoodTimer mood;  // waits() while the patience runs
  Clip* current = nullptr;
};

// The first two levels, over the game's shared level parts: four of the family, each with a bubble and a
// patience, and holders that a pose moves on. A wrong press leaves its copy in hand. See docs/levels.md and
// docs/dolphin_levels.md.
class Step_Splasha : public SplashaLevel {
 public:
  void init() final;

  // The bubbles call these once they have popped up.
  void actHintH() { actHint(heroine); }
  void actHintA() { actHint(ashley); }
  void actHintM() { actHint(mom); }
  void actHintD() { actHint(dad); }

 protected:
  struct Rules {
    int total;  // the number of its total in the record
    const EffectTable* effects;
    int seconds = kSeconds;
    int bonusPerSecond = 10;
    std::array<int, 4> patience{60, 60, 80, 80};  // of the heroine, Ashley, mom and dad
    std::vector<std::string> spareHolders;        // at "blank" from the start, their parts deaf
    std::vector<std::string> hitAreas;            // deaf at the start; the wishes open them
    std::vector<std::string> staysInHand;         // copies that a wrong press leaves in hand
    std::vector<std::string> quietCopies;         // people carried: no click as they are taken
    BarPace bar{.window = 25, .interval = 8, .closesExactly = true};  // of each success after the first
    std::string ambience = "ambience";                                // the loop that the level starts with
    // Poses beyond the moods' own in which the heroine's watching and fretting sounds go on.
    std::vector<std::string> keepsWatch, keepsTense;
    // While this is carried, Ashley's sob and fret stop; empty: while anything is.
    std::string hushesAshley;
  };
  Step_Splasha(Game& game, Rules rules);

  // The panel, its stars and the four bubbles. A level adds its own clips after these.
  void scriptClips(LevelScripts clips) override;

  // The tick's steps

  // Where a staged wait ends: the level's tests, in their order. True if one matched.
  virtual bool stagedStep() = 0;
  // The heroine's and Ashley's loop sounds, kept while a pose shows their mood.
  virtual void stopLumiLoopSounds();
  virtual void stopAshleyLoopSounds();
  // The moods that a prop shows of the heroine or Ashley, beside their holders.
  virtual void propReactions(Actor&) {}
  virtual void momFrets(Clip& holder);
  // After the family's patience: the level's own.
  virtual void afterPatience() {}
  // After the staged wait: the level's own waits.
  virtual void afterStagedWait() {}
  // The family at the start, and on the entrance's third tick.
  virtual void placeFamily();
  virtual void entrance();
  void firstStep() final { entrance(); }
  void stopLoopSounds() final {
    stopLumiLoopSounds();
    stopAshleyLoopSounds();
  }

  // The press's steps

  // A right drop, by the tests of `drops`; the level adds its own shape tests here. True if one passed.
  virtual bool dropTests(const Point&) { return false; }
  // With nothing carried: the pick-ups, presses and idle reactions.
  void pressed(const std::string& name) override = 0;
  // The hand frame that points where the copy must go.
  virtual void actProp(const std::string&) {}

  // Wishes

  void ask(Actor& who, std::string wish);
  void askAt(Actor& who, std::string wish, Point place, Point scale);
  void met(Actor& who);
  bool wants(const Actor& who, std::string_view wish) const { return who.nextAction == wish; }
  bool canAct(const Actor& who) const { return who.bubble.clip().currentLabel() == "canAct"; }
  bool ready(const Actor& who, std::string_view wish) const { return wants(who, wish) && canAct(who); }
  void pointAt(int handFrame) const { pose("hand1", handFrame); }
  // The press acts on the wish: the hand and the bubble close.
  void closeHint(const Actor& who) const;
  // Someone moves: the old holder empties, the new one plays them.
  void moveTo(Actor& who, std::string_view holder, const Frame& pose);
  void poseNow(const Actor& who, const Frame& pose) const;
  void setPresses(std::string_view path, bool on) const { child(path).setPressable(on); }

  // A copy is taken: refused while one is carried, once the level has ended or picks are off.
  bool attachDragObject(std::string_view copy);

  // The last staged wait has ended: the level's end.
  void endWithPanel();

  const Rules rules_;
  Actor heroine{*this, "bubbleH", rules_.patience[0]}, ashley{*this, "bubbleA", rules_.patience[1]},
      mom{*this, "bubbleM", rules_.patience[2]}, dad{*this, "bubbleD", rules_.patience[3]};
  std::array<Actor*, 4> family{&heroine, &ashley, &mom, &dad};

 private:
  void holdHappy() final;
  void openBubbles() final;
  void moods() final;
  void actHint(Actor& who);
  void react(Actor& who);
};

// Counts the passes of one pose through a frame. A pose is made anew each time its holder comes to it, and
// its count starts again with it.
class PassCount {
 public:
  int operator()(Clip& pose) {
    if (!of_.is(pose)) {
      of_ = pose;
      passes_ = 0;
    }
    return ++passes_;
  }

 private:
  ClipRef of_;
  int passes_ = 0;
};

// Pairs of wishes that come in a random order, each once.
using Pair = Orders;

}  // namespace glowbox::splasha
