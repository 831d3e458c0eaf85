#pragma once

#include <functional>
#include <string>
#include <vector>

#include "levels/care_level.h"
#include "levels/happiness.h"
#include "levels/hold.h"
#include "levels/level_engine.h"
#include "levels/mood.h"
#include "levels/result.h"
#include "levels/sequence.h"
#include "sounds.h"

namespace glowbox::romparoo {

// One who can wish: Lumi, a pet or a friend. Its clock of impatience runs while its wish is pending, and
// Lumi's runs always, since an idle Lumi looks up now and then.
struct Waiter {
  std::string name;                    // for the level's own tests
  std::function<Clip*()> live;         // the copy that shows it now; null while none does
  std::vector<std::string> carriedAs;  // its drag copies: while one is carried, its clock stands
  MoodTable frets, upset;              // steps of its clock, and of a wrong press while it waits
  SoundGroup loops;                    // its loop sounds, stopped while it is carried
  std::vector<std::pair<std::string, SoundId>> loopPoses;  // a word of its pose that keeps a loop going
  int moodTicks = 80;
  bool alwaysFrets = false;  // its clock runs whether it waits or not
  MoodTimer timer;
};

// Each one's loop sounds, stopped while it is carried.
// The last dot of the party's bubble tail, longer than the common one, drawn going down to the right.
inline constexpr Point kPartyTailEnd{65, 79};

inline const SoundGroup kLumiLoops{SOUND_CRY, SOUND_SOB, SOUND_TENSED, SOUND_WATCH};
inline const SoundGroup kBunnyLoops{SOUND_SOBR, SOUND_LAUGHR, SOUND_NOR};
inline const SoundGroup kCatLoops{SOUND_WATCHC, SOUND_ANGRYC, SOUND_NOC, SOUND_LAUGHC};
inline const SoundGroup kBirdLoops{SOUND_LAUGHB, SOUND_ANGRYB, SOUND_SINGB};

// A party level, on the level engine: one order at a time, across the bubbles of Lumi, the pets and the
// friends; a wrong press costs two frames of the bar for each who waits; characters carried stay in hand.
// See docs/levels.md and docs/party_levels.md.
class Step_Romparoo : public LevelEngine {
 public:
  void init() final;
  void onMove(Event&) override {}

  // The bubbles call these at their acting point.
  void actHintH() { acted(hintH); }
  void actHint() { acted(hint); }
  void actHintF() { acted(hintF); }

  // Shared by the level's follow-ups and the clips that count their passes.
  int loopCnt = 0, loopCnt1 = 0, loopCnt2 = 0;
  bool isHappy = false;

 protected:
  struct Rules {
    int number;
    const EffectTable* effects;
    int seconds = 300;
    int ticksPerSecond = 25;
    BarPace bar{.window = 15, .interval = 5};
    int petBubbleDelay = 5;
    int holdTicks = 15;
    int bonusPerSecond = 9;
    std::string winner, winPose;  // the pose that ends the level, and the one who shows it
  };
  static constexpr int kOpeningTicks = 5, kBubbleDelay = 5, kPanelRests = 15;
  static constexpr float kParkX = -300;

  Step_Romparoo(Game& game, Rules rules);

  // Set-up

  void scriptClips(LevelScripts clips) override;
  virtual void setScreen() = 0;
  // After the opening count: the first order.
  virtual void firstOrder() = 0;

  // The tick's steps

  virtual void beforeSounds() {}
  // The level's own counters, `counters()`, come before the bar; follow-ups (`followUps`) run first.

  // The press's steps. The right drops are in `drops`; the level's own buttons are `pressButton(name)`.

  // With nothing carried and picks open, also right after a drop in the same press.
  void pressed(const std::string& name) override = 0;
  // What a pick-up arms, by the copy taken.
  virtual void actProp(const std::string&) {}
  // Sources that change frame when taken, and back when their copy glides home. Others hide.
  virtual bool steps(const std::string&) const { return false; }
  virtual void restore(Clip& source);
  // The order's picture is up and acting: the level points its hand.
  virtual void acting(const Bubble&, std::string_view) {}
  // A wrong press, before its thing glides home: the level takes back what the pick armed. A thing that a
  // wrong press leaves in hand, like a character, at its own order, is `staysInHand()`.
  virtual void wrongPress() {}

  // Lumi, who looks up now and then and frets while she waits: `holding` gives the steps of her poses with a
  // pet in her arms, made with the condition that she waits, and `holdingUpset` those of a wrong press then.
  // With `looksFirst` a wrong press makes her look up before she grows tense.
  void makeLumi(Waiter& lumi, std::function<Clip*()> live, std::string carriedAs,
                const std::function<MoodTable(Condition waits)>& holding, const MoodTable& holdingUpset,
                bool looksFirst = false);
  void silenceLumi();

  // Orders

  // Opens the order in the bubble, a little later. The one who asks waits from now on.
  void ask(Bubble& bubble, Waiter& who, std::string order);
  bool orderIs(std::string_view order) const { return nextAction == order; }
  bool actsAt(const Bubble& bubble) const { return bubble.clip().currentLabel() == "canAct"; }
  Condition when(const Bubble& bubble, std::string order) const;
  void closeBubbles();
  void pointAt(const Frame& label) const { pose("hand", label); }
  bool pointsAt(std::string_view label) const { return posed("hand", Frame(std::string(label))); }
  // Met: its clock stands.
  static void rest(Waiter& who) { who.timer.stop(); }

  // Picking up

  bool attachDragObject(const std::string& name);
  // A carry that names its copy and source itself.
  void takeAlong(std::string_view copy, Clip* source);

  // Points and the end

  void updateScoreBar();
  void endWithPanel();

  Bubble hintH{*this, "hintH", {kBubbleDelay}}, hint{*this, "hint"}, hintF{*this, "hintF", {kBubbleDelay}};
  std::string nextAction;
  // Each tick in this order; Lumi first.
  std::vector<Waiter*> waiters;
  // Lumi's copies that a carry leaves in hand; and the pets' and friends'.
  std::vector<std::string> carriedCharacters;
  std::vector<Hold::Row> holdEnds;
  std::vector<Sequence*> followUps;
  bool busy = false, changeExp = false;

 private:
  void acted(const Bubble& bubble);
  void firstStep() final { firstOrder(); }
  void stopLoopSounds() final;
  bool clockRuns() const final { return !endGame; }
  bool outlastsClock() const final { return wins(); }
  void holdHappy() final;
  void fillBar() final { fill_.tick(gameBar()); }
  void openBubbles() final;
  void moods() final;
  bool pressButtons(const std::string& name) final;
  bool ignoresPresses() const final { return endGame || busy || carry.gliding(); }
  void payForWrongPress() final;
  void arrive(Clip& source) final;
  void showLevelUp();
  void gameOver(Outcome outcome) final;
  bool wins() const { return posed(rules_.winner, Frame(rules_.winPose)); }
  bool carrying(const Waiter& who) const;
  bool carryingCharacter() const;
  void keepPicturesUpright() const;

  Rules rules_;
  bool barFilling_ = false;
  BarFill fill_;
  int happyCnt_ = 0;
};

// The short names that every level lists; a level joins them with its own.
const EffectTable& everyPartyLevel();

}  // namespace glowbox::romparoo
