/*
 * Runs level 4 as a chain of short steps that pose the characters and leave the next wish in
 * nextAction or nextAction1. A press, a drop, a timed sequence or a clip's script then calls the
 * next step. Presses come in through pressed(), which picks up a prop, lifts Lumi or the kitten,
 * or starts the action the hand points at; the rows in drops decide what setting a carried copy
 * down leads to. The sequences and the clips' pass counts share loopCnt, so grant() and arriveAt()
 * put it back to 0. place_ tells waitingLumi() which clip may fret.
 */
#include "kitchen.h"

#include <algorithm>

namespace glowbox::whisko {
namespace {

using Place = Step4_Whisko::Place;

constexpr Place kArmchair{"baby", {600.9f, 150.15f}};
// On the cushion her bubble stands up on her right, above the armchair: lower, by it, it read as a wish for
// it; up over the fridge, beside the kitten on the worktop, as the kitten's.
constexpr Place kCushion{"baby1", {618, 168}, true};
constexpr Place kPlayRug{"baby2", {326.85f, 89.15f}};
constexpr Place kByTheBowl{"baby4", {253.85f, 184.15f}, true};
constexpr Point kCatBubbleOnPlayRug{420.95f, 305.4f}, kCatBubbleByCushion{340.95f, 285.4f};
constexpr float kOutOfReachX = -500;
constexpr int kMoodTicks = 60;

// The frames of the pointing hand
enum Pointing {
  // Frames count on from 1 in the order written here: kAtBowl is 10 and kLiftFromRug 17. A name
  // put in the middle would shift those after it off their pictures.
  kNowhere = 1,
  kAtCushion,
  kAtMilk,
  kAtLumiOnCushion,
  kAtFridge,
  kAtHungryCat,
  kAtArmchair,
  kAtPlayRug,
  kAtCatsEndOfRug,
  kAtBowl,
  kBesideBowl,
  kAtCatInBowl,
  kAtLumiOnRug,
  kLiftFromArmchair,
  kLiftFromCushion,
  kLiftFromBowl,
  kLiftFromRug,
};

// The frames of Lumi's carried copy, and of the plate before her. To a seat, the cushion or the armchair, she
// is carried in the same looks after the first three, which the art may draw apart.
enum CarriedLook { kGlad = 1, kCross, kWorried };
// Added to the look on the way to a seat: worried Lumi bound for the cushion is 3 + 3 = frame 6,
// while cross Lumi bound for the bowl stays on frame 2.
constexpr int kSeated = 3;
enum Dish { kEmpty = 1, kMilk };
constexpr int kPawInWater = 3, kWoolMess = 55;

// A wish to be carried: who is lifted for it, and where to. The hand first points at her, as her bubble
// shows her only where she wants to be.
struct Trip {
  const char *wish, *from, *area;
  // atLumi comes first, from actHint(); hand takes over once liftLumi() has picked her up.
  Pointing hand, atLumi;
};
// Rows are found by wish, so a wish may stand here once, while routes may repeat: pickMe and
// myMeow both lead from "baby" to hitPlace1. The from clip has to be the one Lumi is in when the
// wish comes up, or liftLumi() turns the press down.
constexpr Trip kLumiTrips[]{
    {"pickMe", "baby", "hitPlace1", kAtCushion, kLiftFromArmchair},
    {"wantFish", "baby1", "hitPlace2", kAtFridge, kLiftFromCushion},
    {"takeMe", "baby1", "hitPlace3", kAtArmchair, kLiftFromCushion},
    {"saveFish", "baby", "hitPlace4", kAtPlayRug, kLiftFromArmchair},
    {"wannaSit", "baby2", "hitPlace3", kAtArmchair, kLiftFromRug},
    {"makeStand", "baby", "hitPlace5", kBesideBowl, kLiftFromArmchair},
    {"wannaRead", "baby4", "hitPlace3", kAtArmchair, kLiftFromBowl},
    {"myMeow", "baby", "hitPlace1", kAtCushion, kLiftFromArmchair},
};

constexpr std::string_view kProps[]{"plate1", "milk", "ball", "book", "plane"};

}  // namespace

Step4_Whisko::Step4_Whisko(Game& game)
    : Step_Whisko(game, {.seconds = 140,
                         .bar = {.window = 24, .interval = 6},
                         .bubbleClass = "hintbubble4_726",
                         .total = &WhiskoRecord::totalScore4,
                         .points = &WhiskoRecord::levelScore4,
                         .bonus = &WhiskoRecord::bonusScore4}),
      opening_(orderWait, {{10,
                            [this] {
                              showAt("cat", "appearAnim");
                              playEffects("meow");
                            }}}),
      sniffing_(loopCnt, {{10, [this] { pose("cat1", "lookAnim"); }}}),
      cravingFish_(loopCnt, {{20, [this] { thinkOfFish(); }}}),
      resting_(loopCnt, {{30, [this] { pose("baby", "lookCatAnim"); }}}),
      eyeingBowl_(loopCnt,
                  {{30, [this] { catWantsBowl(); }}, {75, [this] { bubble1.showHint("wannaSee"); }}}),
      reading_(loopCnt, {{30, [this] { catGetsBored(); }}}) {
  setDrops();
  setMoods();
  // One hold serves four scenes, told apart by the pose set before happyHold.start(): fishDone()
  // makes cat1 laugh, and askForArmchair() follows. A pose renamed in such a step must be renamed
  // in its row too.
  happyHold.rows = {
      {"baby2", "clap", [this] { askToSit(); }},
      {"cat1", "laugh", [this] { askForArmchair(); }},
      {"baby1", "clap", [this] { offerCuddle(); }},
      {"baby1", "endLaugh", [this] { showLevelUp(); }},
  };
}

void Step4_Whisko::setScreen() {
  // "baby", the armchair clip, is left off this list, in keeping with the place_ set below. The
  // kitten's first clip comes back when opening_ reaches its step.
  hide({"baby1", "baby2", "baby3", "baby4", "cat", "cat1", "cat2", "plate1", "plate2"});
  place_ = &kArmchair;
  opening_.start();
}

void Step4_Whisko::setDrops() {
  using Then = void (Step4_Whisko::*)();
  const auto prop = [this](const char* copy, Condition when, const char* target, Then then) {
    return Drop{.copy = copy, .when = when, .target = target, .then = [this, then] { (this->*then)(); }};
  };
  // Someone is set down in an area, which then lets presses through again.
  const auto guest = [this](const char* copy, Condition when, const char* area, Then then) {
    return Drop{.copy = copy, .when = when, .target = area, .then = [this, area, then] {
                  setPressable(area, false);
                  // The hand is cleared before the step runs, as the step may point it somewhere
                  // new: bringCatToPlay() sets kAtLumiOnRug, which would be wiped if this came
                  // after.
                  pointAt(kNowhere);
                  updateScoreBar();
                  (this->*then)();
                }};
  };
  const auto lumi = [&](std::string_view wish, Then then) {
    // The result is used without a check for the end of the table, so a wish passed to lumi() must
    // have a row in kLumiTrips.
    const char* area = std::ranges::find(kLumiTrips, wish, &Trip::wish)->area;
    return guest(
        "Dbaby", [this, wish] { return wishIs(wish); }, area, then);
  };

  using Level = Step4_Whisko;
  // Lumi's own trips test wishIs(), and the trip to the bowl tests nextAction1 alone, because the
  // bubble that showed the wish was closed at the lift. catActing() would also ask that bubble1
  // rests.
  drops = {
      lumi("pickMe", &Level::sitDownToFeed),
      prop("Dplate1", whenActing("wantPlate"), "baby1", &Level::givePlate),
      prop("Dmilk", whenActing("wantMilk"), "baby1", &Level::giveMilk),
      guest("Dcat", whenActing("wantCat"), "hitCat", &Level::bringCatToMilk),
      lumi("wantFish", &Level::fetchFish),
      lumi("takeMe", &Level::restAfterFeeding),
      lumi("saveFish", &Level::standUpToPlay),
      prop("Dball", whenActing("wantBall"), "baby2", &Level::giveBall),
      guest("Dcat", whenActing("putCatAside"), "hitCat1", &Level::bringCatToPlay),
      lumi("wannaSit", &Level::restAfterPlaying),
      prop("Dbook", whenActing("wantBook"), "baby", &Level::giveBook),
      guest(
          "Dcat", [this] { return nextAction1 == "wannaSeeFish"; }, "hitCat2", &Level::bringCatToBowl),
      lumi("makeStand", &Level::standByBowl),
      lumi("wannaRead", &Level::restAfterScolding),
      prop(
          "Dball", [this] { return catActing("wantBall"); }, "cat1", &Level::giveCatBall),
      lumi("myMeow", &Level::sitDownToHelp),
  };
}

// The story. A plate, and milk that is not wanted.

void Step4_Whisko::catGotAngry() {
  pose("cat", "meowAnim");
  pose("mom", "lookCatAnim");
  pose("baby", "lookCatAnim");
}

// Four times Lumi looks up from her armchair.
void Step4_Whisko::catSeen() {
  lumiMood.stop();
  // The count picks the case, not the scene. Lumi is posed to look at the kitten by catGotAngry(),
  // resting_, restAfterPlaying() and askHelp(), in that order; one more look in between would
  // shift the later cases.
  switch (++seenCnt) {
    case 1:
      // Her thinking clip counts its passes in loopCnt before thinkDone() is called, so the count
      // starts over here.
      loopCnt = 0;
      pose("baby", "tense1");
      return playEffects("tense");
    case 2: bubble.showHint("fr_d2"); return pose("baby", "thinkAnim");
    case 3: pose("baby", "normal"); return askAndWait("wantBook");
    default:
      pose("baby", "tense");
      playEffects("tense");
      return ask("myMeow");
  }
}

void Step4_Whisko::thinkDone() {
  bubble.close();
  pose("baby", "normal");
  // The first thought takes her to the cushion to feed the kitten, the second to the rug to play
  // with it.
  askAndWait(++thinkCnt == 1 ? "pickMe" : "saveFish");
}

void Step4_Whisko::sitDownToFeed() {
  arriveAt(kCushion, "normal");
  pose("mom", "normal");
  askAndWait("wantPlate");
}

void Step4_Whisko::givePlate() {
  grant();
  pose("baby1", "plateDropAnim");
}

void Step4_Whisko::plateDroped() {
  pose("baby1", "normal");
  askAndWait("wantMilk");
}

void Step4_Whisko::giveMilk() {
  grant();
  hide("plate2");
  pose("baby1", "milkAnim");
}

void Step4_Whisko::milkDroped() {
  showAt("plate2", kMilk);
  pose("baby1", "normal");
  askAndWait("wantCat");
}

void Step4_Whisko::bringCatToMilk() {
  // Lumi's bubble has stayed open while the kitten was carried, unlike on her own trips, so it is
  // closed on arrival.
  bubble.close();
  pose("baby1", "normal");
  showAt("cat1", "noAnim");
  playEffects("cNo");
  askAndWait("giveLove");
}

void Step4_Whisko::actHint() {
  if (wishIs("giveLove")) return pointAt(kAtLumiOnCushion);
  const Trip* trip = std::ranges::find(kLumiTrips, std::string_view(nextAction), &Trip::wish);
  // A wish met with a prop, such as wantPlate, has no row, and then hand and pose stay as they
  // are.
  if (trip == std::end(kLumiTrips)) return;
  pointAt(trip->atLumi);
  pose(trip->from, "normalUp");
}

void Step4_Whisko::strokeCat() {
  grant();
  hide("cat1");  // Lumi's clip draws it
  pose("baby1", "moveHandAnim");
}

void Step4_Whisko::catGotLove() {
  pose("baby1", "normal");
  showAt("cat1", "normal");
  sniffing_.start();
}

void Step4_Whisko::milkThrown() {
  pose("cat1", "normal");
  pose("baby1", "noAnim");
}

void Step4_Whisko::noDone() {
  pose("baby1", "tense");
  playEffects("tense");
  bubble1.showHint(1);
}

// A fish instead

void Step4_Whisko::askFish() {
  // bubble1 also shows wannaSee and wantBall. The craving starts from frame 1 alone, the picture
  // noDone() asks for.
  if (bubble1.picture().currentFrame() == 1) cravingFish_.start();
}

void Step4_Whisko::thinkOfFish() {
  bubble1.close();
  pose("baby1", "thinkAnim");
}

void Step4_Whisko::fetchFish() {
  // The wantFish trip is the one use of this area, so it can be moved away for good.
  child("hitPlace2").setX(kOutOfReachX);
  lumiMood.stop();
  // place_ has been null since liftLumi() and stays so during the walk, so no clip of hers frets
  // until lumiReached() seats her.
  show("baby3");
  child("baby3").gotoAndPlay(2);
}

void Step4_Whisko::lumiReached() {
  pose("baby3", 1);
  hide("baby3");
  arriveAt(kCushion, "fishAnim", false);
}

void Step4_Whisko::nowEat() {
  pose("baby1", "normal");
  lumiMood.stop();
  catMood.start();
  // lumiMood is stopped, and this flag alone keeps BabyReaction() ticking. feedCat() has to lower
  // it again, or Lumi would go on just looking on.
  mealWaits_ = true;
  nextAction1 = "wantToEat";
  pointAt(kAtHungryCat);
}

void Step4_Whisko::feedCat() {
  grant();
  mealWaits_ = false;
  catMood.stop();
  stopSounds(kCatComplaints);
  // The plate is gone while the kitten eats; fishDone() brings it back as kEmpty.
  hide("plate2");
  pose("cat1", "eatAnim");
}

void Step4_Whisko::fishDone() {
  showAt("plate2", kEmpty);
  pose("cat1", "laugh");
  pose("baby1", "laugh");
  playEffects("laugh");
  playEffects("laugh1");
  happyHold.start();
}

void Step4_Whisko::askForArmchair() {
  playEffects("stopLaugh");
  pose("cat1", "normal");
  pose("baby1", "normal");
  askAndWait("takeMe");
}

void Step4_Whisko::restAfterFeeding() {
  arriveAt(kArmchair, "normal");
  pose("cat1", "thinkAnim");
  resting_.start();
}

// A game of ball

void Step4_Whisko::standUpToPlay() {
  arriveAt(kPlayRug, "normal");
  askAndWait("wantBall");
}

void Step4_Whisko::giveBall() {
  grant();
  pose("baby2", "talkAnim");
}

void Step4_Whisko::babyTalkDone() {
  pose("baby2", "normal1");
  pose("cat1", "normal");
  askAndWait("putCatAside");
}

void Step4_Whisko::bringCatToPlay() {
  bubble.close();
  pose("baby2", "normal1");
  showAt("cat2", "normal");
  lumiMood.start();
  // No bubble asks for this. The wish is set directly, and a press on baby2 answers it while the
  // hand points at her.
  nextAction = "startPlay";
  pointAt(kAtLumiOnRug);
}

void Step4_Whisko::startPlay() {
  grant();
  hide("cat2");  // Lumi's clip draws it
  pose("baby2", "ballAnim");
}

void Step4_Whisko::catGotBall() {
  showAt("cat2", "ballAnim");
  pose("baby2", "clap");
  playEffects("clap");
  happyHold.start();
}

void Step4_Whisko::askToSit() {
  stopSound(SOUND_CLAP);
  pose("baby2", "normal");
  askAndWait("wannaSit");
}

void Step4_Whisko::restAfterPlaying() { arriveAt(kArmchair, "lookCatAnim"); }

void Step4_Whisko::giveBook() {
  grant();
  pose("baby", "bookAnim");
  ++bookCnt;
  reading_.start();
}

// Lumi never gets far with her book.
void Step4_Whisko::catGetsBored() {
  // The first book ends with the kitten on the rug, in cat2, turning to the fish bowl. The second,
  // given after the scolding, finds it by the cushion in cat1 and leads to the wool.
  if (bookCnt == 1) {
    pose("cat2", "thinkAnim");
    nextAction.clear();
    show("ball");
  } else {
    pose("cat1", "normal");
    catMood.start();
    nextAction1 = "wantBall";
    bubble1.showHint("wantBall");
  }
}

// The fish bowl

void Step4_Whisko::lumiCome() { eyeingBowl_.start(); }

void Step4_Whisko::catWantsBowl() {
  nextAction1 = "wannaSeeFish";
  bubble1.moveTo(kCatBubbleOnPlayRug);
  catMood.start();
  pose("cat2", "normal");
}

void Step4_Whisko::bringCatToBowl() {
  // With the wish cleared, the drop on hitCat2 no longer passes its condition. loopCnt goes back
  // to 0 because the shaking of the bowl is counted in passes.
  nextAction1.clear();
  loopCnt = 0;
  pose("pot", "shakeAnim");
}

void Step4_Whisko::saveBublie() {
  pose("pot", kPawInWater);
  show("book");
  stopSound(SOUND_TURN);
  pose("baby", "shockAnim");
  playEffects("shock");
}

void Step4_Whisko::babyGotShocked() {
  pose("baby", "angryAnim");
  playEffects("angry");
  ask("makeStand");
}

void Step4_Whisko::standByBowl() { arriveAt(kByTheBowl, "beatAnim"); }

void Step4_Whisko::beatDone() {
  pose("baby4", "angry");
  nextAction = "takeCatBack";
  pointAtArea(kAtCatInBowl, "hitCat2");
}

void Step4_Whisko::takeCatBack() {
  grant();
  // The area was pressed this time, not dropped on, so the closing that guest() does in setDrops()
  // has to be done here.
  setPressable("hitCat2", false);
  hide("table");  // Lumi's clip draws it
  stopSound(SOUND_BSHAKE);
  pose("baby4", "catAnim");
}

// The book has been back since saveBublie(). Shown again here, it would be doubled if it is in hand.
void Step4_Whisko::lumiAngry() {
  show("table");
  pose("baby4", "angry");
  bubble1.moveTo(kCatBubbleByCushion);
  ask("wannaRead");
}

void Step4_Whisko::restAfterScolding() {
  arriveAt(kArmchair, "angryAnim");
  ask("wantBook");
}

// The wool

void Step4_Whisko::giveCatBall() {
  grant();
  bubble1.close();
  catMood.stop();
  pose("cat1", "ballAnim");
}

void Step4_Whisko::woolenStart() {
  pose("cat1", "beMess");
  show("ball");
  hide("wBall");
}

void Step4_Whisko::askHelp() {
  showAt("wBall", kWoolMess);
  pose("cat1", "crying");
  show("book");
  stopSound(SOUND_TURN);
  pose("baby", "lookCatAnim");
  pose("mom", "shocked");
}

void Step4_Whisko::sitDownToHelp() {
  arriveAt(kCushion, "shockAnim");
  playEffects("shock");
}

void Step4_Whisko::wantToHelpCat() {
  pose("baby1", "tense");
  lumiMood.start();
  nextAction = "removeCat";
  pointAt(kAtLumiOnCushion);
}

void Step4_Whisko::freeCat() {
  grant();
  // The crying pose is left before the clip is hidden, so that it is not still there underneath
  // when makeHerLaugh() shows cat1 again.
  pose("cat1", "normal");
  hide("cat1");
  stopSound(SOUND_CRY1);
  pose("baby1", "woolenAnim");
}

void Step4_Whisko::makeHerLaugh() {
  pose("mom", "normal");
  showAt("cat1", "jumpAnim");
  pose("baby1", "clap");
  playEffects("clap");
  happyHold.start();
}

void Step4_Whisko::offerCuddle() {
  stopSounds({SOUND_CLAP, SOUND_JUMP});
  pose("baby1", "normal");
  pose("cat1", "normal");
  lumiMood.start();
  nextAction = "pickCat";
  pointAt(kAtLumiOnCushion);
}

void Step4_Whisko::pickCatUp() {
  grant();
  canPick = false;
  nextAction.clear();
  pose("baby1", "takeCatAnim");
}

void Step4_Whisko::makeLevelEnd() {
  beginFinalPose();
  pose("baby1", "endLaugh");
  playEffects("laugh");
  playEffects("laugh1");
  happyHold.start();
}

// What those steps share

// A wish is met, and Lumi is busy for a while.
void Step4_Whisko::grant() {
  wishMet();
  // Counts that follow rely on this: startPlay() leads to four passes of the ball clip, and
  // giveBook() to reading_, which is set to 30.
  loopCnt = 0;
}

// The address of place is kept and later compared with &kArmchair and &kByTheBowl, so pass one of
// the constants above, not a copy or a temporary.
void Step4_Whisko::arriveAt(const Place& place, const Frame& lumiPose, bool carried) {
  place_ = &place;
  bubble.moveTo(place.bubble, place.mirrored);
  lumiMood.stop();
  loopCnt = 0;
  showAt(place.lumi, lumiPose);
  if (carried) land(child(place.lumi));
}

void Step4_Whisko::pointAtArea(int handFrame, const char* area) {
  pointAt(handFrame);
  setPressable(area, true);
}

// Waiting

void Step4_Whisko::afterBar() {
  // Five of the six count in the same loopCnt, opening_ being the one with a counter of its own.
  // Their starts lie in different scenes; two running together would disturb each other's count.
  for (Sequence* each : {&opening_, &sniffing_, &cravingFish_, &resting_, &eyeingBowl_, &reading_})
    each->tick();
}

void Step4_Whisko::setMoods() {
  // While the meal waits, this row takes her from watch back to normal. It stands ahead of
  // kLumiFrets, which has a row from watch to tense.
  const MoodTable looksOn{{.from = "watch", .to = "normal", .when = [this] { return mealWaits_; }}};
  lumiMood.later = {kMoodTicks, looksOn + kLumiFrets + lumiFrets("1") + lumiFrets("Up")};
  catMood.later = {kMoodTicks, kCatFrets};
}

// Null while she is carried or walks, and also by the bowl, where she is scolding and not waiting.
Clip* Step4_Whisko::waitingLumi() const {
  return place_ && place_ != &kByTheBowl ? &child(place_->lumi) : nullptr;
}

// Falls back to cat2 whenever cat1 is hidden, so the result is not null even if neither is
// showing.
Clip* Step4_Whisko::waitingCat() const { return &child(showing("cat1") ? "cat1" : "cat2"); }

void Step4_Whisko::BabyReaction() {
  if (lumiMood.waits() || mealWaits_) tickMood(lumiMood, {waitingLumi()});
}

void Step4_Whisko::CatReaction() {
  if (catMood.waits()) tickMood(catMood, {waitingCat()});
}

void Step4_Whisko::penalise() {
  // The kitten takes a wrong press when it alone is waiting, as after nowEat(), which stops
  // lumiMood and starts catMood. If both wait, or neither does, the common penalty applies.
  if (lumiMood.waits() || !catMood.waits()) return Step_Whisko::penalise();
  loseHappiness();
  stepMood(*waitingCat(), kCatUpset);
}

// Presses

void Step4_Whisko::pressed(const std::string& name) {
  if (std::ranges::count(kProps, name)) {
    // The jug may have been poured already, and its carried copy has to show the same frame.
    if (attachDragObject(name) && name == "milk") pose("Dmilk", child("milk").currentFrame());
    return;
  }
  // These four tests come before the lifting, since the same clips can also be picked up: what the
  // hand points at decides which is meant.
  if (name == "cat1" && pointsAt(kAtHungryCat)) return feedCat();
  if (name == "baby2" && pointsAt(kAtLumiOnRug)) return startPlay();
  if (name == "hitCat2" && pointsAt(kAtCatInBowl)) return takeCatBack();
  // The hand points here for three wishes: giveLove, removeCat and pickCat, the last of which is
  // the remaining case.
  if (name == "baby1" && pointsAt(kAtLumiOnCushion))
    return wishIs("giveLove") ? strokeCat() : wishIs("removeCat") ? freeCat() : pickCatUp();
  name.starts_with("baby") ? liftLumi(name) : liftCat(name);
}

void Step4_Whisko::liftLumi(const std::string& name) {
  const Trip* trip = std::ranges::find_if(kLumiTrips, [this](const Trip& each) { return acting(each.wish); });
  // Pressing Lumi does nothing unless a trip is being asked for and she was pressed in the clip it
  // starts from.
  if (trip == std::end(kLumiTrips) || name != trip->from) return;

  // Tested before place_ is cleared on the next line, which would make the comparison fail.
  if (place_ == &kArmchair) playEffects("click");
  place_ = nullptr;
  hide(name);
  carryCharacter("Dbaby");
  const int look = wishIs("makeStand") || wishIs("wannaRead") ? kCross : wishIs("myMeow") ? kWorried : kGlad;
  const std::string_view to = trip->area;
  pose("Dbaby", look + (to == "hitPlace1" || to == "hitPlace3" ? kSeated : 0));
  stopLumiComplaints();
  bubble.close();
  pointAtArea(trip->hand, trip->area);
}

void Step4_Whisko::liftCat(const std::string& name) {
  if (name == "cat" && acting("wantCat")) {
    playEffects("click");
    pointAtArea(kAtMilk, "hitCat");
  } else if (name == "cat1" && acting("putCatAside")) {
    pointAtArea(kAtCatsEndOfRug, "hitCat1");
  } else if (name == "cat2" && catActing("wannaSeeFish")) {
    catMood.stop();
    bubble1.close();
    pointAtArea(kAtBowl, "hitCat2");
  } else {
    // Leaves before anything is hidden or carried, so a press on any other name that ends up here
    // has no effect.
    return;
  }
  hide(name);
  carryCharacter("Dcat");
  stopSounds(kCatComplaints);
}

}  // namespace glowbox::whisko
