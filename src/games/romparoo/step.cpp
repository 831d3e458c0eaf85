/*
 * Runs what the story levels share: waiting characters whose moods worsen, orders shown in
 * bubbles, things carried in hand, and the points and panel at the end. A level calls ask, which
 * starts the waiter's timer and has a bubble open later; acted then hands the order to the level,
 * and from there wrong presses can cost. The constructor fixes the order in which moods,
 * follow-ups and timers run within a tick. A happy hold ends in the next stage of the story or,
 * when the level is won, in endWithPanel.
 */
#include "step.h"

#include <algorithm>
#include <cmath>

#include "core/game.h"

namespace glowbox::romparoo {

// The base reads the rules before they are moved into rules_, which holds because a base is built
// first; rules.effects must not be null. fill_ reads rules_.bar, so rules_ has to be declared
// before fill_ in the class.
Step_Romparoo::Step_Romparoo(Game& game, Rules rules)
    : LevelEngine(game, *rules.effects, rules.seconds, kParkX, rules.ticksPerSecond),
      rules_(std::move(rules)),
      fill_(rules_.bar, barFilling_) {
  handWay.onTop = true;
  hint.setDelay({rules_.petBubbleDelay});
  openingTicks = kOpeningTicks;
  // The moods come before the clock, and the level's timers after the hold, its follow-ups first.
  tick.before("loops", "level sounds", [this] { beforeSounds(); })
      .moveBefore("moods", "clock")
      .moveBefore("timers", "bar")
      .before("timers", "follow-ups",
              [this] {
                for (Sequence* followUp : followUps) followUp->tick();
              })
      .after("bubbles", "upright pictures", [this] { keepPicturesUpright(); });
  // A carried character stays in hand on a wrong press, and what the pick armed is taken back first.
  press.replace("glide home", [this](const PressEvent&) {
    // A prop with a home glides back after wrongPress has run; a carried character, or a thing the
    // level keeps in hand, reaches neither call.
    if (!carry.hasHome() || carryingCharacter() || staysInHand()) return;
    wrongPress();
    glideHome();
  });
}

void Step_Romparoo::scriptClips(LevelScripts clips) {
  // The panel has no scripts of its own: it rests before it plays, and where its Next answers.
  clips["Levelup_Romparoo"].stopsAt(1).stopsAt(kPanelRests);
  // The pets' bubble and Lumi's: closed on frame 1, acting where they come to rest.
  clips["hintbubble1_L2_685"].stopsAt(1).endsAt("canAct", [this](Clip&) { actHint(); });
  clips["hintbubble1_l3H_1180"].stopsAt(1).endsAt("canAct", [this](Clip&) { actHintH(); });
}

void Step_Romparoo::init() {
  setScreen();
  drawClock();
  drawScore();
  for (const auto& area : children())
    if (area->name().starts_with("hit")) area->setPresses(false, false);
  // Only characters already in waiters get their fretting table and pace here, so a level lists
  // them by the end of setScreen.
  for (Waiter* who : waiters) who->timer.later = {who->moodTicks, who->frets};
  canShow = true;
}

// The tick

void Step_Romparoo::openBubbles() {
  hintH.openWhenDue(nextAction);
  if (find("hint")) hint.openWhenDue(nextAction);
  if (find("hintF")) hintF.openWhenDue(nextAction);
}

// A bubble is turned about to aim its tail; its picture is not, so that a place or a hop reads as on the
// stage.
void Step_Romparoo::keepPicturesUpright() const {
  for (const Bubble* bubble : {&hintH, &hint, &hintF}) {
    if (!bubble->showing()) continue;
    // Copying the sign instead of multiplying makes this repeatable on each tick. A bubble at -1
    // and a picture at 0.8 give -0.8, and the two mirrorings cancel on the stage.
    const Point turned = bubble->clip().stance().scale, own = bubble->picture().stance().scale;
    // Only the picture's facing follows the bubble's; its own size stays.
    bubble->picture().setScale({std::copysign(own.x, turned.x), std::copysign(own.y, turned.y)});
  }
}

bool Step_Romparoo::carrying(const Waiter& who) const {
  return std::ranges::any_of(who.carriedAs, [this](const std::string& copy) { return carry.carrying(copy); });
}

// A loop goes on only while a word of its pose calls for it.
void Step_Romparoo::stopLoopSounds() {
  for (const Waiter* who : waiters) {
    const Clip* live = who->live();
    if (!live) continue;
    const std::string_view label = live->currentLabel();
    for (const auto& [word, sound] : who->loopPoses) {
      // A word may stand anywhere in the label. At "sob" Lumi's SOUND_SOB goes on, while her cry,
      // watch and tense sounds are stopped.
      if (label.find(word) != std::string_view::npos) continue;
      if (sound == SOUND_CRY)
        playEffects("stopCry");
      else if (sound == SOUND_SOB)
        playEffects("stopSob");
      else
        stopSound(sound);
    }
  }
}

void Step_Romparoo::moods() {
  for (Waiter* who : waiters) {
    // Lumi frets even when she waits for nothing, since that is how her watch pose gets back to
    // normal.
    if (!who->alwaysFrets && !who->timer.waits()) continue;
    if (carrying(*who)) continue;
    if (Clip* live = who->live()) tickMood(who->timer, {live});
  }
}

void Step_Romparoo::holdHappy() {
  // The count goes up only during a hold: with holdTicks at 10, nine ticks return and the tenth
  // looks for an end. If no pose fits and the level is not won, the hold stays on and is tried
  // again on the next tick.
  if (!isHappy || ++happyCnt_ < rules_.holdTicks) return;
  for (const Hold::Row& end : holdEnds) {
    if (!posed(end.who, Frame(end.pose))) continue;
    // Cleared before then runs, so that the next stage can start a hold of its own.
    isHappy = false;
    happyCnt_ = 0;
    end.then();
    return;
  }
  if (!wins()) return;
  stopSounds({SOUND_LAUGH, SOUND_LAUGHR, SOUND_LAUGHC, SOUND_LAUGHB});
  endWithPanel();
}

// The press

bool Step_Romparoo::pressButtons(const std::string& name) {
  if (name == "btnPause") {
    hideHand(kPausedHandX);
    if (!carry.carrying() && !levelPop && !record().Paused) {
      pose("btnPause", 2);
      if (game().pauseGame()) showHand = true;
    }
  }
  if (name == "btnNext" && levelPop && child("levelUp").currentFrame() == kPanelRests) {
    record().isLevelUp = false;
    gameOver(kNext);
    return false;
  }
  return true;
}

bool Step_Romparoo::carryingCharacter() const {
  return std::ranges::any_of(carriedCharacters,
                             [this](const std::string& copy) { return carry.carrying(copy); });
}

bool Step_Romparoo::attachDragObject(const std::string& name) {
  // The carried copy is named D plus the source's name: "bowl" is carried as "Dbowl". Without such
  // a clip nothing is picked up.
  if (carry.carrying() || endGame || !canPick || !find("D" + name)) return false;
  Clip& source = child(name);
  // In the night level steps is true for the bowl and the mobile, so those two are not hidden
  // here.
  if (!steps(name)) source.hide();
  takeAlong(std::string("D") + name, &source);
  return true;
}

void Step_Romparoo::takeAlong(std::string_view copy, Clip* source) {
  playEffects("click");
  hide("bigHand");
  actProp(std::string(copy));
  carry.take(child(copy), source);
  carry.copy().raise();
}

// Each who waits pays for a wrong press once the latest bubble has acted.
void Step_Romparoo::payForWrongPress() {
  // ask clears this flag and acted sets it, so a press made before the order's bubble has acted
  // costs nothing.
  if (!changeExp) return;
  for (Waiter* who : waiters) {
    if (!who->timer.waits()) continue;
    Clip* live = who->live();
    if (!live) continue;
    const MoodStep* step = stepMood(*live, who->upset);
    if (!step || !step->costs) continue;
    // Charged per waiting character: with two of them upset, one press can cost twice.
    loseHappiness();
    who->timer.reset();
  }
}

void Step_Romparoo::arrive(Clip& source) {
  source.setPresses(true, false);
  restore(source);
}

void Step_Romparoo::restore(Clip& source) { source.show(); }

// Lumi

void Step_Romparoo::makeLumi(Waiter& lumi, std::function<Clip*()> live, std::string carriedAs,
                             const std::function<MoodTable(Condition waits)>& holding,
                             const MoodTable& holdingUpset, bool looksFirst) {
  // The conditions hold lumi by reference and are read later, so the Waiter must stay at its
  // address while the tables are in use.
  const Condition waits = [&lumi] { return lumi.timer.waits(); };
  const Condition idle = [&lumi] { return !lumi.timer.waits(); };
  // Row order matters: watch goes back to normal when she is idle, before the plain row takes it
  // to tense. The "*" row must stay last, or it would hide the rows for her separate poses.
  lumi = {
      .name = "Lumi",
      .live = std::move(live),
      .carriedAs = {std::move(carriedAs)},
      .frets = MoodTable{{.from = "normal", .to = "watch", .effect = "watch"},
                         {.from = "watch", .to = "normal", .when = idle},
                         {.from = "watch", .to = "tense", .effect = "tense"},
                         {.from = "tense", .to = "sob", .effect = "sob", .when = waits},
                         {.from = "sob", .to = "tense", .effect = "stopSob,tense", .when = waits},
                         {.from = "cry", .to = "sob", .effect = "stopCry,sob", .when = waits}} +
               holding(waits),
      .upset = MoodTable{looksFirst ? MoodStep{.from = "normal", .to = "watch", .effect = "watch"}
                                    : MoodStep{.from = "normal", .to = "tense", .effect = "tense"},
                         {.from = "watch", .to = "tense", .effect = "tense"},
                         {.from = "tense", .to = "sob", .effect = "sob"}} +
               holdingUpset +
               // Whatever she shows, the bar pays.
               MoodTable{{.from = "*", .to = kStays}},
      .loops = kLumiLoops,
      .loopPoses = {{"cry", SOUND_CRY}, {"sob", SOUND_SOB}, {"watch", SOUND_WATCH}, {"tense", SOUND_TENSED}},
      .alwaysFrets = true,
  };
}

void Step_Romparoo::silenceLumi() {
  playEffects("stopCry");
  playEffects("stopSob");
  stopSounds({SOUND_TENSED, SOUND_WATCH});
}

// Orders

void Step_Romparoo::ask(Bubble& bubble, Waiter& who, std::string order) {
  nextAction = std::move(order);
  who.timer.start();
  changeExp = false;
  bubble.openLater();
}

void Step_Romparoo::acted(const Bubble& bubble) {
  // Set even if the bubble has closed by then, but only a showing bubble passes the order to the
  // level.
  changeExp = true;
  if (bubble.showing()) acting(bubble, nextAction);
}

Condition Step_Romparoo::when(const Bubble& bubble, std::string order) const {
  return [this, &bubble, order] { return orderIs(order) && actsAt(bubble); };
}

void Step_Romparoo::closeBubbles() {
  pose("hand", 1);
  for (const char* bubble : {"hintH", "hint", "hintF"})
    if (Clip* found = find(bubble)) found->gotoAndStop(1);
}

// Points and the end

void Step_Romparoo::updateScoreBar() {
  gameScore += kPointsPerWish;
  record().babyHappy = true;
  fill_.open();
}

void Step_Romparoo::endWithPanel() {
  showHand = false;
  if (carry.carrying()) {
    // Asked for before removeDragObject, while the carry still knows its home; the source may have
    // been hidden since the pick, so it is shown again at frame 1.
    Clip* source = carry.hasHome() ? &carry.home() : nullptr;
    removeDragObject();
    if (source) {
      source->show();
      source->gotoAndStop(1);
    }
  }
  hide("bigHand");
  showMouse();
  levelPop = true;
  gameBar().gotoAndStop(kFullBar);
  showLevelUp();
  endGame = true;
  isHappy = false;
  happyCnt_ = 0;
}

void Step_Romparoo::showLevelUp() {
  showResultPanel(child("levelUp"), {.total = rules_.number, .bonusPerSecond = rules_.bonusPerSecond});
  record().isLevelUp = true;
}

void Step_Romparoo::gameOver(Outcome outcome) { handOver(outcome, rules_.number, endGame); }

// The short names that every story level of the game lists.
const EffectTable& everyPartyLevel() {
  // Built once, on the first call, and kept to the end of the program, so the returned reference
  // stays valid. The names for stopping belong to sounds that loop in the sound table.
  static const EffectTable table{
      .plays = {{"click", SOUND_CLICK},
                {"drop", SOUND_DROP},
                {"watch", SOUND_WATCH},
                {"tense", SOUND_TENSED},
                {"sob", SOUND_SOB},
                {"cry", SOUND_CRY},
                {"laugh", SOUND_LAUGH},
                {"clap", SOUND_CLAP},
                {"talk", SOUND_TALK},
                {"jump", SOUND_JUMP},
                {"bunnySob", SOUND_SOBR},
                {"bunnyLaugh", SOUND_LAUGHR},
                {"bunnyNo", SOUND_NOR},
                {"catWatch", SOUND_WATCHC},
                {"catAngry", SOUND_ANGRYC},
                {"catLaugh", SOUND_LAUGHC},
                {"birdLaugh", SOUND_LAUGHB},
                {"birdAngry", SOUND_ANGRYB},
                {"birdSing", SOUND_SINGB}},
      .stops = {{"stopSob", SOUND_SOB},
                {"stopCry", SOUND_CRY},
                {"stopLaugh", SOUND_LAUGH},
                {"stopClap", SOUND_CLAP},
                {"stopTalk", SOUND_TALK}},
  };
  return table;
}

}  // namespace glowbox::romparoo
