/*
 * Plays Lorikin level 3 by answering two bubbles, bubble and bubble1, with hand1 deciding where
 * neither gives a wish to go by.
 */
#include "driver/walkthrough.h"

namespace glowbox {
namespace {

using namespace walk;

// Ddog goes to mom while wantDog is up and otherwise to mom1, so the wider row comes second. Dbaby
// goes to hitPlace at hand1 3 and to hitTree1 at 13. The same object can answer several sights:
// dog1 is pressed for wantDog and again at hand1 14.
const Registered kGarden({
    .module = "Lorikin",
    .level = 3,
    .points = 1500,
    .lostOnTick = 240 * 31,
    .winPose = 19,
    .rules{
        {carrying("Ddog") && wish("bubble1", "wantDog"), dropOn("mom")},
        {carrying("Ddog"), dropOn("mom1")},
        {carrying("Dbaby") && shows("hand1", 3), dropOn("hitPlace")},
        {carrying("Dbaby") && shows("hand1", 13), dropOn("hitTree1")},
        {carrying("Dmom"), dropOn("hitMom")},
        {wish("bubble1", "wantDog"), press("dog1")},
        {wish("bubble1", "wantBrush"), bring("brush", "mom.take")},
        {wish("bubble", "wantFood"), bring("food", "baby.hit")},
        {wish("bubble", "pickMe"), press("baby.hit")},
        {wish("bubble", "openDoor"), press("hitDoor")},
        {wish("bubble", "wantOrange"), bring("orange", "baby1.take")},
        {wish("bubble", "takeKiss"), press("baby1")},
        {shows("hand1", 12), press("hitTree")},
        {wish("bubble", "wannaGoTree"), press("baby1")},
        {wish("bubble1", "wantLumi"), press("mom")},
        {wish("bubble1", "takeJerry"), press("mom1")},
        {shows("hand1", 14), press("dog1")},
        {wish("bubble1", "wantDog1"), press("dog5")},
        {wish("bubble", "wantJerry1"), press("bird4")},
        {wish("bubble", "wantCherry"), bring("cherry", "baby2")},
    },
});

}  // namespace
}  // namespace glowbox
