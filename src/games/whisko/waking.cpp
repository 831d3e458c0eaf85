/*
 * Plays level 1 as a chain of short scenes. Timed sequences, clip endings, drops and presses each
 * call the next method, which sets poses and sounds and arms whatever comes after it. The player
 * acts at four points: lifting the cat, giving the pillow, opening the door and pressing the bath
 * arrow. nextAction and the poses say which of these is open, and loopCnt is shared by several
 * sequences and a clip. On leaving, the clock, bar and score go into the record for the bath
 * level.
 */
#include "waking.h"

#include "core/game.h"

namespace glowbox::whisko {
namespace {

constexpr Point kPillowBubble{474.55f, 287.6f}, kThrownPillow{192, 522};
constexpr float kOutOfReachX = -500;
// The arrow clip halts on this frame. A press is accepted only there, and sends it on from 17.
constexpr int kArrowRests = 16;

// Frames of the pointing hand
constexpr int kNowhere = 1, kAtBed = 2, kAtRug = 3, kAtDoor = 4, kAtArrow = 6;

}  // namespace

// The four later sequences all count in loopCnt, so no two of them may run together. The opening
// has its own counter: the sleep sound comes at 2, the dream at 11, the laugh at 17 and the bird's
// first words at 24.
Step1_Whisko::Step1_Whisko(Game& game)
    : Step_Whisko(game, {.seconds = 150,
                         .bar = {.window = 30, .interval = 8},
                         .bubbleClass = "hintbubble1_204",
                         .total = &WhiskoRecord::totalScore2}),
      opening_(orderWait, {{2, [this] { playEffects("sleep"); }},
                           {11, [this] { child("dream").gotoAndPlay(2); }},
                           {17, [this] { laughInDream(); }},
                           {24, [this] { pose("bird", "fr_d1"); }}}),
      firstSong_(loopCnt,
                 {{10, [this] { sing(); }}, {20, [this] { complain(); }}, {40, [this] { endSong(); }}}),
      secondSong_(loopCnt, {{10, [this] { sing(); }}, {30, [this] { wakeAngry(); }}}),
      watching_(loopCnt, {{20, [this] { pose("baby1", "speedGo"); }}}),
      birdsLaugh_(loopCnt, {{22, [this] { pose("bird", "fr_d2"); }}}) {
  // The cat needs no condition, as "hitPlace" takes presses only once it has been lifted. The
  // pillow counts only when the bubble asking for it is at rest. "Dpillow1" has no row, so that
  // pillow can be picked up but never given.
  drops = {
      {.copy = "Dcat", .target = "hitPlace", .then = [this] { setCatDown(); }},
      {.copy = "Dpillow",
       .when = whenActing("fr_pillow"),
       .target = "cat1",
       .then = [this] { givePillow(); }},
  };
  // One hold serves three scenes. Whichever row matches the pose on show when it runs out decides
  // what follows, so the pose must be right by then.
  happyHold.rows = {
      {"baby2", "endLaugh", [this] { showBathArrow(); }},
      {"cat1", "laugh", [this] { ringBell(); }},
      {"baby2", "happy", [this] { pickCatUp(); }},
  };
  catMood.later = {80, kCatFrets};
  // From "normal1" Lumi turns to her watch with the "watch" sound; from "watch1" she turns back
  // without one.
  lumiMood.later = {60, {{"normal1", "watch1", "watch"}, {"watch1", "normal1"}}};
}

void Step1_Whisko::setScreen() {
  hide({"cat1", "cat2", "baby", "baby1", "baby2", "baby3", "bathArrow"});
  setPressable("hitCat", false);
  setPressable("hitPlace", false);
  opening_.start();
}

// The bird wakes the kitten, twice

void Step1_Whisko::laughInDream() {
  stopSound(SOUND_SLEEP);
  pose("cat", "laugh");
  playEffects("laugh1");
}

void Step1_Whisko::birdTalkDone() {
  pose("bird", "normal");
  firstSong_.start();
}

// The sound loops, so each use needs an ending: endSong() for the first song and the one at the
// door, setCatDown() for the second.
void Step1_Whisko::sing() {
  pose("bird", "songAnim");
  playEffects("sing");
}

void Step1_Whisko::complain() {
  pose("dream", 1);
  pose("cat", "fr_d1");
}

void Step1_Whisko::endSong() {
  stopSound(SOUND_SING);
  pose("bird", "normal");
}

void Step1_Whisko::catAgainSleep() {
  pose("cat", "normal");
  playEffects("sleep");
  firstSong_.cancel();  // a pause lets the complaint outlast it
  secondSong_.start();
}

void Step1_Whisko::wakeAngry() {
  stopSound(SOUND_SLEEP);
  pose("cat", "fr_d2");
}

void Step1_Whisko::catWannaTeach() {
  pose("cat", "angryAnim");
  playEffects("cAngry");
}

// The kitten gets its own back

void Step1_Whisko::takeCat() { ask("pickMe"); }

// Only here does the cat become pressable, so it cannot be lifted before the bubble has settled.
// The pillow wish gets no pointing hand.
void Step1_Whisko::actHint() {
  if (!wishIs("pickMe")) return;
  pointAt(kAtBed);
  setPressable("hitCat", true);
}

// The copy has no home, so the cat stays in hand until it is put on "hitPlace", which is opened
// here. The bed's own hit area is switched off and moved away for the rest of the level.
void Step1_Whisko::liftCat() {
  pose("bed", 2);
  pose("cat", "blank");
  carryCharacter("Dcat");
  stopSounds(kCatComplaints);
  setPressable("hitCat", false);
  child("hitCat").setX(kOutOfReachX);
  setPressable("hitPlace", true);
  pointAt(kAtRug);
  bubble.close();
}

void Step1_Whisko::setCatDown() {
  setPressable("hitPlace", false);
  pointAt(kNowhere);
  updateScoreBar();
  nextAction.clear();
  // The thinking clip counts its passes in loopCnt, where the second song has left its own count.
  loopCnt = 0;
  showAt("cat1", "jump");
  stopSound(SOUND_SING);
  pose("bird", "laugh");
  playEffects("laugh2");
}

// From here until givePillow() the cat is the one waiting, which is what CatReaction() and
// penalise() test. The bubble moves before the wish is asked, as it last stood at the bed.
void Step1_Whisko::stopJump() {
  pose("cat1", "normal");
  catMood.wait();
  bubble.moveTo(kPillowBubble, true);
  ask("fr_pillow");
}

void Step1_Whisko::givePillow() {
  bubble.close();
  pose("cat1", "throwAnim");
  catMood.stop();
  updateScoreBar();
}

void Step1_Whisko::startCatLaugh() {
  pose("cat1", "laugh");
  playEffects("laugh1");
  // Frame 2 shows the pillow where it landed; glideTarget() reads this frame.
  showAt("pillow", 2);
}

// The cat is still in its "laugh" pose, so the hold started here leads to ringBell().
void Step1_Whisko::makeBirdAngry() {
  pose("bird", "angry");
  playEffects("bAngry");
  happyHold.start();
}

// Lumi comes home

void Step1_Whisko::ringBell() {
  stopSound(SOUND_BANGRY);
  pose("bird", "normal");
  pose("cat1", "normal");
  child("bell").gotoAndPlay(2);
  playEffects("bell");
  showAt("baby", 1);
}

void Step1_Whisko::hideCat() {
  pose("cat1", "fr_runAnim");
  playEffects("goSound");
}

void Step1_Whisko::makeDoorOpen() {
  hide("cat1");
  showAt("cat2", "normal");
  sing();
  // Set directly and not through ask(), so no bubble opens. That is why pressed() tests the door
  // with wishIs() and not acting().
  nextAction = "openDoor";
  pointAt(kAtDoor);
}

// Clearing the wish first keeps a second press on the door from scoring again.
void Step1_Whisko::openDoor() {
  nextAction.clear();
  updateScoreBar();
  stopSound(SOUND_BELL);
  pose("bell", 1);
  pointAt(kNowhere);
  child("door").gotoAndPlay(2);
  playEffects("doorOpen");
}

void Step1_Whisko::lumiCanCome() {
  child("baby").gotoAndPlay(2);
  playEffects("walk1");
}

void Step1_Whisko::askCat() {
  stopSound(SOUND_WALK);
  // Ends the song that makeDoorOpen() began.
  endSong();
  hide("baby");
  showAt("baby1", "talkAnim");
  pose("door", 1);
}

void Step1_Whisko::lookAtWatch() {
  watching_.start();
  playEffects("watch");
  pose("baby1", "watch");
}

void Step1_Whisko::babyCameNearBird() {
  pose("baby1", "normal");
  hide("baby1");
  showAt("baby3", "fr_d1");
}

void Step1_Whisko::birdSae() {
  pose("baby3", "normal1");
  pose("bird", "laugh");
  playEffects("laugh2");
  birdsLaugh_.start();
}

void Step1_Whisko::birdTalkDone1() {
  pose("bird", "normal");
  pose("baby3", "catGoAnim");
}

void Step1_Whisko::appearLumi() {
  pose("baby3", "normal1");
  hide("baby3");
  showAt("baby2", "lookDown");
  child("baby2.innerBaby").gotoAndPlay(2);
}

// The hold finds "happy" and goes on to pickCatUp(). appearIcon() uses the same hold with
// "endLaugh", which leads to the arrow.
void Step1_Whisko::laughWithCat() {
  happyHold.start();
  playEffects("laugh");
  pose("baby2", "happy");
}

void Step1_Whisko::pickCatUp() {
  playEffects("stopLaugh");
  pose("baby2", "pickCat");
}

void Step1_Whisko::appearIcon() {
  pose("baby2", "endLaugh");
  pose("bird", "laugh");
  playEffects("laugh");
  playEffects("laugh2");
  happyHold.start();
}

// Off to the bath

void Step1_Whisko::showBathArrow() {
  // Once the arrow shows, clockRuns() is false, so the time left is frozen until the bath.
  stopSound(SOUND_LAUGH);
  pose("baby2", "normal1");
  pose("bird", 1);
  nextAction = "gotoBath";
  setPressable("btnPause", false);
  show("bathArrow");
  child("bathArrow").gotoAndPlay(2);
}

void Step1_Whisko::gotoBathroom() {
  pointAt(kAtArrow);
  lumiMood.start();
}

void Step1_Whisko::leaveForBath() {
  playEffects("click");
  // Saved before the level goes. Leaving with 96 seconds on the clock stores 96, not the 54
  // already used.
  record().barFrame = gameBar().currentFrame();
  record().cntTime = clock.secondsLeft();
  record().totalScore1 = gameScore;
  endGame = true;
  dismissHand();
  pointAt(kNowhere);
  pose("baby2", "normal1");
  child("bathArrow").gotoAndPlay(kArrowRests + 1);
}

// Under a pause the arrow marks time, or the bath's music would start in a muted game.
void Step1_Whisko::buttonGone() {
  Clip& arrow = child("bathArrow");
  // From frame 25 the arrow steps back to 24 and plays into 25 again, coming back here until the
  // pause is over.
  if (record().Paused) return arrow.gotoAndPlay(arrow.currentFrame() - 1);
  gameOver(kNext);
}

// The bath follows at once, with no panel and no card.
void Step1_Whisko::gameOver(Outcome outcome) {
  if (outcome == kLost) return Step_Whisko::gameOver(outcome);
  sound().stopAllSoundEffects();
  // The record must name level 2 before startLevel(), and nothing of this level may be used after
  // that call.
  record().currentLevel = 2;
  sound().playMusic(MUSIC_INGAME2);
  game().startLevel();
}

// Ticks and presses

void Step1_Whisko::beforeClock() {
  // The sequence watching_ is left out, as afterClock() ticks it.
  for (Sequence* sequence : {&opening_, &firstSong_, &secondSong_, &birdsLaugh_}) sequence->tick();
}

void Step1_Whisko::CatReaction() {
  if (catMood.waits()) tickMood(catMood, {&child("cat1")});
}

void Step1_Whisko::pressed(const std::string& name) {
  if (name == "pillow" || name == "pillow1")
    attachDragObject(name);
  else if (name == "hitCat" && acting("pickMe"))
    liftCat();
  else if (name == "door" && wishIs("openDoor"))
    openDoor();
  else if (name == "bathArrow" && posed("bathArrow", kArrowRests))
    leaveForBath();
}

// Once thrown, the pillow glides back to the floor and not to its first place.
Point Step1_Whisko::glideTarget() const {
  return carry.carrying("Dpillow") && posed("pillow", 2) ? kThrownPillow : Step_Whisko::glideTarget();
}

// The cat pays in this level, so a wrong press costs happiness only between stopJump() and
// givePillow().
void Step1_Whisko::penalise() {
  if (!catMood.waits()) return;
  loseHappiness();
  stepMood(child("cat1"), kCatUpset);
}

}  // namespace glowbox::whisko
