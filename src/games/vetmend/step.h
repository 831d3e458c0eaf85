#pragma once

#include <string>
#include <vector>

#include "levels/care_level.h"
#include "levels/happiness.h"
#include "levels/level_engine.h"
#include "levels/mood.h"
#include "record.h"
#include "sounds.h"

namespace glowbox::vetmend {

// One who may grow impatient: the heroine, a friend, a pet or the doctor. The subject is the pose clip now in
// play; the story switches it as the scene changes.
struct Mood {
  std::string subject;      // an instance of the level; none while empty
  bool hintCalled = false;  // the owner's bubble has reached its acting point
  MoodTimer timer;
};

// A thought bubble and the one who asks in it. A shown wish opens on the third tick, open bubble or not.
struct Asker {
  Asker(Bubble asks, Mood& who) : bubble(std::move(asks)), owner(who) { bubble.setDelay(kOpens); }

  static constexpr BubbleDelay kOpens{.ticks = 3, .waitsToClose = false};
  Bubble bubble;
  Mood& owner;
  // Besides a shown wish, what starts the owner's wait afresh: the bubble's opening, or its coming to rest.
  bool restartsOnOpen = false, restartsOnAct = false;
};

// A clinic level, on the level engine: the clock comes first and ends the level either way, bubbles open
// three ticks after their wish, copies stay in hand until pressed onto the right place, moods grow while a
// wish is open, a bar's window is shared by the win hold, and the level-up box's buttons wait for its stars.
// See docs/levels.md and docs/clinic_levels.md.
class Step_Vetmend : public LevelEngine {
 public:
  void init() final;
  void onMove(Event&) override {}

  // The level end; the first call alone counts.
  void ShowLevelUp();
  VetmendRecord& record() const;

  // Pass counter of the looping poses; clips that loop at once count into it together.
  int talkCount = 0;

 protected:
  struct Rules {
    int total;  // the record's total that the level writes
    const EffectTable* effects;
    BarPace bar;
    int bonusPerSecond = 6;
    bool last = false;  // Next shows the win screen
    int seconds = 240;
  };
  static constexpr float kParkX = -700;

  Step_Vetmend(Game& game, Rules rules);

  // Set-up

  void scriptClips(LevelScripts clips) override;
  virtual void setInitState() = 0;

  // The tick's steps

  // The end of the clock finds the story over.
  virtual bool wonAtTimeOut() const = 0;
  // Levels with a win label check it after the pointer step.
  virtual void winCheck() {}
  void moods() override = 0;
  // Who makes no sound while carried.
  virtual void hushCarried() {}
  // The level's own steps, at the tick's end.
  virtual void wardSteps() {}
  // The bubbles whose opening is due, in the level's order.
  virtual std::vector<Asker*> askers() = 0;

  // The press's steps. The right drops are in `drops`; the level's own buttons are `pressButton(name)`.

  virtual void clickActivity(const std::string&) {}
  // The copy that the press picks up, or empty. The entry blanks what was pressed.
  virtual std::string attachDragObject(const std::string& name) = 0;
  // Where the guide hand points, after a pick-up, an act and the start.
  virtual void SetHand() {}

  // The subject's clip, if the scene shows it.
  Clip* subjectOf(const Mood& who) const { return who.subject.empty() ? nullptr : find(who.subject); }
  // Runs the owner's rule on its count; true when it ran.
  bool tickMood(Mood& who);

  // Bubbles

  void showHint(Asker& who, std::string_view label);
  void resetHint(Asker& who);
  // Its bubble rests at "end" on the label; a pick-up also wants it visible.
  bool open(const Asker& who, std::string_view label) const;
  bool openShown(const Asker& who, std::string_view label) const {
    return open(who, label) && who.bubble.showing();
  }
  Condition when(const Asker& who, std::string label) const;
  Condition whenHand(std::string label) const;
  void act(Asker& who);
  void pointAt(const Frame& label) const { pose("hand", label); }
  bool pointsAt(std::string_view label) const { return posed("hand", Frame(std::string(label))); }

  // Carrying

  void removeDragObject() override;

  // Points and the end

  void updateScoreBar() {
    gameScore += kPointsPerWish;
    record().babyHappy = true;
    fill.open();
  }
  int secondsLeft() const { return clock.secondsLeft(); }

  BarFill fill;
  bool isClickable = false;  // the story is over: nothing is picked up and pause is refused

 private:
  bool over() const final { return record().levelup; }
  bool endsOnTime();
  void guardPause();
  void openBubbles() final;
  bool pressButtons(const std::string& name) final;
  bool ignoresPresses() const final { return false; }
  void pressPanel(const std::string& name);
  void takeCopy(const std::string& name);
  void gameOver(Outcome outcome) final;
  void attachBigHand();

  Rules rules_;
  int bonusScore_ = 0;
  bool levelUpShown_ = false;
};

}  // namespace glowbox::vetmend
