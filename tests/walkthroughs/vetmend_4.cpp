/*
 * Leads a bird through examination, drops and the care of a leg. The first part follows orders in
 * jhint, dhint and chint. In the leg close-up most steps are instead recognised from the frames of
 * the clips, so the sequence of disinfecting, cutting, plastering and wrapping is held by those
 * conditions and not by a counter.
 */
#include "driver/walkthrough.h"

namespace glowbox {
namespace {

using namespace walk;

// Keeps the close-up rules from matching in the rest of the level, where the state of a leg clip
// would say nothing about the current step.
Sight zoomedIn() { return shows("legZoom", Frame("activity")); }

// A nail counts as uncut while it shows frame 1, so this holds until all four have left that
// frame.
Sight clawsLeft() {
  // With nail1 and nail2 past frame 1 and nail3 still on it, this is true: the nailcutter may be
  // pressed again, and a carried Dcutter then goes to nail3.
  return shows("legZoom.nail1", 1) || shows("legZoom.nail2", 1) || shows("legZoom.nail3", 1) ||
         shows("legZoom.nail4", 1);
}

// Dcharlieleg is dropped on jack.jackhit from the top rules only while jack shows the chilli
// label, since h_charlie2 and h_charlie3 carry the same copy to hitfloor. In the close-up, dettol
// at 1 is pressed first, and dettol at 5 opens the way for the nailcutter. Leg frame 3 calls for
// the plaster, the label plaster for the gauzeband, and the cottonroll waits until the gauzeband
// is no longer seen. The hit names given to by match those in the drop rules.
const Registered kBirdWard({
    .module = "Vetmend",
    .level = 4,
    .points = 2600,
    .lostOnTick = 240 * 25,
    .winPose = 29,
    .rules{
        {carrying("Dstethoscope"), dropOn("charlie2.charliehit", "hit")},
        {carrying("Dcharlieleg") && shows("jack", Frame("show chilli to charlie")), dropOn("jack.jackhit")},
        {carrying("Ddropper") && shows("hand", "hand_dropping"), dropOn("charlie2.charliehit")},
        {carrying("Dcutter") && shows("legZoom.nail1", 1), dropOn("nail1")},
        {carrying("Dcutter") && shows("legZoom.nail2", 1), dropOn("nail2")},
        {carrying("Dcutter") && shows("legZoom.nail3", 1), dropOn("nail3")},
        {carrying("Dcutter") && shows("legZoom.nail4", 1), dropOn("nail4")},
        {carrying("Dcotton"), dropOn("legZoom.hitleg")},
        {carrying("Dcottonroll"), dropOn("legZoom.hitleg", "cottonhit")},
        {carrying("Dgauzeband"), dropOn("legZoom.hitleg", "gauzehit")},
        {wish("jhint", "h_charlie"), bring("jack.jackhit", "hitfloor").as("Dcharlie")},
        {wish("dhint", "h_sscope"), bring("stethoscope", "charlie2.charliehit").by("hit")},
        {wish("dhint", "h_xray"), bring("xray", "charlie2.charliehit")},
        {wish("jhint", "h_charlie1"), bring("charlie2.charliehit", "jack.jackhit").as("Dcharlieleg")},
        {wish("jhint", "h_charlie2"), bring("jack.jackhit", "hitfloor").as("Dcharlieleg")},
        {wish("dhint", "h_drop"), press("drop")},
        {wish("jhint", "h_chilli"), bring("chilli", "jack.jackhit")},
        {wish("chint", "h_jack"), bring("charlie2.charliehit", "jack.jackhit").as("Dcharlieleg")},
        {wish("jhint", "h_charlie3"), bring("jack.jackhit", "hitfloor").as("Dcharlieleg")},
        {wish("dhint", "h_dropper"), bring("dropper", "drop.drophit").as("Ddropper").by("hit")},
        {wish("dhint", "h_charlieclick"), press("charlie2.charliehit")},
        {zoomedIn() && shows("legZoom.dettol", 1), press("legZoom.dettol")},
        {pressable("hitcotton"), bring("hitcotton", "legZoom.hitleg").as("Dcotton")},
        {zoomedIn() && shows("legZoom.dettol", 5) && shows("legZoom.nailcutter", 1) && clawsLeft(),
         press("legZoom.nailcutter")},
        {zoomedIn() && shows("legZoom.leg", 3) && shows("legZoom.plaster", 1), press("legZoom.plaster")},
        {zoomedIn() && shows("legZoom.leg", Frame("plaster")) && seen("legZoom.gauzeband"),
         bring("legZoom.gauzeband", "legZoom.hitleg").by("gauzehit")},
        {zoomedIn() && !seen("legZoom.gauzeband") && seen("legZoom.cottonroll"),
         bring("legZoom.cottonroll", "legZoom.hitleg").by("cottonhit")},
        {wish("jhint", "h_charlie4"), bring("charlie2.charliehit", "jack.jackhit").as("Dcharlielegbandage")},
    },
});

}  // namespace
}  // namespace glowbox
