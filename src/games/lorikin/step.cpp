/*
 * Runs what the parrot levels share between the level engine and a concrete level: picking up
 * copies and bringing them home, wishes in two bubbles, the moods of those who wait, and the way
 * to the result panel. The constructor hooks into the engine's tick and press; init() then lets
 * the level set its screen before the mood tables are read. A wish lives in nextAction, its bubble
 * shows it when due, and whenActing() tests that same string.
 */
#include "step.h"

#include <algorithm>

#include "core/game.h"

namespace glowbox::lorikin {
namespace {

constexpr float kParkX = -300;
constexpr int kLumiMoodTicks = 60, kHoldTicks = 20, kBarInterval = 8, kPanelRests = 15;

const SoundGroup kLumiLoops{SOUND_CRY, SOUND_SOB, SOUND_WATCH, SOUND_TENSED};

// How Lumi takes waiting, in the levels that leave it to her labels.
const MoodTable kLumiFrets{
    {"normal", "watch", "watch"},      {"watch", "tense", "tense"},
    {"tense", "sobbing", "sob"},       {"sobbing", "tense", "tense"},
    {"crying", "sobbing", "sob"},      {"*ExpNormal*", kNextFrame, "tense"},
    {"*ExpTense*", kNextFrame, "sob"}, {"*ExpSobbing*", kPreviousFrame, "tense"},
};
const MoodTable kNoFrets;

}  // namespace

// The base class reads rules before it is moved into rules_, and fill_ then reads rules_, which
// the class declares ahead of it. The effects pointer is dereferenced here and must not be null.
Step_Lorikin::Step_Lorikin(Game& game, Rules rules)
    : LevelEngine(game, *rules.effects, kSeconds, kParkX, rules.ticksPerSecond),
      rules_(std::move(rules)),
      fill_({.window = rules_.barWindow, .interval = kBarInterval}, barFilling_) {
  happyHold.ticks = kHoldTicks;
  openingTicks = rules_.openingTicks;
  // Nothing more of the tick once the timers have ended the level; and a drop may end its press.
  tick.after("timers", "ended", [this] { return !endGame; });
  // The flag starts false for each press. A drop that calls endPress() makes this step return
  // false, which ends the press.
  press.replace("drops", [this](const PressEvent&) {
    pressEnds_ = false;
    if (carry.carrying()) tryDrops(Aim::Pointer);
    return !pressEnds_;
  });
  bubble.setDelay({rules_.bubbleDelay});
  bubble1.setDelay({rules_.bubbleDelay});
}

void Step_Lorikin::scriptClips(LevelScripts clips) {
  if (!rules_.bubbleClass.empty()) clips[rules_.bubbleClass].endsAt("canAct", [this](Clip&) { actHint(); });
  if (!rules_.bubble1Class.empty())
    clips[rules_.bubble1Class].endsAt("canAct", [this](Clip&) { actHint1(); });
  // The panel takes presses on its picture only once it stands still.
  clips["Levelup_478"]
      .at(1,
          [this](Clip& panel) {
            panel.stop();
            showMouse();
            panel.setPresses(false, true);
          })
      .at(kPanelRests, [this](Clip& panel) {
        panel.stop();
        showMouse();
        panel.setPresses(true, true);
      });
}

void Step_Lorikin::init() {
  setScreen();
  drawClock();
  drawScore();
  // Read here and not in the constructor, where the virtual calls would reach this class's tables
  // instead of the level's own.
  lumiMood.later = {kLumiMoodTicks, lumiFrets()};
  secondMood.later = {rules_.secondMoodTicks, secondFrets()};
  for (const auto& area : children())
    if (area->name().starts_with("hit")) area->setPressable(false);
  canShow = true;
}

const MoodTable& Step_Lorikin::lumiFrets() const { return kLumiFrets; }
const MoodTable& Step_Lorikin::secondFrets() const { return kNoFrets; }

LoopGuards Step_Lorikin::loopGuards(const Clip&) const {
  return {{SOUND_CRY, {"crying"}},
          {SOUND_SOB, {"sobbing", "*ExpSobbing*"}},
          {SOUND_WATCH, {"watch"}},
          {SOUND_TENSED, {"tense", "*ExpTense*"}}};
}

// The tick

void Step_Lorikin::stopLoopSounds() {
  if (lumiCarried()) return stopSounds(kLumiLoops);
  const Clip* lumi = waitingLumi();
  if (!lumi) return;
  // By the default guards, a Lumi posed "tense" keeps SOUND_TENSED while the crying, sobbing and
  // watching sounds are stopped. Nothing is started here.
  for (const auto& [sound, poses] : loopGuards(*lumi))
    if (std::ranges::none_of(poses, [lumi](const std::string& pose) { return labelFits(*lumi, pose); }))
      stopSound(sound);
}

void Step_Lorikin::holdHappy() {
  happyHold.tick(*this);
  afterHold();
}

void Step_Lorikin::openBubbles() {
  bubble.openWhenDue(nextAction);
  if (bubble1.showing()) bubble1.openWhenDue(nextAction1);
}

void Step_Lorikin::moods() {
  // Her mood does not advance while she is carried or while no clip stands for her.
  if (lumiMood.waits() && !lumiCarried())
    if (Clip* lumi = waitingLumi()) tickMood(lumiMood, {lumi});
  if (!secondMood.waits()) return;
  if (Clip* other = waitingSecond()) tickMood(secondMood, {other});
}

// The press

bool Step_Lorikin::pressButtons(const std::string& name) {
  if (name == "btnPause") {
    hideHand(kPausedHandX);
    if (!carry.carrying() && !levelPop && !record().Paused) {
      pose("btnPause", 2);
      game().pauseGame();
      showHand = true;
    }
  }
  // The panel must stand on its resting frame, 15; before that a press on the button does nothing
  // here.
  if (name == "btnNext" && child("levelUp").currentFrame() == kPanelRests) {
    sound().playSound(SOUND_SELECTION);
    record().isLevelUp = false;
    // The level may be gone when this returns, so the record is changed before it and no member is
    // touched after it.
    gameOver(kNext);
    return false;
  }
  return true;
}

bool Step_Lorikin::attachDragObject(const std::string& name) {
  if (carry.carrying() || endGame || !canPick) return false;
  Clip& source = sourceOf(name);
  // The cherry bowl counts down by frames: an empty one has nothing to give, and a glide back would fill it.
  if (name == "cherry" && source.atLastFrame()) return false;
  // restore() mirrors this choice by stepping back or showing again, so both have to test the same
  // list.
  if (std::ranges::count(rules_.steppingSources, name))
    source.nextFrame();
  else
    source.hide();
  playEffects("click");
  hide("bigHand");
  carry.take(child(copyOf(name)), &source);
  actProp(name);
  return true;
}

void Step_Lorikin::carryCopy(std::string_view copy, const Frame& frame) {
  hide("bigHand");
  // No source is handed over, unlike in attachDragObject(), so there is no clip to bring back.
  carry.take(child(copy));
  child(copy).gotoAndStop(frame);
}

void Step_Lorikin::penalise() {
  // Read before the reset, because happiness is lost and the pose worsened only if a wish was
  // pending.
  const bool pending = lumiMood.waits();
  lumiMood.reset();
  if (!pending) return;
  loseHappiness();
  if (Clip* lumi = waitingLumi()) stepMood(*lumi, lumiUpset());
}

const MoodTable& Step_Lorikin::lumiUpset() const {
  static const MoodTable upset{
      {"normal", "tense", "tense"},         {"watch", "tense", "tense"},       {"tense", "sobbing", "sob"},
      {"*ExpNormal*", kNextFrame, "tense"}, {"*ExpTense*", kNextFrame, "sob"},
  };
  return upset;
}

void Step_Lorikin::arrive(Clip& source) {
  source.setPresses(true, false);
  restore(source);
  withdrawHint();
}

void Step_Lorikin::restore(Clip& source) const {
  if (std::ranges::count(rules_.steppingSources, source.name()))
    source.prevFrame();
  else
    source.show();
}

// The pointer: a rub, and the hover sound of the next button

void Step_Lorikin::onMove(Event& move) {
  if (!endGame && !carry.gliding()) rub(move);
  // The flag lets the hover sound start once; onOut() clears it, except on leaving btnNext.
  if (isOnBtn) return;
  isOnBtn = true;
  if (move.target.name() == "btnNext") sound().playSound(SOUND_MOUSEOVER);
}

void Step_Lorikin::onOut(Event& out) {
  haltRubs();
  if (out.target.name() == "btnNext") return;
  sound().stopSound(SOUND_MOUSEOVER);
  isOnBtn = false;
}

// Wishes

void Step_Lorikin::ask(std::string wish) {
  nextAction = std::move(wish);
  bubble.openLater();
}

void Step_Lorikin::ask1(std::string wish) {
  nextAction1 = std::move(wish);
  bubble1.openLater();
}

Condition Step_Lorikin::whenActing(std::string wish) const {
  return [this, wish] { return acting(wish); };
}

// Points and the end

void Step_Lorikin::updateScoreBar() {
  gameScore += kPointsPerWish;
  fill_.open();
}

void Step_Lorikin::beginFinalPose() {
  gameBar().gotoAndStop(kFullBar);
  setPressable("btnPause", false);
  endFlag = true;
}

void Step_Lorikin::endWithPanel() {
  stopClock();
  hideHand(kParkX);
  showMouse();
  levelPop = true;
  showLevelUp();
}

void Step_Lorikin::showLevelUp() {
  showResultPanel(
      child("levelUp"),
      {.total = rules_.number, .bonusPerSecond = rules_.bonusPerSecond, .bonusField = "happyScore"});
  record().isLevelUp = true;
  sound().playMusic(MUSIC_LEVELUP);
}

void Step_Lorikin::gameOver(Outcome outcome) { handOver(outcome, rules_.number, endGame); }

}  // namespace glowbox::lorikin
