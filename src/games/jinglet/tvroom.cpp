/*
 * Plays the evening by the television as a chain of Lumi's wishes. Each wish is met by a drop, by
 * rubbing or by a press, and its handler scores, sets the poses and in several cases asks the next
 * wish itself. Short waits in counters() and the happy hold cover the pauses between. Hint-hand
 * frames are more than decoration, since several drops and presses are accepted only while the
 * hand shows the right one. Touch areas are moved off the stage when done with and brought back
 * when needed again.
 */
#include "tvroom.h"

#include "core/game.h"

namespace glowbox::jinglet {
namespace {

constexpr int kRubs = 10, kFullBar = 100;
constexpr Point kBubblePlace{636, 128};
// A large cloud's middle over the window, and her head where she stands by the crib.
constexpr Point kOverTheWindow{500, 150}, kLumiHead{640, 250};
// The cloud's size and tail as placed, and its size over the window.
constexpr float kCloud = 1.3f, kTailTurn = 20, kLargeCloud = 2.0f;
constexpr float kAway = -500, kSwitchX = 206.05f, kCryingX = 396.45f;

// Hand hint frames.
constexpr int kNoHint = 1, kBookHint = 3, kShelfHint = 4, kSwitchOffHint = 5, kCribHint = 6, kTowelHint = 10,
              kSwitchOnHint = 11, kLastSwitchHint = 12;

// The volumes that the evening's music steps through.
constexpr double kOpening = 40, kReading = 10, kDimmed = 20, kLitAgain = 45;

// Its own names, beside those that it shares with the other story levels.
const EffectTable kOwnEffects{
    .plays = {{"bark", SOUND_BARKSOUND},
              {"chair", SOUND_CHAIRSOUND},
              {"dogJump", SOUND_RABBITJUMPSOUND},
              {"elfHappy", SOUND_ELFHAPPYSOUND},
              {"elfLaugh", SOUND_ELFLAUGHSOUND},
              {"tv", SOUND_TVSOUND}},
    .stops = {{"stopElfCry", SOUND_ELFCRYINGSOUND},
              {"stopElfHappy", SOUND_ELFHAPPYSOUND},
              {"stopElfLaugh", SOUND_ELFLAUGHSOUND},
              {"stopJump", SOUND_ELFJUMPSOUND},
              {"stopStory", SOUND_STORYSOUND}},
};
// Must stay below kOwnEffects: constants in one file are initialised from top to bottom. The other
// tables come through functions and are made when asked for.
const EffectTable kEffects = joined({&everyStoryLevel(), &levels2And4(), &levels3And4(), &kOwnEffects});

}  // namespace

// Picks are off from the start; decideFirstAction() opens them.
JGStep4::JGStep4(Game& game)
    : Step_Jinglet(game, {.slot = 5,
                          .total = 4,
                          .effects = &kEffects,
                          .seconds = 300,
                          .canPick = false,
                          .elf = "elf2",
                          .barStep = 6,
                          .popupCloses = 20,
                          .bonusPerSecond = 5,
                          .music = MUSIC_INGAME4}) {
  // Stricter than whenH(): Lumi must also have come in, that is, currentBaby must already be
  // "lumi2". All of it is tested at the drop.
  const auto onLumi = [this](std::string wish) {
    return [this, wish] { return currentBaby == find("lumi2") && wishH(wish) && canActH(); };
  };
  // "Dbook" has two rows, one for giving her the book and one for putting it away. Their wishes
  // differ, so at most one can fit.
  drops = {
      // The book goes back on the table with its bubble closed: it closed when the book was taken.
      {.copy = "Dbook",
       .when = [this] { return wishH("fr_keepBook") && pointsAt(kShelfHint); },
       .target = "hitPlaceKeepBook",
       .then = [this] { putBookAway(); }},
      {.copy = "Delf",
       .when = [this] { return wishH("fr_elf") && canActH() && pointsAt(kCribHint); },
       .target = "hitPlaceKeepElf",
       .then = [this] { setElfDown(); }},
      {.copy = "Dremote", .when = onLumi("fr_remote"), .target = "lumi2", .then = [this] { giveRemote(); }},
      {.copy = "Dbook", .when = whenH("fr_book"), .target = "lumi2", .then = [this] { giveBook(); }},
      {.copy = "Dtowel", .when = onLumi("fr_towel"), .target = "elf", .then = [this] { wrapElf(); }},
  };
  // Rubbing counts bare strokes on the crying elf once her bubble has opened; leaving the spot keeps the
  // count.
  for (const auto& [wish, crying, first] :
       {std::tuple{"fr_stopCry", "crying", true}, std::tuple{"fr_stopCry2", "crying2", false}}) {
    // Both rounds need ten strokes and use the same spot; the wish and the elf's pose keep them
    // apart. The flag tells calmElf() which round has ended.
    rubs.emplace_back(Rubbing::Rules{
        .when = [this, wish,
                 crying] { return !carry.carrying() && wishH(wish) && posed("elf", crying) && canActH(); },
        .spots = {{.clip = "hitPlaceCrying", .by = kRubs}},
        .then = [this, first] { calmElf(first); }});
  }
  // Each row is keyed by the pose she laughs in, so one shared hold can end in three ways: Santa's
  // visit, the wish to go outside, or the level's panel.
  happyHold.rows = {
      {"lumi2", "laugh121", [this] { firstLaughEnd(); }},
      {"lumi2", "endLaugh",
       [this] {
         stopLaughing();
         lumiMood.stop();
         pose("lumi2", "ExpNormalUp");
         // Large, over the dark window, so that Lumi on her way out into the snow reads at a glance.
         bubbleH.reach(kOverTheWindow, kLumiHead, kLargeCloud);
         askH("fr_goOutside");
       }},
      {"lumi2", "endLaugh2",
       [this] {
         stopLaughing();
         endLevelWithPanel();
       }},
  };
}

void JGStep4::setScreen() {
  // Clips that come in later start blank and closed to presses.
  for (const char* who : {"lumi", "lumi2", "dog", "dog2", "elf"}) {
    pose(who, "blank");
    child(who).setPresses(false, false);
  }
  pose("elf2", "watchTV");
  child("lightPatch").setPressable(false);
  hide("santaTap");
}

void JGStep4::placeLevel() {
  for (const char* prop : {"book", "towel", "remote"}) child(prop).setPressable(true);
  pose("elf2", "watchTV");
}

void JGStep4::musicAt(double volume) const {
  // Every volume step in the level goes through here, so that a player who has turned the music
  // off does not get it back.
  if (!record().musicOff) sound().setMusicVolume(volume);
}

void JGStep4::propsPressable(bool pressable) const {
  for (const char* prop : {"book", "towel", "remote"}) child(prop).setPressable(pressable);
}

void JGStep4::askAfresh(std::string wish) {
  lumiMood.stop();
  askH(std::move(wish));
}

void JGStep4::stopLaughing() {
  playEffects("stopLaugh");
  // Stops the sound directly as well, so that this does not hang on the dispatcher, which no
  // longer acts once the level is over.
  stopSound(SOUND_LAUGH);
}

// The opening: picks open, and the elf dances twice before Lumi comes in.
void JGStep4::decideFirstAction() {
  musicAt(kOpening);
  // Starts the first wait in counters(): ten ticks later the elf dances.
  _zoomOut = true;
  canPick = true;
}

void JGStep4::counters() {
  // Fires once, on the tick when the count reaches the given number. Flag and count are cleared
  // before the action runs, so the action may start another wait. The four zoom waits share
  // _zoomCntr, so only one of them may be on at a time; two would count it twice per tick.
  const auto after = [this](bool& waiting, int& count, int ticks, auto then) {
    if (!waiting || ++count != ticks) return;
    waiting = false;
    count = 0;
    then();
  };
  after(_zoomOut, _zoomCntr, 10, [this] {
    pose("elf2", "dance");
    playEffects("elfHappy");
  });
  after(_zoomOut2, _zoomCntr, 10, [this] {
    pose("elf2", "dance2");
    playEffects("elfHappy");
  });
  after(_zoomOut3, _zoomCntr, 5, [this] { pose("elf", "enjoy"); });
  after(_zoomOut4, _zoomCntr, 5, [this] { pose("elf", "enjoy2"); });
  after(canGo, popupCntr, 20, [this] { pose("dog", "comeInside2"); });
}

void JGStep4::lumiCame() {
  pose("lumi", "blank");
  pose("lumi2", "laugh121");
  playEffects("laugh");
  // From here on, moods, loop sounds and the drops made by onLumi follow this clip. isHappy then
  // starts the hold that ends in firstLaughEnd().
  currentBaby = &child("lumi2");
  isHappy = true;
}

void JGStep4::firstLaughEnd() {
  stopLaughing();
  lumiMood.stop();
  pose("lumi2", "normal");
  pose("elf2", "watchTV");
  // The props stay closed during Santa's visit; lumiAskForElf() opens them again.
  propsPressable(false);
  callSanta(1);
}

std::vector<std::pair<SoundId, std::vector<std::string>>> JGStep4::lumiLoops() const {
  // Unlike the shared list, this one also keeps a loop going in the matching "Exp" poses, which
  // would otherwise cut it off.
  return {{SOUND_CRY, {"crying", "*ExpCrying*"}},
          {SOUND_SOB, {"sobbing", "*ExpSobbing*"}},
          {SOUND_WATCH, {"watch"}},
          {SOUND_TENSED, {"tense", "*ExpTense*"}}};
}

// The wishes, in their order

void JGStep4::lumiAskForElf() {
  propsPressable(true);
  lumiMood.stop();
  bubbleH.moveTo(kBubblePlace);
  askH("fr_elf");
}

void JGStep4::liftElf() {
  // carryCopy() hides no source, so the elf on the floor is blanked by hand; otherwise it would be
  // seen twice.
  pose("elf2", "blank");
  child("elf2").setPressable(false);
  playEffects("click");
  carryCopy("Delf");
  child("hitPlaceKeepElf").setPressable(true);
  // The hint is also part of the drop's condition: without this frame the crib would not take the
  // elf.
  pointAt(kCribHint);
}

void JGStep4::setElfDown() {
  Clip& crib = child("hitPlaceKeepElf");
  crib.setPressable(false);
  pointAt(kNoHint);
  updateScoreBar();
  pose("elf", "withoutTowel");
  // The old wish is closed before the next is asked. The other way round, metH() would close the
  // new bubble.
  metH();
  pose("lumi2", "normal");
  crib.setX(kAway);
  askAfresh("fr_towel");
}

void JGStep4::actProp(const std::string& name) {
  // Shows the way only if the bubble is already open. If the towel was taken earlier, hintH()
  // points when the bubble comes to rest.
  if (name == "towel" && wishH("fr_towel") && canActH()) pointAt(kTowelHint);
}

void JGStep4::withdrawHint() {
  // Undoes actProp() when the towel has glided home without being used.
  if (carry.hasHome() && carry.home().name() == "towel" && wishH("fr_towel") && canActH()) pointAt(kNoHint);
}

void JGStep4::wrapElf() {
  pointAt(kNoHint);
  metH();
  pose("lumi2", "lookAtElf");
  pose("elf", "watchTV");
  updateScoreBar();
  // Five ticks later counters() sets the elf's "enjoy" pose.
  _zoomOut3 = true;
  pose("dog", "comeInside");
}

void JGStep4::lumiAskForRemote() {
  playEffects("stopElfLaugh");
  // The loop counters are used again by later scenes, so each scene has to leave them at zero.
  loopCnt = loopCnt1 = loopCnt2 = loopCntD2 = 0;
  pose("elf", "watchTV");
  pose("lumi2", "normal");
  child("lumi2").setPressable(true);
  askAfresh("fr_remote");
}

void JGStep4::giveRemote() {
  pointAt(kNoHint);
  metH();
  pose("lumi2", "switchOffTV");
  updateScoreBar();
}

void JGStep4::tvDone() {
  // The pick hid the remote on the table, and it comes back once she has used it.
  show("remote");
  pose("elf", "lookAtUser");
  pose("lumi2", "lookAtElf");
}

void JGStep4::lumiAskToStopCry() {
  playEffects("elfCry");
  pose("elf", "crying");
  pose("lumi2", "tense");
  askAfresh("fr_stopCry");
  child("hitPlaceCrying").setPressable(true);
}

void JGStep4::calmElf(bool first) {
  pose("elf", "againNormal");
  pose("lumi2", "normal");
  playEffects("stopElfCry");
  metH();
  updateScoreBar();
  pointAt(kNoHint);
  lumiMood.stop();
  // The second round leads straight to the next wish. The first closes the props and calls Santa
  // for visit 2 instead.
  if (!first) return askH("fr_clickMe");
  propsPressable(false);
  callSanta(2);
  secondFrame = true;
}

void JGStep4::lumiAskForBook() {
  propsPressable(true);
  pose("lumi2", "normal");
  askAfresh("fr_book");
}

void JGStep4::giveBook() {
  pointAt(kNoHint);
  metH();
  pose("lumi2", "readBook");
  playEffects("story");
  // The music drops from 40 to 10 under the story; sleepingDone() brings it back to 40.
  musicAt(kReading);
  updateScoreBar();
  pose("dog2", "lookAtLumi");
}

void JGStep4::bothTogether() {
  pose("lumi2", "blank");
  pose("elf", "both");
  playEffects("stopTalk");
}

void JGStep4::sleepingDone() {
  musicAt(kOpening);
  playEffects("stopStory");
  loopCnt = loopCnt1 = loopCnt2 = 0;
  pose("elf", "sleeping");
  pose("lumi2", "ExpNormalBook");
}

// Large, over the window, so that the book's way back to its row on the table reads at a glance.
void JGStep4::lumiAskToKeepBook() {
  bubbleH.reach(kOverTheWindow, kLumiHead, kLargeCloud);
  askAfresh("fr_keepBook");
}

void JGStep4::takeBook() {
  playEffects("click");
  carryCopy("Dbook");
  child("hitPlaceKeepBook").setPressable(true);
  pointAt(kShelfHint);
  // Only the bubble closes. The wish stays "fr_keepBook", which the drop at the shelf tests, and
  // her clock runs on while the book is in hand.
  bubbleH.close();
  pose("lumi2", "normal");
  child("hitPlaceBook").setX(kAway);
  lumiMood.start();
}

void JGStep4::putBookAway() {
  Clip& shelf = child("hitPlaceKeepBook");
  shelf.setPressable(false);
  pointAt(kNoHint);
  updateScoreBar();
  show("book");
  metH();
  pose("lumi2", "normal");
  shelf.setX(kAway);
  // Gives the bubble back its usual place, size and tail after the large cloud, before the next
  // wish opens in it.
  bubbleH.aim(kBubblePlace, kCloud, kTailTurn);
  askAfresh("fr_switch");
}

void JGStep4::hintH() {
  // actHintH() calls this when the bubble has come to rest. It opens the touch area together with
  // the hint, and the press handlers later check for that same hint.
  if (!canActH()) return;
  const auto atSwitch = [this](int hand) {
    pointAt(hand);
    child("hitPlaceSwitch").setPressable(true);
  };
  if (wishH("fr_keepBook")) {
    pointAt(kBookHint);
    child("hitPlaceBook").setPressable(true);
  }
  if (wishH("fr_switch")) atSwitch(kSwitchOffHint);
  if (wishH("fr_switch2")) atSwitch(kSwitchOnHint);
  if (wishH("fr_switch3")) atSwitch(kLastSwitchHint);
  if (wishH("fr_towel") && carry.carrying("Dtowel")) pointAt(kTowelHint);
}

bool JGStep4::staysInHand() const {
  // These two are taken with carryCopy(), without a source to glide home to, so a wrong press
  // leaves them in hand.
  return Step_Jinglet::staysInHand() || (carry.carrying("Dbook") && wishH("fr_keepBook")) ||
         (carry.carrying("Delf") && wishH("fr_elf"));
}

// Presses with nothing in hand

void JGStep4::pressed(const std::string& name) {
  if (name == "book" || name == "remote" || name == "towel") {
    attachDragObject(name);
  } else if (name == "elf2") {
    if (wishH("fr_elf") && canActH() && posed("elf2", "watchTV")) liftElf();
  } else if (name == "lumi2") {
    pressLumi();
  } else if (name == "hitPlaceBook") {
    if (wishH("fr_keepBook") && canActH() && pointsAt(kBookHint)) takeBook();
  } else if (name == "hitPlaceSwitch") {
    pressSwitch();
  } else if (name.starts_with("obj") && name.size() == 4 && posed(name, 1)) {
    child(name).gotoAndPlay(2);
  }
}

void JGStep4::pressLumi() {
  // No press on her counts until the bubble is fully open.
  if (!canActH()) return;
  Clip& lumi = child("lumi2");
  if (wishH("fr_goOutside")) {
    updateScoreBar();
    lumi.setPressable(false);
    pose("lumi2", "goOutside");
    metH();
  } else if (wishH("fr_clickMe") && currentBaby == &lumi) {
    pointAt(kNoHint);
    lumi.setPressable(false);
    metH();
    pose("elf", "both3");
    pose("lumi2", "blank");
    updateScoreBar();
    playEffects("stopElfCry");
  }
}

void JGStep4::pressSwitch() {
  if (!canActH()) return;
  if (wishH("fr_switch") && pointsAt(kSwitchOffHint)) {
    musicAt(kDimmed);
    lightOff();
    pose("lumi2", "endLaugh");
    playEffects("laugh");
    // After the hold, the "endLaugh" row asks for the way outside.
    isHappy = true;
  } else if (wishH("fr_switch2") && pointsAt(kSwitchOnHint)) {
    musicAt(kLitAgain);
    lightOn();
  } else if (wishH("fr_switch3") && pointsAt(kLastSwitchHint)) {
    // The last switch ends the play: no pause, no picks and a full bar. When the hold has run, the
    // "endLaugh2" row brings the panel.
    child("btnPause").setPressable(false);
    musicAt(kDimmed);
    lightOff();
    pose("lumi2", "endLaugh2");
    playEffects("laugh");
    isHappy = true;
    canPick = false;
    gameBar().gotoAndStop(kFullBar);
  }
}

void JGStep4::lightOff() {
  playEffects("switch");
  Clip& area = child("hitPlaceSwitch");
  area.setPressable(false);
  pointAt(kNoHint);
  metH();
  // The area leaves the stage; each later wish for the switch has to set it back to kSwitchX.
  area.setX(kAway);
  // Both clips move by one frame relative to where they are, so calls to lightOff() and lightOn()
  // must alternate to keep the picture right.
  child("btnLight").nextFrame();
  child("lightPatch").nextFrame();
  updateScoreBar();
  propsPressable(false);
}

void JGStep4::lightOn() {
  playEffects("switch");
  child("hitPlaceSwitch").setPressable(false);
  pointAt(kNoHint);
  metH();
  child("btnLight").prevFrame();
  child("lightPatch").prevFrame();
  updateScoreBar();
  child("lightPatch").setPressable(false);
  child("lumi2").setPressable(true);
  propsPressable(true);
  pose("lumi2", "dontShout");
}

// The dog has woken the elf, and Lumi is back in the dark.
void JGStep4::lumiAskForSwitch() {
  pose("lumi", "blank");
  pose("lumi2", "normal");
  askAfresh("fr_switch2");
  Clip& area = child("hitPlaceSwitch");
  area.setPressable(true);
  // lightOff() moved the area away, so it is brought back here. It has to be in place before the
  // hint points at it.
  area.setX(kSwitchX);
}

void JGStep4::lumiAskToStopCry2() {
  askAfresh("fr_stopCry2");
  Clip& area = child("hitPlaceCrying");
  area.setPressable(true);
  // Puts the rubbing spot where the second round needs it; the stroke count for that round is its
  // own.
  area.setX(kCryingX);
}

void JGStep4::againSleepDone() {
  // The crib's counter is cleared along with the loop counters, so that the next scene counts from
  // zero.
  loopCnt = loopCnt1 = loopCnt2 = cribCntr = 0;
  pose("elf", "goingToSleep2");
  pose("lumi2", "lookAtElf");
}

void JGStep4::lumiKiss() { pose("lumi2", "kiss"); }

void JGStep4::lumiAskForSwitch2() {
  pose("lumi2", "normal");
  // The last wish. Pressing the switch for it leads to the end of the level.
  askAfresh("fr_switch3");
  Clip& area = child("hitPlaceSwitch");
  area.setPressable(true);
  area.setX(kSwitchX);
}

}  // namespace glowbox::jinglet
