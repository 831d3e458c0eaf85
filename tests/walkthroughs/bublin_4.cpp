/*
 * Plays Bublin level 4 by answering wishes from two hint bubbles with things brought, a press and
 * a rub.
 */
#include "driver/walkthrough.h"

namespace glowbox {
namespace {

using namespace walk;

// The wfood wish is read from hint1 and goes to the boy; h_move also waits for bighand before
// rubbing.
const Registered kSickFish({
    .module = "Bublin",
    .level = 4,
    .points = 900,
    .lostOnTick = 180 * 25,
    .winPose = 14,
    .rules{
        {wish("hint", "h_ball"), bring("ball", "baby.babyhit").once("giveHand")},
        {seen("tankHand"), press("tank")},
        {wish("hint1", "h_wfood"), bring("wfood", "boy.babyhit").once("giveboyHand")},
        {wish("hint", "h_move") && seen("bighand"), rub("baby.babyhit")},
        {wish("hint", "h_medicine"), bring("medicine", "baby.babyhit").once("giveHand")},
        {wish("hint", "h_camera"), bring("camera", "baby.babyhit").once("giveHand")},
    },
});

}  // namespace
}  // namespace glowbox
