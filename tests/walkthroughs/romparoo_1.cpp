/*
 * Plays Romparoo level 1 from a table in three groups: drops for what is in hand, things to bring,
 * and things to press. The drops read their target from the label the hand shows, while the rest
 * go mostly by wishes.
 */
#include "driver/walkthrough.h"

namespace glowbox {
namespace {

using namespace walk;

// For wishes in hintH; those in hint, c_paper and r_crib, are written out with wish.
Sight lumiWants(std::string order) { return wish("hintH", std::move(order)); }

// One carried object can have several targets: Dcat1 goes to baby1, hitCat1 or hitCat2 by the
// hand's label. The bowl serves both chilli and carrot, so as names what is carried, and the
// chilli goes to the bird. Where two wishes share a hand test they are bracketed, since && would
// otherwise bind to the second wish only.
const Registered kNight({
    .module = "Romparoo",
    .level = 1,
    .points = 2900,
    .lostOnTick = 300 * 25,
    .winPose = 14,
    .rules{
        // Lumi herself, whose bubble closed when she was taken: the hand shows where she goes.
        {carrying("Dbaby") && shows("hand", "drop_lumi2"), dropOn("hitBaby2")},
        {carrying("Dbaby") && shows("hand", "drop_lumi1"), dropOn("hitBaby1")},
        {carrying("Dbaby") && shows("hand", "drop_lumi3"), dropOn("hitBaby3")},
        {carrying("Dbunny1") && shows("hand", "crib"), dropOn("hitCrib")},
        {carrying("Dbunny1") && shows("hand", "baby2"), dropOn("baby2")},
        {carrying("Dcat1") && shows("hand", "baby1"), dropOn("baby1")},
        {carrying("Dcat1") && shows("hand", "cat1"), dropOn("hitCat1")},
        {carrying("Dcat1") && shows("hand", "cat2"), dropOn("hitCat2")},

        {wish("hint", "c_paper"), bring("paper", "cat1")},
        {lumiWants("h_chilli") || lumiWants("h_chilli1"), bring("bowl", "bird").as("Dchilli")},
        {lumiWants("h_milk1"), bring("milk", "hitMilk1")},
        {lumiWants("h_dish"), bring("dish", "hitMilk1")},
        {lumiWants("h_carrot1") || lumiWants("h_carrot2"), bring("bowl", "baby2").as("Dcarrot")},
        {lumiWants("h_mobile"), bring("mobile", "baby2")},

        {wish("hint", "r_crib") && shows("hand", "bunny1"), press("bunny1")},
        {(lumiWants("h_cat1") || lumiWants("h_cat3")) && shows("hand", "cat1"), press("cat1")},
        {lumiWants("h_cat2") && shows("hand", "pick_cat"), press("hitCat")},
        {lumiWants("h_baby1") || lumiWants("h_baby3"), press("baby1")},
        {lumiWants("h_baby2"), press("baby2")},
        {lumiWants("h_bunny1") || lumiWants("h_bunny2"), press("bunny2")},
        {(lumiWants("h_bunny3") || lumiWants("h_bunny5")) && shows("hand", "pick_bunny"), press("hitBunny")},
        {shows("hand", "open_door"), press("door")},
        {lumiWants("h_cat4"), press("cat2.hitC2")},
        {lumiWants("h_bunny4"), press("bunny2")},
        {lumiWants("h_btnL"), press("btnLight")},
        {shows("hand", "btnLamp"), press("btnLamp")},
        {lumiWants("h_door"), press("baby1")},
        {lumiWants("doorC") || lumiWants("h_bird1") || lumiWants("h_bird2"), press("bird")},
    },
});

}  // namespace
}  // namespace glowbox
