/*
 * Gives the kitten levels their common behaviour on top of LevelEngine. The constructor rearranges
 * the engine's named tick and press steps, which then reach the overrides here and in the levels.
 * A wish runs from ask() through the bubble to wishMet(), while lumiMood times Lumi's patience. A
 * thing picked up by attachDragObject() ends in a drop or glides home to arrive(). These paths
 * share nextAction, showHand and endGame, and a level finishes in gameOver(), after which it must
 * not be touched.
 */
#include "step.h"

#include "core/game.h"

namespace glowbox::whisko {
namespace {

constexpr float kParkX = -300;
constexpr int kBonusPerSecond = 10;

// Maps the effect names used by the levels to sounds. Names under .stops go through playEffects()
// too, but silence their sound: playEffects("stopLaugh") ends SOUND_LAUGH.
const EffectTable kEffects{
    .plays = {{"sob", SOUND_SOB},
              {"cry", SOUND_CRY},
              {"watch", SOUND_WATCH},
              {"watch1", SOUND_WATCH1},
              {"click", SOUND_CLICK},
              {"laugh", SOUND_LAUGH},
              {"laugh1", SOUND_LAUGH1},
              {"laugh2", SOUND_BLAUGH},
              {"tense", SOUND_TENSED},
              {"tense1", SOUND_TENSED1},
              {"cry1", SOUND_CRY1},
              {"cAngry", SOUND_CANGRY},
              {"bAngry", SOUND_BANGRY},
              {"drop", SOUND_DROP},
              {"clap", SOUND_CLAP},
              {"doorOpen", SOUND_DOOROPEN},
              {"doorClose", SOUND_DOORCLOSE},
              {"walk", SOUND_WALK},
              {"walk1", SOUND_WALK},
              {"talk", SOUND_TALK},
              {"bell", SOUND_BELL},
              {"sleep", SOUND_SLEEP},
              {"sing", SOUND_SING},
              {"pThrow", SOUND_PTHROW},
              {"goSound", SOUND_GO},
              {"jump", SOUND_JUMP},
              {"cShake", SOUND_CSHAKE},
              {"juice", SOUND_JUICE},
              {"cream", SOUND_CREAM},
              {"yawn", SOUND_YAWN},
              {"cNo", SOUND_CNO},
              {"water", SOUND_WATER},
              {"toy", SOUND_TOY},
              {"bath", SOUND_BATH},
              {"soap", SOUND_SHAMPOO},
              {"swim", SOUND_SWIM},
              {"meow", SOUND_MEOW},
              {"dryer", SOUND_DRYER},
              {"comb", SOUND_COMB},
              {"nail", SOUND_NAIL},
              {"grr", SOUND_GRR},
              {"eat", SOUND_EAT},
              {"ball", SOUND_BALL},
              {"angry", SOUND_ANGRY},
              {"no", SOUND_NO},
              {"shock", SOUND_SHOCK},
              {"turn", SOUND_TURN},
              {"bShake", SOUND_BSHAKE},
              {"hWater", SOUND_HWATER}},
    .stops = {{"stopCry", SOUND_CRY}, {"stopSob", SOUND_SOB}, {"stopLaugh", SOUND_LAUGH}},
};

// Lumi's complaints, with the poses that they belong to.
const std::pair<SoundId, std::string_view> kComplaints[]{
    {SOUND_CRY, "crying*"}, {SOUND_SOB, "sobbing*"}, {SOUND_WATCH, "watch*"}, {SOUND_TENSED, "tense*"}};

}  // namespace

Step_Whisko::Step_Whisko(Game& game, const Rules& rules)
    : LevelEngine(game, kEffects, rules.seconds, kParkX), rules_(rules), fill_(rules.bar, filling_) {
  // Nothing once the level has ended; a copy in hand is looked at before the pause, and the hand follows the
  // pointer only after the loops. No opening count and no timers of its own: the clock has steps on both
  // sides.
  tick.replace("panel", [this] { return !endGame; })
      .moveBefore("panel", "paused")
      .replace("carrying",
               [this] {
                 // Set anew on each run of this step, so the panel follows the hand without any
                 // drop or pick-up code having to reset it.
                 setPressable("soundPannel", carry.carrying());
                 if (carry.carrying()) showHand = false;
               })
      .moveBefore("carrying", "paused")
      .moveBefore("loops", "hand")
      .remove("opening")
      .remove("timers")
      .before("clock", "before clock", [this] { beforeClock(); })
      .after("clock", "after clock", [this] { afterClock(); })
      .after("bar", "after bar", [this] { afterBar(); });
  // Its presses need no open picks: a pick-up refuses by itself.
  press.replace("pressed", [this](const PressEvent& press) {
    // canPick is tested in attachDragObject() alone, so presses that pick nothing up, such as one
    // on a door, still work while picks are closed.
    if (!carry.carrying()) pressed(press.name);
  });
}

WhiskoRecord& Step_Whisko::record() const { return game().record<WhiskoRecord>(); }

// A level that overrides this has to call it too, or its bubble would never report to actHint().
void Step_Whisko::scriptClips(LevelScripts clips) {
  clips[rules_.bubbleClass].endsAt("canAct", [this](Clip&) { actHint(); });
  // The panel halts at "middle", the label that pressButtons() demands before it accepts
  // "btnNext".
  clips["Levelup_239"].at(2, [this](Clip&) { record().isLevelUp = true; }).stopsAt("middle");
}

// The level arranges its clips here and not in the constructor, where a virtual call would not yet
// reach the derived class.
void Step_Whisko::init() {
  setScreen();
  drawClock();
  drawScore();
}

// The tick

void Step_Whisko::timeOut() {
  // Tidying comes first, because the level is gone once gameOver() returns.
  removeDragObject();
  dismissHand();
  gameOver(kLost);
}

void Step_Whisko::moods() {
  BabyReaction();
  CatReaction();
}

// Stops each complaint whose pose Lumi has left. If her pose fits only "watch*", crying, sobbing
// and tense sounds stop and SOUND_WATCH plays on. With no waiting Lumi nothing is stopped;
// stopLumiComplaints() is for ending them whatever the pose.
void Step_Whisko::stopLumiLoopSounds() {
  const Clip* lumi = waitingLumi();
  for (const auto& [id, poses] : kComplaints)
    if (lumi && !labelFits(*lumi, poses)) stopSound(id);
}

void Step_Whisko::stopLumiComplaints() {
  for (const auto& [id, poses] : kComplaints) stopSound(id);
}

// Visibility is set on each run, so a bare hide("bigHand") elsewhere lasts only until this step
// comes round. To keep the hand away, showHand must be false as well.
void Step_Whisko::followPointer() {
  if (showHand) child("bigHand").setPosition(stage().pointer());
  child("bigHand").setVisible(showHand);
}

void Step_Whisko::parkHand() {
  showHand = false;
  child("bigHand").setX(kParkX);
}

void Step_Whisko::dismissHand() {
  parkHand();
  showMouse();
}

void Step_Whisko::openBubbles() {
  if (bubble.openWhenDue(nextAction)) bubbleOpened();
}

void Step_Whisko::BabyReaction() {
  if (lumiMood.waits()) tickMood(lumiMood, {waitingLumi()});
}

// Wishes

void Step_Whisko::ask(std::string wish) {
  // The wish changes at once but the bubble opens later: wishIs() is true from here, acting() only
  // when the bubble has come to rest.
  nextAction = std::move(wish);
  bubble.openLater();
}

// The wish is captured by value because the condition is evaluated long after this call. It also
// holds this, so it must not outlive the level.
Condition Step_Whisko::whenActing(std::string wish) const {
  return [this, wish] { return acting(wish); };
}

// The mood starts now, but the default bubbleOpened() resets it, so the bubble's delay does not
// count against Lumi.
void Step_Whisko::askAndWait(std::string wish) {
  ask(std::move(wish));
  lumiMood.start();
}

void Step_Whisko::wishMet() {
  bubble.close();
  pointAt(1);
  updateScoreBar();
  lumiMood.stop();
}

// The press

bool Step_Whisko::pressButtons(const std::string& name) {
  // False tells the caller to stop, since gameOver() has already taken the level away.
  if (name == "btnNext" && child("levelUp").currentFrameLabel() == "middle") {
    gameOver(kNext);
    return false;
  }
  if (name == "btnPause") {
    hide("bigHand");
    if (!carry.carrying() && !endGame) requestPause();
  }
  return true;
}

// Refusal is decided before anything changes. Otherwise "pillow" is hidden and "Dpillow" goes in
// hand, with the original passed along as the place to return to.
bool Step_Whisko::attachDragObject(const std::string& name) {
  if (!canPick || carry.carrying()) return false;
  Clip& home = child(name);
  home.hide();
  playEffects("click");
  hide("bigHand");
  carry.take(child("D" + name), &home);
  return true;
}

// Unlike attachDragObject(), this does not test canPick; the caller decides whether the moment is
// right.
void Step_Whisko::carryCharacter(std::string_view copy) {
  hide("bigHand");
  carry.take(child(copy));
}

void Step_Whisko::payForWrongPress() {
  lumiMood.reset();
  penalise();
}

// The original was hidden at pick-up, and onMotionFinish() is what shows it again, so an override
// has to do that itself.
void Step_Whisko::arrive(Clip& home) {
  home.setPresses(true, false);
  onMotionFinish(home);
}

// A wrong press costs happiness only while Lumi's mood is waiting. The loss still counts when she
// has no clip; only the change of pose is then skipped.
void Step_Whisko::penalise() {
  if (!lumiMood.waits()) return;
  loseHappiness();
  if (Clip* lumi = waitingLumi())
    stepMood(*lumi, lumiUpset() + lumiUpset("1") + lumiUpset("2") + lumiUpset("Up"));
}

// Points and the end

void Step_Whisko::updateScoreBar() {
  // The score rises at once, while the bar catches up over later ticks through fillBar().
  gameScore += kPointsPerWish;
  fill_.open();
}

void Step_Whisko::beginFinalPose() {
  endFlag = true;
  gameBar().gotoAndStop(kFullBar);
  setPressable("btnPause", false);
}

void Step_Whisko::showLevelUp() {
  endGame = true;
  dismissHand();
  sound().stopAllSoundEffects();

  // With 42 seconds left the bonus is 420, so a score of 300 gives a total of 720.
  const int bonus = clock.secondsLeft() * kBonusPerSecond;
  // Writing through a null member pointer is undefined, so a level that comes here must name
  // points and bonus in its Rules. Level 1 leaves them null and ends without this panel.
  record().*rules_.points = gameScore;
  record().*rules_.bonus = bonus;
  record().*rules_.total = gameScore + bonus;
  // In this game one star is the best.
  showResult(child("levelUp"), gameScore, "happyScore", bonus, rateOneStarBest());
}

void Step_Whisko::gameOver(Outcome outcome) {
  endGame = true;
  showMouse();
  sound().stopAllSoundEffects();
  // A lost level records its points without a bonus. After a win showLevelUp() has already written
  // the total.
  if (outcome == kLost) record().*rules_.total = gameScore;
  game().endLevel(outcome);
}

}  // namespace glowbox::whisko
