/*
 * Runs the grooming level as a chain of wishes. A step names the next wish, the player meets it by
 * a drop from the table in setDrops or by a press that pressed sorts out, and the step that
 * answers starts a clip whose last frames, scripted in grooming_clips.cpp, call the following
 * step. Where Lumi or the kitten just rejoices, happyHold waits and then picks the next step by
 * the pose. The rubs, the delays and the nail count all use loopCnt, so they must not overlap.
 */
#include "grooming.h"

#include <set>
#include <utility>

namespace glowbox::whisko {
namespace {

constexpr int kHappyHoldTicks = 40, kMirrorDelayTicks = 15, kLaughDelayTicks = 10, kTrimmedPawsTicks = 24;
constexpr int kLumiMoodTicks = 70, kCatMoodTicks = 60;
constexpr int kNails = 6, kChoices = 3;
constexpr float kUsedMirrorPlaceX = -500, kAwayX = -700;
const Glow kNailGlow{Colour::rgb(0xFFFF00), 10};

// The frames of the pointing hand, and of what the mirror shows.
enum Hand { kNoHand = 1, kAtPillow, kAtKitten, kAtMirrorPlace, kAtNeck, kAtLumi, kAtNails = 8 };
// The default reflection of 1 in the declaration of handleCat means kKittenAlone, so the two have
// to stay equal.
enum Reflection { kKittenAlone = 1, kStroking, kCombing, kTying, kPinning };

// The drops in setDrops use these same names with a D in front, such as Dtowel for towel.
const std::set<std::string> kTools{"towel",     "dryer",     "mirror", "comb", "nailCutter", "necklace1",
                                   "necklace2", "necklace3", "pin1",   "pin2", "pin3"};

// Numbered clips count from 1, so the second pin's copy is numbered("Dpin", 2), or "Dpin2".
std::string numbered(const std::string& name, int number) { return name + std::to_string(number); }

}  // namespace

// loopCnt belongs to the base class and so exists before the sequences that count in it. They can
// share it because they follow one another: the mirror delay leads to the shock clip, the laugh
// delay starts when that clip is over, and the paws delay waits for the last nail.
Step3_Whisko::Step3_Whisko(Game& game)
    : Step_Whisko(game, {.seconds = 100,
                         .bar = {.window = 30, .interval = 6},
                         .bubbleClass = "hintbubble3_522",
                         .total = &WhiskoRecord::totalScore3,
                         .points = &WhiskoRecord::levelScore3,
                         .bonus = &WhiskoRecord::bonusScore3}),
      mirrorDelay_(loopCnt, {{kMirrorDelayTicks, [this] { poseCat("shockAnim"); }}}),
      laughDelay_(loopCnt, {{kLaughDelayTicks, [this] { rejoice("laugh1", "laugh"); }}}),
      trimmedPaws_(loopCnt, {{kTrimmedPawsTicks, [this] { closeCloseUp(); }}}) {
  setDrops();
  setHolds();
  setMoods();
}

void Step3_Whisko::setDrops() {
  const auto drop = [this](std::string copy, const char* wish, const char* target, auto then) {
    drops.push_back({.copy = std::move(copy), .when = whenActing(wish), .target = target, .then = then});
  };
  drop("Dtowel", "wantTowel", "baby.hit", [this] { giveTowel(); });
  drop("Ddryer", "wantDryer", "baby.hit", [this] { giveDryer(); });
  drop("Dmirror", "wantMirror", "hitMirror", [this] { placeMirror(); });
  drop("Dcomb", "wantComb", "baby.hit", [this] { giveComb(); });
  // Each of the three choices meets the same wish. The number is captured by value, because the
  // loop is long over when the drop happens.
  for (int number = 1; number <= kChoices; ++number) {
    drop(numbered("Dnecklace", number), "wantNecklace", "cat", [this, number] { giveNecklace(number); });
    drop(numbered("Dpin", number), "wantPins", "baby.hit", [this, number] { givePin(number); });
  }
  for (int number = 1; number <= kNails; ++number) {
    const std::string area = numbered("hitNail", number);
    // A nail drop depends on its own area and not on a wish: startCutting makes the area pressable
    // and cutNail ends that, so each nail is cut once.
    drops.push_back({.copy = "DnailCutter",
                     .when = [this, area] { return child(area).presses().self; },
                     .target = area,
                     .then = [this, number] { cutNail(number); }});
  }
}

// The pose in a row decides how the story goes on, so a pose that starts this hold needs a row
// here or nothing follows it. That is why similar poses have separate labels: after "laugh" Lumi
// asks for the dryer, after "laugh1" the hand asks for a stroke.
void Step3_Whisko::setHolds() {
  happyHold.ticks = kHappyHoldTicks;
  happyHold.rows = {
      {"baby", "laugh",
       [this] {
         stopSound(SOUND_LAUGH);
         lumiAsks("wantDryer");
       }},
      {"cat", "laugh1",
       [this] {
         poseCat("normal1");
         catMood.start();
         askByHand("startDryer", kAtLumi);
       }},
      {"baby", "laugh1",
       [this] {
         stopSound(SOUND_LAUGH);
         pose("baby", "normal");
         askByHand("moveHand2", kAtKitten);
       }},
      {"baby", "clap",
       [this] {
         stopSound(SOUND_CLAP);
         pose("baby", "normal");
         poseCat("normal2");
         ask("wantNecklace");
       }},
      {"baby", "clap1",
       [this] {
         stopSound(SOUND_CLAP);
         pose("baby", "normal");
         poseCat("normal4");
         ask("wantPins");
       }},
      {"baby", "endLaugh", [this] { showLevelUp(); }},
  };
}

// The kitten's own clip stays hidden until the clip in which Lumi puts it down shows it.
void Step3_Whisko::setScreen() {
  hide({"mirror1", "cat"});
  pose("baby", "normal1");
}

// The story: drying

void Step3_Whisko::decideFirstAction() { askAndWait("dropCat"); }

void Step3_Whisko::putCatDown() {
  setPressable("hitPillow", false);
  wishMet();
  pose("baby", "dropAnim");
}

void Step3_Whisko::catDroped() {
  pose("baby", "normal");
  poseCat("shakeAnim");
}

void Step3_Whisko::catShaken() {
  poseCat("normal");
  catMood.start();
  askAndWait("wantTowel");
}

void Step3_Whisko::giveTowel() {
  wishMet();
  handleCat("towelAnim");
  playEffects("soap");
}

void Step3_Whisko::towelDone() {
  show("towel");
  stopSound(SOUND_SHAMPOO);
  pose("baby", "normal");
  releaseCat("meowAnim1");
}

// It meows first about the towel, and then about the dryer.
void Step3_Whisko::catMessMeowDone() {
  // Both meows use the same pose, so the count tells them apart: 1 comes after the towel and asks
  // for a stroke, 2 comes after giveDryer and leads through the refusal to catNoDone.
  if (++meowCnt == 1) {
    sulk("moveHand");
    catMood.start();
  } else {
    poseCat("noAnim1");
    playEffects("cNo");
  }
}

// Three wishes lead here: moveHand after the towel, moveHand1 after the dryer and moveHand2 after
// the laugh at the mirror. The last two share a pose. nextAction is read to choose the pose before
// it is cleared, and once it is empty another press can't start the stroke again.
void Step3_Whisko::stroke() {
  stopSound(SOUND_CANGRY);
  wishMet();
  handleCat(wishIs("moveHand") ? "moveHandAnim" : "moveHandAnim1", isMirror ? kStroking : kKittenAlone);
  nextAction.clear();
}

void Step3_Whisko::catMoveDone() {
  releaseCat("normal1");
  catMood.start();
  rejoice("laugh", "laugh");
}

// The drying itself doesn't start yet. The kitten first meows, refuses, is calmed and laughs, and
// only then does the hand ask for startDryer.
void Step3_Whisko::giveDryer() {
  wishMet();
  catMood.stop();
  pose("baby", "normal2");
  poseCat("meowAnim1");
}

// The refusal counts its passes in loopCnt and so does the rub that follows, so the kitten leaves
// the refusing pose before handleCat sets the counter to zero.
void Step3_Whisko::catNoDone() {
  poseCat("normal1");
  handleCat("moveHandAnimDryer");
}

void Step3_Whisko::moveDryerDone() {
  pose("baby", "normal2");
  releaseCat("laugh1");
  playEffects("laugh1");
  happyHold.start();
}

void Step3_Whisko::startDryer() {
  wishMet();
  handleCat("drayerAnim");
  playEffects("dryer");
}

// dried_ is set before sulk poses the kitten again, so that tousled fur appearing from now on is
// drawn dry.
void Step3_Whisko::dryerDone() {
  dried_ = true;
  stopSound(SOUND_DRYER);
  pose("baby", "normal");
  sulk("moveHand1");
}

void Step3_Whisko::catMoveDone1() {
  releaseCat("normal1");
  catMood.start();
  // The first stroke that ends here, after the dryer, makes moveCnt 1 and brings the mirror; the
  // second, after the fright, makes it 2 and brings the comb.
  lumiAsks(++moveCnt == 1 ? "wantMirror" : "wantComb");
}

// The mirror and the comb

void Step3_Whisko::placeMirror() {
  wishMet();
  child("hitMirror").setX(kUsedMirrorPlaceX);
  show("mirror1");
  // Has to be set before reflect, which does nothing while it is false. The mirror then shows the
  // kitten's present frame at once and not just from its next pose on.
  isMirror = true;
  reflect();
  pose("baby", "normal");
  mirrorDelay_.start();
}

// Two things now run side by side: the kitten's refusal, which turns to angry1 by itself, and
// Lumi's delayed laugh, whose hold goes on to ask for the stroke.
void Step3_Whisko::catShockedDone() {
  poseCat("noAnimLaugh");
  playEffects("cNo");
  laughDelay_.start();
}

void Step3_Whisko::giveComb() {
  wishMet();
  handleCat("combAnim", kCombing);
  playEffects("comb");
}

void Step3_Whisko::combDone() {
  releaseCat("normal2");
  catMood.start();
  lumiAsks("wantCutter");
}

// The nails

void Step3_Whisko::openCloseUp() {
  bubble.close();
  pose("baby", "normal");
  carry.forgetHome();
  // No other tool can be taken up until closeCloseUp allows it again.
  canPick = false;
  // The close-up rests on frame 1, so it is played from 2; its frame 10 calls startCutting.
  child("focusMc").gotoAndPlay(2);
}

void Step3_Whisko::startCutting() {
  // goForNext counts the cut nails in loopCnt, so it has to start from zero.
  loopCnt = 0;
  setPressable("focusMc", false);
  for (int number = 1; number <= kNails; ++number) {
    setPressable(numbered("hitNail", number), true);
    child(numbered("focusMc.mc1.nail", number)).setGlow(kNailGlow);
  }
  pointAt(kAtNails);
}

// The area is switched off and moved away before the nail plays, so the six counted by goForNext
// are six different nails.
void Step3_Whisko::cutNail(int number) {
  parkHand();
  wishMet();
  Clip& area = child(numbered("hitNail", number));
  area.setPressable(false);
  area.setX(kAwayX);
  pose("baby", "normal");
  lumiMood.start();
  Clip& nail = child(numbered("focusMc.mc1.nail", number));
  nail.setGlow({});
  nail.gotoAndPlay(2);
}

void Step3_Whisko::goForNext() {
  // After nails 1 to 5 the cutter goes back into the hand for the next one. The sixth makes the
  // count 6, and the trimmed paws stay in view for the length of trimmedPaws_ before the close-up
  // shuts.
  if (++loopCnt == kNails) {
    pose("focusMc", "trimmed");
    return trimmedPaws_.start();
  }
  carry.take(child("DnailCutter"));
  pose("baby", "normal");
  lumiMood.start();
}

void Step3_Whisko::closeCloseUp() {
  canPick = showHand = true;
  show("nailCutter");
  pose("focusMc", 1);
  child("focusMc").setX(kAwayX);
  lumiMood.stop();
  rejoice("clap", "clap");
  poseCat("laugh2");
  playEffects("laugh1");
}

// Dressing up

void Step3_Whisko::giveNecklace(int number) {
  // Recorded before the kitten is posed, because the poses read the frame from the record as they
  // appear.
  record().neckFrame = number;
  wishMet();
  poseCat("normal3");
  lumiAsks("makePony");
}

void Step3_Whisko::makePony() {
  wishMet();
  handleCat("poniAnim", kTying);
}

void Step3_Whisko::poniDone() {
  releaseCat("laugh4");
  playEffects("laugh1");
  rejoice("clap1", "clap");
}

void Step3_Whisko::givePin(int number) {
  // The pins start at frame 2: pin 1 is frame 2 and pin 3 is frame 4. Lumi's pin clip reads this
  // on its first frame, so it has to be set before handleCat.
  record().pinFrame = number + 1;
  canPick = false;
  wishMet();
  handleCat("pinAnim", kPinning);
}

void Step3_Whisko::pinDone() {
  releaseCat("laugh4");
  beginFinalPose();
  rejoice("endLaugh", "laugh");
  playEffects("laugh1");
}

// Steps that recur

void Step3_Whisko::askByHand(std::string wish, int handFrame) {
  // For wishes shown by the hand alone. No bubble opens, so bubbleOpened won't start Lumi's mood
  // and it is started here.
  nextAction = std::move(wish);
  pointAt(handFrame);
  lumiMood.start();
}

void Step3_Whisko::lumiAsks(std::string wish) {
  pose("baby", "normal");
  askAndWait(std::move(wish));
}

void Step3_Whisko::rejoice(std::string_view lumiPose, std::string_view effect) {
  pose("baby", lumiPose);
  playEffects(effect);
  happyHold.start();
}

// The kitten is cross until it is stroked.
void Step3_Whisko::sulk(std::string wish) {
  // The wish has to begin with "moveHand", or pressed won't take a press on the kitten as a
  // stroke.
  releaseCat("angry1");
  playEffects("cAngry");
  askByHand(std::move(wish), kAtKitten);
}

// The kitten and its reflection

void Step3_Whisko::poseCat(std::string_view label) {
  // Posing the kitten with plain pose would leave the mirror on the former frame.
  pose("cat", label);
  reflect();
}

// While Lumi has her hands on the kitten, her clip draws it.
void Step3_Whisko::handleCat(std::string_view lumiPose, int reflection) {
  // Undone by releaseCat, except for the mood, which the caller restarts if the kitten is to wait.
  // loopCnt is cleared before the new pose because the rubs count in it: a leftover 2 would end a
  // rub of three passes after one.
  hide("cat");
  catMood.stop();
  loopCnt = 0;
  pose("baby", lumiPose);
  pose("mirror1.cat1", reflection);
}

void Step3_Whisko::releaseCat(std::string_view label) {
  show("cat");
  // The mirror goes back to the kitten alone first, so that the reflected kitten is there when
  // poseCat sets its frame.
  pose("mirror1.cat1", kKittenAlone);
  poseCat(label);
}

void Step3_Whisko::reflect() {
  // The frame is copied by number, so the kitten and its reflection must keep their poses on the
  // same frames.
  if (isMirror) pose("mirror1.cat1.cat11", child("cat").currentFrame());
}

// Waiting

void Step3_Whisko::setMoods() {
  lumiMood.later = {kLumiMoodTicks, kLumiFrets + lumiFrets("1") + lumiFrets("2")};
  catMood.later.ticks = kCatMoodTicks;
  // For the look "2" the steps lead from normal2 to watch2 and from watch2 back to normal2. Poses
  // outside these pairs, such as angry1, have no step.
  for (const std::string look : {"", "1", "2", "3", "4"}) {
    catMood.later.steps.push_back({"normal" + look, "watch" + look, "watch1"});
    catMood.later.steps.push_back({"watch" + look, "normal" + look});
  }
}

void Step3_Whisko::beforeClock() {
  // canShow starts true and is cleared as it is read, so the first wish is made on the first tick
  // and not again.
  if (std::exchange(canShow, false)) decideFirstAction();
  mirrorDelay_.tick();
  laughDelay_.tick();
  trimmedPaws_.tick();
}

void Step3_Whisko::CatReaction() {
  // The mood changes the pose without going through poseCat, so the mirror is brought up to date
  // here.
  if (catMood.waits() && tickMood(catMood, {&child("cat")})) reflect();
}

// The tool may already be in hand when the hint comes, and no pick-up would then follow, so this
// does what pressed does after one. The cutter is tested before actProp because Lumi's mood is
// stopped here, while actProp starts it.
void Step3_Whisko::actHint() {
  if (wishIs("dropCat")) {
    pointAt(kAtPillow);
    setPressable("hitPillow", true);
  } else if (wishIs("makePony")) {
    pointAt(kAtLumi);
  } else if (cutterIsReady()) {
    openCloseUp();
    lumiMood.stop();
  } else {
    actProp();
  }
}

// Pressing

void Step3_Whisko::pressed(const std::string& name) {
  if (kTools.contains(name)) {
    if (attachDragObject(name)) actProp();
  } else if (name == "hitPillow") {
    if (acting("dropCat") && pointsAt(kAtPillow)) putCatDown();
  } else if (name == "cat" && !pointsAt(kAtLumi)) {
    // The prefix covers moveHand, moveHand1 and moveHand2 alike.
    if (nextAction.starts_with("moveHand") && pointsAt(kAtKitten)) stroke();
  } else if ((name == "hit" || name == "cat") && pointsAt(kAtLumi)) {
    // The kitten sits within her hit area, and the hand points at it.
    if (acting("makePony")) makePony();
    if (wishIs("startDryer")) startDryer();
  }
}

// What follows when the thing in hand is the one in the bubble.
void Step3_Whisko::actProp() {
  // The place for the mirror can be pressed only from here until the mirror is placed or has gone
  // home.
  if (acting("wantMirror") && carry.inHand("Dmirror")) {
    pointAt(kAtMirrorPlace);
    setPressable("hitMirror", true);
  } else if (cutterIsReady()) {
    openCloseUp();
    lumiMood.start();
  } else if (acting("wantNecklace") && carriesNecklace()) {
    pointAt(kAtNeck);
  }
}

// A cutter that is gliding home would leave the close-up with nothing to cut with.
bool Step3_Whisko::cutterIsReady() const { return acting("wantCutter") && carry.inHand("DnailCutter"); }

bool Step3_Whisko::carriesNecklace() const {
  // The copy is looked at only once something is known to be carried. The prefix matches all three
  // necklaces.
  return carry.carrying() && carry.copy().name().starts_with("Dnecklace");
}

void Step3_Whisko::onMotionFinish(Clip& home) {
  home.show();
  // The hand points at the mirror's place or the neck only because of the thing carried, so that
  // hint ends when the thing is home. The area is switched off first, since pointAt changes what
  // pointsAt answers.
  if (pointsAt(kAtMirrorPlace)) setPressable("hitMirror", false);
  if (pointsAt(kAtMirrorPlace) || pointsAt(kAtNeck)) pointAt(kNoHand);
}

}  // namespace glowbox::whisko
