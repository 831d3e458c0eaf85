/*
 * Runs the room level as one chain of wishes in nextAction, from a cherry for Jerry to lights out.
 * A press goes through pressed() to a carried copy or to wishPress(), and a drop is matched
 * against the table built in the constructor; the handler scores the wish, changes the poses and
 * either asks for the next one or leaves that to a later callback. lumiAt_ tells which of Lumi's
 * clips waits, and moods and drop rows depend on it. Timed events run in counted sequences driven
 * by counters(), and boxItem has to move on together with the first-aid wishes.
 */
#include "room.h"

namespace glowbox::lorikin {
namespace {

// Frames of the pointing hand
enum Hand {
  // Counted on without gaps from 1 to 16 for kAtParrot. These are frame numbers, so an entry put
  // in the middle would send the later hands to the wrong places.
  kNowhere = 1,
  kAtWindow,
  kAtTable,
  kAtDrawer,
  kAtBoxPlace,
  kAtBin,
  kAtDoorToShut,
  kAtCage,
  kAtGlass,
  kAtCagePlace,
  kAtSwitch,
  kAtDog,
  kAtStand,
  kAtDogForBone,
  kAtChair,
  kAtParrot,
};

// Bubble places. Each sends its tail to the head of the one who wishes: at the table it comes from her
// right, turned, so that it cannot be taken for Jerry's beside her. At the start it stands over her, away
// from Jerry's head and the dog's, also for what she wishes for them.
constexpr Point kAtStart{491.2f, 159.5f}, kByChair{229.25f, 160}, kByTable{504, 182},
    kByMedicine{284, 184.5f};

// Where the things of the first-aid box glide back to, on the lower edge.
constexpr Point kBoxHome{158, 173}, kCottonHome{407, 495}, kAntisepticHome{500, 481}, kCreamHome{420, 479},
    kBandageHome{461, 472};

// Where hitDog1 and the Lumi of the chair are moved when their part is over.
constexpr float kOffStage = -500;

const EffectTable kEffects{
    .plays = {{"sob", SOUND_SOB},        {"watch", SOUND_WATCH},      {"click", SOUND_CLICK},
              {"laugh", SOUND_LAUGH},    {"tense", SOUND_TENSED},     {"cry", SOUND_CRY},
              {"drop", SOUND_DROP},      {"clap", SOUND_CLAP},        {"air", SOUND_AIR},
              {"fly", SOUND_FLY},        {"jump", SOUND_JUMP},        {"window", SOUND_WINDOW},
              {"wound", SOUND_WOUND},    {"dustbin", SOUND_DUSTBIN},  {"drawer", SOUND_DRAWER},
              {"doorOpen", SOUND_DOPEN}, {"doorClose", SOUND_DCLOSE}, {"juice", SOUND_JUICE},
              {"drink", SOUND_DRINK},    {"eat", SOUND_EAT},          {"BAngry", SOUND_BANGRY},
              {"BNo", SOUND_BNO},        {"BTense", SOUND_BTENSE},    {"BSob", SOUND_BSOB},
              {"hit", SOUND_HIT},        {"shock", SOUND_SHOCK},      {"hurt", SOUND_HURT},
              {"swich", SOUND_SWITCHON}, {"talk", SOUND_TALK},        {"chirp", SOUND_CHIRP},
              {"bark", SOUND_BARK},      {"dTense", SOUND_DTENSE}},
    .stops = {{"stopSob", SOUND_SOB},
              {"stopLaugh", SOUND_LAUGH},
              {"stopCry", SOUND_CRY},
              {"woundStop", SOUND_WOUND}},
    // Jerry's glad squawk at bedtime belongs to the cage level's sounds, not to this one.
    .silent = {"BYes"},
};

// Lumi's families of poses at the table: "normal3", "tense3", "sobbing3" stand the same way.
constexpr int kTableFamilies = 7;

// Builds the rows for baby1. Family 3, for example, gives normal3 to tense3, sobbing3 to tense3
// and tense3 to sobbing3, so while she waits the last two alternate. For a wrong press the sobbing
// row is left out, as it would calm her: that makes 14 rows instead of 21.
MoodTable tableFamilies(bool byWrongPress) {
  MoodTable rows;
  for (int n = 1; n <= kTableFamilies; ++n) {
    const std::string family = std::to_string(n);
    rows.push_back({"normal" + family, "tense" + family, "tense", {}, "baby1"});
    if (!byWrongPress) rows.push_back({"sobbing" + family, "tense" + family, "tense", {}, "baby1"});
    rows.push_back({"tense" + family, "sobbing" + family, "sob", {}, "baby1"});
  }
  return rows;
}

// The last field names the clip a row belongs to, because the same label leads to different poses:
// normal goes to watch on baby, baby1 and baby3, but to tense on baby2. Sobbing leads back to
// tense, so a long wait swings between the two.
const MoodTable kFrets =
    MoodTable{
        {"normal", "watch", "watch", {}, "baby"},          {"watch", "tense", "tense", {}, "baby"},
        {"lookWindow", "tense", "tense", {}, "baby"},      {"tense", "sobbing", "sob", {}, "baby"},
        {"lookBird", "sobbing", "sob", {}, "baby"},        {"sobbing", "tense", "stopSob,tense", {}, "baby"},
        {"crying", "sobbing", "stopCry,sob", {}, "baby"},  {"normal2", "tense2", "tense", {}, "baby"},
        {"sobbing2", "tense2", "tense", {}, "baby"},       {"tense2", "sobbing2", "sob", {}, "baby"},
        {"normal", "watch", "watch", {}, "baby1"},         {"watch", "tense", "tense", {}, "baby1"},
        {"tense", "sobbing", "sob", {}, "baby1"},          {"sobbing", "tense", "stopSob,tense", {}, "baby1"},
        {"crying", "sobbing", "stopCry,sob", {}, "baby1"}, {"normal", "tense", "tense", {}, "baby2"},
        {"sobbing", "tense", "tense", {}, "baby2"},        {"tense", "sobbing", "sob", {}, "baby2"},
        {"normal", "watch", "watch", {}, "baby3"},         {"watch", "tense", "tense", {}, "baby3"},
        {"tense", "sobbing", "sob", {}, "baby3"},          {"sobbing", "tense", "stopSob,tense", {}, "baby3"},
        {"crying", "sobbing", "stopCry,sob", {}, "baby3"},
    } +
    tableFamilies(false);

// A wrong press passes over watch, so normal goes straight to tense. No row starts from sobbing or
// crying, so further wrong presses find no worse pose.
const MoodTable kUpsets =
    MoodTable{
        {"normal", "tense", "tense", {}, "baby"},     {"watch", "tense", "tense", {}, "baby"},
        {"tense", "sobbing", "sob", {}, "baby"},      {"lookBird", "sobbing", "sob", {}, "baby"},
        {"lookWindow", "tense", "tense", {}, "baby"}, {"normal2", "tense2", "tense", {}, "baby"},
        {"tense2", "sobbing2", "sob", {}, "baby"},    {"normal", "tense", "tense", {}, "baby1"},
        {"watch", "tense", "tense", {}, "baby1"},     {"tense", "sobbing", "sob", {}, "baby1"},
        {"normal", "tense", "tense", {}, "baby2"},    {"tense", "sobbing", "sob", {}, "baby2"},
        {"normal", "tense", "tense", {}, "baby3"},    {"watch", "tense", "tense", {}, "baby3"},
        {"tense", "sobbing", "sob", {}, "baby3"},
    } +
    tableFamilies(true);

}  // namespace

// The wind runs on orderWait: at 15 the window blows open, at 20 the curtains move and at 30 Lumi
// is shocked. dogComes_ and anger_ both count in loopCnt and so must not overlap; closeWindow()
// starts the first, and the second waits for dogCame(), after the first has shown the dog. Their
// callbacks capture this, which ties them to the level's address.
Step1_Lorikin::Step1_Lorikin(Game& game)
    : Step_Lorikin(game, {.number = 1,
                          .effects = &kEffects,
                          .bubbleClass = "Symbol24_465",
                          .ticksPerSecond = 25,
                          .openingTicks = 10,
                          .bubbleDelay = 4,
                          .barWindow = 32,
                          .bonusPerSecond = 10,
                          .steppingSources = {"cotton", "cherry"},
                          .silentOutOfTime = false}),
      window_(orderWait, {{15,
                           [this] {
                             pose("window", 2);
                             playEffects("air");
                           }},
                          {20, [this] { pose("curtains", 2); }},
                          {30, [this] { pose("baby", "shockWindow"); }}}),
      dogComes_(loopCnt,
                {{10, [this] { pose("curtains", 1); }}, {20, [this] { showAt("dog", "comeAnim"); }}}),
      anger_(loopCnt, {{10, [this] {
                          pose("bird", "thinkAnim");
                          playEffects("BAngry");
                        }}}) {
  // The frame tells what a copy stands for. Dcotton on frame 2 is the used cotton, as
  // takeUsedCotton() carries it, so a fresh one on frame 1 cannot meet takeCotton.
  const auto in = [this](std::string_view copy, int frame) {
    return [this, copy, frame] { return child(copy).currentFrame() == frame; };
  };
  // Asks for Lumi's place as well as the wish, so a row holds for the clip she is really in.
  const auto at = [this](Place place, const char* wish) {
    return [this, place, wish] { return lumiAt_ == place && acting(wish); };
  };
  // Copies are shared between rows, and the wish picks the row: Dcherry goes to bird under
  // feedCherry, to baby1.hit1 under wantFood and to hitCage under wantFood1. Taking the used
  // cotton or Jerry closes the bubble, so those rows test the wish, the hand and the frame instead
  // of acting().
  drops = {
      {.copy = "Dbox1",
       .when = whenActing("wantBox"),
       .target = "hitPlace1",
       .then = [this] { boxPlaced(); }},
      {.copy = "Dcotton",
       .when = [this, in] { return wishIs("takeCotton") && pointsAt(kAtBin) && in("Dcotton", 2)(); },
       .target = "dustbin",
       .then = [this] { cottonBinned(); }},
      {.copy = "Dbird1",
       .when = [this, in] { return wishIs("placeBird") && pointsAt(kAtCage) && in("Dbird1", 2)(); },
       .target = "hitCage",
       .then = [this] { birdCaged(); }},
      {.copy = "Dcherry",
       .when = [this] { return wishIs("wantFood1") && pointsAt(kAtCage); },
       .target = "hitCage",
       .then = [this] { cageFed(); }},
      {.copy = "Dmug",
       .when = [this, in] { return wishIs("fillGlass") && pointsAt(kAtGlass) && in("Dmug", 1)(); },
       .target = "glass",
       .then = [this] { juicePoured(); }},
      {.copy = "Dcage",
       .when = [this] { return wishIs("setCage") && pointsAt(kAtCagePlace); },
       .target = "hitPlace2",
       .then = [this] { cagePutAway(); }},
      {.copy = "Dcage",
       .when = [this] { return wishIs("wantCage") && pointsAt(kAtStand); },
       .target = "hitStand",
       .then = [this] { cageSet(); }},
      {.copy = "Dbaby",
       .when = [this] { return wishIs("pickMe"); },
       .target = "hitPlace",
       .then = [this] { birdLaid(); }},
      {.copy = "Dbaby",
       .when = [this] { return wishIs("wannaSit"); },
       .target = "hitChair",
       .then = [this] { sitDown(); }},
      {.copy = "Dbird1",
       .when = at(Place::Chair, "wantBird"),
       .target = "baby",
       .then = [this] { birdGiven(); }},
      {.copy = "Dcherry",
       .when = at(Place::Table, "wantFood"),
       .target = "baby1.hit1",
       .then = [this] { foodFed(); }},
      {.copy = "Dcherry",
       .when = at(Place::First, "feedCherry"),
       .target = "bird",
       .then = [this] { cherryEaten(); }},
      {.copy = "Dcotton",
       .when = at(Place::Table, "wantCotton"),
       .target = "baby1.hit1",
       .then = [this] { cottonGiven(); }},
      {.copy = "Dcotton",
       .when = at(Place::Table, "wantCotton1"),
       .target = "baby1.hit1",
       .then = [this] { cotton2Given(); }},
      {.copy = "Dantiseptic",
       .when = at(Place::Medicine, "wantAntiseptic"),
       .target = "baby2.hit2",
       .then = [this] { antisepticGiven(); }},
      {.copy = "Dcream",
       .when = at(Place::Table, "wantCream"),
       .target = "baby1.hit1",
       .then = [this] { creamGiven(); }},
      {.copy = "Dbone",
       .when = at(Place::First, "giveBone"),
       .target = "dog1",
       .then = [this] { boneGiven(); }},
      {.copy = "Dbandage",
       .when = at(Place::Table, "wantBandage"),
       .target = "hitBird",
       .then = [this] { bandageGiven(); }},
      {.copy = "Dglass",
       .when = [at, in] { return at(Place::Table, "wantJuice")() && in("Dglass", 2)(); },
       .target = "baby1.hit1",
       .then = [this] { juiceGiven(); }},
  };
  // The hold finds its row by clip and pose, so clap or endLaugh has to be set before it starts.
  happyHold.rows = {
      {"baby3", "clap", [this] { clapEnds(); }},
      {"baby1", "endLaugh", [this] { finalLaughEnds(); }},
  };
}

// Lumi begins as baby3; her other clips are blank or hidden, and baby1 is closed to presses until
// birdLaid() opens it.
void Step1_Lorikin::setScreen() {
  hide({"box", "cage", "baby2", "bird1", "dog"});
  pose("baby1", "blank");
  setPressable("baby1", false);
  pose("baby", "blank");
  pose("bird", "normal");
  pose("dog1", "blank");
  bubble.moveTo(kAtStart);
}

// The clock is stopped after asking, because actHint() is what starts it.
void Step1_Lorikin::decideFirstAction() {
  ask("feedCherry");
  stopClock();
}

// Null while she is carried, since picking her up moves her to Place::None; then there is no clip
// to fret.
Clip* Step1_Lorikin::waitingLumi() const {
  switch (lumiAt_) {
    case Place::Chair: return &child("baby");
    case Place::Table: return &child("baby1");
    case Place::Medicine: return &child("baby2");
    case Place::First: return &child("baby3");
    case Place::None: break;
  }
  return nullptr;
}

// baby2 has no rows for watching or crying and so needs two guards. baby3 falls through to the
// last list together with baby1.
LoopGuards Step1_Lorikin::loopGuards(const Clip& lumi) const {
  if (lumi.name() == "baby2") return {{SOUND_SOB, {"sobbing"}}, {SOUND_TENSED, {"tense"}}};
  if (lumi.name() == "baby")
    return {{SOUND_CRY, {"crying"}},
            {SOUND_SOB, {"sobbing", "sobbing2"}},
            {SOUND_WATCH, {"watch"}},
            {SOUND_TENSED, {"tense", "tense2"}}};
  // At the table the numbered families count too.
  return {{SOUND_CRY, {"crying"}},
          {SOUND_SOB, {"sobbing*"}},
          {SOUND_WATCH, {"watch"}},
          {SOUND_TENSED, {"tense*"}}};
}

const MoodTable& Step1_Lorikin::lumiFrets() const { return kFrets; }
const MoodTable& Step1_Lorikin::lumiUpset() const { return kUpsets; }

void Step1_Lorikin::counters() {
  window_.tick();
  dogComes_.tick();
  anger_.tick();
  // The kit's wish shows the drawer to open until it is open, also when the bubble opens again.
  if (bubble.shows("wantBox")) {
    // Frame 1 of the picture goes with the shut drawer, frame 2 with the open one. The part is
    // looked up anew and may be missing, hence the test.
    if (Clip* drawn = bubble.picture().find("drawerWish")) drawn->gotoAndStop(posed("drawer", 1) ? 1 : 2);
  }
}

// The dog comes in partway through the clap.
void Step1_Lorikin::afterHold() {
  // happyHold runs for the last laugh too, so the pose is checked as well. Testing for exactly 8
  // keeps dog1's entrance from being started again on later counts.
  if (happyHold.running() && happyHold.count() == 8 && posed("baby3", "clap")) pose("dog1", "comeAnim1");
}

void Step1_Lorikin::actHint() {
  startClock();
  if (wishIs("wantBox")) {
    pointAt(kAtDrawer);
    child("drawer").setChildrenPressable(false);
  } else if (wishIs("openDoor")) {
    pointAt(kAtCage);
  } else if (wishIs("closeWindow")) {
    pointAt(kAtWindow);
  } else if (wishIs("pickMe")) {
    pointAt(kAtChair);  // she herself is what to press
  } else if (wishIs("feedCherry") && carry.carrying("Dcherry")) {
    // If the cherry was lifted before this hint, actProp() may have found no open wish and set no
    // hand. The carrying tests in this method catch up on that for the cherry, the mug and the
    // bone.
    pointAt(kAtParrot);
  } else if (wishIs("openBox")) {
    // Ends the eating sound that foodGiven() started just before asking for the box.
    stopSound(SOUND_EAT);
  } else if (wishIs("closeDoor")) {
    pointAt(kAtDoorToShut);
  } else if (wishIs("placeBird") || wishIs("wantBandage")) {
    // One area for two uses: under placeBird it is pressed to lift Jerry, under wantBandage it is
    // the target of the bandage.
    setPressable("hitBird", true);
  } else if (wishIs("wantFood1") && carry.carrying("Dcherry")) {
    setPressable("hitCage", true);
    pointAt(kAtCage);
  } else if (wishIs("fillGlass") && carry.carrying("Dmug")) {
    pointAt(kAtGlass);
    child("glass").setChildrenPressable(false);
  } else if (wishIs("switchOff")) {
    pointAt(kAtSwitch);
  } else if (wishIs("giveBone") && carry.carrying("Dbone")) {
    pointAt(kAtDogForBone);
  }
}

// The common end of a wish. The hand is left alone, so handlers whose wish had one remove it
// themselves. Where the bubble closed earlier or the clock must run on, a handler does these steps
// singly, as sitDown() and boxPlaced() do.
void Step1_Lorikin::wishMet() {
  stopClock();
  bubble.close();
  updateScoreBar();
}

// Carrying

bool Step1_Lorikin::staysInHand() const {
  // These are Lumi and Jerry themselves and not things that glide back to a shelf.
  return carry.carrying("Dbaby") || carry.carrying("Dbird") || carry.carrying("Dbird1");
}

Point Step1_Lorikin::glideTarget() const {
  const std::pair<const char*, Point> fixed[]{{"Dbox1", kBoxHome},
                                              {"Dcotton", kCottonHome},
                                              {"Dantiseptic", kAntisepticHome},
                                              {"Dcream", kCreamHome},
                                              {"Dbandage", kBandageHome}};
  // The first-aid things have written homes, and the first match wins; for anything else the
  // shared rule decides.
  for (const auto& [copy, home] : fixed)
    if (carry.carrying(copy)) return home;
  return Step_Lorikin::glideTarget();
}

// Five props lie inside another clip: box1 in the drawer, the other four in the first-aid box. The
// rest are direct children of the level.
Clip& Step1_Lorikin::sourceOf(const std::string& name) const {
  if (name == "box1") return child("drawer.box1");
  for (const char* item : {"cotton", "antiseptic", "cream", "bandage"})
    if (name == item) return child("box").child(name);
  return child(name);
}

// Runs when a thing has been taken up: it shows where that thing is wanted and opens the target.
// withdrawHint() is the counterpart, so a case added here may need one there.
void Step1_Lorikin::actProp(const std::string& name) {
  if (name == "box1") {
    setPressable("hitPlace1", true);
    pointAt(kAtBoxPlace);
  } else if (name == "cherry" && acting("feedCherry")) {
    pointAt(kAtParrot);
  } else if (name == "cherry" && acting("wantFood1")) {
    setPressable("hitCage", true);
    pointAt(kAtCage);
  } else if (name == "bone" && acting("giveBone")) {
    pointAt(kAtDogForBone);
  } else if (name == "mug" && acting("fillGlass")) {
    pointAt(kAtGlass);
    child("glass").setChildrenPressable(false);
  }
  // The copy takes the frame of the original, which the drop rows rely on: glassFilled() puts the
  // glass on frame 2, so Dglass shows 2 and passes for wantJuice, while the empty glass on frame 1
  // does not.
  if (name == "mug" || name == "glass") child("D" + name).gotoAndStop(child(name).currentFrame());
}

// Has to run while the thing is still in hand, because carry is asked what it was. For the box the
// hand goes back to the drawer, where actHint() had put it; in the other cases it vanishes, and
// for the cage the target is closed again.
void Step1_Lorikin::withdrawHint() {
  if (carry.carrying("Dbox1") && wishIs("wantBox")) return pointAt(kAtDrawer);
  if (carry.carrying("Dcherry") && acting("wantFood1")) {
    setPressable("hitCage", false);
    return pointAt(kNowhere);
  }
  if ((carry.carrying("Dmug") && acting("fillGlass")) || (carry.carrying("Dbone") && acting("giveBone")) ||
      (carry.carrying("Dcherry") && acting("feedCherry")))
    pointAt(kNowhere);
}

void Step1_Lorikin::attachBoxItem(const std::string& name) {
  // boxItem is empty before the box is opened and after the bandage, and then a press on the box
  // yields nothing.
  if (!name.empty()) attachDragObject(name);
}

void Step1_Lorikin::pressed(const std::string& name) {
  // These props can be lifted without the wish being tested; whether they are of use is settled at
  // the drop. bird1 and cage1 are missing here because wishPress() lets them go for their wish
  // alone.
  for (const char* prop : {"cherry", "glass", "cotton", "antiseptic", "bandage", "cream", "box1", "bone"})
    if (name == prop) return (void)attachDragObject(name);
  // On frame 2 the mug is pouring and cannot be lifted until glassFilled() moves it on to 3.
  if (name == "mug" && !posed("mug", 2)) return (void)attachDragObject(name);
  if (name == "hitBox") return attachBoxItem(boxItem);
  wishPress(name);
}

// The presses that meet a wish, or take someone along for one.
bool Step1_Lorikin::wishPress(const std::string& name) {
  // She is taken as a plain copy and leaves baby3 blank. The bubble closes here, so the drop on
  // the chair tests the wish alone.
  if (name == "baby3" && acting("wannaSit")) {
    carryCopy("Dbaby");
    pose("baby3", "blank");
    stopClock();
    moveLumi(Place::None);
    bubble.close();
    setPressable("hitChair", true);
    pointAt(kAtChair);
  } else if (name == "window" && posed("window", 2) && pointsAt(kAtWindow) && acting("closeWindow")) {
    closeWindow();
  } else if (name == "hitDog1" && pointsAt(kAtDog)) {
    flyAtDog();
  } else if (name == "bird1" && acting("wantBird")) {
    attachDragObject(name);
  } else if (name == "baby" && acting("pickMe")) {
    pickLumi();
  } else if (name == "drawer" && posed("drawer", 1) && acting("wantBox")) {
    pose("drawer", 2);
    playEffects("drawer");
  } else if (name == "box" && posed("box", 1) && acting("openBox")) {
    openBox();
  } else if (name == "hitCotton" && acting("takeCotton")) {
    takeUsedCotton();
  } else if (name == "cage1" && acting("wantCage")) {
    takeCage();
  } else if (name == "door" && posed("cage.door", 1) && acting("openDoor")) {
    // The name door comes in two branches: frame 1 is shut and goes with openDoor, frame 2 is open
    // and goes with closeDoor.
    openDoor();
  } else if (name == "hitBird" && acting("placeBird")) {
    takeBird();
  } else if (name == "door" && posed("cage.door", 2) && acting("closeDoor")) {
    closeDoor();
  } else if (name == "cage" && acting("setCage")) {
    takeSleepingCage();
  } else if (name == "switchMc" && posed("switchMc", 1) && acting("switchOff")) {
    switchOff();
  } else {
    // Tells that the press met nothing here; pressed() does not use the answer.
    return false;
  }
  return true;
}

// The story. 1: a cherry for Jerry, who sings while Lumi claps; the dog comes in.

void Step1_Lorikin::cherryEaten() {
  wishMet();
  pointAt(kNowhere);
  loopCnt = 0;
  pose("baby3", "normal");
  pose("bird", "cherryAnim");
  playEffects("eat");
}

void Step1_Lorikin::birdEatDone() {
  stopSound(SOUND_EAT);
  pose("bird", "singAnim");
  pose("baby3", "clap");
  playEffects("clap");
  // From here the hold runs the scene: at count 8 afterHold() brings in dog1, and at its end comes
  // clapEnds().
  happyHold.start();
}

void Step1_Lorikin::clapEnds() {
  stopSound(SOUND_CLAP);
  pose("baby3", "fr_d1");
  pose("bird", "normal");
  stopSound(SOUND_CHIRP);
  stopClock();
}

// 2: a bone for the dog

void Step1_Lorikin::giveBrunoSurprise() {
  pose("baby3", "normal");
  bubble.moveTo(kAtStart);
  ask("giveBone");
  pose("dog1", "normal1");
  stopSound(SOUND_BARK);
}

void Step1_Lorikin::boneGiven() {
  wishMet();
  pointAt(kNowhere);
  loopCnt = 0;
  pose("baby3", "normal");
  pose("dog1", "goAnim");
}

void Step1_Lorikin::dogBoneGone() {
  pose("dog1", "blank");
  // Made whole because the next wish, wannaSit, is met by a press on her.
  makeWhole("baby3");
  bubble.moveTo(kAtStart);
  ask("wannaSit");
}

// 3: to the chair by the window, which the wind blows open

void Step1_Lorikin::sitDown() {
  // Her bubble was closed when she was picked up, so the wish is scored without wishMet().
  // Place::Chair makes baby the clip that waits, and the wind sequence starts once she sits.
  setPressable("hitChair", false);
  pointAt(kNowhere);
  showAt("baby", "normal");
  setPressable("baby", true);
  moveLumi(Place::Chair);
  bubble.moveTo(kByChair);
  updateScoreBar();
  stopClock();
  window_.start();
}

void Step1_Lorikin::babyGotShocked() {
  pose("baby", "lookWindow");
  ask("closeWindow");
  stopClock();
  makeWhole("window");
}

void Step1_Lorikin::closeWindow() {
  // Frame 3 also bars a second press, since wishPress() asks for frame 2.
  pose("window", 3);
  stopSound(SOUND_AIR);
  playEffects("window");
  pose("baby", "normal");
  wishMet();
  pointAt(kNowhere);
  // The dog's entrance is timed from the closing: the curtains fall back at 10 and he appears at
  // 20.
  dogComes_.start();
}

// 4: the dog barks at Jerry, who flies at him and falls

void Step1_Lorikin::dogCame() {
  pose("dog", "barkAnim");
  anger_.start();
}

void Step1_Lorikin::hitDog() {
  setPressable("hitDog1", true);
  pointAt(kAtDog);
  // Set without ask(), as nobody speaks this wish; the press on hitDog1 is judged by the hand
  // alone.
  nextAction = "showAnger";
}

void Step1_Lorikin::flyAtDog() {
  // Moved away so that a second press cannot score again.
  child("hitDog1").setX(kOffStage);
  pointAt(kNowhere);
  nextAction.clear();
  updateScoreBar();
  stopSound(SOUND_BANGRY);
  pose("bird", "flyAnim");
  pose("dog", "normal");
  stopSound(SOUND_BARK);
  playEffects("fly");
}

void Step1_Lorikin::dogStop() {
  pose("dog", "blank");
  pose("dog1", "normal");
}

void Step1_Lorikin::shockDone() {
  pose("baby", "lookBird");
  stopClock();
  ask("wantBird");
}

void Step1_Lorikin::birdFallen() {
  // Jerry changes from bird to bird1, and it is bird1 that is lifted for wantBird.
  pose("bird", "blank");
  show("bird1");
}

// 5: Lumi takes Jerry, scolds the dog and wants to go to the table

void Step1_Lorikin::birdGiven() {
  wishMet();
  loopCnt = 0;
  pose("baby", "fr_d1");
  playEffects("BSob");
}

void Step1_Lorikin::babyDogShoutDone() {
  pose("baby", "moveAnim");
  pose("dog1", "tense");
  playEffects("dTense");
  stopClock();
}

void Step1_Lorikin::moveDone() {
  pose("baby", "tense2");
  ask("pickMe");
  lumiMood.reset();
}

void Step1_Lorikin::pickLumi() {
  // The lift can be refused; then nothing has changed and she stays in the chair. After it her
  // loops are silenced, as no clip of hers is left to own them, and the original leaves the stage
  // while Dbaby is carried.
  if (!attachDragObject("baby")) return;
  playEffects("stopCry");
  playEffects("stopSob");
  stopSound(SOUND_WATCH);
  stopSound(SOUND_TENSED);
  moveLumi(Place::None);
  bubble.close();
  child("baby").setX(kOffStage);
  pointAt(kAtTable);
  setPressable("hitPlace", true);
  child("Dbaby").gotoAndStop(2);
}

void Step1_Lorikin::birdLaid() {
  setPressable("hitPlace", false);
  pointAt(kNowhere);
  showAt("baby1", "birdAnim");
  setPressable("baby1", true);
  pose("dog1", "goAnim1");
  // From here baby1 is the waiting clip, and the bubble moves over to the table with her.
  moveLumi(Place::Table);
  bubble.moveTo(kByTable, true);
  updateScoreBar();
  stopClock();
}

// 6: first aid

void Step1_Lorikin::birdKept() {
  pose("baby1", "tense1");
  playEffects("BTense");
  stopClock();
  ask("wantBox");
}

// Lumi's clock runs on to the next acting point.
void Step1_Lorikin::boxPlaced() {
  setPressable("hitPlace1", false);
  pointAt(kNowhere);
  bubble.close();
  pose("drawer", 1);
  playEffects("drawer");
  pose("baby1", "tense1");
  updateScoreBar();
  ask("wantFood");
  show("box");
}

void Step1_Lorikin::foodFed() {
  wishMet();
  loopCnt = 0;
  pose("baby1", "foodAnim");
}

void Step1_Lorikin::foodGiven() {
  loopCnt = 0;
  playEffects("eat");
  pose("baby1", "normal7");
  lumiMood.reset();
  child("box").setChildrenPressable(false);
  ask("openBox");
}

void Step1_Lorikin::openBox() {
  pose("box", 2);
  wishMet();
  pose("baby1", "normal7");
  setPressable("hitBox", true);
  ask("wantCotton");
  // What the box hands out is set one step ahead of each use: cotton, antiseptic, cream, cotton
  // again, bandage, then nothing. It has to keep step with the wishes, or a press on the box would
  // yield a thing nobody asks for.
  boxItem = "cotton";
}

void Step1_Lorikin::cottonGiven() {
  boxItem = "antiseptic";
  wishMet();
  loopCnt = 0;
  pose("baby1", "goAnim");
}

void Step1_Lorikin::babyReached() {
  pose("baby1", "blank1");
  lumiMood.reset();
  // Lumi leaves the table, so the waiting clip changes before the next wish is asked; the
  // antiseptic row tests for this place.
  moveLumi(Place::Medicine);
  showAt("baby2", "normal");
  bubble.moveTo(kByMedicine, true);
  ask("wantAntiseptic");
}

void Step1_Lorikin::antisepticGiven() {
  boxItem = "cream";
  wishMet();
  loopCnt = 0;
  pose("baby2", "antisepticAnim");
}

void Step1_Lorikin::antiTaken() {
  pose("baby2", "goAnim");
  show("box.antiseptic");
  stopClock();
}

// The way back from the medicine: baby1 is shown again with the healing pose already set, baby2 is
// hidden, and place and bubble follow.
void Step1_Lorikin::babyCame() {
  loopCnt = 0;
  pose("baby1", "antiAnim");
  playEffects("wound");
  bubble.moveTo(kByTable, true);
  show("baby1");
  hide("baby2");
  moveLumi(Place::Table);
  lumiMood.reset();
}

void Step1_Lorikin::consoleDone() {
  pose("baby1", "normal3");
  lumiMood.reset();
  setPressable("hitCotton", true);
  ask("takeCotton");
}

// The clock runs on while she holds the used cotton out.
void Step1_Lorikin::takeUsedCotton() {
  setPressable("hitCotton", false);
  pose("baby1", "normal1");
  lumiMood.reset();
  carryCopy("Dcotton", 2);
  pointAt(kAtBin);
  bubble.close();
}

void Step1_Lorikin::cottonBinned() {
  // The copy goes back to its fresh look, since the same Dcotton is carried again for wantCotton1.
  child("Dcotton").gotoAndStop(1);
  pointAt(kNowhere);
  wishMet();
  pose("baby1", "normal1");
  pose("dustbin", 3);
  playEffects("dustbin");
}

void Step1_Lorikin::cottonThrown() {
  pose("dustbin", 1);
  lumiMood.reset();
  ask("wantCream");
}

void Step1_Lorikin::creamGiven() {
  // The box hands out cotton a second time, for the wish that follows the cream.
  boxItem = "cotton";
  wishMet();
  loopCnt = 0;
  pose("baby1", "creamAnim");
}

void Step1_Lorikin::creamDone() {
  showAt("box.cream", 1);
  pose("baby1", "normal4");
  lumiMood.reset();
  ask("wantCotton1");
}

void Step1_Lorikin::cotton2Given() {
  boxItem = "bandage";
  wishMet();
  loopCnt = 0;
  pose("baby1", "cottonAnim");
}

void Step1_Lorikin::cotton1Done() {
  pose("baby1", "normal5");
  ask("wantBandage");
}

void Step1_Lorikin::bandageGiven() {
  // Nothing more is wanted from the box. hitBird closes too, until the hint for placeBird opens it
  // for lifting Jerry.
  boxItem.clear();
  setPressable("hitBird", false);
  wishMet();
  loopCnt = 0;
  pose("baby1", "bandageAnim");
}

// 7: to bed in the cage

void Step1_Lorikin::bandageDone() {
  pose("baby1", "normal6");
  makeWhole("cage1");
  ask("wantCage");
  lumiMood.reset();
}

void Step1_Lorikin::takeCage() {
  // Dcage is used twice: on frame 2 from cage1 to the stand, on frame 1 from the stand back to its
  // place. Wish, hand and target keep the two drops apart.
  carryCopy("Dcage", 2);
  pointAt(kAtStand);
  setPressable("hitStand", true);
  hide("cage1");
}

void Step1_Lorikin::cageSet() {
  pointAt(kNowhere);
  setPressable("hitStand", false);
  showAt("cage", 1);
  pose("baby1", "normal6");
  wishMet();
  ask("openDoor");
}

void Step1_Lorikin::openDoor() {
  pose("cage.door", 2);
  playEffects("doorOpen");
  pointAt(kNowhere);
  pose("baby1", "normal6");
  wishMet();
  ask("placeBird");
}

// The clock runs on while she holds Jerry.
void Step1_Lorikin::takeBird() {
  carryCopy("Dbird1", 2);
  bubble.close();
  setPressable("hitBird", false);
  // The area over Jerry closes as the one over the cage opens, so the hand has one place to point
  // to and the drop one target.
  setPressable("hitCage", true);
  pointAt(kAtCage);
  pose("baby1", "normal");
  lumiMood.reset();
}

void Step1_Lorikin::birdCaged() {
  pointAt(kNowhere);
  pose("baby1", "normal");
  wishMet();
  // Closed between the two uses of the cage; the cherry for wantFood1 opens it again, in actProp()
  // or actHint().
  setPressable("hitCage", false);
  pose("cage", "normal");
  ask("wantFood1");
}

void Step1_Lorikin::cageFed() {
  pointAt(kNowhere);
  pose("baby1", "normal");
  wishMet();
  setPressable("hitCage", false);
  pose("cage", "foodAnim");
  loopCnt = 0;
}

void Step1_Lorikin::foodTaken() {
  loopCnt = 0;
  pose("cage", "eatAnim");
  playEffects("eat");
  ask("closeDoor");
  lumiMood.reset();
}

void Step1_Lorikin::closeDoor() {
  pose("cage.door", 1);
  pointAt(kNowhere);
  pose("baby1", "normal");
  playEffects("doorClose");
  wishMet();
  ask("fillGlass");
}

// The glass is hidden while the mug pours on frame 2, and endPress() ends the press that brought
// the mug. glassFilled() brings the glass back on frame 2, full, and the mug on 3.
void Step1_Lorikin::juicePoured() {
  pointAt(kNowhere);
  hide("glass");
  pose("baby1", "normal");
  wishMet();
  showAt("mug", 2);
  endPress();
}

void Step1_Lorikin::glassFilled() {
  showAt("glass", 2);
  pose("mug", 3);
  ask("wantJuice");
  lumiMood.reset();
}

void Step1_Lorikin::juiceGiven() {
  wishMet();
  loopCnt = 0;
  pose("baby1", "juiceAnim");
  playEffects("drink");
}

void Step1_Lorikin::juiceDone() {
  // Back to frame 1, the empty glass, which no longer passes for wantJuice.
  showAt("glass", 1);
  pose("baby1", "fr_d1");
  stopClock();
}

void Step1_Lorikin::babyTalkDone() {
  pose("cage", "sleepAnim");
  playEffects("BYes");
  pose("baby1", "normal");
  // The cage itself is pressed next, for setCage.
  makeWhole("cage");
  ask("setCage");
  lumiMood.reset();
}

void Step1_Lorikin::takeSleepingCage() {
  carryCopy("Dcage", 1);
  pointAt(kAtCagePlace);
  setPressable("hitPlace2", true);
  hide("cage");
}

void Step1_Lorikin::cagePutAway() {
  pointAt(kNowhere);
  // cage1, hidden since takeCage(), comes back in its old place, now with Jerry asleep.
  showAt("cage1", "sleepAnim");
  pose("baby1", "normal");
  wishMet();
  setPressable("hitPlace2", false);
  ask("switchOff");
}

// 8: lights out, and Lumi laughs

void Step1_Lorikin::switchOff() {
  pose("switchMc", 2);
  playEffects("swich");
  pointAt(kNowhere);
  bubble.close();
  // Nothing can be picked up during the ending. endLaugh is posed before the hold starts, because
  // the row that leads to finalLaughEnds() looks for that pose; the switch on frame 2 no longer
  // answers a press.
  canPick = false;
  pose("baby1", "endLaugh");
  playEffects("laugh");
  pose("lightMc", 2);
  happyHold.start();
  updateScoreBar();
  stopClock();
  beginFinalPose();
}

// The laugh is ended by hand before the panel comes up, so that it does not sound on under it.
void Step1_Lorikin::finalLaughEnds() {
  stopSound(SOUND_LAUGH);
  endWithPanel();
}

}  // namespace glowbox::lorikin
