/*
 * Plays one level as a table of reactions: each rule pairs a sight, meaning a condition on the
 * screen, with one action, and no step counter is kept. The orders come from two bubbles through
 * the helpers, while the hand clip settles where a carried copy goes. A press that starts a carry
 * is therefore finished by a different rule. kDressing is not named again below, so constructing
 * it during static initialisation is what puts the table to use.
 */
#include "driver/walkthrough.h"

namespace glowbox {
namespace {

using namespace walk;

// Fixes the bubble name, so that lumiWants("h_comb") stands for wish("hintH", "h_comb"). The order
// is taken by value and moved on, which saves a second string copy.
Sight lumiWants(std::string order) { return wish("hintH", std::move(order)); }
// Reads the bubble hint instead of hintH, so an order must go through the helper whose bubble
// shows it.
Sight petWants(std::string order) { return wish("hint", std::move(order)); }

// Order numbers and clip numbers do not run in step: h_bunny3 presses bunny2 while h_bunny2
// presses bunny3, and h_bird1 presses bird2 while h_bird2 to h_bird4 press bird1. The crown is
// pressed, not brought, so its drop rests on the Dcrown rule, which waits for the hand at baby2.
// ball2 travels as Dball1 and dressR2 as DdressR1. Designated initialisers must keep the order in
// which the members are declared.
const Registered kDressing({
    .module = "Romparoo",
    .level = 2,
    .points = 4000,
    .lostOnTick = 300 * 25,
    .winPose = 19,
    .rules{
        // Whoever is carried goes where the hand shows.
        {carrying("Dbaby1") && shows("hand", "drop_lumi2"), dropOn("hitBaby2")},
        {carrying("Dbaby1") && shows("hand", "drop_lumi3"), dropOn("hitBaby3")},
        {carrying("Dbunny1") && shows("hand", "baby1"), dropOn("baby1")},
        {carrying("Dbunny1") && shows("hand", "drop_bunny4"), dropOn("hitBunny4")},
        {carrying("Dbunny1") && shows("hand", "drop_bunny3"), dropOn("hitBunny3")},
        {carrying("Dcat1") && shows("hand", "drop_cat3"), dropOn("hitCat3")},
        {carrying("Dcat1") && shows("hand", "drop_cat4"), dropOn("hitCat4")},
        {carrying("Dcat1") && shows("hand", "drop_cat5"), dropOn("hitCat5")},
        {carrying("Dbird1") && shows("hand", "drop_bird1"), dropOn("bird1")},
        {(carrying("Dcrown") || carrying("DhatB")) && shows("hand", "baby2"), dropOn("baby2.hitB")},

        {petWants("r_ball1"), bring("ball1", "bunny1")},
        {petWants("r_ball2"), bring("ball2", "bunny1").as("Dball1")},
        {petWants("r_cat1") && shows("hand", "cat1"), press("cat0")},
        {petWants("c_milk1"), bring("milk", "cat1")},
        {shows("hand", "open_door"), press("door")},
        {petWants("r_bunny2"), press("bunny1")},
        {petWants("b_dressR"), press("dressR1")},
        {petWants("r_carrot") || petWants("r_carrot1"), bring("bowl", "bunny4").as("Dcarrot")},

        {lumiWants("h_bunny1"), press("bunny1")},
        {lumiWants("h_baby1"), press("baby1")},
        {lumiWants("h_baby2"), press("baby2")},
        {lumiWants("h_baby3"), press("baby3")},
        {lumiWants("h_bird1"), press("bird2")},
        {lumiWants("h_cat1") && shows("hand", "cat2"), press("cat2")},
        {lumiWants("h_cat2"), press("cat2")},
        {lumiWants("h_cat3"), press("cat3")},
        {lumiWants("h_cat4"), press("cat4")},
        {lumiWants("h_bunny3"), press("bunny2")},
        {lumiWants("h_bunny2"), press("bunny3")},
        {shows("hand", "pick_bunny"), press("bunny4")},
        {lumiWants("h_crown1"), press("crown")},
        {lumiWants("h_crown") && shows("hand", "h_crown"), press("hitCrown")},
        {lumiWants("h_hatB1") && shows("hand", "h_hatB1"), press("hitHatB")},
        {lumiWants("h_bird2") || lumiWants("h_bird3") || lumiWants("h_bird4"), press("bird1")},

        // The things that Lumi puts on the pets at the table.
        {lumiWants("h_comb"), bring("comb", "baby2.hitB")},
        {lumiWants("h_dressR"), bring("dressR2", "baby2.hitB").as("DdressR1")},
        {lumiWants("h_wig"), bring("wig", "baby2.hitB")},
        {lumiWants("h_hatR"), bring("hatR", "baby2.hitB")},
        {lumiWants("h_dressC"), bring("dressC", "baby2.hitB")},
        {lumiWants("h_scarf"), bring("scarf", "baby2.hitB")},
        {lumiWants("h_hatC"), bring("hatC", "baby2.hitB")},
        {lumiWants("h_perfume") || lumiWants("h_perfumeC"), bring("perfume", "baby2.hitB")},
        {lumiWants("h_glassesC"), bring("glassesC", "baby2.hitB")},
        {lumiWants("h_dressB"), bring("dressB", "baby2.hitB")},
        {lumiWants("h_hatB"), bring("hatB", "baby2.hitB")},
        {lumiWants("h_glassesB"), bring("glassesB", "baby2.hitB")},
    },
});

}  // namespace
}  // namespace glowbox
