/*
 * Plays the garden level as two interleaved chains of wishes, Lumi's in nextAction with bubble and
 * mom's in nextAction1 with bubble1. A press or drop that fits the current wish runs a handler,
 * which scores it and starts a clip; the end of a clip calls back to set the next wish. The
 * characters stand on stage as several clips each, and currentBaby and currentMom point to the one
 * that waits, or are null while she is carried. loopCnt is one counter shared by several clips,
 * which is why many handlers zero it.
 */
#include "garden.h"

namespace glowbox::lorikin {
namespace {

// Lumi's earlier clips and used hit areas are moved here, off to the left, instead of being
// hidden.
constexpr float kAwayX = -500;
constexpr int kTreeDelay = 10;
// Mom's bubbles stand left of her head, clear of the food tin on the wall, and not on her head. Her wishes
// about Lumi stand on her other side, away from Lumi, so that they are not read as Lumi's.
constexpr Point kBubbleLeftOfMom{410, 166}, kBubbleRightOfMom{604, 162}, kBubbleByMomAtTree{590, 168};
constexpr Point kBubbleByCage{378.75f, 267.8f}, kBubbleByLumiAtCage{365.35f, 240.25f};
constexpr Point kBubbleAtTree{185.1f, 187};
// On her right there is room for her bubble to open larger; on her left it stands under the top bar.
constexpr float kMomBubbleSize = 1.35f, kMomBubbleSizeOnRight = 1.5f;

// The sign of the horizontal scale carries the mirroring, so it has to be given again with the
// size: mirrored at 1.35 gives (-1.35, 1.35), unmirrored at 1.5 gives (1.5, 1.5).
void placeMomBubble(const Bubble& bubble, Point place, bool mirrored, float size) {
  bubble.moveTo(place, mirrored);
  bubble.clip().setScale({mirrored ? -size : size, size});
}

// Where the pointing hand stands, and so which wish without a bubble can be met.
enum HandFrame {
  kNoHand = 1,
  kAtMom,
  kAtCage,
  kAtDoor,
  kAtTreeForMom,
  kAtDirtyJerry,
  // The count jumps here from 6 to 12 and runs on to 16. The values are frame numbers, so an entry
  // put in between shifts those after it.
  kAtTree = 12,
  kAtTreeForLumi,
  kAtDog,
  kAtLumiForKiss,
  kAtMomByTree,
};

const EffectTable kEffects{
    .plays = {{"sob", SOUND_SOB},         {"watch", SOUND_WATCH},      {"click", SOUND_CLICK},
              {"laugh", SOUND_LAUGH},     {"tense", SOUND_TENSED},     {"cry", SOUND_CRY},
              {"drop", SOUND_DROP},       {"clap", SOUND_CLAP},        {"talk", SOUND_TALK},
              {"MomLaugh", SOUND_MLAUGH}, {"fly", SOUND_FLY},          {"jump", SOUND_JUMP},
              {"eat", SOUND_EAT},         {"fish", SOUND_FISH},        {"shock", SOUND_SHOCK},
              {"doorOpen", SOUND_DOPEN},  {"doorClose", SOUND_DCLOSE}, {"comb", SOUND_COMB},
              {"kiss", SOUND_KISS},       {"bark", SOUND_BARK},        {"birdNo", SOUND_BNO},
              {"splash", SOUND_SPLASH},   {"BHappy", SOUND_BHAPPY},    {"chirp", SOUND_CHIRP},
              {"food", SOUND_FOOD},       {"afraid", SOUND_AFRAID}},
    .stops = {{"stopSob", SOUND_SOB}, {"stopLaugh", SOUND_LAUGH}, {"stopCry", SOUND_CRY}},
    .silent = {"dogTense", "tense1"},
};

const SoundGroup kLumiLoops{SOUND_CRY, SOUND_SOB, SOUND_WATCH, SOUND_TENSED};

// While she waits to be carried, Lumi holds up her arms through the same moods: the "Up" labels.
const MoodTable kLumiUpFrets{
    {"normalUp", "watchUp", "watch"},
    {"watchUp", "tenseUp", "tense"},
    {"tenseUp", "sobbingUp", "sob"},
    {"sobbingUp", "tenseUp", "tense"},
};
// A wrong press skips the watching stage, so normalUp goes straight to tenseUp. No row leads on
// from sobbingUp, the worst of these poses.
const MoodTable kLumiUpUpset{
    {"normalUp", "tenseUp", "tense"},
    {"watchUp", "tenseUp", "tense"},
    {"tenseUp", "sobbingUp", "sob"},
};

// Mom grows tense once a wish and stays so, in silence.
const MoodTable kMomFrets{
    {"normal", "tense", "tense1"},   {"normalUp", "tenseUp", "tense1"}, {"normal1", "tense1", "tense1"},
    {"normal2", "tense2", "tense1"}, {"normal3", "tense3", "tense1"},
};
const MoodTable kMomUpset{
    {"normal", "tense", ""},
    {"normalUp", "tenseUp", ""},
    {"normal1", "tense1", ""},
    {"normal3", "tense3", ""},
};

}  // namespace

// The tables filled here hold lambdas that capture this, so the level must stay at one address
// while they are in use. Their conditions are read later, at the drop or the end of a hold.
Step3_Lorikin::Step3_Lorikin(Game& game)
    : Step_Lorikin(game, {.number = 3,
                          .effects = &kEffects,
                          .bubbleClass = "Symbol19tutyuityui_812",
                          .bubble1Class = "Symbol19tutyuityuicopy_824",
                          .ticksPerSecond = 31,
                          .openingTicks = 7,
                          .bubbleDelay = 5,
                          .barWindow = 39,
                          .bonusPerSecond = 6,
                          .secondMoodTicks = 70,
                          .steppingSources = {"orange", "cherry"}}) {
  const auto drop = [this](const char* copy, Condition when, const char* target,
                           void (Step3_Lorikin::*then)()) {
    return Drop{
        .copy = copy, .when = std::move(when), .target = target, .then = [this, then] { (this->*then)(); }};
  };
  // Mom's bubble stays open while these things are carried to her, so canAct1() can be asked as
  // well as the wish.
  const auto momActing = [this](const char* wish) {
    return [this, wish] { return nextAction1 == wish && canAct1(); };
  };
  // Lumi and mom close their bubbles as they are taken up, so only the wish is left to tell.
  const auto wishing = [this](const char* wish) { return [this, wish] { return wishIs(wish); }; };
  // A copy may stand in two rows, and the wish decides: Dbaby goes to hitPlace under pickMe and to
  // hitTree1 under wannaGoTree. nextAction holds one wish at a time, so both cannot match.
  drops = {
      drop(
          "Dmom", [this] { return nextAction1 == "wantLumi"; }, "hitMom", &Step3_Lorikin::momToTree),
      drop("Dbaby", wishing("pickMe"), "hitPlace", &Step3_Lorikin::lumiToCage),
      drop("Dbaby", wishing("wannaGoTree"), "hitTree1", &Step3_Lorikin::lumiToTree),
      drop("Ddog", momActing("wantDog"), "mom", &Step3_Lorikin::dogToMom),
      drop("Ddog", momActing("wantDog1"), "mom1", &Step3_Lorikin::dogBackToMom),
      drop("Dbrush", momActing("wantBrush"), "mom", &Step3_Lorikin::brushDog),
      drop("Dfood", whenActing("wantFood"), "baby.hit", &Step3_Lorikin::feedFish),
      drop("Dorange", whenActing("wantOrange"), "baby1", &Step3_Lorikin::giveOrange),
      drop("Dcherry", whenActing("wantCherry"), "baby2", &Step3_Lorikin::giveCherry),
  };
  // Rows are told apart by clip and pose, so the pose has to be set before happyHold.start():
  // baby2 in clap1 leads to clapDone(), in birdLaugh to laughDone().
  happyHold.rows = {
      {"baby1", "laughOrange", [this] { orangeLaughDone(); }},
      {"baby2", "clap1", [this] { clapDone(); }},
      {"baby2", "birdLaugh", [this] { laughDone(); }},
  };
}

void Step3_Lorikin::setScreen() {
  for (const char* host : {"mom1", "dog2", "dog3", "dog4", "dog5", "baby1", "baby2", "bird", "bird1", "bird2",
                           "bird3", "bird4", "bird5", "bird6", "bird7"}) {
    pose(host, "blank");
    makeWhole(host);
  }
  currentBaby = &child("baby");
  currentMom = &child("mom");
  hide({"butteryFlyOutside", "waterPowder"});
}

// The opening count sends Bruno roaming; his second run ends in dogsRoamed().
void Step3_Lorikin::decideFirstAction() { pose("dog1", "fr_go"); }

const MoodTable& Step3_Lorikin::secondFrets() const { return kMomFrets; }

// The joined table is built at the first call and kept, because the caller gets a reference to it.
const MoodTable& Step3_Lorikin::lumiFrets() const {
  static const MoodTable frets = kLumiUpFrets + Step_Lorikin::lumiFrets();
  return frets;
}

const MoodTable& Step3_Lorikin::lumiUpset() const {
  static const MoodTable upset = kLumiUpUpset + Step_Lorikin::lumiUpset();
  return upset;
}

// Extends a copy of the shared guards so that the raised-arms poses count as owners of their loops
// too. A sound that the shared list lacks gets no entry here.
LoopGuards Step3_Lorikin::loopGuards(const Clip& who) const {
  LoopGuards guards = Step_Lorikin::loopGuards(who);
  for (auto& [sound, labels] : guards) {
    if (sound == SOUND_SOB) labels.push_back("sobbingUp");
    if (sound == SOUND_WATCH) labels.push_back("watchUp");
    if (sound == SOUND_TENSED) labels.push_back("tenseUp");
  }
  return guards;
}

// goOnTree() sets isCan2 and zeroes loopCnt1. The next nine calls return at the first line; the
// tenth puts the hand on the tree and opens it to a press. Clearing isCan2 makes this happen once,
// and while it is false the count stands still, as the test ends before the increment.
void Step3_Lorikin::counters() {
  if (!isCan2 || ++loopCnt1 < kTreeDelay) return;
  loopCnt1 = 0;
  isCan2 = false;
  pointAt(kAtTree);
  setPressable("hitTree", true);
}

// A wrong press costs while either of them waits, and each takes it in her own way.
void Step3_Lorikin::penalise() {
  // Both answers are taken before the reset, which could change them. Happiness is lost once even
  // when both wait, and the null checks cover the time when one of them is carried.
  const bool lumiWaits = lumiMood.waits(), momWaits = secondMood.waits();
  lumiMood.reset();
  if (lumiWaits || momWaits) loseHappiness();
  if (lumiWaits && currentBaby) stepMood(*currentBaby, lumiUpset());
  if (momWaits && currentMom) stepMood(*currentMom, kMomUpset);
}

// The press

void Step3_Lorikin::pressed(const std::string& name) {
  // The door, the kiss and the walk to the tree count while baby1 is the clip in play, not before
  // she arrives or while she is carried.
  const bool byCage = currentBaby == &child("baby1");
  if (name == "brush" || name == "food" || name == "orange" || name == "cherry") {
    attachDragObject(name);
  } else if (name == "dog1") {
    // dog1 answers two wishes at different times. Mom's has a bubble, so canAct1() is asked;
    // dogRun has none, so the frame of the hand is tested in its place.
    if (nextAction1 == "wantDog" && canAct1()) {
      takeDog("dog1");
    } else if (wishIs("dogRun") && pointsAt(kAtDog)) {
      dogRun();
    }
  } else if (name == "dog5") {
    if (nextAction1 == "wantDog1" && canAct1()) takeDog("dog5");
  } else if (name == "hit") {
    if (acting("pickMe")) pickLumi("hitPlace", kAtCage);
  } else if (name == "hitDoor") {
    if (byCage && acting("openDoor")) openCage();
  } else if (name == "baby1") {
    if (byCage && acting("takeKiss")) {
      takeKiss();
    } else if (byCage && acting("wannaGoTree")) {
      pickLumi("hitTree1", kAtTreeForLumi);
    }
  } else if (name == "mom") {
    if (currentBaby == &child("baby2") && nextAction1 == "wantLumi" && canAct1()) pickMom();
  } else if (name == "mom1") {
    if (currentMom == &child("mom1") && nextAction1 == "takeJerry" && canAct1()) takeJerry();
  } else if (name == "bird4") {
    if (acting("wantJerry1")) callJerry();
  } else if (name == "hitTree") {
    if (wishIs("runJerry") && pointsAt(kAtTree)) runJerry();
  }
}

// Lumi's bubble starts her clock, but for the cherry, which she waits for happily.
void Step3_Lorikin::actHint() {
  if (!wishIs("wantCherry")) startClock();
  if (wishIs("openDoor")) {
    setPressable("hitDoor", true);
    pointAt(kAtDoor);
  } else if (wishIs("takeKiss")) {
    pointAt(kAtLumiForKiss);
  } else if (wishIs("wantJerry1")) {
    pointAt(kAtDirtyJerry);
  }
}

// A hand on mom herself: without it her wishes were read as presses on Lumi or on Jerry.
void Step3_Lorikin::actHint1() {
  secondMood.start();
  if (nextAction1 == "wantLumi")
    pointAt(kAtMom);
  else if (nextAction1 == "takeJerry")
    pointAt(kAtMomByTree);
}

// The wishes

void Step3_Lorikin::met(const Bubble& wisher) {
  // The address tells whose wish it was, so the argument has to be bubble or bubble1 itself.
  // Lumi's ends her clock, mom's ends her mood, and the other one goes on waiting.
  updateScoreBar();
  pointAt(kNoHand);
  wisher.close();
  if (&wisher == &bubble)
    stopClock();
  else
    secondMood.stop();
}

void Step3_Lorikin::becomeCurrent(Clip*& current, const char* name) {
  current = &child(name);
  makeWhole(name);
}

// Serves dog1 before the brushing and dog5 after the second bark. Both travel as Ddog; mom's wish
// and the target tell the drops apart.
void Step3_Lorikin::takeDog(const char* dog) {
  pose(dog, "blank");
  carryCopy("Ddog");
  pointAt(kAtMom);
}

void Step3_Lorikin::dogToMom() {
  met(bubble1);
  pose("mom", "normal1");
  placeMomBubble(bubble1, kBubbleLeftOfMom, true, kMomBubbleSize);
  bubble.close();
  ask1("wantBrush");
}

// From here the chains run side by side: mom keeps her brushing pose until comeDog(), while Lumi
// goes on through the food, the cage, the orange and the kiss.
void Step3_Lorikin::brushDog() {
  met(bubble1);
  pose("mom", "brushAnim");
  // Her brushing sounds until Bruno runs off, where it stops.
  playEffects("comb");
  ask("wantFood");
}

void Step3_Lorikin::feedFish() {
  met(bubble);
  // The feeding clip counts three throws in loopCnt. Starting from 1 instead of 0, it would end
  // after two and never change the pond, which waits for the count of exactly 1.
  loopCnt = 0;
  pose("baby", "foodAnim");
  showAt("waterPowder", 2);
  child("waterPowder").play();
}

// currentBaby must be set on entry, as its name is read before the pointer is cleared. With it
// null, waitingLumi() offers no clip to fret. The bubble closes here, so the Dbaby rows test the
// wish alone.
void Step3_Lorikin::pickLumi(const char* hitArea, int handFrame) {
  stopSounds(kLumiLoops);
  pose(currentBaby->name(), "blank");
  bubble.close();
  currentBaby = nullptr;
  stopClock();
  setPressable(hitArea, true);
  pointAt(handFrame);
  carryCopy("Dbaby");
}

// baby1 takes over moods and bubble from the pond clip, which was blanked on pick-up. The pond
// returns to frame 1 from the feeding's frame 2.
void Step3_Lorikin::lumiToCage() {
  met(bubble);
  setPressable("hitPlace", false);
  pose("baby1", "normal");
  becomeCurrent(currentBaby, "baby1");
  child("baby").setX(kAwayX);
  bubble.moveTo(kBubbleByCage, true);
  loopCnt = 0;
  pose("pond", 1);
  ask("openDoor");
}

void Step3_Lorikin::openCage() {
  met(bubble);
  setPressable("hitDoor", false);
  pose("cage", "normal");
  playEffects("doorOpen");
  pose("baby1", "moveHandAnim");
}

void Step3_Lorikin::giveOrange() {
  met(bubble);
  loopCnt = 0;
  pose("baby1", "orangeAnim");
}

void Step3_Lorikin::takeKiss() {
  met(bubble);
  pose("baby1", "kissAnim");
}

// This wish has no bubble, so the steps of met() are done one by one. Clearing nextAction and
// moving hitTree away keep a second press from scoring. dog3 leaves his barking clip before the
// bark is stopped, or the clip would sound it again.
void Step3_Lorikin::runJerry() {
  updateScoreBar();
  pointAt(kNoHand);
  stopClock();
  child("hitTree").setX(kAwayX);
  nextAction.clear();
  stopSound(SOUND_AFRAID);
  pose("baby1", "normal");
  pose("bird7", 1);
  playEffects("fly");
  pose("dog3", "normal");
  stopSound(SOUND_BARK);
}

void Step3_Lorikin::lumiToTree() {
  met(bubble);
  setPressable("hitTree1", false);
  pose("dog3", "blank");
  pose("dog4", "comeAnim");
  babyReachedTree();
}

// Also the last frame of Lumi's run to the tree, a clip that no pose of the story shows.
void Step3_Lorikin::babyReachedTree() {
  becomeCurrent(currentBaby, "baby2");
  child("baby1").setX(kAwayX);
  stopClock();
  bubble.moveTo(kBubbleAtTree, true);
  pose("baby2", "shockAnim");
}

// The pointer is null while she is carried, as in pickLumi(); because bubble1 closes here, the
// Dmom row tests nextAction1 alone.
void Step3_Lorikin::pickMom() {
  carryCopy("Dmom");
  currentMom = nullptr;
  secondMood.stop();
  setPressable("hitMom", true);
  bubble1.close();
  pointAt(kAtTreeForMom);
  pose("mom", "blank");
}

void Step3_Lorikin::momToTree() {
  met(bubble1);
  child("hitMom").setX(kAwayX);
  stopClock();
  becomeCurrent(currentMom, "mom1");
  pose("mom1", "fr_d1");
}

void Step3_Lorikin::takeJerry() {
  met(bubble1);
  pose("mom1", "moveHandAnim");
}

void Step3_Lorikin::dogRun() {
  updateScoreBar();
  pointAt(kNoHand);
  nextAction.clear();
  pose("dog1", "blank");
  pose("dog5", "comeAnim");
}

// wantJerry1 is set without ask(): Lumi calls first, and her calling clip opens the bubble. bird4
// is made whole now because the next wish is met by a press on it.
void Step3_Lorikin::dogBackToMom() {
  met(bubble1);
  pose("mom1", "normal2");
  makeWhole("bird4");
  nextAction = "wantJerry1";
  pose("baby2", "callAnim1");
  stopClock();
  bubble.close();
}

void Step3_Lorikin::callJerry() {
  met(bubble);
  pose("baby2", "normal");
  loopCnt = 0;
  pose("bird4", "noAnim");
  playEffects("birdNo");
}

void Step3_Lorikin::giveCherry() {
  met(bubble);
  canPick = false;
  pose("mom1", "normal2");
  loopCnt = 0;
  pose("baby2", "fr_cherry");
}

// The clips' callbacks

void Step3_Lorikin::dogsRoamed() {
  show("butteryFlyOutside");
  child("butteryFlyOutside").gotoAndPlay(1);
  pose("dog1", "normal");
  makeWhole("dog1");
  placeMomBubble(bubble1, kBubbleLeftOfMom, true, kMomBubbleSize);
  ask1("wantDog");
  // Stopped after asking, so that her fretting starts with the hint in actHint1() and not before.
  secondMood.stop();
}

// The powder is rewound while hidden, ready for another showing. loopCnt is zeroed for the
// thinking clip, which waits for its second pass before thinkDone().
void Step3_Lorikin::fishFoodDone() {
  hide("waterPowder");
  pose("waterPowder", 1);
  show("food");
  loopCnt = 0;
  pose("baby", "lookBird");
  stopClock();
}

void Step3_Lorikin::thinkDone() {
  pose("baby", "normalUp");
  stopClock();
  loopCnt = 0;
  ask("pickMe");
}

void Step3_Lorikin::parrotDownDone() { pose("cage", "downJerk"); }

void Step3_Lorikin::handMoved() {
  pose("baby1", "normal1");
  pose("cage", "goAnim");
}

void Step3_Lorikin::birdCame() {
  pose("cage", "fr_empty");
  playEffects("doorClose");
  pose("baby1", "ExpNormalBird");
  ask("wantOrange");
  // Stopped after ask(), so that Lumi's clock starts in actHint() and not while the bubble is
  // still to come.
  stopClock();
}

void Step3_Lorikin::orangeTaken() {
  pose("baby1", "laughOrange");
  playEffects("eat");
  playEffects("laugh");
  happyHold.start();
}

void Step3_Lorikin::orangeLaughDone() {
  stopSound(SOUND_EAT);
  playEffects("stopLaugh");
  pose("baby1", "ExpNormalBird");
  stopClock();
  loopCnt = 0;
  ask("takeKiss");
}

// Runs in the middle of the kiss. loopCnt is zeroed so that Bruno's first bark counts as 1 and
// sets off goOnTree().
void Step3_Lorikin::comeDog() {
  loopCnt = 0;
  pose("dog3", "comeAnim");
  pose("mom", "normal");
  show("brush");
  stopSound(SOUND_COMB);
}

// The wish runJerry stands without a bubble. isCan2 and the zeroed loopCnt1 start the wait in
// counters(), and until it ends the missing hand keeps the wish from being met.
void Step3_Lorikin::goOnTree() {
  pose("baby1", "afraidAnim");
  playEffects("afraid");
  stopClock();
  nextAction = "runJerry";
  loopCnt1 = 0;
  isCan2 = true;
}

void Step3_Lorikin::birdReachedTree() {
  pose("bird7", "blank");
  pose("bird", "normal");
  pose("baby1", "normalUp");
  makeWhole("baby1");
  bubble.moveTo(kBubbleByLumiAtCage, true);
  stopClock();
  ask("wannaGoTree");
}

void Step3_Lorikin::dogReachedTree() {
  pose("dog4", "tense");
  playEffects("dogTense");
}

void Step3_Lorikin::callMomToHelp() {
  pose("baby2", "tense");
  playEffects("tense");
  pose("mom", "normalUp");
  makeWhole("mom");
  stopClock();
  placeMomBubble(bubble1, kBubbleRightOfMom, false, kMomBubbleSizeOnRight);
  ask1("wantLumi");
}

void Step3_Lorikin::momTalkDone() {
  pose("mom1", "normal");
  pose("baby2", "fr_d1");
  stopClock();
}

// Mom's look at Jerry opens her bubble when it ends.
void Step3_Lorikin::babyTalkDone() {
  pose("baby2", "lookMom");
  pose("mom1", "lookBird");
  placeMomBubble(bubble1, kBubbleByMomAtTree, false, kMomBubbleSizeOnRight);
  // Set directly and not by ask1(), because the look clip opens bubble1 later; its place is
  // settled by then.
  nextAction1 = "takeJerry";
}

void Step3_Lorikin::momHandMoved() {
  pose("mom1", "normal1");
  pose("bird", "goAnim");
  playEffects("fly");
}

void Step3_Lorikin::birdReachedMom() {
  pose("bird1", "normal");
  pose("bird", "blank");
  loopCnt = 0;
  pose("baby2", "clap1");
  playEffects("clap");
  happyHold.start();
}

// The clap's last tick is also the one on which Bruno jumps up at Jerry.
void Step3_Lorikin::clapDone() {
  pose("dog4", "blank");
  pose("dog1", "jumpAnim");
  stopSound(SOUND_CLAP);
  pose("baby2", "normal");
  stopClock();
}

// Bruno barks twice, once by mom and once from his new place; each time Jerry flies on.
void Step3_Lorikin::birdRun() {
  // The same barking clip ends in both calls, so birdCnt tells them apart. On 1 Jerry leaves bird1
  // through bird6 and dog1 calms down; on 2 he leaves bird2 through bird3 and dog5 calms down. A
  // third call would do nothing but count.
  ++birdCnt;
  if (birdCnt == 1) {
    pose("bird6", 1);
    stopSound(SOUND_BARK);
    playEffects("fly");
    pose("mom1", "normal");
    pose("bird1", "blank");
    pose("dog1", "normal");
    loopCnt = 0;
  } else if (birdCnt == 2) {
    pose("bird2", "blank");
    playEffects("fly");
    pose("bird3", 1);
    stopSound(SOUND_BARK);
    pose("dog5", "normal1");
  }
}

void Step3_Lorikin::birdReachedBean() {
  pose("bird6", "blank");
  pose("bird2", "normal");
  makeWhole("dog1");
  stopClock();
  nextAction = "dogRun";
  pointAt(kAtDog);
}

void Step3_Lorikin::dogReachedNewPlace() {
  loopCnt = 0;
  pose("dog5", "barkAnim");
}

void Step3_Lorikin::birdReachedPond() {
  pose("bird3", "blank");
  pose("bird4", "normal");
  makeWhole("dog5");
  ask1("wantDog1");
}

void Step3_Lorikin::birdNoDonePond() {
  pose("bird4", "normal");
  pose("baby2", "fr_d2");
}

void Step3_Lorikin::babyTalkDone1() {
  pose("baby2", "lookMom");
  pose("mom1", "fr_d2");
}

// Mom's talk ends in a wish of Lumi's. Her clock stays stopped even when the hint comes, since
// actHint() leaves wantCherry out.
void Step3_Lorikin::momAskCherry() {
  pose("mom1", "normal2");
  ask("wantCherry");
  stopClock();
}

void Step3_Lorikin::birdCumLumi() {
  pose("bird4", "blank");
  pose("bird5", 1);
  playEffects("fly");
}

void Step3_Lorikin::birdReachedDestiny() {
  pose("bird5", "blank");
  pose("baby2", "cherryAnim");
}

// Jerry looks at her from bird4, so this belongs before birdCumLumi(), which blanks that clip.
void Step3_Lorikin::cherryDiagDone() {
  pose("baby2", "cherryNormal");
  pose("bird4", "lookLumi");
}

// birdLaugh is set before the hold starts, because the row that leads to laughDone() looks for it.
void Step3_Lorikin::makeAllLaugh() {
  pose("baby2", "birdLaugh");
  beginFinalPose();
  playEffects("laugh");
  pose("mom1", "dogLaugh");
  playEffects("MomLaugh");
  playEffects("BHappy");
  happyHold.start();
}

void Step3_Lorikin::laughDone() {
  playEffects("stopLaugh");
  endWithPanel();
}

}  // namespace glowbox::lorikin
