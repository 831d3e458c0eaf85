/*
 * Plays Bublin level 1 from a table in which each row pairs something seen on stage with the move
 * that answers it.
 */
#include "driver/walkthrough.h"

namespace glowbox {
namespace {

using namespace walk;

// Pressing boy1 or baby1 is half a move: the Dboy and Dlumi rows finish it at hitpool, going by
// what is carried and not by a wish. The tick limit is 4500.
const Registered kBeach({
    .module = "Bublin",
    .level = 1,
    .points = 900,
    .lostOnTick = 180 * 25,
    .rules{
        {wish("hintH", "h_bucket"), bring("bucket", "baby1.babyhit").once("giveHand")},
        {wish("hintB", "h_scoop"), bring("scoop", "boy1.boyhit").once("giveboyHand")},
        {wish("hintB", "h_flag"), bring("flag", "boy1.boyhit").once("giveboyHand")},
        {wish("hintB", "h_pool"), press("boy1")},
        {carrying("Dboy"), dropOn("hitpool")},
        {wish("hintH", "h_pool"), press("baby1")},
        {carrying("Dlumi"), dropOn("hitpool", "hit")},
        {wish("hintH", "h_biscuit"), bring("biscuit", "baby2.babyhit")},
        {wish("hintB", "h_lolly"), bring("lolly", "boy2.boyhit")},
        {wish("hintH", "h_bowl"), bring("bowl", "baby2.babyhit")},
        {seen("fishHand"), press("water.fish")},
        {carrying("Dfish1"), dropOn("baby2.babyhit")},
    },
});

}  // namespace
}  // namespace glowbox
