/*
 * Plays Furlow level 4, where seven wishes are met by bringing a thing to baby.hit and the last by
 * pressing hitbox.
 */
#include "driver/walkthrough.h"

namespace glowbox {
namespace {

using namespace walk;

// The brackets in the last row matter: && binds tighter than ||, so without them h_box alone would
// match before boxHand is seen.
const Registered kCage({
    .module = "Furlow",
    .level = 4,
    .points = 1400,
    .lostOnTick = 240 * 25,
    .winPose = 9,
    .rules{
        {wish("hint", "h_hay"), bring("hay", "baby.hit").once("giveHand")},
        {wish("hint", "h_home"), bring("home", "baby.hit").once("giveHand")},
        {wish("hint", "h_water"), bring("water", "baby.hit").once("giveHand")},
        {wish("hint", "h_pillow"), bring("pillow", "baby.hit").once("giveHand")},
        {wish("hint", "h_drum"), bring("drum", "baby.hit").once("giveHand")},
        {wish("hint", "h_cage"), bring("cage", "baby.hit").once("giveHand")},
        {wish("hint", "h_bunny"), bring("runbunny1", "baby.hit").as("Dbunny1").once("giveHand")},
        {(wish("hint", "h_box") || wish("hint", "h_box1")) && seen("boxHand"), press("hitbox")},
    },
});

}  // namespace
}  // namespace glowbox
