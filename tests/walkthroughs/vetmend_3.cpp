/*
 * Covers an examination and a close-up cleaning of teeth. Outside the close-up, rules wait for
 * orders in jhint and dhint; inside it, glows() reads the order's label directly and most rules
 * also require the clip to show activity. Rubbing with the brush is split between the two rows of
 * teeth by upperRowFilmed().
 */
#include "driver/walkthrough.h"

namespace glowbox {
namespace {

using namespace walk;

// In the cleaning close-up the doctor's bubble stays shut: the glowing tool is the one that his wish names.
Sight glows(std::string wish) {
  // The sight pairs a description with a test that runs later against a View, so the lambda
  // captures wish by value; a reference would dangle once this function returns. glows("h_jet")
  // holds when the label of dhint.hint equals "h_jet" exactly.
  return {"glowing for " + wish, [wish](const View& view) { return view.label("dhint.hint") == wish; }};
}

// Chooses the row for a carried Dbrush: while this holds, upperhit is rubbed, otherwise lowerhit.
Sight upperRowFilmed() {
  Sight filmed = shows("roxyZoom.roxy1.teeth.upper", 1);
  // Joins sights into one larger sight and tests nothing yet. With the first one above, frames 1
  // to 5 are covered, so frame 3 still counts as the upper row and frame 6 does not.
  for (int frame = 2; frame <= 5; ++frame) filmed = filmed || shows("roxyZoom.roxy1.teeth.upper", frame);
  // When the teeth clip is not seen there is no frame to judge by, and the brush goes to the upper
  // row.
  return filmed || !seen("roxyZoom.roxy1.teeth");
}

// No winPose is given here, so that member keeps its default. The second Dbrush rule has no
// condition of its own and must stay below the one for the upper row. h_teeth looks for activity
// on teeth, not on roxyZoom, and h_brush2 checks no activity.
const Registered kCatWard({
    .module = "Vetmend",
    .level = 3,
    .points = 2200,
    .lostOnTick = 240 * 25,
    .rules{
        {carrying("Dstethoscope"), dropOn("roxy1.hitcat", "hit")},
        {carrying("Dtorch"), rub("roxyZoom.hitcat")},
        {carrying("Dbrush") && upperRowFilmed(), rub("roxyZoom.upperhit")},
        {carrying("Dbrush"), rub("roxyZoom.lowerhit")},
        {carrying("Dteeth"), dropOn("roxyZoom.hitcat")},
        {shows("hand", "hand_jack"), press("jack.jackhit")},
        {wish("jhint", "h_roxy"), bring("jack.jackhit", "hitfloor").as("Droxy").by("hitcat")},
        {wish("dhint", "h_sscope"), bring("stethoscope", "roxy1.hitcat").by("hit")},
        {wish("dhint", "h_torch"), press("torch")},
        {wish("dhint", "h_opener"), bring("opener", "roxy1.hitcat").as("Dopener").by("hitopener")},
        {wish("dhint", "h_rat"), bring("rat", "roxy1.hitcat").as("Drat").by("hitrat")},
        {wish("dhint", "h_opener3"), bring("opener", "dustbin.hitdustbin").as("Dopener").by("hitopener")},
        {wish("dhint", "h_opener1"), bring("opener1", "roxy1.hitcat").as("Dopener").by("hitopener")},
        {wish("dhint", "h_camera"), bring("camera", "roxy1.hitcat").as("Dcamera")},
        {wish("dhint", "h_opener2") || wish("dhint", "h_opener6"),
         bring("roxy1", "hittable").as("Dopener").by("hitopener")},
        {wish("dhint", "h_opener5"), bring("opener1", "roxy1.hitcat").as("Dopener").by("hitopener")},
        {glows("h_paste1") && shows("roxyZoom", "activity"),
         bring("roxyZoom.pogo.paste1", "roxyZoom.brush").as("Dpaste")},
        {glows("h_brush2"), press("roxyZoom.brush")},
        {glows("h_jet") && shows("roxyZoom", "activity"),
         bring("roxyZoom.jet", "roxyZoom.hitcat").as("Djet").by("hitjet")},
        {glows("h_sucker") && shows("roxyZoom", "activity"),
         bring("roxyZoom.sucker", "roxyZoom.hitcat").as("Dsucker")},
        {glows("h_cutter") && shows("roxyZoom", "activity"),
         bring("roxyZoom.cutter", "roxyZoom.hitcat").as("Dcutter")},
        {glows("h_teeth") && shows("teeth", "activity"),
         bring("teeth.hitteeth", "roxyZoom.hitcat").as("Dteeth")},
        {wish("jhint", "h_roxy11"), bring("roxy1", "jack.jackhit").as("Droxy").by("hitcat")},
    },
});

}  // namespace
}  // namespace glowbox
