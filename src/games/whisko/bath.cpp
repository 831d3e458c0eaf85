/*
 * Plays the bath as a chain of wishes, from Lumi at the table to the kitten washed in the tub.
 * askAndWait names a wish; a drop from the constructor or a case in pressed answers it and poses
 * an animation, and a method such as waterDone then asks for the next. Timed stretches are left to
 * opening_, thinkingPause_ and happyHold. Two clips draw Lumi, "baby" by the table and "baby1" by
 * the tub; lumi_ follows the one in use and is null while she is carried or walks to the tub.
 */
#include "bath.h"

#include <set>

#include "core/game.h"

namespace glowbox::whisko {
namespace {

constexpr int kSecondsOnItsOwn = 120;
constexpr int kOpeningTick = 10, kThinkingPauseTicks = 30, kMoodTicks = 60;
// By the tub the bubble stands up to the left of Lumi's head, over the window: off the tub and the kitten in
// it.
constexpr Point kBubbleAtTub{553.f, 66.f}, kBubbleAtTable{468.6f, 89.35f};
constexpr float kOffStageX = -500, kFarOffStageX = -700;

enum HandFrame { kNoHand = 1, kAtPlace = 3, kAtLumi = 4, kKittenToTub = 6, kAtBottle = 8, kMouseToTub = 9 };
// The values count on from 2, so kBubbleBath is 3 and kKittenOut is 6. A name put in between would
// shift the later ones off their frames.
enum TubFrame { kWater = 2, kBubbleBath, kKittenInTub, kKittenFoamed, kKittenOut };
enum TableFrame { kBare = 1, kKittenAsleep };

// Names that pressed() hands to pickUp before it looks at the wish. The towel, shampoo and
// conditioner can be lifted too, though no drop below takes them; the shower is missing because it
// is used where it stands.
const std::set<std::string> kThings{"soap",        "towel", "brush",  "shampoo",
                                    "conditioner", "water", "bottle", "rat"};

// These leave a dish or a second towel behind.
bool leavesSomething(const std::string& thing) { return thing == "soap" || thing == "towel"; }

// A time of 0 in the record means that none was handed over and gives 120 seconds; 45 is passed on
// as 45.
int secondsHandedOver(Game& game) {
  const int seconds = game.record<WhiskoRecord>().cntTime;
  return seconds == 0 ? kSecondsOnItsOwn : seconds;
}

}  // namespace

Step2_Whisko::Step2_Whisko(Game& game)
    : Step_Whisko(game, {.seconds = secondsHandedOver(game),
                         .bar = {.window = 38, .interval = 6},
                         .bubbleClass = "hintbubble2_397",
                         .total = &WhiskoRecord::totalScore2,
                         .points = &WhiskoRecord::levelScore2,
                         .bonus = &WhiskoRecord::bonusScore2}),
      opening_(orderWait, {{kOpeningTick, [this] { bringKitten(); }}}),
      thinkingPause_(loopCnt, {{kThinkingPauseTicks, [this] { pose("baby", "thinkAnim"); }}}) {
  const auto drop = [this](const char* copy, const char* wish, const char* target, auto then) {
    return Drop{.copy = copy, .when = whenActing(wish), .target = target, .then = then};
  };
  // Lumi's own drop has no wish to test: her copy comes into the hand only through liftLumi, which
  // also opens hitPlace. The others land only while their wish is acting.
  drops = {
      {.copy = "Dbaby", .target = "hitPlace", .then = [this] { setLumiByTub(); }},
      drop("Dwater", "wantJug", "baby1.hit1", [this] { useAtTub("waterAnim"); }),
      drop("Dbottle", "wantBottle", "baby1.hit1", [this] { useAtTub("bottleAnim"); }),
      drop("Dcat", "pickCat", "baby.hit", [this] { giveKitten(); }),
      drop("Drat", "wantRat", "hitTub", [this] { giveToyMouse(); }),
      drop("Dsoap", "wantSoap", "baby1.hit1", [this] { giveSoap(); }),
      drop("Dbrush", "wantBrush", "baby1.hit1", [this] { giveBrush(); }),
  };
  setHolds();
  setMoods();
}

void Step2_Whisko::setScreen() {
  hide({"baby1", "cat"});
  gameBar().gotoAndStop(record().barFrame);
  // The score starts from totalScore1, cut to a whole number, and the bar from its recorded frame,
  // so both carry on instead of starting empty.
  gameScore = int(record().totalScore1);
  pose("baby", "normal");
  for (const char* area : {"hitCat", "hitPlace", "hitPlace1", "hitCat1", "hitCat2", "hitTub"})
    setPressable(area, false);
  opening_.start();
}

void Step2_Whisko::pressed(const std::string& name) {
  if (kThings.contains(name)) return pickUp(name);
  // The area "hit" serves two wishes, so the wish decides between lifting Lumi and sending her to
  // the tub.
  if (name == "hit" && acting("takeMe")) return liftLumi();
  if (name == "hitCat1" && acting("pickCat")) return liftKitten();
  if (name == "hit" && acting("clickLumi")) return walkToTub();
  // babyCame sets this wish without opening a bubble, so the guide hand's pose is tested here in
  // place of acting().
  if (name == "hitTub" && wishIs("placeCat") && pointsAt(kKittenToTub)) return putKittenInTub();
  if (name == "shower" && acting("wantShower")) return runShower();
  if (name == "hitCat2" && acting("wantCat")) return liftKittenOut();
}

// Running the bath. While the table or the tub is hidden, Lumi's clip draws it.

void Step2_Whisko::bringKitten() {
  lumi_ = &child("baby");
  hide("table");
  pose("baby", "fr_d1");
}

void Step2_Whisko::droppedCat() {
  showAt("table", kBare);
  pose("baby", "normal1");
  showAt("cat", "sleeping");
  playEffects("sleep");
  // After 30 counts the pause poses thinkAnim; the first wish is not asked until thinkDone.
  thinkingPause_.start();
}

void Step2_Whisko::thinkDone() {
  pose("baby", "normal1");
  askAndWait("takeMe");
}

void Step2_Whisko::liftLumi() {
  hide("baby");
  pose("baby", "normal1");
  carryCharacter("Dbaby");
  playEffects("click");
  stopLumiComplaints();
  lumi_ = nullptr;
  bubble.close();
  pointAt(kAtPlace);
  setPressable("hitPlace", true);
}

void Step2_Whisko::setLumiByTub() {
  wishMet();
  show("baby1");
  land(child("baby1"));
  lumi_ = &child("baby1");
  // Moved before the next wish is asked, so that the bubble opens by the tub and not at its old
  // place.
  bubble.moveTo(kBubbleAtTub);
  setPressable("hitPlace", false);
  askAndWait("wantJug");
}

// Common start of the actions at the tub: it counts the wish as met, hides the tub that Lumi's
// clip now draws, and lets the new animation's loops count from 0. The method that follows the
// animation has to show the tub again, as waterDone does.
void Step2_Whisko::useAtTub(const char* action) {
  wishMet();
  hide("tub");
  loopCnt = 0;
  pose("baby1", action);
}

void Step2_Whisko::waterDone() {
  showAt("tub", kWater);
  pose("baby1", "normal");
  askAndWait("wantBottle");
}

void Step2_Whisko::bottleDone() {
  showAt("tub", kBubbleBath);
  // No wish is asked here: the scene runs by itself through the kitten's waking and anger until
  // angerDone asks for pickCat.
  pose("baby1", "goAnim1");
}

// Talking the kitten round

void Step2_Whisko::cameNearCat() {
  pose("baby1", "normal");
  hide({"baby1", "cat"});
  pose("table", kKittenAsleep);
  showAt("baby", "fr_d2");
  // lumi_ and the bubble have to change over together with the clips, or they would stay with the
  // hidden baby1.
  lumi_ = &child("baby");
  bubble.moveTo(kBubbleAtTable);
}

void Step2_Whisko::catGiveExp() {
  // The sleeping kitten is drawn either by the table's frame or by the cat clip. The table goes
  // bare before the clip shows, so that it is not seen twice; catNoDone makes the opposite change.
  pose("table", kBare);
  pose("baby", "normal1");
  loopCnt = 0;
  stopSound(SOUND_SLEEP);
  showAt("cat", "yawning");
}

void Step2_Whisko::catNoDone() {
  pose("cat", "sleeping");
  hide("cat");
  playEffects("sleep");
  pose("table", kKittenAsleep);
  pose("baby", "pokeAnim");
}

void Step2_Whisko::pokeDone() {
  stopSound(SOUND_SLEEP);
  pose("baby", "normal1");
  pose("table", kBare);
  showAt("cat", "jumpAnim");
  playEffects("cAngry");
}

void Step2_Whisko::angerDone() {
  pose("baby", "normal1");
  pose("cat", "angry1");
  setPressable("hitCat1", true);
  askAndWait("pickCat");
}

void Step2_Whisko::liftKitten() {
  pose("cat", "normal");
  hide("cat");
  pose("baby", "normal1");
  lumiMood.start();
  carryCharacter("Dcat");
  stopSounds(kCatComplaints);
  // Moved out of the pointer's reach, as the kitten is not lifted from this place again in this
  // step.
  child("hitCat1").setX(kOffStageX);
  pointAt(kAtLumi);
}

void Step2_Whisko::giveKitten() {
  wishMet();
  pose("baby", "fr_d3");
}

void Step2_Whisko::catGotConvinced() {
  pose("baby", "laughCat");
  playEffects("laugh1");
  // The hold goes by clip and pose, so laughCat on "baby" must match a row in setHolds; that row
  // asks for clickLumi.
  happyHold.start();
}

// Into the water

void Step2_Whisko::walkToTub() {
  wishMet();
  pose("baby", "goingAnim");
  stopLumiComplaints();
  lumi_ = nullptr;
}

void Step2_Whisko::babyCame() {
  child("baby").setX(kOffStageX);
  showAt("baby1", "normal1");
  lumi_ = &child("baby1");
  bubble.moveTo(kBubbleAtTub);
  nextAction = "placeCat";  // only the hand shows it
  // Started by hand, because this wish does not go through askAndWait.
  lumiMood.start();
  pointAt(kKittenToTub);
  setPressable("hitTub", true);
}

void Step2_Whisko::putKittenInTub() {
  setPressable("hitTub", false);
  useAtTub("putCat");
}

void Step2_Whisko::catPlaced() {
  pose("baby1", "catJump");
  // She stays unpressable through the toy mouse, until runShower turns her presses on again.
  setPressable("baby1", false);
}

void Step2_Whisko::catCameInHand() {
  pose("baby1", "normal2");
  showAt("tub", kBubbleBath);
  askAndWait("wantRat");
}

void Step2_Whisko::giveToyMouse() {
  setPressable("hitTub", false);
  playEffects("toy");
  useAtTub("fr_mouseTub");
}

void Step2_Whisko::makeAllGud() {
  pose("baby1", "laugh1");
  stopSound(SOUND_TOY);
  // The tub's frame is set first, so that the kitten on it can then be posed; showKittenInTub
  // keeps the same order.
  showAt("tub", kKittenInTub);
  pose("tub.tubCat", "toyAnim");
  playEffects("swim");
  playEffects("laugh");
  happyHold.start();
}

void Step2_Whisko::nowStartBathing() {
  pose("baby1", "normal");
  showAt("tub", kKittenInTub);
  askAndWait("wantShower");
}

// Washing

void Step2_Whisko::runShower() {
  stopSound(SOUND_SWIM);
  pose("shower", 2);
  setPressable("baby1", true);
  useAtTub("shawerAnim");
  playEffects("bath");
  // True on the second shower alone: the first runs with the count at 0 and shawerDone raises it
  // to 1. This is the rinse, so the foam on Lumi goes.
  if (shawerCnt == 1)
    for (Clip* patch : foamOn(child("baby1"))) patch->hide();
}

void Step2_Whisko::shawerDone() {
  stopSound(SOUND_BATH);
  pose("shower", 1);
  showKittenInTub(kKittenInTub);
  // The first shower leads to the soap, the brush and a second wantShower. The second brings the
  // count to 2 and ends in the clap, whose hold asks for the kitten to be taken out.
  if (++shawerCnt == 1) {
    pose("baby1", "normal");
    askAndWait("wantSoap");
  } else {
    pose("baby1", "clap");
    playEffects("clap");
    happyHold.start();
  }
}

void Step2_Whisko::giveSoap() {
  useAtTub("soapAnim");
  playEffects("soap");
}

void Step2_Whisko::soapDone() {
  stopSound(SOUND_SHAMPOO);
  // pickUp left the dish on frame 2; frame 1 puts the soap back.
  pose("soap", 1);
  showKittenInTub(kKittenFoamed);
  setFoam(child("tub"), kFoamSoaped);
  pose("baby1", "normal");
  askAndWait("wantBrush");
}

void Step2_Whisko::giveBrush() {
  playEffects("soap");
  useAtTub("brushAnim");
  setFoam(child("baby1"), kFoamSoaped);
}

void Step2_Whisko::brushDone() {
  stopSound(SOUND_SHAMPOO);
  show("brush");
  showKittenInTub(kKittenFoamed);
  setFoam(child("tub"), kFoamBrushed);
  pose("baby1", "normal");
  askAndWait("wantShower");
}

void Step2_Whisko::liftKittenOut() {
  playEffects("click");
  canPick = false;
  child("hitCat2").setX(kFarOffStageX);
  useAtTub("pickAnim");
}

void Step2_Whisko::catTaken() {
  showAt("tub", kKittenOut);
  // Foam has two layers: the patch itself goes to its rinsed frame here, and setFoam then moves
  // the infoam clip inside it.
  for (Clip* patch : foamOn(child("tub"))) patch->gotoAndStop(kPatchRinsed);
  setFoam(child("tub"), "end");
  beginFinalPose();
  pose("baby1", "endLaugh");
  playEffects("laugh");
  // The endLaugh row in setHolds ends the level when this hold is over.
  happyHold.start();
}

void Step2_Whisko::showKittenInTub(int tubFrame) {
  showAt("tub", tubFrame);
  pose("tub.tubCat", "normal1");
}

// Collects the five patches anew at each call, so no pointer is kept from one pose to the next.
// The clips belong to the holder, and callers must not delete them.
std::vector<Clip*> Step2_Whisko::foamOn(const Clip& holder) {
  std::vector<Clip*> patches;
  for (const char* name : {"f1", "f2", "f3", "f4", "f5"}) patches.push_back(&holder.child(name));
  return patches;
}

void Step2_Whisko::setFoam(const Clip& holder, const Frame& frame) {
  for (Clip* patch : foamOn(holder)) patch->child("infoam").gotoAndStop(frame);
}

// Wishes and waiting

void Step2_Whisko::setHolds() {
  // The returned action runs long after this call, so it copies both names; they point to string
  // literals, which stay valid.
  const auto stopLaughingAndAsk = [this](const char* who, const char* wish) {
    return [=, this] {
      playEffects("stopLaugh");
      pose(who, "normal");
      askAndWait(wish);
    };
  };
  // Each row names a clip, the pose held on it and what follows. A new happy pose needs its own
  // row here, or the story has no next wish after it.
  happyHold.rows = {
      {"baby1", "clap",
       [this] {
         stopSound(SOUND_CLAP);
         pose("baby1", "normal");
         setPressable("hitCat2", true);
         askAndWait("wantCat");
       }},
      {"baby", "laughCat", stopLaughingAndAsk("baby", "clickLumi")},
      {"baby1", "laugh1", stopLaughingAndAsk("baby1", "wantShower")},
      {"baby1", "endLaugh", [this] { showLevelUp(); }},
  };
}

// By the table her plain poses hold the kitten and the numbered ones do not. At the tub it is the reverse.
void Step2_Whisko::setMoods() {
  // The limit to "baby" keeps these rows off "baby1", where the same pose names mean the opposite
  // about the kitten.
  const MoodTable byTable{{.from = "normal", .to = "tense", .effect = "tense", .only = "baby"},
                          {.from = "normal1", .to = "watch1", .effect = "watch", .only = "baby"},
                          {"watch1", "tense1", "tense"}};
  lumiMood.later = {kMoodTicks, byTable + kLumiFrets + lumiFrets("1") + lumiFrets("2") + lumiFrets("Up")};
}

// Carrying, and the hand that helps with it

void Step2_Whisko::actHint() {
  if (wishIs("takeMe")) pose("baby", "normalUp");
  if (wishIs("takeMe") || wishIs("clickLumi")) pointAt(kAtLumi);
  // The bottle may already be in hand when its wish starts to act, and then the hand must not
  // point to its empty place.
  if (wishIs("wantBottle") && !carry.carrying("Dbottle")) pointAt(kAtBottle);
  // With the toy mouse lifted before its wish acted, pickUp could not offer the tub, so it is
  // offered now.
  if (wishIs("wantRat") && carry.carrying("Drat")) offerTubToMouse(true);
}

void Step2_Whisko::pickUp(const std::string& name) {
  if (!attachDragObject(name)) return;
  if (leavesSomething(name)) showAt(name, 2);
  // The copy takes the jug's current frame, so it looks the same in the hand as it did in its
  // place.
  if (name == "water") carry.copy().gotoAndStop(child("water").currentFrame());
  if (name == "bottle" && acting("wantBottle")) pointAt(kNoHand);
  if (name == "rat" && acting("wantRat")) offerTubToMouse(true);
}

void Step2_Whisko::onMotionFinish(Clip& home) {
  const std::string name = home.name();
  home.show();
  // Undoes the frame 2 set by pickUp: the soap or towel is back, so the clip returns to frame 1.
  if (leavesSomething(name)) home.prevFrame();
  if (name == "bottle" && acting("wantBottle")) pointAt(kAtBottle);
  if (name == "rat" && acting("wantRat")) offerTubToMouse(false);
}

// The hand and the tub's area change together, because the toy mouse can land only on hitTub while
// it is pressable.
void Step2_Whisko::offerTubToMouse(bool offered) {
  pointAt(offered ? kMouseToTub : kNoHand);
  setPressable("hitTub", offered);
}

}  // namespace glowbox::whisko
