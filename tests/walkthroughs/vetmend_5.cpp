/*
 * Bathes and dries a dog by answering two bubbles, dhint and lhint. Many tools are picked up by a
 * press and then rubbed or dropped by the carrying rules at the top. Where a copy has several
 * uses, the specific cases come first and a rule with no extra condition closes the group, so the
 * order of lines within a group carries meaning.
 */
#include "driver/walkthrough.h"

namespace glowbox {
namespace {

using namespace walk;

// Dtommy shows the pattern: h_tommy2 in lhint sends it to liam2.liamhit, the same order in dhint
// sends it to hittub, and in other cases it goes to hitintub. Dconditioner takes the first of c1
// to c3 still on frame 1, then c4; with c1 past it and c2 on it, the target is c2. h_clean1
// likewise tries s11, s22 and s33 before hitS4. Moving a closing rule up would let it cover the
// cases below it. Dbelt goes to hitbelt under h_lock and otherwise to tommy3.thit.
const Registered kDogWard({
    .module = "Vetmend",
    .level = 5,
    .points = 3000,
    .lostOnTick = 240 * 25,
    .winPose = 14,
    .rules{
        {carrying("Dstethoscope"), dropOn("hitchest", "hit")},
        {carrying("Dtommy") && wish("lhint", "h_tommy2"), dropOn("liam2.liamhit")},
        {carrying("Dtommy") && wish("dhint", "h_tommy2"), dropOn("hittub")},
        {carrying("Dtommy"), dropOn("hitintub")},
        {carrying("Dsoap"), rub("tommy3.thit")},
        {carrying("Ddryer"), rub("tommy3.thit")},
        {carrying("Dconditioner") && shows("c1", 1), dropOn("c1")},
        {carrying("Dconditioner") && shows("c2", 1), dropOn("c2")},
        {carrying("Dconditioner") && shows("c3", 1), dropOn("c3")},
        {carrying("Dconditioner"), dropOn("c4")},
        {carrying("Dtowel") && wish("dhint", "h_towel"), dropOn("taphit")},
        {carrying("Dtowel") && shows("hand", "hand_doc"), dropOn("tub.doctor")},
        {carrying("Dtowel") && shows("hand", "hand_bed"), dropOn("tommy3")},
        {carrying("Dtowel"), dropOn("tommy3.thit")},
        {carrying("Dbelt") && shows("dhint.hint", "h_lock"), dropOn("hitbelt")},
        {carrying("Dbelt"), dropOn("tommy3.thit")},
        {wish("dhint", "h_sscope"), bring("stethoscope", "hitchest").by("hit")},
        {wish("dhint", "h_tommy2"), bring("tommyhit", "hittub").as("Dtommy")},
        {wish("dhint", "h_tommy3"), bring("hittommy1", "hitintub").as("Dtommy")},
        {wish("dhint", "h_belt"), bring("belt", "tommy3.thit")},
        {wish("dhint", "h_shower") || wish("dhint", "h_shower1") || wish("dhint", "h_shower3"),
         press("shower")},
        {wish("dhint", "h_tap") || wish("dhint", "h_tap1"), press("hittap")},
        {wish("dhint", "h_towel"), bring("RailTowelCloth", "taphit").as("Dtowel")},
        {wish("dhint", "h_clean"), bring("hittowel", "tommy3.thit").as("Dtowel")},
        {wish("lhint", "h_btoy"), bring("food", "tommy3.thit")},
        {wish("dhint", "h_soap") || wish("dhint", "h_soaprubbing"), press("soap")},
        {wish("dhint", "h_conditioner"), press("hitconditioner")},
        {wish("dhint", "h_clean1") && seen("s11"), rub("hitS1")},
        {wish("dhint", "h_clean1") && seen("s22"), rub("hitS2")},
        {wish("dhint", "h_clean1") && seen("s33"), rub("hitS3")},
        {wish("dhint", "h_clean1"), rub("hitS4")},
        {wish("dhint", "h_drain"), press("hitdrain")},
        {wish("dhint", "h_bathingtowel"), bring("hitbtowel", "tommy3.thit").as("Dbtowel")},
        {wish("dhint", "h_dryer"), press("dryer")},
        {wish("dhint", "h_comb"), bring("hitcomb", "tommy3.thit").as("Dcomb")},
        {wish("dhint", "h_lock"), bring("hittap", "hitbelt").as("Dbelt")},
        {wish("lhint", "h_tommy2"), bring("hitfloor", "liam2.liamhit").as("Dtommy")},
    },
});

}  // namespace
}  // namespace glowbox
