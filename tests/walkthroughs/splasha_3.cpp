/*
 * Plays a show level by answering two bubbles, with frames of hand1 deciding the steps where rings
 * come back from the dolphins. A ring is first asked for and pressed out, then dropped by the rule
 * for single rings.
 */
#include "driver/walkthrough.h"

namespace glowbox {
namespace {

using namespace walk;

// Reads bubbleI. Both bubbles can say clickMeToDance, and the helper used decides whether the
// instructor or the baby is pressed.
Sight instructorWants(std::string demand) { return wish("bubbleI", std::move(demand)); }
Sight lumiWants(std::string demand) { return wish("bubbleH", std::move(demand)); }

// hand1 separates the ring steps: frame 2 with wantRingFromDolphin1 presses hitDolly1, frame 3
// with wantRingFromDolphin2 presses hitDolly2, and frame 4 sends DringG or DringY to
// hitPlaceRings. Drings is another copy, brought to the instructor and not matched by that drop
// rule.
const Registered kShow({
    .module = "MainClass_Splasha",
    .level = 3,
    .points = 1100,
    .lostOnTick = 120 * 31,
    .winPose = 19,
    .rules{
        // A single ring goes where the hand points, to its post.
        {(carrying("DringG") || carrying("DringY")) && shows("hand1", 4), dropOn("hitPlaceRings")},

        {instructorWants("wantDolphinStartJump"), press("dolly3Hit")},
        {instructorWants("wantRings"), bring("hitRings", "instructor").as("Drings")},
        {instructorWants("wantDolphinToDrawRings"), press("dolly4Hit")},
        {instructorWants("clickDolphinForBigRound"), press("dolly1Hit")},
        {instructorWants("wantRingFromDolphin1") && shows("hand1", 2), press("hitDolly1")},
        {instructorWants("wantRingFromDolphin2") && shows("hand1", 3), press("hitDolly2")},
        {instructorWants("clickMeToDance"), press("instructor")},
        {instructorWants("wantBall"), bring("hitBall", "instructor").as("Dball")},
        {lumiWants("wantCamera"), bring("hitMomCamera", "baby").as("Dcamera")},
        {lumiWants("clickMeToDance"), press("baby")},
        {lumiWants("wantFish"), bring("bucket", "baby").as("Dfish")},
    },
});

}  // namespace
}  // namespace glowbox
