/*
 * Plays Lorikin level 2, where the cage is placed, the tap dealt with and cherries brought to
 * three different spots.
 */
#include "driver/walkthrough.h"

namespace glowbox {
namespace {

using namespace walk;

// The rows for hand1 at 7 and 8 also wait for canAct in bubble1; those for 12 and 13 go by the
// hand alone. The limit is 7440 ticks.
const Registered kCage({
    .module = "Lorikin",
    .level = 2,
    .points = 1200,
    .lostOnTick = 240 * 31,
    .winPose = 19,
    .rules{
        {carrying("Dcage"), dropOn("hitCage")},
        {carrying("Dtap"), dropOn("dustbin")},
        {wish("bubble", "wantCage"), press("cage")},
        {wish("bubble", "openDoor"), press("hitDoor")},
        {wish("bubble", "callBird"), press("hitBird")},
        {wish("bubble", "wantFood"), bring("cherry", "baby.take")},
        {wish("bubble", "openTap"), press("hitTap")},
        {wish("bubble", "wantFood1"), bring("cherry", "hitCherry")},
        {wish("bubble", "wantFood2"), bring("cherry", "hitCherry1")},
        {shows("hand1", 12), press("hitCherry2")},
        {shows("hand1", 7) && shows("bubble1", "canAct"), press("hitCherry")},
        {shows("hand1", 8) && shows("bubble1", "canAct"), press("hitCherry1")},
        {shows("hand1", 13), press("bird2")},
    },
});

}  // namespace
}  // namespace glowbox
