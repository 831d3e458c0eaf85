#include "driver/walkthrough.h"

namespace glowbox {
namespace {

using namespace walk;

Sight lumi(std::string wish) { return walk::wish("bubbleH", std::move(wish)); }
Sight mom(std::string wish) { return walk::wish("bubbleM", std::move(wish)); }

// At the glass: Lumi is tapped for what she wants to do, mom's lollipops go where the hand shows.
const Registered kGlass({
    .module = "MainClass_Splasha",
    .level = 2,
    .points = 900,
    .lostOnTick = 180 * 31,
    .winPose = 19,
    .rules{
        {carrying("Dlollipop") && shows("hand1", 3), dropOn("baby")},
        {carrying("Dlollipop") && shows("hand1", 4), dropOn("ashley")},
        {lumi("wantTouchMirror"), press("baby")},
        {lumi("wantKnockMirror"), press("baby")},
        {lumi("wantKissDolphin"), press("baby")},
        {lumi("wantPose"), press("baby")},
        {lumi("wantToRound"), press("baby")},
        {mom("wantBagForLollipop"), press("mom")},
        {mom("giveLollipopB"), press("hitLollipopHand")},
        {mom("giveLollipopA"), press("hitLollipopHand")},
        {walk::wish("bubbleA", "wantToTease"), press("ashley")},
    },
});

}  // namespace
}  // namespace glowbox
