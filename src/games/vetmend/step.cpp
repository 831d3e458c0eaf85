/*
 * Runs a clinic level by rearranging the named steps of the engine's tick and press and supplying
 * their bodies. A tick handles the clock first, then the hand, the win and the moods, then the
 * pause guard, with the ward's steps last. A press with a copy in hand only tries the drops; with
 * an empty hand it goes to the level's activity and then to a pick-up. Two flags in the record
 * govern the end: levelup stops the play, and clickLevelup lets the box's buttons answer.
 */
#include "step.h"

#include <utility>

#include "core/game.h"
#include "stars.h"

namespace glowbox::vetmend {
namespace {

// The frame of the level-up box at which its smiley starts; ShowLevelUp sets the box playing from
// frame 2.
constexpr int kPanelRests = 15;

}  // namespace

Step_Vetmend::Step_Vetmend(Game& game, Rules rules)
    : LevelEngine(game, *rules.effects, rules.seconds, kParkX),
      fill(rules.bar, game.record().babyHappy),
      rules_(std::move(rules)) {
  // Nothing at all once over or paused; the clock first, then the hand and the win, the moods before the
  // pause button's guard, and the ward's own steps last.
  opensWithHandSprite();
  tick.remove("loops")
      .remove("opening")
      .remove("timers")
      .replace("clock", [this] { return !endsOnTime(); })
      .moveBefore("clock", "hand")
      .replace("hand",
               [this] {
                 if (showHand) attachBigHand();
               })
      .replace("hold",
               [this] {
                 // A win found here raises levelup through ShowLevelUp, and the false return then
                 // keeps the later steps from running on a finished level.
                 winCheck();
                 return !record().levelup;
               })
      .moveBefore("hold", "carrying")
      .moveBefore("moods", "carrying")
      .replace("carrying", [this] { guardPause(); })
      .after("carrying", "hushed",
             [this] {
               if (carry.carrying()) hushCarried();
             })
      .replace("bar", [this] { fill.tick(gameBar()); })
      .after("bubbles", "ward steps", [this] { wardSteps(); });
  // A copy in hand goes no further than its drop; with none, the level's activity comes before a pick-up.
  press
      .replace("drops",
               [this](const PressEvent&) {
                 // An empty hand lets the press go on to the next step. With a copy the press ends
                 // here, whether or not a drop accepted it.
                 if (!carry.carrying()) return true;
                 tryDrops(Aim::Box);
                 return false;
               })
      .remove("glide home")
      .replace("pressed", [this](const PressEvent& press) {
        // The activity may itself fill the hand or hide the guide hand, so both are tested after
        // it, and a press that did either picks up nothing more.
        clickActivity(press.name);
        if (carry.carrying() || !showing("bighand") || isClickable) return;
        takeCopy(press.name);
      });
}

VetmendRecord& Step_Vetmend::record() const { return game().record<VetmendRecord>(); }

// The level-up box and its star row; the row's sounds come regardless of the dispatcher.
void Step_Vetmend::scriptClips(LevelScripts clips) {
  clips["Levelup_587"]
      .endsAt(1,
              [this](Clip& box) {
                showMouse();
                box.setPresses(false, true);
              })
      .endsAt(kPanelRests, [this](Clip& box) {
        box.child("scoreBox").child("mySmiley").gotoAndPlay(2);
        showMouse();
        box.setPresses(true, true);
      });
  // pressPanel waits for this flag, so the buttons stay dead while stars are still appearing. A
  // record star of 3 stops the row at frame 7 with one star; a star of 1 runs on to frame 18 with
  // three.
  scriptStarRow(clips["star_appe4_01_591"], sound(), record(),
                [this](Clip&) { record().clickLevelup = true; });
}

void Step_Vetmend::init() {
  drawClock();
  drawScore();
  record().levelup = false;
  record().babyHappy = false;
  // This reset comes before setInitState, so a level can open the areas it needs at the start
  // without losing them again.
  for (const auto& area : children())
    if (area->name().starts_with("hit")) area->setPressable(false);
  for (Asker* who : askers()) who->bubble.hide();
  setInitState();
  SetHand();
}

// The tick

// Lost or won on the tick that takes the last second; either way the level is done with this tick.
bool Step_Vetmend::endsOnTime() {
  if (!tickClock()) return false;
  sound().stopAllSoundEffects();
  // A story that is over when the time runs out still counts as won, even if its last pose has not
  // been held for its full time.
  if (wonAtTimeOut()) {
    showMouse();
    ShowLevelUp();
    return true;
  }
  // Raised by hand, since a loss does not pass through ShowLevelUp, which raises it for a win.
  record().levelup = true;
  gameOver(kLost);
  return true;
}

void Step_Vetmend::guardPause() {
  if (carry.carrying() && showing("bighand")) {
    hide("bighand");
    child("btnPause").setPressable(false);
  } else if (!carry.carrying()) {
    child("btnPause").setPressable(true);
  }
}

void Step_Vetmend::openBubbles() {
  // openWhenDue stands first in the test because it has to run for every asker; restartsOnOpen
  // decides only about the timer.
  for (Asker* who : askers())
    if (who->bubble.openWhenDue(who->bubble.wish()) && who->restartsOnOpen) who->owner.timer.reset();
}

void Step_Vetmend::attachBigHand() {
  Clip& hand = child("bighand");
  hand.setPosition(stage().pointer());
  hand.setPresses(false, false);
  hand.raise();
}

// The press

bool Step_Vetmend::pressButtons(const std::string& name) {
  if (name == "btnPause" && !isClickable) {
    hide("bighand");
    record().pauseFlag = true;
    requestPause();
  }
  pressPanel(name);
  // Presses still arrive once the level is over, since ignoresPresses is false; this result then
  // leaves them to the box's buttons alone.
  return !record().levelup;
}

void Step_Vetmend::takeCopy(const std::string& name) {
  const std::string copy = attachDragObject(name);
  // No name means nothing to pick up, and the guide hand and the carrying stay as they were.
  if (copy.empty()) return;
  Clip& taken = child(copy);
  hide("bighand");
  carry.take(taken);
  taken.setPosition(stage().pointer());
  taken.raise();
  SetHand();
}

void Step_Vetmend::pressPanel(const std::string& name) {
  if (name != "btnNext" && name != "btnReplay" && name != "btnHome") return;
  // Both gates must hold: the box rests at its end and the stars have stopped. The flag is cleared
  // before the button acts, so a second press finds the gate shut.
  if (!posed("levelUp", Frame("end")) || !record().clickLevelup) return;
  // The stop precedes the click sound, which it would otherwise cut off.
  if (name != "btnNext") sound().stopAllSoundEffects();
  sound().playSound(SOUND_CLICK);
  record().clickLevelup = false;
  if (name == "btnNext") {
    gameOver(kNext);
  } else if (name == "btnReplay") {
    record().isReplayCalled = true;
    game().startLevel();
  } else {
    record().currentLevel = 1;
    game().createWelcome();
  }
}

void Step_Vetmend::removeDragObject() {
  pointAt(1);
  carry.putAway();
}

// Bubbles

void Step_Vetmend::showHint(Asker& who, std::string_view label) {
  who.owner.timer.reset();
  who.bubble.picture().gotoAndStop(Frame(std::string(label)));
  who.bubble.openLater(true);
}

void Step_Vetmend::resetHint(Asker& who) {
  who.bubble.hide();
  who.bubble.close();
  pointAt(1);
  who.owner.hintCalled = false;
  who.owner.timer.reset();
}

bool Step_Vetmend::open(const Asker& who, std::string_view label) const {
  return who.bubble.clip().currentLabel() == "end" && who.bubble.wish() == label;
}

Condition Step_Vetmend::when(const Asker& who, std::string label) const {
  // The asker is held by reference because each later call reads its bubble afresh, so it must
  // outlive the condition. The label is copied, as the caller's string may be gone by then.
  return [this, &who, label] { return open(who, label); };
}

Condition Step_Vetmend::whenHand(std::string label) const {
  return [this, label] { return pointsAt(label); };
}

// Without a subject in the scene the count still goes on, so time spent waiting is not lost; false
// tells the caller that no rule ran.
bool Step_Vetmend::tickMood(Mood& who) {
  Clip* subject = subjectOf(who);
  if (!subject) {
    who.timer.countOnly();
    return false;
  }
  return CareLevel::tickMood(who.timer, {subject});
}

void Step_Vetmend::act(Asker& who) {
  who.owner.hintCalled = true;
  if (who.restartsOnAct) who.owner.timer.reset();
  SetHand();
}

// The end

void Step_Vetmend::ShowLevelUp() {
  if (std::exchange(levelUpShown_, true)) return;
  showHand = false;
  hide("bighand");
  record().levelup = true;
  sound().stopAllSoundEffects();
  // With 50 seconds left at 6 points each the bonus is 300; with none left it keeps its initial 0.
  if (clock.secondsLeft() > 0) bonusScore_ = clock.secondsLeft() * rules_.bonusPerSecond;
  Clip& box = child("levelUp");
  box.child("scoreBox").child("levelScore").setText(std::to_string(gameScore));
  box.child("scoreBox").child("bonusScore").setText(std::to_string(bonusScore_));
  // The rating has to be settled before the box plays, since the star row reads it from the record
  // as its frames come by.
  rateOneStarBest();
  sound().stopAllSoundEffects();
  box.gotoAndPlay(2);
  sound().playSound(SOUND_LEVELUP);
}

// Next raises the level itself; the last level's asks for the win screen.
void Step_Vetmend::gameOver(Outcome outcome) {
  // Acts only while the level still hangs two steps below the game; otherwise neither the total
  // nor the screen changes.
  if (&parent().parent() != &game()) return;
  // The total is written here and not in ShowLevelUp, so leaving the box by Replay or Home does
  // not record the score.
  record().totalScore(rules_.total) = gameScore + bonusScore_;
  if (outcome == kLost) {
    sound().stopAllSoundEffects();
    game().createYouLose();
  } else if (++record().currentLevel; rules_.last) {
    game().startGame();
  } else {
    game().createTutorial();
  }
}

}  // namespace glowbox::vetmend
