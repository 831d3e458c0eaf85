/*
 * Plays a short scene at the door as a chain of poses and taps. Clip scripts call the public
 * turns, which set the next poses or point the hand at the elf; a tap on him counts only when pose
 * and hint both match. Two taps lead to the hug, the laugh after it raises the button, and
 * backToBedroom writes clock, score and bar into the step1 fields that setScreen had read.
 */
#include "doorway.h"

#include "core/game.h"
#include "core/overlay_flow.h"

namespace glowbox::jinglet {
namespace {

// The bar that the interlude hands back, whatever it showed.
constexpr int kHandedBackBar = 55;

// Hand hint frames.
constexpr int kNoHint = 1, kHugHint = 2, kShyHint = 3;

const EffectTable kOwnEffects{
    .plays = {{"bell1", SOUND_BELLSOUND1},
              {"highlight", SOUND_HIGHLIGHTSOUND},
              {"dreamBubble", SOUND_DREAMBUBBLESOUND},
              {"bell2", SOUND_BELLSOUND2},
              {"obj5", SOUND_OBJSOUND5},
              {"snow", SOUND_SNOWSOUND},
              {"hi", SOUND_LUMIHI},
              {"btnClick", SOUND_BTNCLICKSOUND},
              {"elfScared", SOUND_ELFSCAREDSOUND},
              {"yeah", SOUND_YEAHSOUND},
              {"btnHighlight", SOUND_TUTORIALPOPUPSOUND},
              {"chair", SOUND_CHAIRSOUND},
              {"santaHello", SOUND_SANTAHELLOSOUND},
              {"lumiWow", SOUND_LUMIWOW},
              {"santaLaugh", SOUND_SANTALAUGH},
              {"thanku", SOUND_THANKYOUSOUND}},
    .stops = {{"stopSnow", SOUND_SNOWSOUND},
              {"stopBell2", SOUND_BELLSOUND2},
              {"stopYeah", SOUND_YEAHSOUND},
              {"stopSantaLaugh", SOUND_SANTALAUGH}},
};
// kOwnEffects has to stand above this line, since constants of one file are initialised from top
// to bottom and joined() takes its address here.
const EffectTable kEffects = joined({&everyLevel(), &kOwnEffects});

}  // namespace

JGStep1_1::JGStep1_1(Game& game)
    : Step_Jinglet(game, {.slot = 2,
                          .total = 0,
                          .effects = &kEffects,
                          .seconds = 240,
                          .barStep = 10,
                          .music = MUSIC_INGAME1}) {
  // The row names the pose that huggingDone sets, so the hold on her laugh leads to the button.
  happyHold.rows = {{"lumi", "laugh", [this] { buttonRises(); }}};
}

void JGStep1_1::setScreen() {
  clock = Countdown(record().step1Time);
  gameScore = record().step1Score;
  gameBar().gotoAndStop(record().step1Happiness);
}

void JGStep1_1::placeLevel() {
  // The black cover says when the story starts.
  canShow = false;
  sound().playMusic(MUSIC_INGAME1);
  stopSound(SOUND_NIGHTSOUND);
  pose("lumi", "blank");
  Clip& cover = child("blackPatch");
  cover.gotoAndPlay(2);
  // Blocked until the button's own clip has risen and frees it.
  child("backBtn").setPressable(false);
  cover.setPressable(false);
  cover.raise();
}

void JGStep1_1::decideFirstAction() { pose("lumi", "comeInside"); }

void JGStep1_1::pressed(const std::string& name) {
  if (name == "backBtn") backToBedroom();
  // tapShyElf moves the hint to kNoHint, so a second tap on the same area fails this test and pays
  // nothing.
  if (name == "elfHitArea2" && posed("lumi", "lookAtElf") && pointsAt(kShyHint)) tapShyElf();
  if (name == "elfHitArea" && posed("lumi", "normal") && pointsAt(kHugHint)) tapHug();
}

// The story's turns

void JGStep1_1::doThis() {
  // Lumi's looking clips may call this in another pose too; poses and count must then stay as they
  // are.
  if (!posed("lumi", "lookAtSanta2")) return;
  pose("santa", "hello");
  pose("lumi", "lookAtSanta");
  loopCnt = 0;
}

void JGStep1_1::doThis2() {
  // The last line below poses Santa as normal3, so further calls from his idling end here.
  if (!posed("santa", "normal2")) return;
  pose("lumi", "wow");
  pose("elf", "lookAtLumi");
  pose("santa", "normal3");
}

void JGStep1_1::clickOnElf2() {
  pose("santa", "normal");
  pose("lumi", "lookAtElf");
  pointAt(kShyHint);
  child("elfHitArea").setPressable(true);
}

void JGStep1_1::tapShyElf() {
  playEffects("click");
  child("elfHitArea2").setPressable(false);
  updateScoreBar();
  drawScore();
  pointAt(kNoHint);
  pose("elf", "stepForward");
  playEffects("bell1");
}

void JGStep1_1::clickOnElf() {
  playEffects("stopYeah");
  pose("lumi", "normal");
  pose("elf", "normal");
  child("elfHitArea").setPressable(true);
  pointAt(kHugHint);
}

void JGStep1_1::tapHug() {
  playEffects("click");
  child("elfHitArea").setPressable(false);
  updateScoreBar();
  drawScore();
  pointAt(kNoHint);
  pose("elf", "hug");
  pose("lumi", "goTowardsElf");
}

void JGStep1_1::bothHug() {
  // The elf's clip plays the hug alone until huggingDone shows Lumi again.
  pose("lumi", "blank");
  hide("lumi");
  pose("elf", "hug2");
}

void JGStep1_1::huggingDone() {
  pose("lumi", "laugh");
  show("lumi");
  pose("santa", "normal");
  pose("elf", "goBack");
  isHappy = true;
  playEffects("laugh");
  playEffects("stopSantaLaugh");
}

void JGStep1_1::buttonRises() {
  stopSounds({SOUND_LAUGH, SOUND_SANTALAUGH});
  pose("lumi", "normal");
  pose("santa", "normal");
  // Several clips share these counters; the button's glow and Lumi's idling need to count from
  // zero.
  loopCnt = loopCnt1 = 0;
  child("backBtn").gotoAndPlay(2);
}

// Back to the bedroom, for the morning.
void JGStep1_1::backToBedroom() {
  if (posed("lumi", "indicateBtn") || posed("lumi", "normal55")) child("lumi").child("lumi2").gotoAndStop(1);
  child("backBtn").child("backBtn2").gotoAndStop(1);
  child("btnPause").setPressable(false);
  sound().stopAllSoundEffects();
  playEffects("btnClick");
  // Has to come before step1Happiness is read from the bar below: frame 55 is what goes into the
  // record, whatever the bar showed until now.
  gameBar().gotoAndStop(kHandedBackBar);
  gameScore += kPointsPerWish;
  drawScore();
  record().step1Time = clock.secondsLeft();
  record().step1Score = gameScore;
  record().step1Happiness = gameBar().currentFrame();
  playEffects("stopSnow");
  record().currentLevel = 1;
  record().step1_1Finished = true;
  sound().stopAllSoundEffects();
  stopSound(SOUND_OBJSOUND5);
  // The record is written by now; with nobody() two steps up, no level is started.
  if (&parent().parent() == &nobody()) return;
  // For a game that is no OverlayFlow the cast gives null, and no switch takes place.
  if (auto* flow = dynamic_cast<OverlayFlow*>(&game())) flow->startGame1();
}

}  // namespace glowbox::jinglet
