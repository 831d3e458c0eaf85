/*
 * Runs the ride level as a chain of wishes. An actor is given a demand, the player answers it by a
 * press in `pressed` or by carrying a copy to a target in `drops`, and the answer starts poses
 * whose Done callbacks, timed waits or hold ends ask for the next thing. The links are the actor's
 * current holder, her demand, the areas open to presses and the turn flags that tell a repeated
 * animation which part of the story it is in. The constructor fills the tables, `setScreen` clears
 * the stage and `firstStep` makes the first wish.
 */
#include "pool.h"

#include <algorithm>

#include "banner_facts.h"
#include "core/game.h"
#include "levels/bubble.h"

namespace glowbox::splasha {
namespace {

// The counts at which the waits built in the constructor act, each counted from that wait's start;
// kRideBeat belongs to the two stages of the ride.
constexpr int kSmile = 20, kUnderWater = 20, kBeforeSecondJump = 15, kAfterDance = 30, kAfterDive = 30,
              kBeforeRise = 10, kRideLaugh = 20, kSplashLaugh = 20, kRideBeat = 3;
// The frames of `hand1`.
constexpr int kAtKissPlace = 2, kAtAshleyInArms = 3, kAtAshleyPlace = 4, kAtBucketPlace = 5, kAtUsInArms = 6,
              kAtBackPlace = 7, kAtRidePlace = 9, kAtEdge = 10, kAtLumiInArms = 11, kAtLumiPlace = 12,
              kAtLumi = 13, kAtLandPlace = 14, kAtDolly7 = 15, kAtLumiRidePlace = 16, kAtLumiToRide = 17,
              kAtDolly3 = 19, kAtInstructorAtEdge = 20, kAtInstructorOnDolly = 21, kAtInstructorsHand = 22,
              kAtHeldHoop = 23, kAtLumisHand = 24, kAtLumiBySeat = 25, kAtLumiFeeding = 26;
// Where a bubble stands, how large, and how its tail is turned, so that the tail ends at the wisher's head.
// Heads are high on the stage: a large cloud stands beside the head rather than over it, its tail turned
// flatter. A mirrored bubble is drawn mirrored, tail and picture. A cloud close beside a head draws its tail
// shorter, so that the dots end at the head and not over the face.
struct BubbleAim {
  // The four aims below leave `reach` out, so their tails are drawn at the default of 1.
  Point place;
  float size, turn;
  bool mirrored;
  float reach = 1.f;
};
// Lumi on the deck: up on her right, over the pool, larger for her throw, whose ball and far dolphin must
// both read. The instructor on the deck at the left: on her right, level with her head.
// For the photo, Ashley's low on her left over the small pool and mom's between the top buttons and dad's
// head, each well away from Lumi on her ride.
constexpr BubbleAim kLumiOnDeck{{368, 186}, 1.7f, -3, true}, kLumiThrows{{378, 174}, 1.9f, -3, true},
    kInstructorOnDeck{{362, 179}, 2.05f, 109, false}, kAshleyForPhoto{{372, 382}, 1.35f, -70, false},
    kMomForPhoto{{702, 140}, 1.35f, 61, false};

// Each call in this step follows the `ask` that opens the same actor's bubble. Keep that order
// when adding a wish: ask first, then place the cloud.
void aim(const Bubble& bubble, const BubbleAim& at) {
  bubble.aim(at.place, at.size, at.turn, at.mirrored, false, at.reach);
}

// A cloud's middle and the head its tail ends on. The instructor's wishes for a dolphin and her ride stand
// on her side away from the dolphins: between her head and a dolphin, they were taken for the dolphin's.
// Up on the dolphin, hers stands well off on her left: touching the cloud, she was taken for part of it.
// Ashley's for the kiss stands over her own head, away from the instructor, and large, as its two faces must
// read: beside the instructor's head it was named for her. Lumi's on the instructor's lap stands straight
// over her head: far over the pool it was read as a wish for the water, and off her head on her right, nearer
// the dolphin and Ashley, as theirs. Lumi's on the deck for the hoop and the dance stands out on her right,
// its tail ending on her far bun: closer in, its dots ran under the hoop in the instructor's raised hand,
// and the hoop was named hers.
// Ashley's for her ball stands low on her left, well off the sun-cap dolphin, its tail on her hair: over her
// beside that dolphin, it was named the dolphin's. Her bubble draws the long tail, whose
// last dot lies here; reached as if it were the common one, it went on past her hair onto her mouth.
constexpr Point kLongTailEnd{78, 110};
// The y axis grows downwards. For kInstructorAtLip the cloud's middle (236, 172) lies 176 left of
// the head at (412, 208) and 36 above it. Both of Ashley's entries must name kLongTailEnd, as the
// others rely on the default tail end.
constexpr BubbleReach kInstructorAtLip{{236, 172}, {412, 208}, 2.25f, false},
    kInstructorBack{{168, 148}, {300, 212}, 1.9f, false},
    kInstructorOnDolly{{296, 150}, {474, 112}, 1.9f, true},
    kAshleyOver{{564, 160}, {570, 314}, 1.8f, false, kLongTailEnd},
    kLumiInArms{{436, 124}, {426, 214}, 1.5f, false}, kLumiBeside{{424, 180}, {280, 304}, 1.75f, true},
    kAshleyForBall{{456, 196}, {564, 318}, 1.45f, false, kLongTailEnd};

// Each row leads from one label to the next with its sound. From "normal" she goes to "watch",
// "tense" and "sobbing", then back to "tense", so a long wait swings between the last two and
// never returns to calm. The starred rows do the same by single frames for any label that contains
// the word, such as "ExpNormalBall".
const MoodTable kLumiFrets{{.from = "normal", .to = "watch", .effect = "watch"},
                           {.from = "watch", .to = "tense", .effect = "tense"},
                           {.from = "tense", .to = "sobbing", .effect = "sob"},
                           {.from = "sobbing", .to = "tense", .effect = "tense"},
                           {.from = "*ExpNormal*", .to = kNextFrame, .effect = "tense"},
                           {.from = "*ExpTense*", .to = kNextFrame, .effect = "sob"},
                           {.from = "*ExpSobbing*", .to = kPreviousFrame, .effect = "tense"}};
// Skips "watch" and has no row that leaves sobbing, so being upset only ever makes her worse, and
// at the worst it changes nothing.
const MoodTable kLumiUpset{{.from = "normal", .to = "tense", .effect = "tense"},
                           {.from = "watch", .to = "tense", .effect = "tense"},
                           {.from = "tense", .to = "sobbing", .effect = "sob"},
                           {.from = "*ExpNormal*", .to = kNextFrame, .effect = "tense"},
                           {.from = "*ExpTense*", .to = kNextFrame, .effect = "sob"}};
// Ashley frets as Lumi does, in her own voice, and watches in silence.
MoodTable inAshleysVoice(MoodTable table) {
  // The table came by value, so Lumi's own stays as it was. "watch" loses its sound, "tense"
  // becomes "tenseAshley" and "sob" becomes "sobAshley"; an effect with another name would pass
  // unchanged.
  for (MoodStep& step : table) {
    if (step.effect == "watch") step.effect.clear();
    if (step.effect == "tense" || step.effect == "sob") step.effect += "Ashley";
  }
  return table;
}
// Must stay below Lumi's tables: constants in one source file are built in order, and these are
// copied from them.
const MoodTable kAshleyFrets = inAshleysVoice(kLumiFrets), kAshleyUpset = inAshleysVoice(kLumiUpset);
// The grown-ups only grow tense, and only by waiting: calm comes back with the next step of the story.
const MoodTable kMomFrets{{.from = "normal", .to = "tense"}, {.from = "*ExpNormal*", .to = kNextFrame}};
// The instructor has one more calm label than mom. `frettingClip` also searches this table to
// decide whether her own clip can show her mood, so a new row changes that choice too.
const MoodTable kInstructorFrets = kMomFrets + MoodTable{{.from = "normalAshley", .to = "tenseAshley"}};

}  // namespace

// Builds each wait from its counter and a list of counts with the action due at that count, then
// fills in the actors and the story's tables. The lists hold pointers to members and the lambdas
// keep `this`, so the step must stay at one address for its whole life.
Step4_Splasha::Step4_Splasha(Game& game)
    : ShowStep(game, {.number = 4,
                      .effects = &showEffects(),
                      .ticksPerSecond = 25,
                      .bonusPerSecond = 10,
                      .barWindow = 29,
                      .ambience = "riverAmbience",
                      .glidingCopies = {"DballH", "DballA"},
                      .silentCopies = {"Dbaby", "Dashley", "Dinstructor", "DinstructorBaby", "DbabySad"}}),
      randActionArrWantBall(game.device().random, {"baby", "ashley"}),
      typewriter_(kBannerLines),
      isWaitAfterDolly6JumpFromRing(waitAfterDolly6JumpFromRingCnt,
                                    {{kUnderWater, [this] { pose("dolly6", "comeUp"); }}}),
      isWaitAfterDolly5GoDown(waitAfterDolly5GoDownCnt,
                              {{kBeforeRise, [this] { pose("dolly4", "comeUp"); }}}),
      isSmilingAtBaby(smilingAtBabyCnt, {{kSmile,
                                          [this] {
                                            // Started when the instructor and Lumi are set down at
                                            // the edge: at count 20 the smiles given there fade to
                                            // a plain look.
                                            everyone({"mom", "dad", "ashley1"}, "lookBaby");
                                          }}}),
      isWaitBeforeDolly4JumpBabyRing(waitBeforeDolly4JumpBabyRingCnt, {{kUnderWater,
                                                                        [this] {
                                                                          // The flag goes up before the pose, so that anything
                                                                          // the pose sets off already sees that this rise is
                                                                          // the jump through Lumi's hoop.
                                                                          isDolly4JumpFromBabyRing = true;
                                                                          pose("dolly4", "comeUp");
                                                                        }}}),
      isWaitBeforeDolly3JumpBabyRing(waitBeforeDolly3JumpBabyRingCnt, {{kBeforeSecondJump,
                                                                        [this] {
                                                                          isDolly3JumpFromBabyRing = true;
                                                                          pose("dolly3", "comeUp");
                                                                        }}}),
      isWaitAfterBothDollyJumpBabyRing(waitAfterBothDollyJumpBabyRingCnt, {{kUnderWater,
                                                                            [this] {
                                                                              pose("dolly6", "comeUp");
                                                                              // Set between the two poses: the third dolphin's
                                                                              // rise after both jumps is told from its earlier
                                                                              // ones by this flag.
                                                                              isDolly3ComeUpAfterBothJump =
                                                                                  true;
                                                                              pose("dolly3", "comeUp");
                                                                            }}}),
      isWaitAfterDolly6GoDown(waitAfterDolly6GoDownCnt, {{kAfterDance,
                                                          [this] {
                                                            pose("dolly7", "comeUp");
                                                            canDollyOpenMouthSound = true;
                                                          }}}),
      isLaughAtRide(laughAtRideCnt, {{kRideLaugh,
                                      [this] {
                                        // Acts only while Lumi still claps for the ride. If the
                                        // story has moved her on, setting everyone to "normal"
                                        // would wipe out newer poses.
                                        if (!posed(heroine.holder, Frame("clapForDollyRide"))) return;
                                        stops({"stopGroupClap", "stopLaughDad", "stopLaughMom"});
                                        everyone({"baby2", "ashley1", "dad", "mom"}, "normal");
                                      }}}),
      isWaitAfterDolly3GoDown(waitAfterDolly3GoDownCnt, {{kAfterDive, [this] { pose("dolly4", "comeUp"); }}}),
      isLaughAtBabyScare(isLaughAtBabyScareCnt,
                         {{kSplashLaugh, [this] {
                             stops({"stopLaughAshley", "stopLaughMom", "stopLaughDad"});
                             everyone({"dad", "mom", "ashley1"}, "normal");
                             // `content` is set by hand here, as `act` would do it, because
                             // neither of them changes holder.
                             ashley.content = true;
                             pose("instructor4", "dial_banner");
                             instructor.content = true;
                           }}}) {
  heroine = {
      .holder = "baby2", .bubble = "bubbleH", .moodTicks = 40, .frets = kLumiFrets, .upset = kLumiUpset};
  ashley = {.holder = "ashley1",
            .bubble = "bubbleA",
            .moodTicks = 40,
            .frets = kAshleyFrets,
            .upset = kAshleyUpset};
  instructor = {.holder = "instructor1",
                .bubble = "bubbleI",
                .moodTicks = 60,
                .frets = kInstructorFrets,
                .upset = kInstructorFrets};
  mom = {.holder = "mom", .bubble = "bubbleM", .moodTicks = 60, .frets = kMomFrets};
  dad.holder = "dad";
  // Dad is left out: he has a holder to pose but no bubble, mood time or mood table. Mom is in,
  // with a table for waiting and none for being upset.
  actors = {&heroine, &ashley, &instructor, &mom};
  idlers = {{"dolly3", 70, 130}, {"dolly4", 60, 130}, {"dolly6", 100, 130}, {"dolly7", 80, 120}};
  waits = {&isWaitAfterDolly6JumpFromRing,
           &isWaitAfterDolly5GoDown,
           &isSmilingAtBaby,
           &isWaitBeforeDolly4JumpBabyRing,
           &isWaitBeforeDolly3JumpBabyRing,
           &isWaitAfterBothDollyJumpBabyRing,
           &isWaitAfterDolly6GoDown,
           &isLaughAtRide,
           &isWaitAfterDolly3GoDown,
           &isLaughAtBabyScare};
  // The ride in two beats: once the third dolphin has left with the instructor, the first one
  // crosses, then the third comes back in.
  stages = {{"waitAfterMoveOut", kRideBeat, [this] { pose("dolly1", "comeIn"); }},
            {"waitAfterDolly1ComeIn", kRideBeat, [this] { pose("dolly3", "comingIn"); }}};

  // Several rows share a copy, so the name alone does not pick the row: "Dashley" goes to the kiss
  // place or beside dad according to her demand. Each `then` opens with `met`, which must come
  // before the next `ask` for the same actor, and each one moves the score bar once.
  drops = {
      {.copy = "DinstructorBaby",
       .when = [this] { return asks(instructor, "wantToSitNearEdge"); },
       .target = "hitPlaceToSitNearEdge",
       .then =
           [this] {
             met(instructor);
             areas({"hitInstructorBabyToSitNearEdge", "hitPlaceToSitNearEdge"}, false);
             // From here on the instructor's poses go to "instructor4", the one at the edge;
             // "instructor1" was blanked when she was picked up.
             act(instructor, "instructor4", "dial_HiDolly");
             everyone({"mom", "dad", "ashley1"}, "lookBabyWithSmile");
             isSmilingAtBaby.start();
             updateScoreBar();
           }},
      {.copy = "DbabySad",
       .when = [this] { return asks(heroine, "putMeAside"); },
       .target = "hitPlaceBaby2",
       .then =
           [this] {
             met(heroine);
             areas({"hitAshleyInstructor", "hitPlaceBaby2"}, false);
             // Gives Lumi back her own holder, which was blanked when the instructor carried her
             // off at the start.
             act(heroine, "baby2", "sad");
             for (const char* laugh : {"laughAshley", "laughDad", "laughMom"}) playEffects(laugh);
             // The story goes on from this hold: the hold end for mom's "laughOnBaby" is what lets
             // Ashley wish for her kiss. Rename the label in one place and the chain stops.
             everyone({"dad", "ashley1", "instructor4", "mom"}, "laughOnBaby");
             startHold();
             updateScoreBar();
           }},
      {.copy = "Dashley",
       .when = [this] { return asks(ashley, "wantDolphinForKissing"); },
       .target = "hitPlaceAshley1",
       .then =
           [this] {
             met(ashley);
             areas({"hitPlaceAshley1"}, false);
             everyone({"mom", "dad", "baby2"}, "lookAshleyKissing");
             // Ashley's holder stays blank: she is now drawn as part of the instructor's pose,
             // until the drop beside dad restores "ashley1".
             act(instructor, "instructor4", "dial_ashleyHiDolly");
             updateScoreBar();
           }},
      {.copy = "Dashley",
       .when = [this] { return asks(ashley, "putMeAside"); },
       .target = "hitPlaceAshleyNearDad",
       .then =
           [this] {
             met(ashley);
             areas({"hitAshleyInstructor", "hitPlaceAshleyNearDad"}, false);
             act(instructor, "instructor4", "normalAlone");
             act(ashley, "ashley1", "normal");
             // The next wish is Lumi's, asked by the hand alone, so its press is tested with
             // `asks` in `pressed`.
             handOnly(heroine, "wantDolphinForRubbing", kAtLumi);
             updateScoreBar();
           }},
      {.copy = "Dbaby",
       .when = [this] { return asks(heroine, "wantDolphinForRubbing"); },
       .target = "hitPlaceBabyNearInstructor",
       .then =
           [this] {
             met(heroine);
             areas({"hitPlaceBabyNearInstructor"}, false);
             // Has to come before the `ask`: with "babyNormal" standing, `moodClip` finds Lumi's
             // moods on the lap rather than in her blank holder.
             act(instructor, "instructor4", "babyNormal");
             ask(heroine, "wantBucket");
             Bubble(*this, "bubbleH").reach(kLumiInArms);
             updateScoreBar();
           }},
      {.copy = "Dbucket",
       .when = [this] { return asks(heroine, "wantBucket"); },
       .target = "hitPlaceBucket",
       .then =
           [this] {
             met(heroine);
             areas({"hitPlaceBucket"}, false);
             show("babyBucket");
             pose("instructor4", "babyNormal");
             ask(heroine, "clickMeToFeedDolphin");
             // The same area served the two put-aside wishes. It is opened again because feeding
             // is asked by pressing Lumi in the instructor's lap.
             areas({"hitAshleyInstructor"}, true);
             updateScoreBar();
           }},
      {.copy = "DinstructorBaby",
       .when = [this] { return asks(instructor, "putUsAside"); },
       .target = "hitPlaceInstructorBaby",
       .then =
           [this] {
             met(instructor);
             areas({"hitPlaceInstructorBaby"}, false);
             // Both holders were blank while the pair was carried. Lumi and the instructor are
             // apart again after this, and the ball wishes begin.
             act(heroine, "baby2", "normal");
             act(instructor, "instructor1", "normal");
             updateScoreBar();
             randActionWantBall();
           }},
      {.copy = "DballH",
       .when = [this] { return asks(heroine, "wantBallH"); },
       .target = "baby2",
       .then =
           [this] {
             met(heroine);
             // Lumi's holder now has a label with "ExpNormal" in it, so the starred mood rows
             // apply while she waits with the ball.
             act(heroine, "baby2", "ExpNormalBall");
             updateScoreBar();
             randActionWantBall();
           }},
      {.copy = "DballA",
       .when = [this] { return asks(ashley, "wantBallA"); },
       .target = "ashley1",
       .then =
           [this] {
             met(ashley);
             act(ashley, "ashley1", "ExpNormalBall");
             updateScoreBar();
             randActionWantBall();
           }},
      {.copy = "Dhulahoop",
       .when = [this] { return asks(instructor, "wantHulahoop"); },
       .target = "instructor1",
       .then =
           [this] {
             met(instructor);
             // The jump and her pose with the hoop begin together; the clapping that follows ends
             // in the hold end that leads to Lumi's own wish for the hoop.
             pose("dolly6", "jumpFromRing");
             act(instructor, "instructor1", "normalHulahoop");
             updateScoreBar();
           }},
      {.copy = "Dhulahoop",
       .when = [this] { return asks(heroine, "wantHulahoop"); },
       .target = "baby2",
       .then =
           [this] {
             met(heroine);
             pose("ashley1", "lookScareAct");
             everyone({"dad", "mom"}, "lookAtBallPlay");
             act(heroine, "baby2", "withHulahoop");
             // Both dolphins dive at once, and the jumps through Lumi's hoop follow from the timed
             // waits.
             everyone({"dolly4", "dolly6"}, "goDown");
             updateScoreBar();
           }},
      {.copy = "Dinstructor",
       .when = [this] { return asks(instructor, "wantToSitOnDolphin"); },
       .target = "hitPlaceInstructorOnDolly",
       .then =
           [this] {
             met(instructor);
             areas({"hitPlaceInstructorOnDolly"}, false);
             playEffects("rideSplash");
             // No call to `act`: the instructor's own holder stays blank and she is drawn in the
             // dolphin's pose, which `frettingClip` allows for.
             pose("dolly3", "moveOut");
             updateScoreBar();
           }},
      {.copy = "Dinstructor",
       .when = [this] { return asks(instructor, "wantToComeOut"); },
       .target = "hitPlaceInstructor2",
       .then =
           [this] {
             met(instructor);
             areas({"hitInstructorOnDolly", "hitPlaceInstructor2"}, false);
             act(instructor, "instructor2", "normal");
             // Needs the new holder in place first, so that her wish and her moods belong to
             // "instructor2" on the bank.
             ask(instructor, "wantDolly3NearEdge");
             Bubble(*this, "bubbleI").reach(kInstructorBack);
             updateScoreBar();
           }},
      {.copy = "Dbaby",
       .when = [this] { return asks(heroine, "wantToSitOnDolphin"); },
       .target = "hitPlaceBabyOnDolly",
       .then =
           [this] {
             met(heroine);
             areas({"hitPlaceBabyOnDolly"}, false);
             pose("instructor2", "blank");
             // One holder now shows the instructor and Lumi together on the dolphin, so
             // "instructor2" is blanked just before and Lumi's "baby2" stays blank.
             act(instructor, "instructor6", "babyOnDollyNormal");
             pose("ashley1", "normal");
             ask(ashley, "flipMeForPhoto");
             aim(Bubble(*this, "bubbleA"), kAshleyForPhoto);
             updateScoreBar();
           }},
  };

  // Each row names a holder and the label standing on it during a hold, and says what follows when
  // the hold ends. The laughs and claps were started with the hold, so a row first sends the
  // matching stop effects; a new sound at the start of a hold needs its stop here.
  holdEnds = {
      {"baby2", "laughWithBall",
       [this] {
         stops({"stopGroupClap", "stopLaugh", "stopLaughAshley"});
         // The holder is read when the hold ends, not when the table is built, so the right
         // instructor is posed wherever she stands by then. The pointer is good for this call
         // only.
         everyone({"dad", "mom", instructor.holder.c_str()}, "normal");
         act(heroine, "baby2", "normal");
         act(ashley, "ashley1", "normal");
         show({"ballH", "ballA"});
         ask(instructor, "wantHulahoop");
         aim(Bubble(*this, "bubbleI"), kInstructorOnDeck);
         areas({"hitHulahoop"}, true);
       }},
      {"instructor4", "laughBabyAfterShakeHead",
       [this] {
         playEffects("stopLaugh");
         // `act` resets her timer and marks her content; the "scared" pose set two lines on is the
         // one that stays, while the dolphin comes to kiss.
         act(instructor, "instructor4", "normal");
         pose("dolly5", "kiss");
         pose("instructor4", "scared");
       }},
      {"mom", "laughOnBaby",
       [this] {
         stops({"stopLaughAshley", "stopLaughDad", "stopLaughMom"});
         act(mom, "mom", "normal");
         everyone({"dad", "ashley1"}, "normal");
         pose("instructor4", "normalAlone");
         // Lumi's bad scare is over, so Ashley may ask. The instructor was put in "normalAlone"
         // first, with free arms to take her.
         ask(ashley, "wantDolphinForKissing");
         Bubble(*this, "bubbleA").reach(kAshleyOver);
       }},
      {"baby2", "clapAfterAshleyKiss",
       [this] {
         stops({"stopLaughAshley", "stopClap"});
         act(heroine, "baby2", "normal");
         act(instructor, "instructor4", "dial_ashleyDollyFriend");
       }},
      {"ashley1", "laughAtBabyScareFirstTime",
       [this] {
         stops({"stopLaughAshley", "stopLaughMom", "stopLaughDad"});
         everyone({"dad", "mom"}, "lookBaby");
         // The second half of the same moment: the family has stopped laughing, and Ashley alone
         // goes on to watch the dolphin.
         act(ashley, "ashley1", "lookScareAct");
       }},
      {"dad", "laughWhilePlayBall",
       [this] {
         stops({"stopLaughMom", "stopLaughDad"});
         pose(instructor.holder, "normal");
         pose("dad", "lookAtBallPlay");
         dad.content = true;
       }},
      {"baby2", "clapAfterDollyJumpThroughMamRing",
       [this] {
         playEffects("stopGroupClap");
         everyone({"dad", "mom", "ashley1"}, "normal");
         // The finger animation ends in `twoFingerAnimDone`, where Lumi asks for the hoop herself.
         act(heroine, "baby2", "twoFingerAnim");
       }},
      {"ashley1", "clapAfterBothDollyJumpBabyRing",
       [this] {
         playEffects("stopGroupClap");
         everyone({"dad", "mom", instructor.holder.c_str(), "ashley1"}, "normal");
         act(heroine, "baby2", "yeahAnim");
         show("hulahoop");
       }},
      {"ashley1", "clapAtHoldFinAct",
       [this] {
         playEffects("stopGroupClap");
         everyone({"baby2", "dad", "mom", instructor.holder.c_str(), "ashley1"}, "normal");
       }},
  };
}

// Everyone who enters later has a holder of their own, blank until the story needs it. Presses on
// those holders' children are turned off as well; the story listens to the names in `pressed`.
void Step4_Splasha::setScreen() {
  for (const char* later : {"instructor2", "instructor3", "instructor4", "instructor6", "ashley3", "ashley4",
                            "dolly1", "dolly3", "dolly5", "dolly7", "dolly8", "dolly9", "bigBanner"}) {
    pose(later, "blank");
    child(later).setChildrenPressable(false);
  }
  everyone({"dad", "mom", "ashley1"}, "atFirst");
  everyone({"instructor1", "baby2", "dolly4", "dolly6"}, "normal");
  // The ninth dolphin is hidden on top of being blank, so the ball game has to show it before
  // giving it a pose.
  hide({"dolly9", "babyBucket"});
}

// The wish alone cannot be answered: its press comes through an area over the pair, which has to
// be opened with it.
void Step4_Splasha::firstStep() {
  ask(instructor, "wantToSitNearEdge");
  areas({"hitInstructorBabyToSitNearEdge"}, true);
}

// Only changes what the holders show. Unlike `act`, it leaves each actor's holder, timer and mood
// as they were, so use `act` when an actor moves to another holder.
void Step4_Splasha::everyone(std::initializer_list<const char*> who, const char* label) const {
  for (const char* holder : who) pose(holder, label);
}

// The names are themselves effects, such as "stopClap"; nothing is added to them here.
void Step4_Splasha::stops(std::initializer_list<const char*> effects) {
  for (const char* effect : effects) playEffects(effect);
}

// A pick-up area is closed when the copy is taken and the target area opened; the drop then closes
// the target. An area left open would go on catching presses meant for what lies beneath it.
void Step4_Splasha::areas(std::initializer_list<const char*> names, bool on) const {
  for (const char* name : names) child(name).setPresses(on, false);
}

// The actor now plays in this holder, in this pose, and waits on nothing.
void Step4_Splasha::act(ShowActor& who, std::string holder, const char* label) {
  // `holder` is empty of use after the move, so the pose reads `who.holder`. The old holder is not
  // cleared: callers blank it first, or the actor would stand on the stage twice. Taking the name
  // by value lets a caller pass the actor's own holder.
  who.holder = std::move(holder);
  pose(who.holder, label);
  who.timer.reset();
  who.content = true;
}

// Asked with the hand alone: no bubble, no patience, served by the first press.
void Step4_Splasha::handOnly(ShowActor& who, std::string demand, int hand) {
  // Sets the demand without `ask`, and sends the bubble, if there is one, to its first frame.
  // Demands made this way are tested in `pressed` with `asks`, and those with a bubble with
  // `wants`; a new wish has to follow the same split.
  who.demand = std::move(demand);
  if (!who.bubble.empty()) pose(who.bubble, 1);
  pointAt(hand);
}

// Places the hand for wishes that are answered somewhere a player might not look, and leaves it
// alone for the rest. Each place must match the name `pressed` expects: both wishes sent to
// kAtDolly7 are answered by pressing "dolly7", the sitting pose by "dolly3".
void Step4_Splasha::pointFor(const ShowActor& who) {
  if (&who == &heroine && who.demand == "clickMeToFeedDolphin") pointAt(kAtLumiFeeding);
  if (&who == &heroine && who.demand == "wantHulahoop") pointAt(kAtHeldHoop);
  if (&who != &instructor) return;
  if (who.demand == "wantToSitOnDolphin") pointAt(kAtInstructorAtEdge);
  if (who.demand == "wantToComeOut") pointAt(kAtInstructorOnDolly);
  if (who.demand == "wantDolphinToHoldFin" || who.demand == "wantDolly3NearEdge") pointAt(kAtDolly7);
  if (who.demand == "wantDolphinSitPose") pointAt(kAtDolly3);
}

// While she waits in the instructor's arms, her moods play on the Lumi held there.
void Step4_Splasha::stopOtherLoopSounds() {
  // Ashley's loops stop unless her label still calls for them: at "tense" only the sob is stopped,
  // at "sobbing" only the tense sound, at "normal" both. While she is being carried both stop,
  // whatever her label says.
  const std::string_view label = moodClip(ashley).currentLabel();
  const bool carried = carry.carrying("Dashley");
  if (carried || (label != "sobbing" && label.find("ExpSobbing") == std::string_view::npos))
    playEffects("stopSobAshley");
  if (carried || (label != "tense" && label.find("ExpTense") == std::string_view::npos))
    playEffects("stopTenseAshley");
}

// Applies only while the instructor's pose is "babyNormal". If that pose has no inner clip called
// "baby", Lumi's usual clip is used.
Clip& Step4_Splasha::moodClip(const ShowActor& who) {
  if (&who == &heroine && posed("instructor4", Frame("babyNormal")))
    if (Clip* held = child("instructor4").find("baby")) return *held;
  return ShowStep::moodClip(who);
}

// Seated on the third dolphin, the instructor shows her patience in the dolphin's pose.
Clip& Step4_Splasha::frettingClip(const ShowActor& who) {
  // Her own clip wins whenever one of her mood rows fits it. During the ride her holder is
  // "blank", which fits none, while the third dolphin shows "ExpNormalSitPose", so the dolphin is
  // returned and the "*ExpNormal*" row moves it on a frame.
  Clip& own = moodClip(who);
  if (&who != &instructor) return own;
  const bool fits =
      std::ranges::any_of(kInstructorFrets, [&own](const MoodStep& row) { return labelFits(own, row.from); });
  Clip& seat = child("dolly3");
  return !fits && labelFits(seat, "*ExpNormal*") ? seat : own;
}

// Nothing is typed unless `isType` is set. Both the end of the text and the back button clear it,
// which keeps the typewriter from running on behind a closed banner.
void Step4_Splasha::timers() {
  if (isType) typeBanner();
}

// Three characters a tick; a fact's colon lights its bullet on a tick of its own.
void Step4_Splasha::typeBanner() {
  // One step of the typewriter per tick. Text is added to what the field already holds, so each
  // tick must be handled exactly once.
  const Typewriter::Step step = typewriter_.tick();
  Clip& text = child("bigBanner").child("myT");
  switch (step.kind) {
    case Typewriter::Step::kBullet:
      if (Clip* bullet = child("bigBanner").find("bullet" + std::to_string(step.line)))
        bullet->gotoAndStop(2);
      break;
    case Typewriter::Step::kText: text.setText(std::string(text.text()) + std::string(step.text)); break;
    case Typewriter::Step::kLineBreak: text.setText(std::string(text.text()) + "\n"); break;
    case Typewriter::Step::kDone:
      // Leaves the same state as the back button does: typing silent, flag down, banner at frame
      // 3, river sound back. Keep the two in step.
      playEffects("stopTyping");
      isType = false;
      pose("bigBanner", 3);
      playEffects("riverAmbience");
      break;
  }
}

// The press, with nothing in hand

void Step4_Splasha::pressed(const std::string& name) {
  // A press counts only if the name and the current demand agree, and the first branch that fits
  // takes it. Picking someone up follows one pattern: open the target area, blank the place she
  // leaves, take the copy, then move the hand to where it should go.
  if (name == "hitInstructorBabyToSitNearEdge" && wants(instructor, "wantToSitNearEdge")) {
    areas({"hitInstructorBabyToSitNearEdge"}, false);
    areas({"hitPlaceToSitNearEdge"}, true);
    everyone({"instructor1", "baby2"}, "blank");
    take("DinstructorBaby");
    pointAt(kAtEdge);
  } else if (name == "hitAshleyInstructor" && asks(ashley, "putMeAside")) {
    areas({"hitPlaceAshleyNearDad"}, true);
    // She was part of the instructor's pose, so the instructor changes to the pose with empty arms
    // instead of going blank.
    pose("instructor4", "normalAlone");
    take("Dashley");
    pointAt(kAtAshleyPlace);
  } else if (name == "hitAshleyInstructor" && asks(heroine, "putMeAside")) {
    areas({"hitPlaceBaby2"}, true);
    pose("instructor4", "normalAlone");
    take("DbabySad");
    pointAt(kAtLumiPlace);
  } else if (name == "hitAshleyInstructor" && wants(heroine, "clickMeToFeedDolphin")) {
    met(heroine);
    areas({"hitAshleyInstructor"}, false);
    pose("instructor4", "feedFish");
    pose("ashley1", "lookScareAct");
    // The fourth dolphin gives way to the fifth, which plays the scenes close to the edge;
    // `goNearBabyDone` makes the same exchange.
    pose("dolly4", "blank");
    pose("dolly5", "takeFish");
    updateScoreBar();
  } else if (name == "ashley1" && wants(ashley, "wantDolphinForKissing")) {
    areas({"hitPlaceAshley1"}, true);
    pose("ashley1", "blank");
    take("Dashley");
    pointAt(kAtKissPlace);
  } else if (name == "baby2" && asks(heroine, "wantDolphinForRubbing")) {
    areas({"hitPlaceBabyNearInstructor"}, true);
    pose("baby2", "blank");
    take("Dbaby");
    pointAt(kAtLumiBySeat);
  } else if (name == "bucket" && wants(heroine, "wantBucket")) {
    areas({"hitPlaceBucket"}, true);
    hide("bucket");
    take("Dbucket");
    pointAt(kAtBucketPlace);
  } else if (name == "banner" && wants(heroine, "wantBanner")) {
    met(heroine);
    // Calms the Lumi on the lap, whose moods play on this inner clip and not on "baby2".
    if (Clip* inner = child("instructor4").find("baby")) inner->gotoAndStop("normal");
    pose("bigBanner", 1);
    // The river falls silent for the banner and comes back by either way out, the last letter or
    // the back button.
    playEffects("stopRiverAmbience");
    updateScoreBar();
  } else if (name == "backBtn" && isType) {
    sound().playSound(SOUND_SELECTION);
    updateScoreBar();
    playEffects("stopTyping");
    playEffects("riverAmbience");
    isType = false;
    pose("bigBanner", 3);
  } else if (name == "hitInstructorNBaby" && asks(instructor, "putUsAside")) {
    areas({"hitInstructorNBaby"}, false);
    areas({"hitPlaceInstructorBaby"}, true);
    pose("dolly5", "goDown");
    pose("instructor4", "blank");
    take("DinstructorBaby");
    pointAt(kAtBackPlace);
  } else if (name == "ballH" && wants(heroine, "wantBallH")) {
    // The target is Lumi's own holder, so no area is opened. The ball's own clip is handed over
    // along with the name of the copy.
    take("DballH", &child("ballH"));
  } else if (name == "ballA" && wants(ashley, "wantBallA")) {
    take("DballA", &child("ballA"));
  } else if (name == "baby2" && wants(heroine, "wantToThrowBall")) {
    // The demand stays; the closed bubble keeps a second press from counting.
    met(heroine, false);
    everyone({"dolly5", "dolly4", "dolly3"}, "blank");
    // Shown before it is posed, as `setScreen` hid it. It takes the place of the three dolphins
    // just blanked.
    show("dolly9");
    everyone({"dolly9", "dolly6"}, "catchBall");
    // Counted afresh for this game, so it is cleared before the throwing pose starts.
    babyThrowBalllCnt = 0;
    pose("baby2", "throwBall");
    pose("ashley1", "blank");
    pose("ashley3", "throwBall");
    everyone({"dad", "mom"}, "lookAtBallPlay");
    updateScoreBar();
  } else if (name == "hitHulahoop" && wants(instructor, "wantHulahoop")) {
    hide("hulahoop");
    take("Dhulahoop");
    pointAt(kAtInstructorsHand);
  } else if (name == "hitHulahoopBaby" && wants(heroine, "wantHulahoop")) {
    areas({"hitHulahoopBaby"}, false);
    // Takes the instructor out of her pose with the hoop before the hoop is carried, so it is not
    // seen in two places.
    act(instructor, instructor.holder, "normal");
    hide("hulahoop");
    take("Dhulahoop");
    pointAt(kAtLumisHand);
  } else if (name == "baby2" && wants(heroine, "clickMeForDance")) {
    met(heroine);
    pose("baby2", "shakeBody");
    pose("ashley1", "lookScareAct");
    everyone({"dad", "mom"}, "lookAtBallPlay");
    updateScoreBar();
  } else if (name == "instructor1" && wants(instructor, "wantToGoNearEdge")) {
    // As with the throw, the demand is kept; `goNearEdgeDone` replaces it with the next one.
    met(instructor, false);
    pose("instructor1", "goNearEdge");
    updateScoreBar();
  } else if (name == "dolly7" && wants(instructor, "wantDolphinToHoldFin")) {
    met(instructor);
    everyone({"dad", "mom"}, "lookAtBallPlay");
    pose("ashley1", "lookScareAct");
    pose("dolly7", "holdFin");
    // The holder is already "instructor3"; `act` is used for the fresh timer and the content mood.
    act(instructor, "instructor3", "holdFin");
    updateScoreBar();
  } else if (name == "dolly3" && wants(instructor, "wantDolphinSitPose")) {
    met(instructor);
    pose("dolly3", "makeSitPose");
    act(instructor, "instructor3", "normal");
    updateScoreBar();
  } else if (name == "instructor3" && wants(instructor, "wantToSitOnDolphin")) {
    areas({"hitPlaceInstructorOnDolly"}, true);
    pose("instructor3", "blank");
    take("Dinstructor");
    pointAt(kAtRidePlace);
  } else if (name == "hitInstructorOnDolly" && wants(instructor, "wantToComeOut")) {
    areas({"hitInstructorOnDolly"}, false);
    areas({"hitPlaceInstructor2"}, true);
    // Idling is switched off before the dolphin is put in its sitting pose, so that an idle
    // movement cannot replace that pose.
    idle(false);
    dolly3SitPoseTurn = 1;
    pose("dolly3", "sitPose1");
    take("Dinstructor");
    pointAt(kAtLandPlace);
  } else if (name == "dolly7" && wants(instructor, "wantDolly3NearEdge")) {
    // The dolphin that comes to the edge for Lumi is the seventh, whatever the wish's name says.
    met(instructor);
    // The seventh dolphin's place is taken by the eighth, which holds the sitting pose that Lumi
    // is to be put on.
    pose("dolly7", "blank");
    pose("dolly8", "sitPose");
    pose("baby2", "lookInstructorDial");
    act(instructor, "instructor2", "dial_comeLumi");
    updateScoreBar();
  } else if (name == "baby2" && asks(heroine, "wantToSitOnDolphin")) {
    areas({"hitPlaceBabyOnDolly"}, true);
    pose("baby2", "blank");
    take("Dbaby");
    pointAt(kAtLumiRidePlace);
  } else if (name == "ashley1" && wants(ashley, "flipMeForPhoto")) {
    met(ashley);
    pose("ashley1", "blank");
    // Ashley's holder becomes "ashley4" here. The photo poses later go through `ashley.holder`, so
    // they reach this one and not the blank "ashley1".
    act(ashley, "ashley4", "normal");
    ask(mom, "clickMeForPhoto");
    aim(Bubble(*this, "bubbleM"), kMomForPhoto);
    updateScoreBar();
  } else if (name == "momhit" && wants(mom, "clickMeForPhoto")) {
    met(mom);
    pose(ashley.holder, "pose");
    // Mom's pose ends in `takeFinalPhotoDone`; Ashley is posed just before, so that she is ready
    // when the picture is taken.
    pose("mom", "takeFinalPhoto");
    updateScoreBar();
  }
}

// The story's callbacks

void Step4_Splasha::goNearBabyDone() {
  pose("dolly4", "blank");
  pose("dolly5", "shakeHead");
}

// The kiss for Ashley. The drop leads to the instructor's greeting, `dial_ashleyHiDollyDone` sets
// the first turn and sends the fourth dolphin near, and this puts the fifth in its place to kiss,
// with its own turn set before the pose. `goBackTurn1Done` then starts the laughing and clapping.
void Step4_Splasha::goNearBabyTurn1Done() {
  pose("dolly4", "blank");
  dolly5KissTurn = 1;
  pose("dolly5", "kiss");
  act(instructor, "instructor4", "ashleyKissDolphin");
}

void Step4_Splasha::goBackTurn1Done() {
  playEffects("laughAshley");
  playEffects("clap");
  pose("instructor4", "laughAshley");
  // This label on "baby2" is the one the hold end looks for; from there the instructor speaks and
  // Ashley asks to be put aside.
  pose("baby2", "clapAfterAshleyKiss");
  startHold();
}

void Step4_Splasha::dial_dontScareDone() {
  handOnly(heroine, "putMeAside", kAtLumiInArms);
  // The press is taken by the area over the instructor, since Lumi is in her arms and has no place
  // of her own on the stage.
  areas({"hitAshleyInstructor"}, true);
}

void Step4_Splasha::dial_ashleyHiDollyDone() {
  goNearBabyTurn = 1;
  pose("dolly4", "goNearBaby");
}

void Step4_Splasha::dial_ashleyDollyFriendDone() {
  pose("baby2", "normal");
  handOnly(ashley, "putMeAside", kAtAshleyInArms);
  areas({"hitAshleyInstructor"}, true);
}

void Step4_Splasha::rubDollyDone() {
  for (const char* laugh : {"laughAshley", "laughMom", "laughDad"}) playEffects(laugh);
  pose("instructor4", "LaughInstructorBaby");
  everyone({"dad", "mom", "ashley1"}, "laughAtBabyScare");
  // When this wait reaches its count of 20 it quiets the family and starts the instructor's line
  // about the banner.
  isLaughAtBabyScare.start();
}

void Step4_Splasha::dial_BannerDone() {
  // Posed before the wish, as after the bucket, so that Lumi's moods are looked for on the lap.
  pose("instructor4", "babyNormal");
  ask(heroine, "wantBanner");
  Bubble(*this, "bubbleH").reach(kLumiInArms);
}

void Step4_Splasha::bannerDone() {
  pose("instructor4", "babyNormal");
  // Asked of the instructor, as she and Lumi are lifted together as one copy.
  handOnly(instructor, "putUsAside", kAtUsInArms);
  areas({"hitInstructorNBaby"}, true);
}

void Step4_Splasha::randActionWantBall() {
  // Called once when the pair is set down and once after each ball is handed over. With two names
  // in the draw, the first two calls ask for the balls in random order and the third finds nothing
  // left, which starts the throw.
  const std::optional<std::string> who = randActionArrWantBall.draw();
  if (!who) {
    ask(heroine, "wantToThrowBall");
    aim(Bubble(*this, "bubbleH"), kLumiThrows);
    return;
  }
  if (*who == "baby") {
    ask(heroine, "wantBallH");
    aim(Bubble(*this, "bubbleH"), kLumiOnDeck);
  } else {
    ask(ashley, "wantBallA");
    Bubble(*this, "bubbleA").reach(kAshleyForBall);
  }
}

void Step4_Splasha::twoFingerAnimDone() {
  pose("baby2", "normal");
  ask(heroine, "wantHulahoop");
  Bubble(*this, "bubbleH").reach(kLumiBeside);
  // Lumi's hoop has an area apart from the instructor's, so a press tells which of the two wishes
  // is being answered.
  areas({"hitHulahoopBaby"}, true);
}

void Step4_Splasha::twoFingerAnimTurn1Done() {
  pose("baby2", "normal");
  ask(heroine, "clickMeForDance");
  Bubble(*this, "bubbleH").reach(kLumiBeside);
}

void Step4_Splasha::babyShakeBodyDone() {
  pose(instructor.holder, "dial_IWillShow");
  playEffects("stopPlayRing1");
  // Raised before the dive, so that its end is read as the one after the dance; the dive for
  // Lumi's hoop uses the same label.
  dolly6GoDownTurn = 1;
  pose("dolly6", "goDown");
}

void Step4_Splasha::dial_IWillShowDone() { everyone({"baby2", "ashley1"}, "dial_yes"); }

void Step4_Splasha::dial_yesDone() {
  pose(instructor.holder, "normal");
  ask(instructor, "wantToGoNearEdge");
  aim(Bubble(*this, "bubbleI"), kInstructorOnDeck);
}

void Step4_Splasha::goNearEdgeDone() {
  // `act` does not clear the old holder, so she is blanked at the deck before she appears at the
  // edge.
  pose("instructor1", "blank");
  act(instructor, "instructor3", "normal");
  ask(instructor, "wantDolphinToHoldFin");
  Bubble(*this, "bubbleI").reach(kInstructorAtLip);
}

void Step4_Splasha::dollyHoldFinDone() {
  // The third dolphin is brought in here because the next wish is answered by pressing it.
  everyone({"dolly7", "dolly3"}, "normal");
  ask(instructor, "wantDolphinSitPose");
}

void Step4_Splasha::dolly3ComingInDone() {
  playEffects("comeUpSound");
  playEffects("stopRideSplash");
  // Keep "ExpNormal" in this label: `frettingClip` looks for it on the dolphin to show the rider's
  // patience.
  pose("dolly3", "ExpNormalSitPose");
  ask(instructor, "wantToComeOut");
  Bubble(*this, "bubbleI").reach(kInstructorOnDolly);
  areas({"hitInstructorOnDolly"}, true);
}

void Step4_Splasha::dial_comeLumiDone() {
  pose("instructor2", "normal");
  handOnly(heroine, "wantToSitOnDolphin", kAtLumiToRide);
}

void Step4_Splasha::takeFinalPhotoDone() {
  for (const char* laugh : {"laughAshley", "laughMom", "laughDad", "laugh"}) playEffects(laugh);
  everyone({"mom", "dad"}, "laughAtFinalPhoto");
  // Both holders have changed by now, to "ashley4" and "instructor6", so they are read from the
  // actors rather than written out.
  pose(ashley.holder, "laugh");
  pose(instructor.holder, "babyOnDollyLaugh");
  endFlag = true;
  pose("gameBar", 100);
}

void Step4_Splasha::happyDone() {
  // A dive may still be waiting to bring the fourth dolphin up; cancelled, it cannot pose anyone
  // once the level is won.
  isWaitAfterDolly3GoDown.cancel();
  levelWon();
}

}  // namespace glowbox::splasha
