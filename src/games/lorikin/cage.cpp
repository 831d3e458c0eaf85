/*
 * Runs the level as a chain of wishes. nextAction names the current one; actHint, for Lumi's
 * bubble, and actHint1, for Jerry's, set the hand and open the target to presses. A press or a
 * drop that fits the wish scores, closes the bubble and poses the clips, and the callback at the
 * end of a clip sets up the next wish. Jerry is drawn by four clips in turn, cage1, bird, bird1
 * and bird2, and each handover poses the next one as it empties the last. The clips' pass counts
 * share loopCnt, so it is zeroed before a counted loop.
 */
#include "cage.h"

namespace glowbox::lorikin {
namespace {

// A press spot that has served is moved to this x, left of the stage's origin, so it can't be hit
// again.
constexpr float kUsedX = -500;
constexpr Point kBandageAt{320.85f, 322.85f};
// Jerry's bubble beside his head, clear of him and under the top buttons. On his perch by Lumi, the cloud
// stands between him and the cage, its tail reaching back to his head.
constexpr Point kBubbleByTable{463.05f, 136};
constexpr BubbleReach kByPerch{{330, 190}, {296, 274}, 1.4f};

// Where the pointing hand stands, and so which of Jerry's wishes can be met.
enum HandFrame {
  kNoHand = 1,
  kToHitCage,
  kAtDoor,
  kAtBird,
  kAtBandage,
  kAtDustbin,
  kAtCherry,
  kAtCherry1,
  // The names before this one count on from 1, so kAtDoor is 3 and kAtCherry1 is 8; the explicit
  // 12 makes kAtJerryOnTable 13. They are frames of the hand's clip, so a name slipped in between
  // would shift those after it.
  kAtLumisCherry = 12,
  kAtJerryOnTable,
};
constexpr int kBinAtRest = 1, kBinOpen = 2, kBinTakesBandage = 3;

// Both lists are reached through playEffects: a name under plays starts its sound, one under stops
// ends it, as laughDone does with stopLaugh.
const EffectTable kEffects{
    .plays = {{"sob", SOUND_SOB},     {"watch", SOUND_WATCH},   {"click", SOUND_CLICK},
              {"laugh", SOUND_LAUGH}, {"tense", SOUND_TENSED},  {"cry", SOUND_CRY},
              {"drop", SOUND_DROP},   {"clap", SOUND_CLAP},     {"dOpen", SOUND_DOPEN},
              {"eat", SOUND_EAT},     {"dClose", SOUND_DCLOSE}, {"talk", SOUND_TALK},
              {"BNo", SOUND_BNO},     {"BYes", SOUND_BYES},     {"BTense", SOUND_BTENSE},
              {"BSob", SOUND_BSOB},   {"jump", SOUND_JUMP},     {"dustbin", SOUND_DUSTBIN},
              {"kiss", SOUND_KISS},   {"love", SOUND_LOVE},     {"chutki", SOUND_CHUTKI},
              {"fly", SOUND_FLY},     {"BHappy", SOUND_BHAPPY}},
    .stops = {{"stopSob", SOUND_SOB}, {"stopLaugh", SOUND_LAUGH}, {"stopCry", SOUND_CRY}},
};

const SoundGroup kJerrysMoodSounds{SOUND_BTENSE, SOUND_BSOB};

// Jerry's labels in the cage and at the first table cherry are the same; by Lumi they carry a 1.
const MoodTable kJerryFrets{
    {"normal", "tense", "BTense"},   {"tense", "sobbing", "BSob"},   {"sobbing", "tense", "BTense"},
    {"normal1", "tense1", "BTense"}, {"tense1", "sobbing1", "BSob"}, {"sobbing1", "tense1", "BTense"},
};
// Used for a wrong press. Unlike the table above it has no row out of sobbing, so presses take
// Jerry from normal to tense to sobbing and never back to tense.
const MoodTable kJerryUpset{
    {"normal", "tense", "BTense"},
    {"tense", "sobbing", "BSob"},
    {"normal1", "tense1", "BTense"},
    {"tense1", "sobbing1", "BSob"},
};

}  // namespace

Step2_Lorikin::Step2_Lorikin(Game& game)
    : Step_Lorikin(game, {.number = 2,
                          .effects = &kEffects,
                          .bubbleClass = "Symbol19jjkjkjkljkljkljklk_601",
                          .bubble1Class = "Symbol19jjkjkjkljkljkljklkcopy_603",
                          .ticksPerSecond = 31,
                          .openingTicks = 8,
                          .bubbleDelay = 5,
                          .barWindow = 40,
                          .bonusPerSecond = 5,
                          .secondMoodTicks = 60,
                          .steppingSources = {"cherry"}}) {
  const auto drop = [this](const char* copy, Condition when, const char* target,
                           void (Step2_Lorikin::*then)()) {
    return Drop{
        .copy = copy, .when = std::move(when), .target = target, .then = [this, then] { (this->*then)(); }};
  };
  // Holds only while the wish is current and the hand stands on the given frame. For the cherry
  // that means the hint has been given, since the hand goes to the cage or the table only with the
  // cherry carried.
  const auto pointing = [this](const char* wish, int handFrame) {
    return [this, wish, handFrame] { return wishIs(wish) && pointsAt(handFrame); };
  };
  // Three rows share the copy Dcherry. Each asks for a different wish, and nextAction holds one at
  // a time, so the same cherry lands on Lumi, the cage or the table according to the story.
  drops = {
      drop("Dcage", whenActing("wantCage"), "hitCage", &Step2_Lorikin::putCage),
      drop("Dtap", pointing("throwTap", kAtDustbin), "dustbin", &Step2_Lorikin::throwBandage),
      drop("Dcherry", pointing("wantFood1", kAtCherry), "hitCherry", &Step2_Lorikin::cherryOnCage),
      drop("Dcherry", pointing("wantFood2", kAtCherry1), "hitCherry1", &Step2_Lorikin::cherryOnTable),
      drop("Dcherry", whenActing("wantFood"), "baby.hit", &Step2_Lorikin::showCherry),
  };
  // Both rows watch the same clip and are told apart by its pose, so baby must be in clap or
  // endLaugh when happyHold starts.
  happyHold.rows = {{"baby", "clap", [this] { clapDone(); }}, {"baby", "endLaugh", [this] { laughDone(); }}};
}

void Step2_Lorikin::setScreen() {
  // All four of Jerry's clips start blank and deaf to presses. putCage fills the first of them,
  // and lumiSeen later makes bird2 pressable.
  for (const char* jerry : {"cage1", "bird", "bird1", "bird2"}) {
    pose(jerry, "blank");
    child(jerry).setPresses(false, false);
  }
  pose("window", 5);
  pose("mug", 3);
  hide({"cherry1", "cherry2"});
}

void Step2_Lorikin::decideFirstAction() {
  ask("wantCage");
  // The clock stands still until actHint starts it, so the time the bubble takes to open is not
  // counted.
  stopClock();
}

// Jerry is in one of his clips; the others stand blank.
Clip* Step2_Lorikin::waitingSecond() const {
  // cage1 has to come last: when Jerry climbs out it is left at fr_empty, not blank, and would
  // otherwise be taken for him while he is in bird or bird1. Before the cage is set down all three
  // are blank and the result is null.
  for (const char* jerry : {"bird1", "bird", "cage1"})
    if (!posed(jerry, "blank")) return &child(jerry);
  return nullptr;
}

const MoodTable& Step2_Lorikin::secondFrets() const { return kJerryFrets; }

LoopGuards Step2_Lorikin::loopGuards(const Clip& lumi) const {
  LoopGuards guards = Step_Lorikin::loopGuards(lumi);
  for (LoopGuard& guard : guards)
    if (guard.sound == SOUND_TENSED) guard.poses.emplace_back("tensePipe");
  return guards;
}

// A wrong press costs twice as much while Lumi waits as while Jerry does.
void Step2_Lorikin::penalise() {
  // Both answers are taken before the base penalty runs, so nothing it does to the moods can
  // change them. If both wait, the extra loss is still a single one.
  const bool lumiWaits = lumiMood.waits(), jerryWaits = secondMood.waits();
  Step_Lorikin::penalise();
  if (lumiWaits || jerryWaits) loseHappiness();
  if (!jerryWaits) return;
  secondMood.reset();
  // The null check covers the time when none of his clips is showing.
  if (Clip* jerry = waitingSecond()) stepMood(*jerry, kJerryUpset);
}

// The press

void Step2_Lorikin::pressed(const std::string& name) {
  // The three props are passed on whatever the wish is. Each of the other names acts only in its
  // own wish, and a press out of turn falls through without effect here.
  if (name == "mug" || name == "glass" || name == "cherry") {
    attachDragObject(name);
  } else if (name == "cage") {
    if (acting("wantCage")) takeCage();
  } else if (name == "hitDoor") {
    if (acting("openDoor")) openDoor();
  } else if (name == "hitBird") {
    if (acting("callBird")) callBird();
  } else if (name == "hitCherry2") {
    if (wishIs("callBrain") && pointsAt(kAtLumisCherry)) callOut();
  } else if (name == "hitTap") {
    if (acting("openTap")) takeBandageOff();
  } else if (name == "hitCherry") {
    // The hand stands on this same frame while the cherry is being brought under wantFood1. The
    // wish's name is what keeps a press from sending Jerry off before the cherry lies there.
    if (wishIs("go1") && pointsAt(kAtCherry)) flyOverCage();
  } else if (name == "hitCherry1") {
    if (wishIs("eatCherryTable") && pointsAt(kAtCherry1)) flyToTable();
  } else if (name == "bird2") {
    if (wishIs("wantLumi") && pointsAt(kAtJerryOnTable)) flyToLumi();
  }
}

// With the cherry in hand, the hand shows where it goes.
void Step2_Lorikin::actProp(const std::string& name) {
  if (name != "cherry") return;
  // The wish wantFood has no case here: that cherry goes to Lumi herself, and no hand is shown for
  // it.
  if (acting("wantFood1")) {
    setPressable("hitCherry", true);
    pointAt(kAtCherry);
  } else if (acting("wantFood2")) {
    setPressable("hitCherry1", true);
    pointAt(kAtCherry1);
  }
}

void Step2_Lorikin::withdrawHint() {
  // Undoes actProp, so it has to run while the copy is still carried; after that it returns here
  // and the hand would stay.
  if (!carry.carrying("Dcherry")) return;
  if (acting("wantFood1")) {
    setPressable("hitCherry", false);
    pointAt(kNoHand);
  } else if (acting("wantFood2")) {
    setPressable("hitCherry1", false);
    pointAt(kNoHand);
  }
}

void Step2_Lorikin::actHint() {
  startClock();
  if (wishIs("openDoor")) {
    setPressable("hitDoor", true);
    pointAt(kAtDoor);
  } else if (wishIs("callBird")) {
    setPressable("hitBird", true);
    pointAt(kAtBird);
  } else if (wishIs("openTap")) {
    // foodTaken starts the eating sound and asks for openTap in one go; the sound lasts until this
    // hint comes.
    stopSound(SOUND_EAT);
    setPressable("hitTap", true);
    pointAt(kAtBandage);
  } else if (carry.carrying("Dcherry")) {
    // The cherry may have been picked up before the bubble was ready, when actProp found no acting
    // wish. The hint is then given now.
    actProp("cherry");
  }
}

// Jerry's bubble asks for a press where the hand is: the first time on him, then on each cherry.
void Step2_Lorikin::actHint1() {
  secondMood.start();
  // Counts the openings of Jerry's bubble: by cherryShown, then cherrySeen, then
  // cherryOnTableSeen. The first two wishes are named here, as the hint is given; the third has
  // been named by its callback already.
  ++cherryCnt;
  if (cherryCnt == 1) {
    setPressable("hitCherry2", true);
    pointAt(kAtLumisCherry);
    nextAction = "callBrain";
  } else if (cherryCnt == 2) {
    setPressable("hitCherry", true);
    pointAt(kAtCherry);
    nextAction = "go1";
  } else if (cherryCnt == 3) {
    setPressable("hitCherry1", true);
    pointAt(kAtCherry1);
  }
}

// The wishes

void Step2_Lorikin::met(const Bubble& wisher) {
  updateScoreBar();
  pointAt(kNoHand);
  wisher.close();
  stopClock();
}

void Step2_Lorikin::parrotMet(const Bubble& wisher) {
  updateScoreBar();
  pointAt(kNoHand);
  wisher.close();
  secondMood.stop();
  // Some loops rely on this zero: after flyOverCage nothing else clears the count before Jerry's
  // two rounds of chewing on the cage.
  loopCnt = 0;
  stopSounds(kJerrysMoodSounds);
}

void Step2_Lorikin::takeCage() {
  // The cage itself goes blank as its copy is taken in hand, so it isn't seen twice. Once put down
  // it is drawn by cage1.
  pose("cage", "blank");
  carryCopy("Dcage");
  setPressable("hitCage", true);
  pointAt(kToHitCage);
}

void Step2_Lorikin::putCage() {
  met(bubble);
  setPressable("hitCage", false);
  pose("baby", "fr_wakeUp");
  pose("cage1", "sleeping");
}

void Step2_Lorikin::openDoor() {
  met(bubble);
  setPressable("hitDoor", false);
  pose("cage1", "normal");
  playEffects("dOpen");
  pose("baby", "comeOutAnim");
}

void Step2_Lorikin::callBird() {
  met(bubble);
  setPressable("hitBird", false);
  // The head-shake ends by counting passes, so the count is cleared before noAnim begins.
  loopCnt = 0;
  pose("cage1", "noAnim");
  pose("baby", "lookBirdCage");
}

void Step2_Lorikin::showCherry() {
  met(bubble);
  loopCnt = 0;
  pose("baby", "fr_cherry");
}

void Step2_Lorikin::callOut() {
  parrotMet(bubble1);
  child("hitCherry2").setX(kUsedX);
  pose("cage1", "goAnim");
}

void Step2_Lorikin::takeBandageOff() {
  met(bubble);
  setPressable("hitTap", false);
  loopCnt = 0;
  pose("bird", "tapAnim");
  // Nothing may be picked up while the bandage comes off; tapRemoved lifts this once the bandage
  // is in hand.
  canPick = false;
  pose("baby", "lookBird");
}

void Step2_Lorikin::throwBandage() {
  met(bubble);
  pose("baby", "normal");
  pose("dustbin", kBinTakesBandage);
  playEffects("dustbin");
}

void Step2_Lorikin::cherryOnCage() {
  met(bubble);
  pose("baby", "normal");
  // The numbers don't match across names: the cherry on the cage is cherry2 but its spot is
  // hitCherry, the one on the table is cherry1 with hitCherry1, and hitCherry2 belongs to the
  // cherry in Lumi's hand.
  show("cherry2");
  pose("bird", "lookCherry");
}

void Step2_Lorikin::flyOverCage() {
  parrotMet(bubble1);
  child("hitCherry").setX(kUsedX);
  pose("bird", "goAnim");
  playEffects("fly");
}

void Step2_Lorikin::cherryOnTable() {
  met(bubble);
  pose("baby", "normal");
  show("cherry1");
  pose("bird1", "lookCherryAnim");
}

void Step2_Lorikin::flyToTable() {
  parrotMet(bubble1);
  child("hitCherry1").setX(kUsedX);
  pose("bird1", "goAnim");
  playEffects("fly");
}

void Step2_Lorikin::flyToLumi() {
  // No bubble is open for this wish, so the steps of met and parrotMet are done here without one
  // to close.
  updateScoreBar();
  pointAt(kNoHand);
  stopClock();
  secondMood.stop();
  stopSounds(kJerrysMoodSounds);
  pose("baby", "flyAnim");
  pose("bird2", "goAnim");
  canPick = false;
  playEffects("fly");
  // With no wish named, a second press on bird2 finds nothing to match.
  nextAction.clear();
}

// The clips' callbacks

void Step2_Lorikin::jerryCalled() {
  pose("baby", "normal");
  pose("cage1", "fr_close");
  playEffects("BYes");
  stopClock();
  ask("openDoor");
}

void Step2_Lorikin::birdCalled() {
  pose("baby", "normal");
  stopClock();
  ask("callBird");
}

void Step2_Lorikin::birdNoDone() {
  // Two head-shakes end here, the first in the cage and the second by Lumi, and the count tells
  // which clip to put back to rest. babyThinkDone reads the same count, so it must not be raised
  // anywhere else.
  ++birdNoCnt;
  if (birdNoCnt == 1) {
    pose("cage1", "normal");
  } else if (birdNoCnt == 2) {
    pose("bird", "normal1");
  } else {
    return;
  }
  loopCnt = 0;
  pose("baby", "thinkAnim");
}

void Step2_Lorikin::babyThinkDone() {
  if (birdNoCnt == 1) {
    // The first time only the wish is named: the snap of the fingers that follows opens the bubble
    // at its end. The second time the wish is asked for straight away.
    pose("baby", "chutkiAnim");
    nextAction = "wantFood";
  } else if (birdNoCnt == 2) {
    pose("baby", "normal");
    ask("wantFood1");
  }
}

void Step2_Lorikin::cherryShown() {
  pose("baby", "cherryNormal");
  playEffects("BYes");
  bubble1.clip().gotoAndPlay(2);
}

void Step2_Lorikin::parrotDownDone() { pose("cage1", "downParrot"); }

void Step2_Lorikin::birdCame() {
  // The cage stays in view without him, so it goes to its empty pose and not to blank.
  pose("cage1", "fr_empty");
  pose("bird", "takeCherry");
  playEffects("dClose");
}

void Step2_Lorikin::foodTaken() {
  loopCnt = 0;
  pose("bird", "fr_eat");
  playEffects("eat");
  ask("openTap");
}

void Step2_Lorikin::tapRemoved() {
  pose("bird", "normal1");
  pose("baby", "normal");
  // The copy is placed before it is carried, so the bandage starts from where it came off and not
  // from a press.
  child("Dtap").setPosition(kBandageAt);
  carryCopy("Dtap");
  // The bin waits open for the bandage.
  pose("dustbin", kBinOpen);
  // This wish is set without a bubble, so no hint will follow it; picking, the hand and the clock
  // are all set here.
  nextAction = "throwTap";
  canPick = true;
  pointAt(kAtDustbin);
  startClock();
}

void Step2_Lorikin::tapDroped() {
  pose("dustbin", kBinAtRest);
  pose("baby", "fr_d1");
  pose("bird", "lookLumi");
}

void Step2_Lorikin::babyTalkDone() {
  pose("baby", "lookBird");
  // The second refusal runs for two passes, counted from this zero, and comes back through
  // birdNoDone.
  loopCnt = 0;
  pose("bird", "noAnim1");
  playEffects("BNo");
}

void Step2_Lorikin::cherrySeen() {
  // The bubble is set for the perch before it plays, or it would open where the cage needed it.
  bubble1.reach(kByPerch);
  bubble1.clip().gotoAndPlay(2);
  playEffects("BYes");
  pose("bird", "normal1");
}

void Step2_Lorikin::birdReached() {
  pose("bird", "blank");
  pose("bird1", "takeCherry");
}

void Step2_Lorikin::birdEatDone() {
  pose("bird1", "normal");
  ask("wantFood2");
}

void Step2_Lorikin::cherryOnTableSeen() {
  pose("bird1", "normal");
  bubble1.moveTo(kBubbleByTable);
  bubble1.clip().gotoAndPlay(2);
  playEffects("BYes");
  nextAction = "eatCherryTable";
}

void Step2_Lorikin::birdCame1() {
  pose("bird1", "blank");
  pose("bird2", "takeCherry");
}

void Step2_Lorikin::makeLumiHappy() {
  pose("baby", "clap");
  playEffects("clap");
  // The clap is ended by this hold, through clapDone, which silences the clapping and the eating
  // together.
  happyHold.start();
  pose("bird2", "eatAnim");
  playEffects("eat");
}

void Step2_Lorikin::clapDone() {
  stopSounds({SOUND_CLAP, SOUND_EAT});
  pose("baby", "normal");
  stopClock();
  pose("bird2", "lookLumi");
}

void Step2_Lorikin::lumiSeen() {
  nextAction = "wantLumi";
  secondMood.stop();
  stopClock();
  pose("bird2", "normal");
  // Jerry takes the press himself this time, with the hand alone to show it. This undoes the
  // setting made in setScreen.
  makeWhole("bird2");
  pointAt(kAtJerryOnTable);
}

void Step2_Lorikin::endLevel() {
  beginFinalPose();
  pose("baby", "endLaugh");
  playEffects("laugh");
  playEffects("BHappy");
  happyHold.start();
}

void Step2_Lorikin::laughDone() {
  playEffects("stopLaugh");
  endWithPanel();
}

}  // namespace glowbox::lorikin
