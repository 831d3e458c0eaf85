/*
 * Treats a patient by following orders from two bubbles, hint and dhint, with tools that are
 * pressed, brought or rubbed. Several tools are used in two stages, and the order still showing or
 * the state of a clip tells which stage the carried tool is in.
 */
#include "driver/walkthrough.h"

namespace glowbox {
namespace {

using namespace walk;

// Both Dtorch rules hold until bunnyZoom.eye1 shows 8, so the narrower one must stay above: at
// frame 5 hiteye1 is rubbed, at 8 only the hiteye2 rule still applies. Dedropper is dropped on the
// bunny only once h_edropper is gone, because under that order it belongs at eyedrop. The two
// h_bandage1 rules overlap in the same way, and bandage1 is the fallback when bandage is not seen.
// The stethoscope passes hit in both its rules, so change them together.
const Registered kBunnyWard({
    .module = "Vetmend",
    .level = 2,
    .points = 2400,
    .lostOnTick = 240 * 25,
    .winPose = 2,
    .rules{
        {carrying("Dstethoscope"), dropOn("hitfloor", "hit")},
        {carrying("Dtorch") && !shows("bunnyZoom.eye1", 8), rub("bunnyZoom.hiteye1")},
        {carrying("Dtorch"), rub("bunnyZoom.hiteye2")},
        {carrying("Dcotton") && wish("dhint", "h_bunny11"), dropOn("bunny.bunnyhit")},
        {carrying("Dedropper") && !wish("dhint", "h_edropper"), dropOn("bunny.bunnyhit")},
        {wish("hint", "h_bunny4"), bring("baby1.babyhit", "hitfloor").as("Dbunnyinfected")},
        {wish("dhint", "h_sscope"), bring("stethoscope", "hitfloor").by("hit")},
        {wish("dhint", "h_torch"), press("torch")},
        {wish("dhint", "h_cotton"), bring("hitcotton", "water.hitwater").as("Dcotton")},
        {wish("dhint", "h_edropper"), bring("edropper", "eyedrop").as("Dedropper")},
        {wish("hint", "h_bunny"), bring("baby1.babyhit", "hitfloor").as("Dbunny")},
        {wish("hint", "h_carrot"), bring("carrot", "bunny.bunnyhit")},
        {wish("dhint", "h_dettol"), press("antiseptic")},
        {wish("dhint", "h_cotton1"), bring("hitcotton", "bunny.bunnyhit").as("Dcotton")},
        {wish("dhint", "h_cream"), bring("cream", "bunny.bunnyhit")},
        {wish("dhint", "h_bandage"), bring("bandage", "bunny.bunnyhit")},
        {wish("dhint", "h_injection"), press("injection")},
        {wish("dhint", "h_injection1"), bring("hitInjection", "doctor.doctorhit").as("Dinjection")},
        {wish("hint", "h_bunny2"), bring("hitbunny", "baby1.babyhit").as("Dbunny")},
        {wish("hint", "h_bunny3"), bring("baby1.babyhit", "hitfloor").as("Dbunny")},
        {wish("hint", "h_ball"), bring("ball", "bunny.bunnyhit")},
        {wish("dhint", "h_injection2"), bring("doctor.doctorhit", "bunny.bunnyhit").as("Dinjection")},
        {wish("dhint", "h_bandage1") && seen("bandage"), bring("bandage", "bunny.bunnyhit")},
        {wish("dhint", "h_bandage1"), bring("bandage1", "bunny.bunnyhit").as("Dbandage")},
        {wish("hint", "h_bunny1"), bring("hitbunny", "baby1.babyhit").as("Dbunny")},
    },
});

}  // namespace
}  // namespace glowbox
