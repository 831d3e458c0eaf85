/*
 * Runs a level in which hand1 does two jobs: with a copy carried, its frame picks the drop target,
 * and on certain other frames it is itself the cue for a press. The two sets of frames do not
 * overlap, so a press cue is not mistaken for a drop. Bubble orders then cover the remaining
 * steps, some as a bare press whose carry is finished by the rules at the top. DbabySad and
 * Dbucket each have one destination and skip the frame check. lostOnTick works out to 3000.
 */
#include "driver/walkthrough.h"

namespace glowbox {
namespace {

using namespace walk;

// Reads bubbleI. wantHulahoop exists here and in bubbleH; this one takes hitHulahoop to
// instructor1, the other takes hitHulahoopBaby to baby2, and both copies are called Dhulahoop.
Sight instructorWants(std::string demand) { return wish("bubbleI", std::move(demand)); }
Sight lumiWants(std::string demand) { return wish("bubbleH", std::move(demand)); }
// Reads bubbleA; bubbleM has one order in this level and is queried without a helper.
Sight ashleyWants(std::string demand) { return wish("bubbleA", std::move(demand)); }
// Takes a frame number of hand1, not a label. Dinstructor shows why it is needed: at 9 it goes to
// hitPlaceInstructorOnDolly, at 14 to hitPlaceInstructor2.
Sight handAt(int frame) { return shows("hand1", frame); }

// The pool edge: the hand alone asks for the carries between bubbles, and the banner's back button pays once.
const Registered kPool({
    .module = "MainClass_Splasha",
    .level = 4,
    .points = 2500,
    .lostOnTick = 120 * 25,
    .winPose = 16,
    .rules{
        // Whoever is carried goes where the hand points.
        {carrying("DinstructorBaby") && handAt(10), dropOn("hitPlaceToSitNearEdge")},
        {carrying("DinstructorBaby") && handAt(7), dropOn("hitPlaceInstructorBaby")},
        {carrying("DbabySad"), dropOn("hitPlaceBaby2")},
        {carrying("Dashley") && handAt(2), dropOn("hitPlaceAshley1")},
        {carrying("Dashley") && handAt(4), dropOn("hitPlaceAshleyNearDad")},
        {carrying("Dbaby") && handAt(25), dropOn("hitPlaceBabyNearInstructor")},
        {carrying("Dbaby") && handAt(16), dropOn("hitPlaceBabyOnDolly")},
        {carrying("Dbucket"), dropOn("hitPlaceBucket")},
        {carrying("Dinstructor") && handAt(9), dropOn("hitPlaceInstructorOnDolly")},
        {carrying("Dinstructor") && handAt(14), dropOn("hitPlaceInstructor2")},

        // A few facts read, then back.
        {shows("bullet8", 2) && seen("backBtn"), press("backBtn")},
        {handAt(11), press("hitAshleyInstructor")},
        {handAt(3), press("hitAshleyInstructor")},
        {handAt(13), press("baby2")},
        {handAt(6), press("hitInstructorNBaby")},
        {handAt(17), press("baby2")},

        {instructorWants("wantToSitNearEdge"), press("hitInstructorBabyToSitNearEdge")},
        {instructorWants("wantHulahoop"), bring("hitHulahoop", "instructor1").as("Dhulahoop")},
        {instructorWants("wantToGoNearEdge"), press("instructor1")},
        {instructorWants("wantDolphinToHoldFin"), press("dolly7")},
        {instructorWants("wantDolphinSitPose"), press("dolly3")},
        {instructorWants("wantToSitOnDolphin"), press("instructor3")},
        {instructorWants("wantToComeOut"), press("hitInstructorOnDolly")},
        {instructorWants("wantDolly3NearEdge"), press("dolly7")},
        {lumiWants("wantBucket"), press("bucket")},
        {lumiWants("clickMeToFeedDolphin"), press("hitAshleyInstructor")},
        {lumiWants("wantBanner"), press("banner")},
        {lumiWants("wantBallH"), bring("ballH", "baby2")},
        {lumiWants("wantToThrowBall"), press("baby2")},
        {lumiWants("wantHulahoop"), bring("hitHulahoopBaby", "baby2").as("Dhulahoop")},
        {lumiWants("clickMeForDance"), press("baby2")},
        {ashleyWants("wantDolphinForKissing"), press("ashley1")},
        {ashleyWants("wantBallA"), bring("ballA", "ashley1")},
        {ashleyWants("flipMeForPhoto"), press("ashley1")},
        {wish("bubbleM", "clickMeForPhoto"), press("momhit")},
    },
});

}  // namespace
}  // namespace glowbox
