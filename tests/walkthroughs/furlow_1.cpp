/*
 * Plays Furlow level 1 with four rows of sights and moves.
 */
#include "driver/walkthrough.h"

namespace glowbox {
namespace {

using namespace walk;

// Carrying Dbaby is not enough for the drop: putHandCursor must show too. The limit is 1500 ticks.
const Registered kLawn({
    .module = "Furlow",
    .level = 1,
    .points = 200,
    .lostOnTick = 60 * 25,
    .rules{
        {wish("hint", "h_lumi") && seen("pickHandCursor"), press("babywalk")},
        {carrying("Dbaby") && seen("putHandCursor"), dropOn("baby")},
        {wish("hint", "h_bunny") && seen("pickBunny"), press("baby.babyhit")},
        {seen("hintHandCursor"), press("hintArrow")},
    },
});

}  // namespace
}  // namespace glowbox
