/*
 * Runs the third step, a dolphin show told as a chain of demands. The constructor fills the tables
 * for waits, stages, drops and the ends of held poses; after that, control passes between presses,
 * drops, animation callbacks and those tables. A typical link marks the demand met, sets poses,
 * updates the score bar, and leaves it to a later callback to ask for the next thing. Two random
 * draws order the ring demands and the fish and ball acts, and an empty draw moves the story on.
 * Names tie the links together, so a demand, copy, pose or stage must be spelt alike wherever it
 * is used.
 */
#include "show.h"

#include "core/game.h"

namespace glowbox::splasha {
namespace {

// The first two are the limits given to the waits built in the constructor, kFlashEvery counts
// calls of timers(), and kBeforeRings is the length of the one stage.
constexpr int kUnderWater = 15, kApplause = 30, kFlashEvery = 300, kBeforeRings = 20;
// The frames of `hand1`.
constexpr int kAtDolly1 = 2, kAtDolly2 = 3, kAtRingPlace = 4, kAtCamera = 5, kAtDolly3 = 6;

// Followed by label, this goes from normal through watch and tense to sobbing, then swings between
// sobbing and tense. The starred rows name no label to go to, but a step of one frame forward or
// back.
const MoodTable kLumiFrets{{.from = "normal", .to = "watch", .effect = "watch"},
                           {.from = "watch", .to = "tense", .effect = "tense"},
                           {.from = "tense", .to = "sobbing", .effect = "sob"},
                           {.from = "sobbing", .to = "tense", .effect = "tense"},
                           {.from = "*ExpNormal*", .to = kNextFrame, .effect = "tense"},
                           {.from = "*ExpTense*", .to = kNextFrame, .effect = "sob"},
                           {.from = "*ExpSobbing*", .to = kPreviousFrame, .effect = "tense"}};
// Harsher than the fretting table: normal goes straight to tense, and no row leads out of sobbing.
const MoodTable kLumiUpset{{.from = "normal", .to = "tense", .effect = "tense"},
                           {.from = "watch", .to = "tense", .effect = "tense"},
                           {.from = "tense", .to = "sobbing", .effect = "sob"},
                           {.from = "*ExpNormal*", .to = kNextFrame, .effect = "tense"},
                           {.from = "*ExpTense*", .to = kNextFrame, .effect = "sob"}};
// One step and no effects. The instructor uses this table both for fretting and for being upset.
const MoodTable kInstructorFrets{{.from = "normal", .to = "tense"},
                                 {.from = "*ExpNormal*", .to = kNextFrame}};

}  // namespace

Step3_Splasha::Step3_Splasha(Game& game)
    : ShowStep(game, {.number = 3,
                      .effects = &showEffects(),
                      .bonusPerSecond = 8,
                      .barWindow = 64,
                      .ambience = "crowdAmbience",
                      .glidingCopies = {"Drings"}}),
      randActionArrWantRingFromDolphin(game.device().random, {"dolly1", "dolly2"}),
      randActionArrFishOrBall(game.device().random, {"fishAct", "ballAct"}),
      isDolly3JumpWaiting(dolly3JumpWaitingCnt, {{kUnderWater, [this] { pose("dolly3", "comeUp"); }}}),
      isDolly3JumpWaiting1(dolly3JumpWaitingCnt, {{kUnderWater,
                                                   [this] {
                                                     // The turn is set before the pose, so it is already
                                                     // 1 when "comeUp" starts. The plain wait for the
                                                     // same dolphin brings it up without touching the
                                                     // turn.
                                                     dolly3ComeUpTurn = 1;
                                                     pose("dolly3", "comeUp");
                                                   }}}),
      isDolly4JumpWaiting(dolly4JumpWaitingCnt, {{kUnderWater, [this] { pose("dolly4", "comeUp"); }}}),
      isDolly4JumpWaiting1(dolly4JumpWaitingCnt, {{kUnderWater,
                                                   [this] {
                                                     dolly4ComeUpTurn = 1;
                                                     pose("dolly4", "comeUp");
                                                   }}}),
      isWaitAfterCatchFish(waitAfterCatchFishCnt, {{kUnderWater, [this] { pose("dolly1", "comeUp"); }}}),
      isClapAfterDialBravo(clapAfterDialBravoCnt, {{kApplause,
                                                    [this] {
                                                      // This ending asks for nothing new, so it leaves the
                                                      // instructor content, with the timer started over.
                                                      pose("instructor", "normal");
                                                      instructor.content = true;
                                                      instructor.timer.reset();
                                                    }}}),
      isClapAfterFishEat(
          isClapAfterFishEatCnt,
          {{kApplause, [this] {
              for (const char* loop : {"stopLaughAshley", "stopLaughDad", "stopClap", "stopMamClap"})
                playEffects(loop);
              // The loops are ended first, then the family is put back to normal, and only then is
              // the next act drawn, because the draw may set poses and a demand of its own.
              everyone({"instructor", "ashley", "dad", "mom", "baby"}, "normal");
              heroine.content = true;
              randActionFishOrBall();
            }}}) {
  heroine = {
      .holder = "baby", .bubble = "bubbleH", .moodTicks = 60, .frets = kLumiFrets, .upset = kLumiUpset};
  instructor = {.holder = "instructor",
                .bubble = "bubbleI",
                .moodTicks = 80,
                .frets = kInstructorFrets,
                .upset = kInstructorFrets};
  ashley.holder = "ashley", mom.holder = "mom", dad.holder = "dad";
  // This list and the one of waits hold addresses of the step's own members, and the callbacks
  // hold the step itself, so a copied or moved step would still refer to the old one.
  actors = {&heroine, &instructor};
  idlers = {{"dolly1", 70, 130}, {"dolly2", 90, 130}, {"dolly3", 110, 140}, {"dolly4", 80, 150}};
  // The two waits of a dolphin are given the same counter, so treat them as alternatives and not
  // as two timers that run side by side.
  waits = {&isDolly3JumpWaiting,  &isDolly3JumpWaiting1, &isDolly4JumpWaiting, &isDolly4JumpWaiting1,
           &isWaitAfterCatchFish, &isClapAfterDialBravo, &isClapAfterFishEat};
  // dolly4JumpOnRingDone() starts this stage by its name.
  stages = {{"waitBeforeDrawingRing", kBeforeRings, [this] {
               everyone({"dolly1", "dolly2"}, "comeWithRing");
             }}};

  // Ties a drop to an actor and a demand: fish brought to the baby counts only while the heroine's
  // demand is "wantFish".
  const auto lumiWants = [this](const char* demand) { return when(heroine, demand); };
  const auto instructorWants = [this](const char* demand) { return when(instructor, demand); };
  // Each copy named here is one that pressed() takes in hand, so the two places must agree. The
  // action marks the demand met before it changes poses, and the next demand comes from a later
  // callback or, for the two single rings, from ringBack().
  drops = {
      {.copy = "Drings",
       .when = instructorWants("wantRings"),
       .target = "instructor",
       .then =
           [this] {
             met(instructor);
             pose("instructor", "throwRings");
             updateScoreBar();
           }},
      {.copy = "DringG",
       .when = instructorWants("wantRingFromDolphin1"),
       .target = "hitPlaceRings",
       .then = [this] { ringBack("ringG", "hitDolly1"); }},
      {.copy = "DringY",
       .when = instructorWants("wantRingFromDolphin2"),
       .target = "hitPlaceRings",
       .then = [this] { ringBack("ringY", "hitDolly2"); }},
      {.copy = "Dcamera",
       .when = lumiWants("wantCamera"),
       .target = "baby",
       .then =
           [this] {
             // The camera's hit area was opened when the demand was asked and closes here. The
             // photo pose leads on to babyTakePhotoDone().
             met(heroine);
             child("hitMomCamera").setPresses(false, false);
             pose("baby", "takePhoto");
             updateScoreBar();
           }},
      {.copy = "Dfish",
       .when = lumiWants("wantFish"),
       .target = "baby",
       .then =
           [this] {
             met(heroine);
             pose("dolly1", "catchFish");
             pose("baby", "throwFish");
             updateScoreBar();
           }},
      {.copy = "Dball",
       .when = instructorWants("wantBall"),
       .target = "instructor",
       .then =
           [this] {
             met(instructor);
             child("hitBall").setPresses(false, false);
             pose("baby", "lookDolly");
             // The second dolphin is blanked while the first plays the catch; playBallDone() puts
             // both back to "normal".
             pose("dolly2", "blank");
             pose("dolly1", "catchBall");
             pose("instructor", "throwBall");
             updateScoreBar();
           }},
  };

  // What to do when a hold ends, chosen by holder and pose. The code that sets such a pose calls
  // startHold() after it, as babyTakePhotoDone() does for "laughAfterTakePhoto".
  holdEnds = {
      {"baby", "clapAfterRandActionWantRingFromDolphin",
       [this] {
         // These five stops answer the laughs and claps that randActionWantRingFromDolphin()
         // starts when its draw is empty. A loop added there needs its stop here.
         for (const char* loop :
              {"stopLaughAshley", "stopLaughMom", "stopLaughDad", "stopClap", "stopMamClap"})
           playEffects(loop);
         everyone({"instructor", "ashley", "dad", "mom", "baby"}, "normal");
         heroine.content = true;
         // Idling was switched off by jumpThroughRings() and stays off while the rings are
         // fetched; this turns it on again.
         idle(true);
         ask(instructor, "clickMeToDance");
       }},
      {"baby", "laughOnDollyDance",
       [this] {
         playEffects("stopLaugh");
         pose("baby", "normal");
         heroine.content = true;
         ask(heroine, "clickMeToDance");
       }},
      {"baby", "clapAfterDance",
       [this] {
         playEffects("stopGroupClap");
         everyone({"ashley", "dad", "mom", "baby"}, "normal");
         heroine.content = true;
         randActionFishOrBall();
       }},
      {"baby", "clapLookAtDolly1",
       [this] {
         playEffects("stopGroupClap");
         everyone({"mom", "dad", "ashley"}, "lookDolly");
         pose("baby", "normal");
         // The demand is asked before the hit area opens, so that a press finds it standing:
         // pressed() ignores "hitMomCamera" without it.
         ask(heroine, "wantCamera");
         child("hitMomCamera").setPresses(true, false);
       }},
      {"baby", "laughAfterTakePhoto",
       [this] {
         playEffects("stopLaugh");
         pose("baby", "normal");
         heroine.content = true;
         pose("instructor", "normal");
         ask(instructor, "clickDolphinForBigRound");
         // Undoes what setScreen() did at the start. From here a press on either dolphin can begin
         // the big round.
         child("dolly1").setChildrenPressable(true);
         child("dolly2").setChildrenPressable(true);
       }},
      {"dad", "clapAfterDollyFirstJump",
       [this] {
         playEffects("stopGroupClap");
         playEffects("stopGroupYeah");
         everyone({"mom", "baby", "ashley", "dad"}, "lookDolly");
         dad.content = true;
       }},
      {"baby", "happy", [this] { levelWon(); }},
  };
}

void Step3_Splasha::setScreen() {
  // These two dolphins enter later, with the rings, so until then they are unseen and cannot be
  // pressed.
  for (const char* later : {"dolly1", "dolly2"}) {
    pose(later, "blank");
    child(later).setChildrenPressable(false);
  }
  hide({"ringGW", "ringYW"});
}

void Step3_Splasha::everyone(std::initializer_list<const char*> who, const char* label) const {
  for (const char* holder : who) pose(holder, label);
}

// An actor has one demand at a time, so at most one of these tests points the hand. The other
// demands leave it where it is.
void Step3_Splasha::pointFor(const ShowActor& who) {
  if (&who == &heroine && who.demand == "wantCamera") pointAt(kAtCamera);
  if (&who == &instructor && who.demand == "wantRingFromDolphin1") pointAt(kAtDolly1);
  if (&who == &instructor && who.demand == "wantRingFromDolphin2") pointAt(kAtDolly2);
  // Two dolphins wait side by side: the hand says which one starts.
  if (&who == &instructor && who.demand == "wantDolphinStartJump") pointAt(kAtDolly3);
}

// The rings come home as one bundle.
void Step3_Splasha::arrivedHome(Clip& home) {
  // The press hid both rings but named only ringG as the source of the copy, so ringY has to be
  // shown here. Once the rings have been accepted the demand is gone, and this does nothing.
  if (home.name() == "ringG" && wants(instructor, "wantRings")) show("ringY");
}

void Step3_Splasha::timers() {
  // Raised before the test, so the 300th call flashes the camera and starts the count again from
  // 0.
  if (++isCameraCnt < kFlashEvery) return;
  isCameraCnt = 0;
  child("cam1").gotoAndPlay(2);
}

// The press, with nothing in hand

void Step3_Splasha::pressed(const std::string& name) {
  // The two jumping dolphins count as one button, and the standing demand decides what a press on
  // them does: start the jumps or go through the rings. A press that fits no demand falls through
  // the whole chain and changes nothing.
  const bool jumper = name == "dolly3Hit" || name == "dolly4Hit";
  if (name == "hitRings" && wants(instructor, "wantRings")) {
    pointAt(1);
    hide({"ringG", "ringY"});
    take("Drings", &child("ringG"));
  } else if (jumper && wants(instructor, "wantDolphinStartJump")) {
    startJumps();
  } else if (jumper && wants(instructor, "wantDolphinToDrawRings")) {
    jumpThroughRings();
  } else if ((name == "dolly1Hit" || name == "dolly2Hit") && wants(instructor, "clickDolphinForBigRound")) {
    bigRound();
  } else if (name == "hitDolly1" && wants(instructor, "wantRingFromDolphin1")) {
    pointAt(1);
    playEffects("stopPlayRing1");
    // The drop place is opened only while a single ring is in hand; ringBack() closes it again.
    // The hand leaves the dolphin first and points to the drop place once the ring has been taken.
    child("hitPlaceRings").setPresses(true, false);
    pose("dolly1", "normal");
    take("DringG", &child("sampleTargetObject"), false);
    pointAt(kAtRingPlace);
  } else if (name == "hitDolly2" && wants(instructor, "wantRingFromDolphin2")) {
    pointAt(1);
    playEffects("stopPlayRing2");
    child("hitPlaceRings").setPresses(true, false);
    pose("dolly2", "normal");
    take("DringY", &child("sampleTargetObject"), false);
    pointAt(kAtRingPlace);
  } else if (name == "instructor" && wants(instructor, "clickMeToDance")) {
    // The demand stays; the closed bubble keeps a second press from counting.
    met(instructor, false);
    // The dolphins stop idling and the turn count returns to 0 before the dance pose starts, so
    // the dance begins from a known state.
    idle(false);
    instructorDanceTurn = 0;
    pose("instructor", "dance");
    updateScoreBar();
  } else if (name == "baby" && wants(heroine, "clickMeToDance")) {
    met(heroine, false);
    everyone({"ashley", "baby"}, "dance");
    updateScoreBar();
  } else if (name == "hitMomCamera" && wants(heroine, "wantCamera")) {
    pointAt(1);
    // Stays set while the camera is carried and the photo taken; babyTakePhotoDone() clears it.
    hideCamera = true;
    pose("mom", "normal");
    if (Clip* inner = child("mom").find("mc")) inner->gotoAndPlay(1);
    take("Dcamera", &child("sampleTargetObject"), false);
  } else if (name == "bucket" && wants(heroine, "wantFish")) {
    pointAt(1);
    take("Dfish", &child("sampleTargetObject"), false);
  } else if (name == "hitBall" && wants(instructor, "wantBall")) {
    pointAt(1);
    take("Dball", &child("ball"));
  }
}

void Step3_Splasha::startJumps() {
  met(instructor);
  pointAt(1);
  pose("instructor", "lookDolphin");
  // Idling would set the dolphins moving in the middle of the jump, so it stays off until
  // dolphinJumpingDone(). The jump is allowed before the poses that perform it are set.
  idle(false);
  dolphinCanJump = true;
  everyone({"dolly3", "dolly4"}, "jump");
  updateScoreBar();
}

void Step3_Splasha::jumpThroughRings() {
  met(instructor);
  pose("instructor", "lookDolphin");
  idle(false);
  hide({"ringGW", "ringYW"});
  everyone({"dolly3", "dolly4"}, "jumpOnRing");
  updateScoreBar();
}

void Step3_Splasha::bigRound() {
  met(instructor);
  pose("instructor", "lookDolphin");
  everyone({"dolly1", "dolly2"}, "roundWithRing");
  updateScoreBar();
}

// Closes one ring's errand and draws the next. If "dolly1" was drawn, DringG lands, hitDolly1 and
// the drop place are closed, ringG is shown, and the new draw gives either the other dolphin or
// nothing, which starts the applause.
void Step3_Splasha::ringBack(const char* ring, const char* hit) {
  met(instructor);
  child(hit).setPresses(false, false);
  child("hitPlaceRings").setPresses(false, false);
  show(ring);
  pose("instructor", "normal");
  updateScoreBar();
  randActionWantRingFromDolphin();
}

// The story's callbacks

void Step3_Splasha::dial_welcomeDone() {
  everyone({"dolly3", "dolly4", "instructor"}, "normal");
  ask(instructor, "wantDolphinStartJump");
}

void Step3_Splasha::dolly4ComeUpTurn1Done() {
  // The shared ending runs first, since it turns idling on and asks for the rings; the fourth
  // dolphin's loop count is then set before its pose, so the pose starts with it.
  dolphinJumpingDone();
  loopCountDolly4Normal = 4;
  pose("dolly4", "normal");
}

void Step3_Splasha::dolphinJumpingDone() {
  idle(true);
  pose("instructor", "normal");
  ask(instructor, "wantRings");
  child("hitRings").setPresses(true, false);
}

void Step3_Splasha::throwRingsDone() {
  pose("instructor", "normal");
  ask(instructor, "wantDolphinToDrawRings");
}

void Step3_Splasha::dolly4JumpOnRingDone() { startStage("waitBeforeDrawingRing"); }

void Step3_Splasha::babyTakePhotoDone() {
  // The flag is cleared and mom posed again before her camera is looked up, as the camera lies
  // inside that pose. If the path is not found, the camera is left alone.
  hideCamera = false;
  pose("mom", "normal");
  if (Clip* camera = child("mom").find("mc.body.camera")) camera->show();
  playEffects("laugh");
  pose("baby", "laughAfterTakePhoto");
  startHold();
}

void Step3_Splasha::playBallDone() {
  show("ball");
  everyone({"dolly2", "dolly1"}, "normal");
  for (const char* cheer : {"crowdClap", "groupClap", "groupYeah"}) playEffects(cheer);
  pose("instructor", "clap");
  pose("ashley", "yeahAnim");
  // Raised before the baby's pose, so that the pose already runs as the cheer after the ball.
  // yeahAfterBallPlayDone() ends the clapping and cheering begun here.
  isYeahAfterBallPlay = true;
  pose("baby", "yeahAnim");
  everyone({"mom", "dad"}, "clap");
}

void Step3_Splasha::yeahAfterBallPlayDone() {
  playEffects("stopGroupClap");
  playEffects("stopGroupYeah");
  everyone({"instructor", "ashley", "baby", "mom", "dad"}, "normal");
  randActionFishOrBall();
}

// Draws

void Step3_Splasha::randActionWantRingFromDolphin() {
  // An empty draw means no ring is left to ask for, and the family applauds instead. The baby's
  // pose set in that branch is the one the table of hold ends looks for, so it must be in place
  // before startHold().
  const std::optional<std::string> ring = randActionArrWantRingFromDolphin.draw();
  if (!ring) {
    playEffects("crowdClap");
    pose("instructor", "clap");
    playEffects("mamClap");
    everyone({"mom", "dad", "ashley"}, "laugh");
    for (const char* laugh : {"laughAshley", "laughMom", "laughDad"}) playEffects(laugh);
    pose("baby", "clapAfterRandActionWantRingFromDolphin");
    playEffects("clap");
    return startHold();
  }
  pose("instructor", "normal");
  if (*ring == "dolly1") {
    ask(instructor, "wantRingFromDolphin1");
    child("hitDolly1").setPresses(true, false);
  } else {
    ask(instructor, "wantRingFromDolphin2");
    child("hitDolly2").setPresses(true, false);
  }
}

void Step3_Splasha::randActionFishOrBall() {
  // Called after the baby's dance, after the fish and after the ball. If "fishAct" comes first,
  // the next call can give "ballAct", and the empty draw after that leads to lastDance().
  const std::optional<std::string> act = randActionArrFishOrBall.draw();
  if (!act) return lastDance();
  if (*act == "fishAct") {
    playEffects("stopGroupClap");
    everyone({"ashley", "dad", "mom", "baby"}, "normal");
    ask(heroine, "wantFish");
  } else {
    pose("instructor", "normal");
    ask(instructor, "wantBall");
    child("hitBall").setPresses(true, false);
  }
}

void Step3_Splasha::lastDance() {
  pose("baby", "lookDolly");
  // Raised before the dolphins' pose, so this dance can be told from others by the time it starts.
  isDanceAfterPlayBall = true;
  everyone({"dolly2", "dolly1"}, "dance");
}

}  // namespace glowbox::splasha
