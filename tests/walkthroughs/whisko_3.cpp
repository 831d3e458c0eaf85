/*
 * Registers Whisko's level 3 as rules from sights to moves. One rule works out its move from the
 * view through a function, because its target changes as the nails are done.
 */
#include "driver/walkthrough.h"

namespace glowbox {
namespace {

using namespace walk;

// With the cutter in hand, to a nail that still glows.
std::optional<Move> cutNextNail(const View& view) {
  // The lowest number wins: with nails 1 and 2 no longer glowing and 3 to 6 still lit, the move is
  // a drop on hitNail3.
  for (int number = 1; number <= 6; ++number) {
    if (view.object("nail" + std::to_string(number)).glow().radius > 0)
      return Move{Move::Kind::Drop, "hitNail" + std::to_string(number)};
  }
  // With no nail glowing there is no target, and a default move is given.
  return Move{};
}

const Registered kGrooming({
    .module = "Whisko",
    .level = 3,
    .points = 1800,
    .lostOnTick = 100 * 25,
    .winPose = 39,
    .rules{
        {shows("hand1", 2), press("hitPillow")},
        {wish("bubble", "wantTowel"), bring("towel", "baby.hit")},
        {shows("hand1", 3), press("cat")},
        {wish("bubble", "wantDryer"), bring("dryer", "baby.hit")},
        {shows("hand1", 6), press("baby.hit")},
        {wish("bubble", "wantMirror"), bring("mirror", "hitMirror").once("hand1")},
        {wish("bubble", "wantComb"), bring("comb", "baby.hit")},
        {wish("bubble", "wantCutter"), press("nailCutter")},
        {seen("focusMc.mc1") && carrying("DnailCutter"), cutNextNail},
        {wish("bubble", "wantNecklace"), bring("necklace2", "cat").once("hand1")},
        {wish("bubble", "wantPins"), bring("pin3", "baby.hit")},
    },
});

}  // namespace
}  // namespace glowbox
