/*
 * Runs a parrot's bath as a chain of wishes. ask names a wish, the press or drop that fits it runs
 * a story method, that method starts an animation, and a callback at its end sets the room for the
 * next wish. Lumi and Jerry wait side by side: her wish is in nextAction with bubble and lumiMood,
 * his in nextAction1 with bubble1 and secondMood. Many props can be picked up out of turn, so
 * handlers test the current wish before they act. loopCnt is shared by several steps, which zero
 * it before use.
 */
#include "bath.h"

#include <set>

namespace glowbox::lorikin {
namespace {

// Hit areas that have had their turn are moved to this x, away from where they were pressed or
// dropped on, so that they cannot be met there a second time.
constexpr float kUsedX = -500;
// Lumi's bubble makes way for the window while she wishes it shut; Jerry's follows him there.
constexpr Point kBubbleByLumi{232, 124}, kBubbleFromWindow{398, 124};
// Her cherry wish stands on her far side, away from Jerry at the window, so that it is not read as his.
constexpr Point kBubbleAwayFromWindow{412, 128};
// At the window his cherry wish stands over the curtain, away from Lumi holding the cherries up.
constexpr BubbleReach kBubble1ByWindow{{58, 108}, {118, 156}, 0.94f};
// The shiver is counted in calls of afterHold: seven go by and the eighth acts. The scrub step is
// how far one stroke moves the foam on.
constexpr int kShiverTicks = 8, kScrubStep = 2;

// Where the pointing hand stands.
enum HandFrame {
  // The values are frames of the hand clip, so the order of the names matters. Frames 5, 10 and 11
  // have no name here, which is why the count is set anew at 6 and at 12; a name put in between
  // would shift those after it.
  kNoHand = 1,
  kAtSprayPlace,
  kAtBottle,
  kAtCap,
  kAtTub = 6,
  kAtStand,
  kAtWindow,
  kAtWaterTub,
  kAtJerry = 12,
  kAtJerryByWindow,
  kAtJerryOnHand,
  // Its place marked on the rug, while the tub itself is carried there.
  kAtTubPlace,
};

// The bath tub, as the story fills it.
enum TubFrame {
  // Frames 1 to 10, in the order of the story but for one step back: while Jerry is carried to the
  // water the tub shows kStandInTub again, since he is off the stand.
  kEmptyTub = 1,
  kStandInTub,
  kJerryOnStand,
  kJerryWet,
  kWindowShut,
  kShampooSpots,
  kScrubbed,
  kRinsed,
  kDried,
  kDressed,
};

// Things on the shelves, to be taken at any time.
const std::set<std::string> kProps{"brush",  "mirror",  "cherry",  "necklace", "dryer", "spray", "spray2",
                                   "sponge", "shampoo", "cleaner", "tub",      "stand", "mug"};

// A name under stops silences a sound through the same playEffects call that starts one, so
// "stopLaugh" ends SOUND_LAUGH. Sounds without such a name, like the clapping and the eating, are
// ended with stopSound.
const EffectTable kEffects{
    .plays = {{"sob", SOUND_SOB},         {"watch", SOUND_WATCH},   {"click", SOUND_CLICK},
              {"laugh", SOUND_LAUGH},     {"tense", SOUND_TENSED},  {"cry", SOUND_CRY},
              {"drop", SOUND_DROP},       {"clap", SOUND_CLAP},     {"talk", SOUND_TALK},
              {"MomLaugh", SOUND_MLAUGH}, {"birdNo", SOUND_BNO},    {"birdYes", SOUND_BYES},
              {"shampoo", SOUND_SHAMPOO}, {"dryer", SOUND_DRYER},   {"spray", SOUND_SPRAY},
              {"fly", SOUND_FLY},         {"comb", SOUND_COMB},     {"juice", SOUND_JUICE},
              {"eat", SOUND_EAT},         {"shock", SOUND_SHOCK},   {"splash", SOUND_SPLASH},
              {"window", SOUND_WINDOW},   {"BHappy", SOUND_BHAPPY}, {"shiver", SOUND_SHIVER},
              {"BTense", SOUND_BTENSE},   {"BSob", SOUND_BSOB},     {"ShakeWater", SOUND_SHAKEWATER}},
    .stops = {{"stopSob", SOUND_SOB}, {"stopLaugh", SOUND_LAUGH}, {"stopCry", SOUND_CRY}},
};

const SoundGroup kJerrysMoodSounds{SOUND_BTENSE, SOUND_BSOB};

// A row gives the mood he is in, the one he goes to and the effect played. Left waiting, he swings
// between tense and sobbing. kJerryUpset, used for wrong presses, has no row out of sobbing, so
// that a mistake cannot lift him back to tense.
const MoodTable kJerryFrets{
    {"normal", "tense", "BTense"},
    {"tense", "sobbing", "BSob"},
    {"sobbing", "tense", "BTense"},
};
const MoodTable kJerryUpset{
    {"normal", "tense", "BTense"},
    {"tense", "sobbing", "BSob"},
};

}  // namespace

Step4_Lorikin::Step4_Lorikin(Game& game)
    : Step_Lorikin(game, {.number = 4,
                          .effects = &kEffects,
                          .bubbleClass = "hintste04_964",
                          .bubble1Class = "hintste04copy_973",
                          .ticksPerSecond = 31,
                          .openingTicks = 8,
                          .bubbleDelay = 5,
                          .barWindow = 28,
                          .bonusPerSecond = 10,
                          .secondMoodTicks = 60,
                          .steppingSources = {"cherry", "shampoo", "cleaner"}}) {
  const auto drop = [this](const char* copy, Condition when, const char* target, std::function<void()> then) {
    return Drop{.copy = copy, .when = std::move(when), .target = target, .then = std::move(then)};
  };
  // The handler is kept in the drop table after the constructor has returned, so the inner lambda
  // copies the member pointer instead of referring to the parameter.
  const auto onLumi = [&](const char* copy, const char* wish, void (Step4_Lorikin::*then)()) {
    return drop(copy, whenActing(wish), "baby.hit", [this, then] { (this->*then)(); });
  };
  // A spot takes the shampoo once it is armed, and only once.
  const auto spot = [this, &drop](const char* area, const char* squirtClip) {
    // The pressable state of the area doubles as its armed flag: arm sets it and squirt clears it.
    // The lambdas keep the bare name pointers, so area and squirtClip have to be string literals
    // or live as long as the table.
    return drop(
        "Dshampoo", [this, area] { return wishIs("wantShampoo") && child(area).presses().self; }, area,
        [this, area, squirtClip] { squirt(area, squirtClip); });
  };
  // One copy serves many wishes, and it is the wish that picks the row. Dbird dropped on hitStand
  // seats Jerry for the first time under "placeBird" and after his dip under "wannaReady".
  drops = {
      drop("Dspray", whenActing("wantSpray"), "hitSpray", [this] { placeSpray(); }),
      drop("Dtub", whenActing("wantTub"), "hitTub", [this] { placeTub(); }),
      drop("Dbird", whenActing("placeBird"), "hitStand", [this] { seatJerry(); }),
      drop("Dbird", whenActing("wannaReady"), "hitStand", [this] { seatJerryAgain(); }),
      drop("Dbird", whenActing("dropWater"), "hitTub1", [this] { dipJerry(); }),
      drop("Dstand", whenActing("wantStand"), "hitTub", [this] { placeStand(); }),
      spot("hitS1", "tub2.bird.s1"),
      spot("hitS2", "tub2.bird.s2"),
      onLumi("Dmug", "wantMug", &Step4_Lorikin::giveMug),
      onLumi("Dcleaner", "wantCleaner", &Step4_Lorikin::giveCleaner),
      onLumi("Dmug", "wantMug1", &Step4_Lorikin::giveWater),
      onLumi("Dspray", "wannaShake", &Step4_Lorikin::shakeBottle),
      onLumi("Dcherry", "wantCherry", &Step4_Lorikin::showCherry),
      onLumi("Dspray", "wannaSpray", &Step4_Lorikin::sprayJerry),
      onLumi("Dspray", "wannaClean", &Step4_Lorikin::rinse),
      onLumi("Ddryer", "wantDryer", &Step4_Lorikin::dry),
      onLumi("Dbrush", "wantComb", &Step4_Lorikin::comb),
      onLumi("Dnecklace", "wantNecklace", &Step4_Lorikin::dressUp),
      onLumi("Dmirror", "wantMirror", &Step4_Lorikin::showMirror),
  };
  // Lumi's pose selects the callback when the hold is over, so a step that starts happyHold has to
  // put her in one of these poses first. sprayDone, for example, poses "birdLaugh1" and so comes
  // to shiverDone.
  happyHold.rows = {
      {"baby", "clap", [this] { clapDone(); }},         {"baby", "birdLaugh", [this] { eatDone(); }},
      {"baby", "birdLaugh1", [this] { shiverDone(); }}, {"baby", "birdClap", [this] { splashClapDone(); }},
      {"baby", "endLaugh", [this] { laughDone(); }},
  };
  setRubs();
}

void Step4_Lorikin::setScreen() {
  for (const char* host : {"bird1", "bird2", "bird3", "baby1", "tub1", "tub2", "foam", "mug1"}) {
    pose(host, "blank");
    makeWhole(host);
  }
  hide({"spray1", "spray2"});
  // The shampoo is the prop that cannot be taken early: it becomes pressable when windowClosed
  // asks for it.
  setPressable("shampoo", false);
}

void Step4_Lorikin::decideFirstAction() { ask("wantMug"); }

// Jerry is drawn by a different host once he has flown to the window, and his moods have to be
// stepped on the one that shows him. birdReached sets the flag.
Clip* Step4_Lorikin::waitingSecond() const { return &child(birdAtWindow ? "bird1" : "bird"); }

const MoodTable& Step4_Lorikin::secondFrets() const { return kJerryFrets; }

// Jerry shivers a little while after his spray before Lumi sees it.
void Step4_Lorikin::afterHold() {
  // The count goes up only while isCan1 is set, because the test stops there otherwise, and so
  // other steps can use loopCnt undisturbed. shiverDone sets the flag with the count at 0.
  if (!isCan1 || ++loopCnt < kShiverTicks) return;
  loopCnt = 0;
  isCan1 = false;
  pose("baby", "shockAnim");
}

// The shampoo and the sponge are used where they are, and need no second try.
bool Step4_Lorikin::staysInHand() const {
  return (carry.carrying("Dshampoo") && wishIs("wantShampoo")) ||
         (carry.carrying("Dsponge") && acting("wantSponge"));
}

// A wrong press costs the same whoever waits, and frets each who does.
void Step4_Lorikin::penalise() {
  // Both are read before the base call, which may change the moods. If Jerry alone waits, the
  // happiness is taken here; if both wait, the base call has dealt with it and Jerry only frets as
  // well.
  const bool lumiWaits = lumiMood.waits(), jerryWaits = secondMood.waits();
  Step_Lorikin::penalise();
  if (!jerryWaits) return;
  if (!lumiWaits) loseHappiness();
  secondMood.reset();
  stepMood(*waitingSecond(), kJerryUpset);
}

// The press

void Step4_Lorikin::pressed(const std::string& name) {
  if (kProps.contains(name)) {
    attachDragObject(name);
  } else if (name == "mug1") {
    if (acting("wantMug1")) attachDragObject(name);
  } else if (name == "spray1") {
    // The same bottle answers three wishes, told apart by its frame: closed on 1, it is opened or
    // picked up to shake; open on 2, it is filled. For the filling the hand must also point at the
    // bottle, since giveWater sets that wish without opening a bubble.
    if (acting("openCap") && posed("spray1", 1)) {
      openCap();
    } else if (wishIs("wannaFill") && pointsAt(kAtBottle) && posed("spray1", 2)) {
      fillBottle();
    } else if (acting("wannaShake") && posed("spray1", 1)) {
      hide("spray1");
      carryCopy("Dspray");
    }
  } else if (name == "hitSpray1") {
    if (acting("closeCap")) closeCap();
  } else if (name == "hitBird") {
    if (acting("wantJerry")) {
      callJerry();
    } else if (nextAction1 == "wannaGo" && canAct1() && pointsAt(kAtJerry)) {
      letJerryGo();
    }
  } else if (name == "bird1") {
    if (nextAction1 == "wantCherry" && canAct1()) callJerryDown();
  } else if (name == "hitBird1") {
    if (acting("placeBird")) pickJerry();
  } else if (name == "window") {
    if (acting("closeWindow")) closeWindow();
  } else if (name == "hitStandNew") {
    if (acting("dropWater")) liftToWater();
  } else if (name == "hitTub1") {
    if (acting("wannaReady")) liftFromWater();
  }
}

// The sponge scrubs the foam off a little with every stroke over it.
void Step4_Lorikin::setRubs() {
  // A stroke stops Lumi's clock, so that she does not fret while the foam is coming off. The area
  // hitS3 is made pressable by shampooDroped and given up again in scrubbed.
  rubs.emplace_back(Rubbing::Rules{
      .when = [this] { return carry.inHand("Dsponge") && acting("wantSponge"); },
      .spots =
          {{.clip = "foam.innerFoam", .change = Rubbing::Change::Step, .by = kScrubStep, .area = "hitS3"}},
      .stroked =
          [this] {
            pose("baby", "normal");
            stopClock();
          },
      .then = [this] { scrubbed(); }});
}

void Step4_Lorikin::scrubbed() {
  show("sponge");
  setPressable("hitS3", false);
  removeDragObject();
  bubble.close();
  pose("tub2", kScrubbed);
  pose("foam", 1);
  updateScoreBar();
  ask("wannaClean");
}

// Two clips on the stage can share one dragged copy, so that the drop table needs a single name
// for the mug and one for the spray, wherever it was picked up.
std::string Step4_Lorikin::copyOf(const std::string& name) const {
  if (name == "mug1") return "Dmug";
  if (name == "spray2") return "Dspray";
  return Step_Lorikin::copyOf(name);
}

void Step4_Lorikin::actProp(const std::string& name) {
  // The mug by Lumi has water in it.
  if (name == "mug" || name == "mug1") pose("Dmug", name == "mug1" ? 2 : 1);
  arm();
}

// Called both when a prop is taken up and when a wish becomes active, since either can come first.
// A player already holding the tub when Lumi asks for it gets the target and the hand at that
// moment, without having to pick it up again.
void Step4_Lorikin::arm() {
  if (!canAct()) return;
  if (wishIs("wantSpray") && carry.carrying("Dspray")) {
    setPressable("hitSpray", true);
    pointAt(kAtSprayPlace);
  } else if (wishIs("wantTub") && carry.carrying("Dtub")) {
    setPressable("hitTub", true);
    pointAt(kAtTubPlace);
  } else if (wishIs("wantStand") && carry.carrying("Dstand")) {
    setPressable("hitTub", true);
    pointAt(kAtTub);
  } else if (wishIs("wantShampoo") && carry.carrying("Dshampoo")) {
    pose("tub2", kShampooSpots);
    setPressable("hitS1", true);
    setPressable("hitS2", true);
  } else if (wishIs("wantSponge") && carry.carrying("Dsponge")) {
    bubble.picture().gotoAndStop("fr_move");
  }
}

// The reverse of arm for the spray, the tub and the stand, leaving no target or hand behind for a
// prop that is no longer held. The shampoo spots and the sponge's picture are not undone here.
void Step4_Lorikin::withdrawHint() {
  if (!canAct()) return;
  if (wishIs("wantSpray") && carry.carrying("Dspray")) {
    setPressable("hitSpray", false);
    pointAt(kNoHand);
  } else if ((wishIs("wantTub") && carry.carrying("Dtub")) ||
             (wishIs("wantStand") && carry.carrying("Dstand"))) {
    setPressable("hitTub", false);
    pointAt(kNoHand);
  }
}

void Step4_Lorikin::actHint() {
  startClock();
  if (wishIs("closeCap")) {
    pointAt(kAtCap);
  } else if (wishIs("closeWindow")) {
    pointAt(kAtWindow);
  } else if (wishIs("wantJerry")) {
    setPressable("hitBird", true);
  } else if (wishIs("placeBird")) {
    // The bubble draws the tub; the hand says it is Jerry to press.
    pointAt(kAtJerryOnHand);
    setPressable("hitBird1", true);
  } else if (wishIs("dropWater")) {
    setPressable("hitStandNew", true);
  } else if (wishIs("wannaReady")) {
    setPressable("hitTub1", true);
  } else if (wishIs("wantShampoo")) {
    setPressable("shampoo", true);
  }
  // Does its work if the wished prop is in the hand already; otherwise actProp calls it later.
  arm();
}

void Step4_Lorikin::actHint1() {
  secondMood.start();
  if (nextAction1 == "wannaGo") {
    pointAt(kAtJerry);
    setPressable("hitBird", true);
  } else if (nextAction1 == "wantCherry") {
    pointAt(kAtJerryByWindow);
    makeWhole("bird1");
  }
}

// The wishes

void Step4_Lorikin::met() {
  // Shared ending of Lumi's wishes. It leaves nextAction as it was, so the caller or a later
  // callback has to set the next wish, and anything the caller wants running, such as the clock or
  // the hand, must be started after this call.
  if (carry.carrying()) removeDragObject();
  bubble.close();
  pointAt(kNoHand);
  stopClock();
  updateScoreBar();
}

void Step4_Lorikin::parrotMet() {
  bubble1.close();
  secondMood.stop();
  stopSounds(kJerrysMoodSounds);
  pointAt(kNoHand);
  updateScoreBar();
  // Presses on Jerry are checked against this name, so clearing it keeps a second press from
  // meeting the same wish again.
  nextAction1.clear();
}

void Step4_Lorikin::useOnLumi(const char* lumisPose) {
  met();
  // The tub stays blank while Lumi's animation runs. For the spraying, rinsing, drying, combing
  // and necklace, the callback that follows poses tub2 again with Jerry's new look.
  pose("tub2", "blank");
  pose("baby", lumisPose);
}

void Step4_Lorikin::giveMug() {
  met();
  pose("baby", "goAnim");
}

void Step4_Lorikin::giveCleaner() {
  met();
  hide("mug1");
  pose("baby", "cleanerAnim");
}

void Step4_Lorikin::placeSpray() {
  met();
  setPressable("hitSpray", false);
  pose("baby", "normal");
  showAt("spray1", 1);
  makeWhole("spray1");
  ask("openCap");
}

void Step4_Lorikin::openCap() {
  met();
  pose("spray1", 2);
  pose("baby", "normal");
  makeWhole("mug1");
  ask("wantMug1");
}

// Lumi holds the water over the open bottle and waits for the press that pours it.
void Step4_Lorikin::giveWater() {
  met();
  // met has just stopped the clock and taken the hand away, so both are set again after it. No ask
  // is made: the wish is assigned directly and the hand at the bottle stands in for a bubble.
  startClock();
  pose("baby", "ExpNormalTub");
  pose("Dmug", 1);
  pointAt(kAtBottle);
  nextAction = "wannaFill";
}

void Step4_Lorikin::fillBottle() {
  met();
  hide("spray1");
  setPressable("hitSpray1", true);
  pose("baby", "waterFillAnim");
}

void Step4_Lorikin::closeCap() {
  met();
  child("hitSpray1").setX(kUsedX);
  pose("baby", "normal");
  pose("spray1", 1);
  ask("wannaShake");
}

void Step4_Lorikin::shakeBottle() {
  met();
  loopCnt = 0;
  playEffects("stopLaugh");
  pose("baby", "shakeAnim");
  playEffects("ShakeWater");
}

void Step4_Lorikin::placeTub() {
  met();
  setPressable("hitTub", false);
  pose("baby", "normal");
  showAt("tub2", kEmptyTub);
  ask("wantStand");
}

void Step4_Lorikin::placeStand() {
  met();
  setPressable("hitTub", false);
  pose("baby", "callAnim");
  pose("tub2", kStandInTub);
  loopCnt = 0;
  // The wish is only noted here, as no bubble is asked for while she is calling.
  nextAction = "wantJerry";
}

void Step4_Lorikin::callJerry() {
  met();
  setPressable("hitBird", false);
  pose("baby", "normal");
  pose("bird", "noAnim");
  playEffects("birdNo");
}

void Step4_Lorikin::letJerryGo() {
  child("hitBird").setX(kUsedX);
  parrotMet();
  // callJerry met Lumi's wish but left its name standing. It is cleared here, so that she has no
  // wish until birdReached asks for the cherry.
  nextAction.clear();
  pose("bird", "flyAnim");
  playEffects("fly");
}

void Step4_Lorikin::showCherry() {
  met();
  bubble.moveTo(kBubbleByLumi);
  loopCnt = 0;
  pose("baby", "cherryDiag");
}

void Step4_Lorikin::callJerryDown() {
  parrotMet();
  // Jerry passes from host to host, and the one he leaves is blanked: bird at first, bird1 at the
  // window, bird3 on the way down, bird2 on her hand, and then the frames of tub2.
  pose("bird1", "blank");
  pose("bird3", 1);
  playEffects("fly");
}

// Jerry leaves her hand for the stand, and she waits on until he is there.
void Step4_Lorikin::pickJerry() {
  // met is not called on picking him up, because the drop on the stand still needs the wish
  // "placeBird"; seatJerry calls it, so the score bar moves once for the whole step. The two lifts
  // to and from the water work the same way.
  pose("baby", "normal");
  pose("bird2", "blank");
  secondMood.stop();
  lumiMood.reset();
  child("hitBird1").setX(kUsedX);
  carryCopy("Dbird");
  setPressable("hitStand", true);
  pointAt(kAtStand);
}

void Step4_Lorikin::seatJerry() {
  met();
  setPressable("hitStand", false);
  pose("baby", "normal");
  pose("tub2", kJerryOnStand);
  ask("wannaSpray");
}

void Step4_Lorikin::sprayJerry() {
  loopCnt = 0;
  useOnLumi("sprayAnim");
}

void Step4_Lorikin::closeWindow() {
  met();
  pose("baby", "normal");
  pose("window", 2);
  child("window.w1").gotoAndPlay(2);
  bubble.moveTo(kBubbleByLumi);
  playEffects("window");
}

void Step4_Lorikin::squirt(const char* spot, const char* squirtClip) {
  child(squirtClip).gotoAndPlay(2);
  child(spot).setX(kUsedX);
  setPressable(spot, false);
  bubble.close();
  pose("baby", "normal");
  stopClock();
  removeDragObject();
  // Nothing else is to be picked up until both spots are done: shampooDroped sets this back to
  // true after the second squirt. The wish stays "wantShampoo" in between, so the other spot still
  // takes the drop.
  canPick = false;
}

void Step4_Lorikin::rinse() {
  loopCnt = 0;
  useOnLumi("cleanAnim");
  pose("foam", 1);
}

void Step4_Lorikin::liftToWater() {
  pose("baby", "normal");
  setPressable("hitStandNew", false);
  carryCopy("Dbird", 2);
  pose("tub2", kStandInTub);
  setPressable("hitTub1", true);
  pointAt(kAtWaterTub);
}

void Step4_Lorikin::dipJerry() {
  met();
  setPressable("hitTub1", false);
  pose("baby", "normal");
  playEffects("splash");
  loopCnt = 0;
  pose("tub1", 3);
}

void Step4_Lorikin::liftFromWater() {
  setPressable("hitStand", true);
  carryCopy("Dbird", 2);
  pose("tub1", 2);
  stopSound(SOUND_SPLASH);
  setPressable("hitTub1", false);
  pointAt(kAtStand);
  loopCnt = 0;
}

void Step4_Lorikin::seatJerryAgain() {
  met();
  setPressable("hitStand", false);
  pose("baby", "normal");
  pose("tub2", kRinsed);
  ask("wantDryer");
}

void Step4_Lorikin::dry() {
  useOnLumi("dryerAnim");
  playEffects("dryer");
}

void Step4_Lorikin::comb() {
  useOnLumi("combAnim");
  playEffects("comb");
}

void Step4_Lorikin::dressUp() { useOnLumi("necklaceAnim"); }

void Step4_Lorikin::showMirror() {
  canPick = false;
  loopCnt = 0;
  useOnLumi("mirrorAnim");
}

// The clips' callbacks

void Step4_Lorikin::cameWater() {
  // Lumi is drawn by baby1 during this part, with baby blank and tub1 hidden; waterTaken swaps
  // them back.
  pose("baby", "blank");
  hide("tub1");
  pose("baby1", 1);
}

void Step4_Lorikin::waterTaken() {
  pose("baby1", "blank");
  pose("baby", "comeAnim");
  show("tub1");
}

void Step4_Lorikin::lumiReached() {
  pose("baby", "dropAnim");
  stopClock();
}

void Step4_Lorikin::mugDroped() {
  pose("baby", "normal");
  showAt("mug1", 2);
  ask("wantCleaner");
}

void Step4_Lorikin::cleanerDone() {
  pose("cleaner", 1);
  pose("baby", "normal");
  showAt("mug1", 2);
  ask("wantSpray");
}

void Step4_Lorikin::waterFilled() {
  pose("baby", "clap");
  show({"spray1", "mug"});
  stopClock();
  // The next wish is set before she claps, but its bubble waits for clapDone, which opens it
  // later. Asking here would start it during the applause.
  nextAction = "closeCap";
  playEffects("clap");
  happyHold.start();
}

void Step4_Lorikin::clapDone() {
  stopSound(SOUND_CLAP);
  pose("baby", "normal");
  stopClock();
  loopCnt = 0;
  bubble.openLater();
}

void Step4_Lorikin::shakeDone() {
  pose("baby", "normal");
  show("spray2");
  stopClock();
  ask("wantTub");
}

void Step4_Lorikin::birdNoDone() {
  pose("bird", "normal");
  ask1("wannaGo");
}

void Step4_Lorikin::birdReached() {
  pose("bird", "blank");
  pose("bird1", "normal");
  birdAtWindow = true;
  // The bubble is moved before the wish is asked, so that it opens in its new place.
  bubble.moveTo(kBubbleAwayFromWindow, true);
  ask("wantCherry");
}

void Step4_Lorikin::showBirdReaction() {
  pose("baby", "cherryAnim");
  pose("bird1", "yesAnim");
}

void Step4_Lorikin::headMoveDone() {
  pose("bird1", "normal");
  bubble1.reach(kBubble1ByWindow);
  ask1("wantCherry");
}

void Step4_Lorikin::birdReachedOnHand() {
  pose("baby", "giveCherryAnim");
  pose("bird2", "eatCherry");
  pose("bird3", "blank");
}

void Step4_Lorikin::cherryGiven() {
  pose("baby", "birdLaugh");
  pose("bird2", "birdLaugh");
  playEffects("laugh");
  playEffects("eat");
  happyHold.start();
}

void Step4_Lorikin::eatDone() {
  playEffects("stopLaugh");
  stopSound(SOUND_EAT);
  pose("bird2", "normal");
  pose("baby", "ExpNormalBird");
  stopClock();
  ask("placeBird");
}

void Step4_Lorikin::sprayDone() {
  show("spray2");
  pose("baby", "birdLaugh1");
  playEffects("laugh");
  happyHold.start();
}

void Step4_Lorikin::shiverDone() {
  playEffects("stopLaugh");
  pose("baby", "normal");
  stopClock();
  pose("tub2", kJerryWet);
  playEffects("shiver");
  loopCnt = 0;
  // Starts the count in afterHold. The shivering sound goes on past the shock and is stopped in
  // windowClosed.
  isCan1 = true;
}

void Step4_Lorikin::shockDone() {
  pose("baby", "normal");
  stopClock();
  makeWhole("window");
  bubble.moveTo(kBubbleFromWindow, true);
  ask("closeWindow");
}

void Step4_Lorikin::windowClosed() {
  pose("window", 3);
  pose("tub2", kWindowShut);
  stopSound(SOUND_SHIVER);
  pose("baby", "normal");
  stopClock();
  ask("wantShampoo");
  setPressable("shampoo", true);
}

// The first squirt gives the shampoo back to the hand for the second; the second meets the wish.
void Step4_Lorikin::shampooDroped() {
  ++shampooCnt;
  if (shampooCnt == 1) {
    // The copy was removed by squirt, so it is put back in the hand with the shelf clip as its
    // source, and the clock runs again for the second spot.
    carry.take(child("Dshampoo"), &child("shampoo"));
    startClock();
  } else if (shampooCnt == 2) {
    pose("baby", "normal");
    updateScoreBar();
    pose("shampoo", 1);
    canPick = true;
    lumiMood.reset();
    loopCnt = 0;
    // The scrubbing area and the foam are made ready before the sponge is asked for, as the
    // rubbing needs both.
    setPressable("hitS3", true);
    pose("foam", 2);
    ask("wantSponge");
  }
}

void Step4_Lorikin::cleanDone() {
  show("spray2");
  pose("baby", "normal");
  showAt("tub2", kRinsed);
  stopClock();
  ask("dropWater");
}

void Step4_Lorikin::splashDone() {
  pose("baby", "birdClap");
  playEffects("clap");
  happyHold.start();
}

void Step4_Lorikin::splashClapDone() {
  stopSound(SOUND_CLAP);
  pose("baby", "normal");
  stopClock();
  ask("wannaReady");
}

void Step4_Lorikin::drayerDone() {
  pose("tub2", kDried);
  show("dryer");
  pose("baby", "normal");
  stopClock();
  ask("wantComb");
}

void Step4_Lorikin::combDone() {
  show("brush");
  pose("tub2", kDried);
  pose("baby", "normal");
  stopClock();
  ask("wantNecklace");
}

void Step4_Lorikin::necklaceDone() {
  pose("baby", "normal");
  stopClock();
  pose("tub2", kDressed);
  ask("wantMirror");
}

void Step4_Lorikin::mirrorDone() {
  // No wish follows the mirror. The final laugh is held by happyHold, and its row for "endLaugh"
  // leads to laughDone, which ends the level with the panel.
  beginFinalPose();
  pose("baby", "endLaugh");
  playEffects("laugh");
  playEffects("BHappy");
  happyHold.start();
}

void Step4_Lorikin::laughDone() {
  playEffects("stopLaugh");
  endWithPanel();
}

}  // namespace glowbox::lorikin
