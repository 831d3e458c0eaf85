/*
 * Registers Whisko's level 4 as rules from sights to moves, with two small helpers that shorten
 * the conditions repeated throughout the table.
 */
#include "driver/walkthrough.h"

namespace glowbox {
namespace {

using namespace walk;

// Looks at "bubble" alone; rules about "bubble1" spell out wish themselves.
Sight lumiWants(std::string label) { return wish("bubble", std::move(label)); }
Sight hand(int frame) { return shows("hand1", frame); }

// The two bubbles must stay apart, since the same label can call for different moves: wantBall in
// "bubble" brings the ball to baby2, but in "bubble1" to cat1. Hand frames 4, 6, 12 and 13 ask for
// presses, while the frames in the last group ask for drops.
const Registered kKitchen({
    .module = "Whisko",
    .level = 4,
    .points = 2300,
    .lostOnTick = 140 * 25,
    .winPose = 29,
    .rules{
        {lumiWants("pickMe") || lumiWants("saveFish") || lumiWants("makeStand") || lumiWants("myMeow"),
         press("baby")},
        {lumiWants("wantFish") || lumiWants("takeMe") || hand(4), press("baby1")},
        {lumiWants("wannaSit") || hand(13), press("baby2")},
        {lumiWants("wannaRead"), press("baby4")},
        {lumiWants("wantCat"), press("cat")},
        {lumiWants("putCatAside") || hand(6), press("cat1")},
        {wish("bubble1", "wannaSee"), press("cat2")},
        {hand(12), press("hitCat2")},

        {lumiWants("wantPlate"), bring("plate1", "baby1")},
        {lumiWants("wantMilk"), bring("milk", "baby1")},
        {lumiWants("wantBall"), bring("ball", "baby2")},
        {lumiWants("wantBook"), bring("book", "baby")},
        {wish("bubble1", "wantBall"), bring("ball", "cat1")},

        // Whoever is carried goes where the hand points.
        {hand(2), dropOn("hitPlace1")},
        {hand(3), dropOn("hitCat")},
        {hand(5), dropOn("hitPlace2")},
        {hand(7), dropOn("hitPlace3")},
        {hand(8), dropOn("hitPlace4")},
        {hand(9), dropOn("hitCat1")},
        {hand(10), dropOn("hitCat2")},
        {hand(11), dropOn("hitPlace5")},
    },
});

}  // namespace
}  // namespace glowbox
