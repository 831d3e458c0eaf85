/*
 * Runs the fireside level: an opening search, a darkness that creeps in until Lumi wishes for
 * wood, black-outs searched by torch, and an elf to catch behind the curtain. The tick hooks move
 * counters and darkness on; darknessCame then picks the wish or the black-out, and feeding the
 * fire sets the dark layers back. Presses pass through beforeButtons, afterDrops and pressed. The
 * story's place is held in flags such as canPick, darkStart, dark1 and nowTorch, in the hint's
 * frame and in the frames of clips like candle1 and floor, so a pose changed here can open or shut
 * another step.
 */
#include "fireside.h"

#include <algorithm>
#include <utility>

#include "core/game.h"
#include "stage/stage.h"

namespace glowbox::jinglet {
namespace {

constexpr Point kWoodBubble{339.55f, 159.25f};
constexpr float kOffStage = -1000, kFarOff = -2000, kTorchOff = -500, kParkedPlace = -500;
constexpr float kBlockOn = 23.95f;
constexpr int kElfHint = 12;
// The first three are frames of floor.floor2, which measures how far the first dark has come: the
// reminder at 25, turtle and cat up to 40, Lumi's looks up to 49. The last two are counts of
// ticks.
constexpr int kLookEnds = 50, kEpisodeLast = 40, kReminderAt = 25, kStaysTicks = 50, kPopupStays = 10;
constexpr double kFullFade = 70, kFirstWoodMusic = 60, kSecondWoodMusic = 70;
constexpr double kFadeBeforeWood = 1.3, kFadeAfterWood = 1.2;
constexpr Colour kLit = Colour::rgb(0xFFFFFF), kDark = Colour::rgb(0x000000);

// The six layers that step towards dark together, in the order they step.
constexpr std::string_view kLayers[] = {"flame.flame2",    "fire.fire2",   "wall.wall2",
                                        "darkPatch2.dark", "floor.floor2", "fullDarkPatch"};
constexpr std::string_view kRoomParts[] = {"flame", "fire", "wall", "darkPatch2", "floor"};
// These are switched on and off together with the pause button by setPropsPressable, so a new prop
// that must rest during a black-out belongs in this list.
constexpr const char* kProps[] = {"obj1", "obj2",  "obj3",  "obj4",  "obj5",    "obj6",    "obj7",  "obj8",
                                  "obj9", "obj10", "obj11", "obj12", "shocks1", "shocks2", "obj101"};
constexpr Point kReminderPlaces[] = {{297.5f, 117.05f}, {578, 178.75f}, {517.45f, 217.75f}};

// Its own names, beside those that it shares with the other story levels.
const EffectTable kOwnEffects{
    .plays = {{"candleHit", SOUND_CANDLEHITSOUND},
              {"cat", SOUND_CATSOUND},
              {"curtainMove", SOUND_CURTAINMOVESOUND},
              {"dark", SOUND_DARKSOUND},
              {"elfFastMove", SOUND_ELFFASTMOVESOUND},
              {"flower", SOUND_FLOWERSOUND},
              {"frame", SOUND_FRAMESOUND},
              {"gift", SOUND_GIFTSOUND},
              {"obj1", SOUND_OBJSOUND1},
              {"obj2", SOUND_OBJSOUND2},
              {"obj3", SOUND_OBJSOUND3},
              {"obj4", SOUND_OBJSOUND4},
              {"obj5", SOUND_OBJSOUND5},
              {"obj6", SOUND_OBJSOUND6},
              {"obj7", SOUND_OBJSOUND7},
              {"obj8", SOUND_OBJSOUND8},
              {"obj9", SOUND_OBJSOUND9},
              {"obj10", SOUND_OBJSOUND10},
              {"obj11", SOUND_OBJSOUND11},
              {"obj12", SOUND_OBJSOUND12},
              {"paper", SOUND_PAPERSOUND},
              {"rabbitJump", SOUND_RABBITJUMPSOUND},
              {"rabbitPopup", SOUND_RABBITPOPUPSOUND},
              {"scary", SOUND_LUMISCREAMSOUND},
              {"shock", SOUND_SHOCKSOUND},
              {"swish", SOUND_SWISHSOUND},
              {"thanku", SOUND_THANKYOUSOUND},
              {"trophy", SOUND_TROPHYSOUND},
              {"turtle", SOUND_TURTLESOUND},
              {"tutorialPopup", SOUND_TUTORIALPOPUPSOUND}},
    .stops = {{"stopDark", SOUND_DARKSOUND}},
};
// Reads kOwnEffects by address, so that table has to be initialised first and stands above.
const EffectTable kEffects = joined({&everyStoryLevel(), &levels2And3(), &levels3And4(), &kOwnEffects});

// Until she first wishes for wood she only looks about; from then on her whole mood cycle runs.
const MoodTable kLooksAbout{{"normal", "watch", "watch"}, {"watch", "normal"}};
const MoodTable kAllMoods{
    {"normal", "watch", "watch"},     {"watch", "tense", "tense"},
    {"tense", "sobbing", "sob"},      {"sobbing", "tense", "tense"},
    {"crying", "tense", "tense"},     {"ExpNormal*", kNextFrame, "tense"},
    {"ExpTense*", kNextFrame, "sob"}, {"ExpSobbing*", kPreviousFrame, "tense"},
};

}  // namespace

JGStep3::JGStep3(Game& game)
    : Step_Jinglet(game, {.slot = 4,
                          .total = 3,
                          .effects = &kEffects,
                          .canPick = false,
                          .startEffect = "fire",
                          .orderWait = 5,
                          .bubbleDelay = 30,
                          .barStep = 3,
                          .popupCloses = 20,
                          .bonusPerSecond = 7,
                          .music = MUSIC_INGAME3}) {
  drops = {
      {.copy = "Dturtle2",
       .when = [this] { return currentBaby == find("lumi") && pointsAt(11); },
       .target = "lumi",
       .then =
           [this] {
             // Leaving hint 11 makes the test in .when fail, so the turtle can be given just once
             // for each time the hint is set.
             pointAt(1);
             playEffects("turtle");
             lumiRests();
             pose("lumi", "withTurtle");
             updateScoreBar();
           }},
  };
  // Builds a row for a pose of Lumi's. Before the row's own action it rests her and clears
  // loopCnt, so the next clip that counts passes starts at zero. The action is moved into the
  // stored function because the rows outlive this constructor.
  const auto ends = [this](const char* pose, std::function<void()> then) {
    return Hold::Row{"lumi", pose, [this, then = std::move(then)] {
                       lumiRests();
                       loopCnt = 0;
                       then();
                     }};
  };
  // Each pose is set at one place and its row decides how the story goes on: laugh5555 follows the
  // turtle, laugh55 the second wood, laugh555 the caught elf and clap2 the second candle. A
  // renamed pose must be changed at both ends, or the story stops there.
  happyHold.rows = {
      ends("laugh5555",
           [this] {
             stopSound(SOUND_LAUGH);
             pose("lumi", "normal");
           }),
      ends("laugh555",
           [this] {
             stopSound(SOUND_LAUGH);
             pose("lumi", "hug");
             pose("elf3", "blank");
             pose("elf", "hug");
           }),
      ends("laugh55",
           [this] {
             stopSound(SOUND_LAUGH);
             pose("lumi", "normal");
             pose("elf3", "moveFront");
           }),
      ends("clap2",
           [this] {
             stopSound(SOUND_CLAP);
             pose("lumi", "normal");
             lumiAskToAddWood2();
           }),
  };
}

// Set-up

void JGStep3::setScreen() {
  for (const char* elf : {"elf2", "elf3", "bunny"}) {
    pose(elf, "blank");
    child(elf).setPresses(false, false);
  }
  for (const char* layer : {"darkPatch", "darkPatch2", "lightPatch", "userHand", "fullDarkPatch"})
    child(layer).setPressable(false);
  hide("candle2");
  for (const char* hidden : {"turtle2", "turtle3", "obj101"}) {
    hide(hidden);
    child(hidden).setPressable(false);
  }
  child("curtain").setPressable(true);
  // The short cycle holds until a wish for wood calls allMoods, so she can't sob or cry before
  // that.
  lumiMood.later = {kMoodTicks, kLooksAbout};
}

void JGStep3::placeLevel() {
  // Changes which of the two lies on top. goRabbit swaps them back and nowDarkStart swaps them
  // again, so the stacking is right only if the three run once each and in this order.
  swapChildren(child("lumi"), child("obj10"));
  // Raised above the socks' press area, the sock would take the press that the tapping hand asks for; it
  // answers nothing in the opening, and is parked when it ends.
  child("obj10").setPresses(false, false);
  for (const char* still : {"lumi", "elf", "elf2", "elf3", "elf4", "hitPlaceCup", "flame", "fire", "wall",
                            "darkPatch2", "floor", "fullDarkPatch", "hitPlaceKeepWood", "hitPlaceCandle1",
                            "hitPlaceCandle2", "hitPlaceElf3", "hitPlaceKeepWood2", "hitPlaceShocks"})
    child(still).setPressable(false);
  lumiMood.later = {kMoodTicks, kLooksAbout};
}

// The clips' calls in the opening

void JGStep3::hidingDone() {
  for (const char* elf : {"elf", "elf2", "elf3"}) pose(elf, "blank");
}

void JGStep3::handRemovingDone() { pose("lumi", "letsFind"); }

void JGStep3::startSearch() {
  pose("lumi", "normal");
  child("tutorial").gotoAndPlay(2);
}

void JGStep3::againTutorial() {
  pose("lumi", "normal");
  child("tutorial2").gotoAndPlay(2);
}

void JGStep3::goRabbit() {
  pose("bunny", "blank");
  child("obj10").gotoAndPlay("nextAni");
  pose("lumi", "normal");
  // Undoes the swap made in placeLevel.
  swapChildren(child("obj10"), child("lumi"));
}

void JGStep3::nowDarkStart() {
  child("curtain").setPressable(true);
  // From the next call of counters on, darkenStep runs; canPick below opens the picking that the
  // opening kept shut.
  darkStart = true;
  // The sock that served the opening is moved off the stage and obj101 takes over as the prop to
  // press.
  child("obj10").setX(kFarOff);
  show("obj101");
  child("obj101").setPressable(true);
  canPick = true;
  child("obj11").setPressable(true);
  child("obj12").setPressable(true);
  playEffects("rabbitJump");
  // Frame 2 of the floor is the mark of the first dark: lookAt, episodesMayStart and the reminder
  // all test for it.
  for (std::string_view part : kRoomParts) pose(part, 2);
  lumiWaits();
  swapChildren(child("lumi"), child("obj10"));
  // Runs after the swap with obj10, so Lumi trades the place she has just got there for that of
  // obj101.
  swapChildren(child("lumi"), child("obj101"));
}

// Turtle, elf hunt and ending

void JGStep3::pickTurtle() {
  hide("turtle");
  child("turtle").setPressable(false);
  show("turtle2");
  child("turtle2").setPressable(true);
  // The turtle goes by hints: 10 points at it, picking it up gives 11 in actProp, and only with 11
  // does Lumi accept it.
  pointAt(10);
}

void JGStep3::turtleDone() {
  pose("lumi", "laugh5555");
  isHappy = true;
  lumiRests();
  playEffects("laugh");
}

void JGStep3::elfFound() {
  // Picking was shut by feedFireAgain; catchElf shuts it once more when the elf is caught.
  canPick = true;
  child("hitPlaceElf3").setPressable(true);
  pointAt(kElfHint);
}

void JGStep3::catchElf() {
  updateScoreBar();
  child("hitPlaceElf3").setPressable(false);
  pointAt(1);
  pose("elf3", "comeInFront");
  pose("curtain", 2);
  child("curtain.curtain2").gotoAndPlay(2);
  // Stops both waits, as otherwise the tick would pose the caught elf3 as moveFront later on.
  curtainMove = curtainMove2 = false;
  canPick = false;
}

void JGStep3::elfCame() {
  playEffects("elfForward");
  pose("elf3", "normal2");
  pose("lumi", "hurray");
  playEffects("hurray");
}

void JGStep3::lastLaugh() {
  pose("lumi", "laugh555");
  lumiRests();
  playEffects("laugh");
  isHappy = true;
}

void JGStep3::endTheLevel() {
  stopSound(SOUND_LAUGH);
  // Cleared before the panel comes, so that no happy pose is still being held when the level ends.
  isHappy = false;
  lumiRests();
  endLevelWithPanel();
}

// The tick

void JGStep3::beforeSounds() {
  // Repeated on each tick, so that music turned up by anything else during a black-out falls
  // silent again.
  if (record().allBlack) sound().setMusicVolume(0);
  // The torch has to follow the pointer, so its place is set anew on each tick while it burns.
  if (nowTorch) attachTorch();
  // Both curtain waits count on curtainCntr, so only one may run at a time; with both flags set
  // the count would rise by two a tick and end after about 25 ticks, not 50.
  if (curtainMove2 && ++curtainCntr >= kStaysTicks) {
    curtainMove2 = false;
    curtainCntr = 0;
    pose("elf3", "moveFront");
    child("elf3.elf").gotoAndPlay("nextAnim");
  }
  if (curtainMove && ++curtainCntr >= kStaysTicks) {
    curtainMove = false;
    curtainCntr = 0;
    pose("elf3", "moveFront");
    child("elf3.elf").gotoAndPlay(2);
  }
}

void JGStep3::counters() {
  if (darkStart) darkenStep();
  // This wait and the popup's below share popupCntr in the same way and must not overlap.
  if (handRemove && ++popupCntr >= kPopupStays) {
    handRemove = false;
    popupCntr = 0;
    child("userHand").gotoAndPlay("nextAni");
  }
  if (goPopup && ++popupCntr >= kPopupStays) {
    goPopup = false;
    popupCntr = 0;
    for (const char* popup : {"tutorial", "tutorial2", "tutorial3"}) {
      // Only a popup that has played in and rests at "end" is sent on, and the loop leaves after
      // the first, so one wait closes one popup.
      if (child(popup).currentLabel() != "end") continue;
      child(popup).gotoAndPlay("nextAni");
      break;
    }
  }
}

// Darkness

void JGStep3::darkenStep() {
  ++darkCntr;
  // Before the first wood the layers step on every second tick, after it on every tick, so the
  // second dark comes twice as fast.
  if (darkCntr >= (dark1 ? 1 : 2)) {
    if (!record().musicOff && !record().Paused) {
      record().musicFlag = true;
      // The fade is kept in the record and not read back from the music. After feedFire it starts
      // at 70 and loses 1.2 a step, so the music is silent after 59 steps. It may fall below zero;
      // only the volume is held at 0. While muted or paused it stands still, though the layers go
      // on.
      double& n1 = record().n1;
      n1 -= dark1 ? kFadeAfterWood : kFadeBeforeWood;
      if (CustomSound* music = sound().music(MUSIC_INGAME3)) music->setVolume(std::max(0.0, n1));
    }
    darkCntr = 0;
    stepLayers();
  }
  if (posed("floor", 2) && posed("floor.floor2", kReminderAt)) placeReminder();
}

// The timer that ends the darkness lies in one of the layers. Its call waits until all six have stepped, as a
// black-out takes away two of them and sets the last one back.
void JGStep3::stepLayers() {
  // While this is set, darknessCame only notes that it was called.
  stepping_ = true;
  for (std::string_view layer : kLayers) child(layer).nextFrame();
  stepping_ = false;
  // The flag is cleared before the call, and stepping_ is false by now, so the noted call goes
  // through exactly once.
  if (std::exchange(darknessDue_, false)) darknessCame();
}

void JGStep3::darknessCame() {
  if (stepping_) {
    darknessDue_ = true;
    return;
  }
  // lumiAskToAddWood sets the counter to 10, so a later arrival with that value brings the
  // black-out and not the same wish again.
  if (darkComeCntr == 1)
    lumiAskToAddWood();
  else
    pureDark();
}

void JGStep3::placeReminder() {
  Clip& reminder = child("tutorial3");
  // The draw gives 1 to 3 and the array starts at 0, hence the subtraction.
  reminder.setPosition(kReminderPlaces[randomRange(1, 3) - 1]);
  reminder.gotoAndPlay(2);
}

// Both ends are included: for 1 and 3, below(3) gives 0 to 2, which makes 1 to 3.
int JGStep3::randomRange(int min, int max) const { return min + game().device().random.below(max - min + 1); }

// Exchanges the stacking places of two clips and leaves the others where they were. With A B C D
// and the pair A, C, the first move gives B C A D and the second C B A D.
void JGStep3::swapChildren(Clip& one, Clip& other) {
  const auto& stack = children();
  const auto at = [&stack](const Clip& clip) {
    return size_t(std::ranges::find_if(stack, [&clip](const auto& each) { return each.get() == &clip; }) -
                  stack.begin());
  };
  const size_t first = at(one), second = at(other);
  // A clip that isn't a direct child gets an index equal to the stack's size; then, or when both
  // are the same clip, nothing moves.
  if (first >= stack.size() || second >= stack.size() || first == second) return;
  Clip& lower = first < second ? one : other;
  Clip& upper = first < second ? other : one;
  const size_t low = std::min(first, second), high = std::max(first, second);
  // The lower one goes first: taking it out shifts those between down by one, and putting the
  // upper one in at the low place shifts them back up.
  addChildAt(lower.shared_from_this(), high);
  addChildAt(upper.shared_from_this(), low);
}

void JGStep3::allMoods() {
  allExp = true;
  lumiMood.later = {kMoodTicks, kAllMoods};
}

void JGStep3::lumiAskToAddWood() {
  darkComeCntr = 10;
  // Set before the wish is asked, so that the bubble opens at its new place.
  bubbleH.clip().setPosition(kWoodBubble);
  askH("fr_wood");
  pose("lumi", "normal");
  allMoods();
}

void JGStep3::lumiAskToAddWood2() {
  // feedFire had shut the pile, and without this the second wish could not be met.
  child("wood").setPressable(true);
  askH("fr_wood2");
  allMoods();
  pose("lumi", "normal");
}

void JGStep3::hintH() {
  if (!canActH()) return;
  const bool carried = carry.carrying("Dwood");
  if (wishH("fr_wood")) {
    // The hint shows the next thing to do: 2 or 6 for the pile, and 3 or 7 for the fireplace once
    // a log is in hand.
    pointAt(carried ? 3 : 2);
    child("hitPlaceKeepWood").setPressable(true);
  } else if (wishH("fr_wood2")) {
    pointAt(carried ? 7 : 6);
    child("hitPlaceKeepWood2").setPressable(true);
  }
}

void JGStep3::actProp(const std::string& name) {
  if (name == "turtle2") {
    // Lumi takes no presses from placeLevel on; she has to be open to receive the turtle.
    child("lumi").setPressable(true);
    pointAt(11);
  } else if (name == "wood" && canActH()) {
    if (wishH("fr_wood")) {
      child("hitPlaceKeepWood").setPressable(true);
      pointAt(3);
    } else if (wishH("fr_wood2")) {
      child("hitPlaceKeepWood2").setPressable(true);
      pointAt(7);
    }
  }
}

void JGStep3::restore(Clip& source) const {
  if (source.name() == "wood")
    source.prevFrame();
  else
    source.show();
}

void JGStep3::withdrawHint() {
  if (!carry.carrying("Dwood") || !canActH()) return;
  // The log is about to leave the hand, so the hint turns from the fireplace back to the pile.
  if (wishH("fr_wood")) pointAt(2);
  if (wishH("fr_wood2")) pointAt(6);
}

void JGStep3::placeDrops(const std::string&) {
  if (!carry.carrying("Dwood") || !canActH()) return;
  // The drop is judged by the pointer's place, not by the clip under it. Away from the fireplace
  // nothing is fed and the wish stays open.
  const Point at = stage().pointer();
  if (wishH("fr_wood") && child("hitPlaceKeepWood").box().contains(at))
    feedFire();
  else if (wishH("fr_wood2") && pointsAt(7) && child("hitPlaceKeepWood2").box().contains(at))
    feedFireAgain();
}

void JGStep3::feedFire() {
  child("hitPlaceKeepWood").setPressable(false);
  playEffects("fire");
  if (!record().musicOff && !record().Paused)
    if (CustomSound* music = sound().music(MUSIC_INGAME3)) music->setVolume(kFirstWoodMusic);
  record().musicFlag = false;
  // The fade begins anew at its full value, so the second dark doesn't carry on from where the
  // first had brought the music.
  record().n1 = kFullFade;
  playEffects("obj7");
  pose("fire", 3);
  removeDragObject();
  pointAt(1);
  updateScoreBar();
  metH();
  pose("lumi", "thanku");
  child("hitPlaceKeepWood").setX(kParkedPlace);
  // All six layers go back to their first frame together, and darkenStep then moves them towards
  // dark once more.
  for (std::string_view layer : kLayers) pose(layer, 1);
  child("wood").setPressable(false);
  // Switches darkenStep to its quicker pace and to the other fade step.
  dark1 = true;
  child("obj11").setPressable(false);
  record().allBlack = false;
}

void JGStep3::feedFireAgain() {
  child("hitPlaceKeepWood2").setPressable(false);
  playEffects("fire");
  playEffects("stopDark");
  if (!record().musicOff && !record().Paused) sound().setMusicVolume(kSecondWoodMusic);
  record().musicFlag = false;
  record().n1 = kFullFade;
  pose("fire", 1);
  removeDragObject();
  pointAt(1);
  updateScoreBar();
  metH();
  // The happyHold row for this pose sends elf3 to the front, so the laugh leads over to the elf
  // hunt.
  pose("lumi", "laugh55");
  child("hitPlaceKeepWood").setX(kParkedPlace);
  playEffects("laugh");
  isHappy = true;
  for (const char* layer : {"flame.flame2", "wall.wall2", "darkPatch2.dark"}) pose(layer, 1);
  for (const char* part : {"fire", "floor", "fullDarkPatch", "lightPatch"}) pose(part, 1);
  // Shut until elfFound, so that no prop is picked between the laugh and the hunt.
  canPick = false;
  child("obj11").setPressable(false);
  record().allBlack = false;
}

void JGStep3::setPropsPressable(bool pressable) {
  for (const char* prop : kProps) child(prop).setPressable(pressable);
  child("btnPause").setPressable(pressable);
}

// What both black-outs do alike, once the props and the pause button no longer take presses.
void JGStep3::blackOut() {
  playEffects("stopFire");
  sound().setMusicVolume(0);
  playEffects("dark");
  canPick = false;
  // The dark is complete, so counters must stop stepping the layers; otherwise they would move on
  // from the frames that the black-out gives them.
  darkStart = false;
}

// The black-out's one lit thing is the torch, laid over the candle that is to be found, so that the first
// press lights the torch there.
void JGStep3::cueTorchAt(const char* candlePlace) {
  Clip& cue = child("darkPatch.torchCue");
  // The box centre is measured on the stage while a clip's position counts within its parent, so
  // the inverse of the parent's stage matrix translates between them.
  cue.setPosition(cue.parent().stageMatrix().inverse()(child(candlePlace).box().centre()));
}

void JGStep3::pureDark() {
  stopSounds({SOUND_SHOCKSOUND, SOUND_KISSSOUND});
  record().allBlack = true;
  setPropsPressable(false);
  child("bulb").setPressable(false);
  playEffects("scary");
  blackOut();
  // Hint 4 is what a press on hitPlaceCandle1 is tested against; the second black-out uses 5 and
  // hitPlaceCandle2 in the same way.
  pointAt(4);
  currentElf = &child("elf2");
  pose("elf2", "normal");
  pose("flame.flame2", "end");
  pose("fire", 4);
  pose("wall.wall2", 1);
  pose("darkPatch2.dark", 1);
  pose("floor", 3);
  pose("fullDarkPatch", 3);
  // Frame 4 arms the torch: beforeButtons lights it only while the patch stands there. The patch
  // is posed before the cue inside it is placed.
  pose("darkPatch", 4);
  cueTorchAt("hitPlaceCandle1");
  child("popUp").gotoAndPlay(2);
  pose("popUp.popup2", 3);
}

void JGStep3::againPureDark() {
  stopSounds({SOUND_SHOCKSOUND, SOUND_KISSSOUND});
  record().allBlack = true;
  setPropsPressable(false);
  child("bulb").setPressable(false);
  playEffects("scary");
  playEffects("candleHit");
  blackOut();
  pointAt(5);
  pose("lightPatch", 1);
  // The frame of candle1 tells the black-outs apart: 1 before the first, 2 after lightCandle, and
  // 3 from here on. beforeButtons and torchOn both read it.
  child("candle1").nextFrame();
  pose("elf2", "blank");
  hide("elf2");
  pose("elf4", "normal");
  pose("flame.flame2", "end");
  pose("wall.wall2", 1);
  pose("darkPatch2.dark", 1);
  pose("floor", 3);
  pose("fullDarkPatch", 3);
  pose("darkPatch", 4);
  child("darkPatch.bg").setPosition({361.8f, 292.5f});
  cueTorchAt("hitPlaceCandle2");
  child("popUp").gotoAndPlay(2);
  pose("popUp.popup2", 4);
  show("candle2");
}

// The torch

void JGStep3::beforeButtons(const std::string&) {
  // The name doesn't matter: any press may light the torch, provided picking is open and the patch
  // waits at frame 4. In frame 2 of candle1 the first candle burns, so no torch is needed.
  if (!canPick || !posed("darkPatch", 4)) return;
  if (posed("candle1", 1) || posed("candle1", 3)) torchOn();
}

void JGStep3::torchOn() {
  playEffects("obj7");
  nowTorch = true;
  // From here the level shows only where m1 lies, and attachTorch keeps m1 at the pointer.
  setMask(&child("m1"));
  setShellLit(false);
  // Takes the patch off frame 4, so the next press goes to the candle and doesn't light the torch
  // again.
  pose("darkPatch", 1);
  // Only the candle being looked for is opened: frame 1 of candle1 means the first, frame 3 the
  // second.
  child(posed("candle1", 1) ? "hitPlaceCandle1" : "hitPlaceCandle2").setPressable(true);
}

void JGStep3::attachTorch() {
  child("blockMC").setX(kBlockOn);
  hideHand(kTorchOff);
  for (const char* torch : {"m1", "m2"}) {
    child(torch).setPosition(stage().pointer());
    // The torch clips lie right under the pointer and would otherwise catch the press meant for
    // the candle.
    child(torch).setPresses(false, false);
  }
  stage().setPointerHidden(true);
}

void JGStep3::torchOff() {
  setMask(nullptr);
  setShellLit(true);
  child("m1").setX(kTorchOff);
  child("m2").setX(kTorchOff);
  showHand = true;
  nowTorch = false;
}

// The pack's own buttons and the colour around the level go dark with the torch, and come back with the
// light.
void JGStep3::setShellLit(bool lit) {
  stage().setColour(lit ? kLit : kDark);
  // The colour belongs to the stage and is set in any case; the buttons are touched only when the
  // level sits two steps below the game.
  if (&parent().parent() != &game()) return;
  for (const char* button : {"btn_Games", "btn_back"})
    if (Clip* shellButton = game().parent().find(button)) shellButton->setVisible(lit);
}

void JGStep3::lightCandle() {
  child("hitPlaceCandle1").setPressable(false);
  child("candle1").setPressable(false);
  child("blockMC").setX(kOffStage);
  updateScoreBar();
  pointAt(1);
  torchOff();
  pose("floor", 4);
  // Moves candle1 from frame 1 to 2, which keeps beforeButtons from lighting a torch while this
  // candle burns.
  child("candle1").nextFrame();
  pose("lightPatch", 3);
  pose("lumi", "foundYou");
  // Opens the props and the pause button that pureDark had shut; the bulb isn't in that list and
  // is opened separately.
  setPropsPressable(true);
  child("bulb").setPressable(true);
}

void JGStep3::lightSecondCandle() {
  child("blockMC").setX(kOffStage);
  updateScoreBar();
  pointAt(1);
  child("hitPlaceCandle2").setPressable(false);
  child("candle2").nextFrame();
  torchOff();
  pose("lightPatch", 2);
  // The happyHold row for clap2 brings the second wish for wood once she has clapped.
  pose("lumi", "clap2");
  playEffects("clap");
  isHappy = true;
  pose("floor", 1);
  setPropsPressable(true);
}

void JGStep3::leave() {
  // Stage colour and outer buttons lie outside the level and would stay dark after it, so leaving
  // with the torch in hand has to light them again.
  if (nowTorch) {
    setMask(nullptr);
    setShellLit(true);
    nowTorch = false;
  }
  showMouse();
}

// Presses

bool JGStep3::barPays() const { return (!waitsH() || !waitsE()) && !bubbleH.closed(); }

void JGStep3::afterDrops(const std::string& name) {
  // While canPick is false the opening takes just its two marked places, the cup and then the
  // socks; each shuts itself when pressed, so it pays once.
  if (!canPick && name == "hitPlaceCup") {
    Clip& cup = child("hitPlaceCup");
    cup.setPressable(false);
    cup.setX(kOffStage);
    child("obj9").gotoAndPlay(2);
    // Counts the cup as already tried, so the first press on obj9 later makes Lumi look.
    cupPressed_ = true;
    pose("tapHand", 1);
    child("tapHand").setX(kOffStage);
    updateScoreBar();
    pose("lumi", "notHere");
  } else if (!canPick && name == "hitPlaceShocks") {
    updateScoreBar();
    child("hitPlaceShocks").setPressable(false);
    pose("tapHand", 1);
    child("tapHand").setX(kOffStage);
    child("obj10").gotoAndPlay(2);
    lumiMood.reset();
  }
  if (name == "tutorial" || name == "tutorial2" || name == "tutorial3") pressTutorial(name);
  if (name == "popUp") pressSanta();
}

void JGStep3::pressTutorial(const std::string& name) {
  Clip& popup = child(name);
  // A popup still playing in or out ignores the press; this also keeps one popup from paying
  // twice.
  if (popup.currentLabel() != "end") return;
  popup.gotoAndPlay("nextAni");
  // The press has closed the popup, so the timed closing is called off and its count cleared for
  // the next one.
  goPopup = false;
  popupCntr = 0;
  updateScoreBar();
}

void JGStep3::pressed(const std::string& name) {
  if (name == "wood") {
    // If no log could be lifted the pile must keep its frame, since restore() would have nothing
    // to take back.
    if (!attachDragObject("wood")) return;
    Clip& pile = child("wood");
    pile.show();
    pile.nextFrame();
  } else if (name == "turtle2") {
    attachDragObject("turtle2");
  } else if (name == "hitPlaceCandle1") {
    if (pointsAt(4)) lightCandle();
  } else if (name == "hitPlaceCandle2") {
    if (pointsAt(5)) lightSecondCandle();
  } else if (name == "hitPlaceElf3") {
    catchElf();
  } else if (name == "curtain" || name == "curtain11") {
    // Both the curtain and its inner clip must rest at frame 1, so a press on a moving curtain
    // doesn't start it over.
    if (posed(name, 1) && posed(name + ".curtain2", 1)) child(name + ".curtain2").gotoAndPlay(2);
  } else {
    pressProp(name);
  }
}

void JGStep3::firstTimePays(const std::string& prop) {
  // insert() reports true only for a name not yet in the set, so a prop raises the bar on its
  // first press and not on later ones.
  if (paid_.insert(prop).second) updateScoreBar();
}

void JGStep3::lookAt(const char* label) {
  // Lumi turns her head only from a calm pose and with no bubble about to open; otherwise the look
  // would break into a wish or another turn of the story.
  if (!(posed("lumi", "normal") || posed("lumi", "watch")) || bubbleH.opensLater()) return;
  if (!posed("floor", 2) || child("floor.floor2").currentFrame() >= kLookEnds) return;
  pose("lumi", label);
}

// The turtle and the cat come out only while the first dark is young.
bool JGStep3::episodesMayStart() const {
  return posed("floor", 2) && child("floor.floor2").currentFrame() <= kEpisodeLast;
}

void JGStep3::pressProp(const std::string& name) {
  if (name == "obj1" || name == "obj3" || name == "obj4" || name == "obj10") {
    if (!idle(name)) return;
    child(name).gotoAndPlay(2);
    firstTimePays(name);
  } else if (name == "obj2") {
    if (idle(name)) {
      child(name).gotoAndPlay(2);
      firstTimePays(name);
    }
    // Pressing obj2 moves obj1 along but doesn't pay for it, so obj1 can still earn its own
    // first-time point.
    if (idle("obj1")) child("obj1").gotoAndPlay(2);
  } else if (name == "obj5") {
    if (!idle(name)) return;
    child(name).gotoAndPlay(2);
    firstTimePays(name);
    if (posed("makdi", 1)) child("makdi").gotoAndPlay(2);
  } else if (name == "obj6" || name == "obj7" || name == "obj8") {
    if (!idle(name)) return;
    // The first press pays and leaves Lumi as she is; from the second on she looks that way.
    if (paid_.contains(name))
      lookAt("lookAt2");
    else
      firstTimePays(name);
    child(name).gotoAndPlay(2);
  } else if (name == "obj9") {
    if (!idle(name)) return;
    // exchange() hands back the old value while setting the new, so Lumi looks only if the cup was
    // pressed before, in the opening or here.
    if (std::exchange(cupPressed_, true)) lookAt("lookAt2");
    child(name).gotoAndPlay(2);
  } else if (name == "obj101") {
    if (!idle(name)) return;
    child(name).gotoAndPlay(2);
    lookAt("lookAt1");
  } else if (name == "shocks1" || name == "shocks2") {
    if (!idle(name)) return;
    firstTimePays(name);
    lookAt("lookAt1");
    child(name).gotoAndPlay(2);
  } else if (name == "obj11") {
    // The press must fall within the clip's box; a hit elsewhere on it does nothing, neither pay
    // nor turtle.
    if (!child(name).box().contains(stage().pointer())) return;
    if (idle(name)) {
      // Asked before firstTimePays enters the name, as afterwards the first press could no longer
      // be told from the rest. It shuts obj12, and obj12 shuts obj11 in the same way.
      if (!paid_.contains(name)) child("obj12").setPressable(false);
      firstTimePays(name);
      child(name).gotoAndPlay(2);
    }
    if (posed("turtle", 1) && episodesMayStart()) {
      child("turtle").gotoAndPlay(2);
      // Halts the darkness while the turtle has its turn.
      darkStart = false;
    }
  } else if (name == "obj12") {
    if (idle(name)) {
      child(name).gotoAndPlay(2);
      if (paid_.contains(name)) {
        lookAt("lookAt2");
      } else {
        firstTimePays(name);
        child("obj11").setPressable(false);
      }
    }
    // Checked apart from obj12's own movement, so the cat may come even while obj12 is still
    // playing.
    if (posed("catty", 1) && episodesMayStart()) {
      child("catty").gotoAndPlay(2);
      darkStart = false;
    }
  } else if (name == "bulb") {
    playEffects("switch");
    firstTimePays(name);
    // Toggles between frames 1 and 2 on each press, though only the first one pays.
    pose("bulb", posed("bulb", 1) ? 2 : 1);
  }
}

}  // namespace glowbox::jinglet
