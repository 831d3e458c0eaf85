/*
 * Plays the first level in two halves with one class, chosen by morning_. At night the tapped
 * dream darkens the room, and addStep1_1 saves the clock, points and bar in the record before the
 * interlude starts. The morning restores them in setScreen, then the elf barks, Lumi laughs and
 * wishes to be picked up, and the player carries her to the elf for a hug that ends the level.
 */
#include "night.h"

#include "core/game.h"
#include "core/overlay_flow.h"

namespace glowbox::jinglet {
namespace {

constexpr int kFullBar = 100;
constexpr Point kBubblePlace{235, 140};
constexpr float kPickAway = -1000, kKeepAway = -500;

// Hand hint frames.
constexpr int kNoHint = 1, kDreamHint = 2, kPickHint = 3, kCarryHint = 4, kElfHint = 5;

const EffectTable kOwnEffects{
    .plays = {{"wow", SOUND_WOWSOUND},
              {"sleep", SOUND_SLEEPSOUND},
              {"morning", SOUND_MORNINGSOUND},
              {"night", SOUND_NIGHTSOUND},
              {"roar", SOUND_ROARSOUND},
              {"dreamBubble", SOUND_DREAMBUBBLESOUND},
              {"highlight", SOUND_HIGHLIGHTSOUND},
              {"shock", SOUND_SHOCKSOUND},
              {"bell1", SOUND_BELLSOUND1},
              {"bell2", SOUND_BELLSOUND2},
              {"obj5", SOUND_OBJSOUND5},
              {"hoho", SOUND_SANTAHOHOSOUND},
              {"hoho2", SOUND_SANTAHOHOSOUND2},
              {"popup", SOUND_SANTAPOPUPSOUND},
              {"swish", SOUND_SWISHSOUND}},
    .stops = {{"stopSleep", SOUND_SLEEPSOUND},
              {"stopDream", SOUND_MORNINGSOUND},
              {"stopNight", SOUND_NIGHTSOUND}},
};
const EffectTable kEffects = joined({&everyLevel(), &kOwnEffects});

}  // namespace

// morning_ is read from the record once, at construction, so the second half needs a new object
// made after step1_1Finished is set.
JGStep1::JGStep1(Game& game)
    : Step_Jinglet(game, {.slot = 1,
                          .total = 1,
                          .effects = &kEffects,
                          .seconds = 240,
                          .barStep = 10,
                          .popupCloses = 30,
                          .music = MUSIC_INGAME1}),
      morning_(record().step1_1Finished) {
  drops = {{.copy = "Dlumi",
            .when = [this] { return wishH("fr_pick"); },
            .target = "hitPlaceKeepLumi",
            .then = [this] { deliverLumi(); }}};
  // The first row opens Lumi's wish after her waking laugh; the second ends the level after the
  // hug.
  happyHold.rows = {{"lumi", "laugh", [this] { wakeUpEnd(); }}, {"elf", "hug", [this] { hugEnd(); }}};
}

void JGStep1::setScreen() {
  for (const char* hidden : {"lumi2", "elf"}) {
    // The elf stays in the morning. The string_view makes this compare the text and not the two
    // pointers.
    if (morning_ && hidden == std::string_view("elf")) continue;
    pose(hidden, "blank");
    child(hidden).setPresses(false, false);
    hide(hidden);
  }
  child("dreamBubble").setPressable(false);
  pose("bedroom", morning_ ? "morning" : "night");
  if (!morning_) return;

  // The night half stops above. From here on, what addStep1_1 saved is put back, so that time,
  // points and bar go on where the night left them.
  sound().playMusic(MUSIC_INGAME1);
  clock = Countdown(record().step1Time);
  gameScore = record().step1Score;
  gameBar().gotoAndStop(record().step1Happiness);
  pose("elf", "normal");
  show("elf");
  // The morning opens under the night's darkness, which lifts once it starts.
  pose("darkPatch", "nextAnim");
}

void JGStep1::placeLevel() {
  for (const char* area : {"hitPlaceKeepLumi", "hitPlacePickLumi", "darkPatch"})
    child(area).setPressable(false);
  pose("lumi", "sleeping");
}

void JGStep1::playStartEffects() {
  if (!morning_) playEffects("night");
  playEffects("sleep");
}

void JGStep1::decideFirstAction() {
  // At night the popup opens the story; in the morning the window plays and the darkness lifts.
  if (!morning_) return child("popUp").gotoAndPlay(2);
  child("window").gotoAndPlay("nextAnim");
  child("darkPatch").gotoAndPlay("nextAnim");
}

// The need bubble has opened: she frets from now on, and may be picked up.
void JGStep1::hintH() {
  // Nothing is offered while something is carried or the wish is not open. The pick area becomes
  // pressable here, so Lumi cannot be lifted earlier.
  if (carry.carrying() || !wishH("fr_pick") || !canActH()) return;
  pointAt(kPickHint);
  child("hitPlacePickLumi").setPressable(true);
}

// A tap counts only while the hand points at its own target. The tap methods move or hide the
// hand, so a second tap is ignored.
void JGStep1::pressed(const std::string& name) {
  if (name == "dreamBubble" && posed("dreamBubble", "end") && pointsAt(kDreamHint)) tapDream();
  if (name == "elf" && pointsAt(kElfHint)) tapElf();
  if (name == "hitPlacePickLumi" && wishH("fr_pick") && canActH() && pointsAt(kPickHint)) pickLumi();
}

// The night

void JGStep1::clickOnDreamBubble() {
  child("lumi").nextFrame();
  pointAt(kDreamHint);
  child("dreamBubble").setPressable(true);
}

void JGStep1::tapDream() {
  // No pause is offered while the night is handed over to the interlude.
  child("btnPause").setPressable(false);
  updateScoreBar();
  drawScore();
  playEffects("click");
  Clip& dream = child("dreamBubble");
  dream.setPressable(false);
  dream.gotoAndPlay("nextAnim");
  pointAt(kNoHint);
}

// The darkness has covered the night: the doorway takes over the clock, points and bar.
void JGStep1::addStep1_1() {
  stopSound(SOUND_SLEEPSOUND);
  record().step1Time = clock.secondsLeft();
  record().step1Score = gameScore;
  // The bar's frame number is its value, so the morning restores it by going to that frame.
  record().step1Happiness = gameBar().currentFrame();
  record().currentLevel = 2;
  // The record is already written at this point, so a level that is not in place on the stage
  // still saves its state but starts nothing.
  if (&parent().parent() == &nobody()) return;
  // The cast gives null for a game that is not an OverlayFlow, and then no interlude starts.
  if (auto* flow = dynamic_cast<OverlayFlow*>(&game())) flow->startGame1();
}

// The morning

void JGStep1::barkActivity() {
  child("elf").setPressable(true);
  pointAt(kElfHint);
}

void JGStep1::tapElf() {
  child("elf").setPressable(false);
  playEffects("click");
  pointAt(kNoHint);
  updateScoreBar();
  pose("elf", "bark");
}

// Reached from the happy hold's laugh row; asking here is what allows hintH to offer the pick
// area.
void JGStep1::wakeUpEnd() {
  stopSound(SOUND_LAUGH);
  bubbleH.moveTo(kBubblePlace);
  pose("lumi", "normal");
  askH("fr_pick");
  loopCnt = 0;
}

void JGStep1::pickLumi() {
  Clip& pick = child("hitPlacePickLumi");
  pick.setPressable(false);
  // The area is also moved far off to the left, out of the way of the carrying that follows.
  pick.setX(kPickAway);
  playEffects("click");
  carryCopy("Dlumi");
  child("hitPlaceKeepLumi").setPressable(true);
  pointAt(kCarryHint);
  bubbleH.close();
  // Her mood stops before she is blanked and hidden, as the carried copy now stands in for her.
  lumiMood.stop();
  pose("lumi", "blank");
  hide("lumi");
}

// lumi2, hidden since setScreen, takes Lumi's place for the hug, and currentBaby must follow to
// it. The elf's hug pose is the one that the second happyHold row waits for.
void JGStep1::deliverLumi() {
  child("hitPlaceKeepLumi").setPressable(false);
  child("btnPause").setPressable(false);
  pointAt(kNoHint);
  updateScoreBar();
  lumiMood.stop();
  bubbleH.close();
  show("lumi2");
  pose("lumi2", "hug");
  pose("elf", "hug");
  child("hitPlaceKeepLumi").setX(kKeepAway);
  playEffects("laugh");
  currentBaby = &child("lumi2");
}

void JGStep1::hugEnd() {
  playEffects("stopLaugh");
  stopSound(SOUND_LAUGH);
  // The bar ends full, whatever it had reached.
  gameBar().gotoAndStop(kFullBar);
  endLevelWithPanel();
  sound().playSound(SOUND_MORNINGSOUND);
}

}  // namespace glowbox::jinglet
