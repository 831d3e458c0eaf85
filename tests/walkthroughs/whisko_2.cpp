/*
 * Registers Whisko's level 2 as data before main runs: each rule pairs a condition on what the
 * stage shows with the press, drop or bring that answers it.
 */
#include "driver/walkthrough.h"

namespace glowbox {
namespace {

using namespace walk;

// Two wishes joined by || share one press on baby.hit, so either is enough. The tick limit works
// out at 120 * 25 = 3000.
const Registered kBath({
    .module = "Whisko",
    .level = 2,
    .points = 1200,
    .lostOnTick = 120 * 25,
    .winPose = 29,
    .rules{
        {carrying("Dbaby"), dropOn("hitPlace")},
        {carrying("Dcat"), dropOn("baby.hit")},
        {wish("bubble", "takeMe") || wish("bubble", "clickLumi"), press("baby.hit")},
        {wish("bubble", "wantJug"), bring("water", "baby1.hit1")},
        {wish("bubble", "wantBottle"), bring("bottle", "baby1.hit1")},
        {wish("bubble", "pickCat"), press("hitCat1")},
        {shows("hand1", 6), press("hitTub")},
        {wish("bubble", "wantRat"), bring("rat", "hitTub")},
        {wish("bubble", "wantShower"), press("shower")},
        {wish("bubble", "wantSoap"), bring("soap", "baby1.hit1")},
        {wish("bubble", "wantBrush"), bring("brush", "baby1.hit1")},
        {wish("bubble", "wantCat"), press("hitCat2")},
    },
});

}  // namespace
}  // namespace glowbox
