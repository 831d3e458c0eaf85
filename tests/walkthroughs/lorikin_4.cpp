/*
 * Plays Lorikin level 4, a long bath whose rows mostly answer one wish with one thing. Rows for a
 * bird or shampoo already in hand come first, since the wish alone does not say where those go.
 */
#include "driver/walkthrough.h"

namespace glowbox {
namespace {

using namespace walk;

// The first shampoo goes to hitS1 under wantShampoo. The two drop rows shut that wish out so that
// they cannot take over the first squirt, then try hitS2 before hitS1. The sponge row accepts
// fr_move as well as wantSponge, so it still matches when the label changes to that. Both spray1
// and spray2 are carried as Dspray, and mug1 as Dmug. The wantComb wish is met with the brush.
const Registered kBath({
    .module = "Lorikin",
    .level = 4,
    .points = 2600,
    .lostOnTick = 240 * 31,
    .winPose = 19,
    .rules{
        {carrying("Dbird") && shows("hand1", 7), dropOn("hitStand")},
        {carrying("Dbird") && shows("hand1", 9), dropOn("hitTub1")},
        // The second squirt goes to whichever spot the first left.
        {carrying("Dshampoo") && !wish("bubble", "wantShampoo") && pressable("hitS2"), dropOn("hitS2")},
        {carrying("Dshampoo") && !wish("bubble", "wantShampoo") && pressable("hitS1"), dropOn("hitS1")},
        {wish("bubble", "wantMug"), bring("mug", "baby.hit")},
        {wish("bubble", "wantCleaner"), bring("cleaner", "baby.hit")},
        {wish("bubble", "wantSpray"), bring("spray", "hitSpray")},
        {wish("bubble", "openCap"), press("spray1")},
        {wish("bubble", "wantMug1"), bring("mug1", "baby.hit").as("Dmug")},
        {shows("hand1", 3), press("spray1")},
        {wish("bubble", "closeCap"), press("hitSpray1")},
        {wish("bubble", "wannaShake"), bring("spray1", "baby.hit").as("Dspray")},
        {wish("bubble", "wantTub"), bring("tub", "hitTub")},
        {wish("bubble", "wantStand"), bring("stand", "hitTub")},
        {wish("bubble", "wantJerry"), press("hitBird")},
        {wish("bubble1", "wannaGo") && shows("hand1", 12), press("hitBird")},
        {wish("bubble", "wantCherry"), bring("cherry", "baby.hit")},
        {wish("bubble1", "wantCherry"), press("bird1")},
        {wish("bubble", "placeBird"), press("hitBird1")},
        {wish("bubble", "wannaSpray"), bring("spray2", "baby.hit").as("Dspray")},
        {wish("bubble", "closeWindow"), press("window")},
        {wish("bubble", "wantShampoo"), bring("shampoo", "hitS1")},
        {wish("bubble", "wantSponge") || wish("bubble", "fr_move"), bring("sponge", "hitS3").rubbing()},
        {wish("bubble", "wannaClean"), bring("spray2", "baby.hit").as("Dspray")},
        {wish("bubble", "dropWater"), press("hitStandNew")},
        {wish("bubble", "wannaReady"), press("hitTub1")},
        {wish("bubble", "wantDryer"), bring("dryer", "baby.hit")},
        {wish("bubble", "wantComb"), bring("brush", "baby.hit")},
        {wish("bubble", "wantNecklace"), bring("necklace", "baby.hit")},
        {wish("bubble", "wantMirror"), bring("mirror", "baby.hit")},
    },
});

}  // namespace
}  // namespace glowbox
