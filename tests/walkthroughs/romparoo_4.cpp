/*
 * Drives a short level in which orders are answered by presses or brings, and five carried copies
 * are dropped where the hand points. Pressing and dropping are separate rules linked only by the
 * name of the copy on screen.
 */
#include "driver/walkthrough.h"

namespace glowbox {
namespace {

using namespace walk;

// Serves the h_ orders; the two orders read from the bubble hint, c_flute and r_piano, call wish
// directly instead.
Sight lumiWants(std::string order) { return wish("hintH", std::move(order)); }
// Reads hintF for orders of the friends.
Sight friendWants(std::string order) { return wish("hintF", std::move(order)); }

// h_cat123 has two meanings, told apart by where it shows: in hintH it presses cat4, and on the
// hand with Dcat1 carried it drops the copy on hitCat5. The one hoop serves two orders, l_hoop1 to
// liam6 and h_hoop1 to baby8.
const Registered kMusic({
    .module = "Romparoo",
    .level = 4,
    .points = 1000,
    .lostOnTick = 180 * 25,
    .winPose = 19,
    .rules{
        // Whoever is in hand goes where the hand points.
        {carrying("Dbird1") && shows("hand", "drop_bird12"), dropOn("hitMike")},
        {carrying("Dbunny1") && shows("hand", "drop_bunny5"), dropOn("hitPiano")},
        {carrying("Droxy1") && shows("hand", "drop_roxy4"), dropOn("hitRoxy")},
        {carrying("Dbaby1") && shows("hand", "drop_baby8"), dropOn("hitBaby8")},
        {carrying("Dcat1") && shows("hand", "h_cat123"), dropOn("hitCat5")},

        {lumiWants("h_stick"), bring("stick", "baby7")},
        {wish("hint", "c_flute"), bring("flute", "cat4")},
        {shows("hand", "pick_bird2"), press("bird2")},
        {wish("hint", "r_piano"), press("bunny4")},
        {friendWants("rx_roxy3"), press("roxy3")},
        {friendWants("l_hoop1"), bring("hoop", "liam6")},
        {friendWants("l_tommy1"), press("tommy2")},
        {lumiWants("h_baby6"), press("baby7")},
        {lumiWants("h_cat123"), press("cat4")},
        {lumiWants("h_hoop1"), bring("hoop", "baby8")},
    },
});

}  // namespace
}  // namespace glowbox
