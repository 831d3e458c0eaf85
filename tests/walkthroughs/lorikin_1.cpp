/*
 * Plays Lorikin level 1 from a long table of sights and moves. Most rows answer a label in the
 * bubble; where an object is already in hand, what it is and where hand1 stands decide the drop.
 */
#include "driver/walkthrough.h"

namespace glowbox {
namespace {

using namespace walk;

// Dbird1 goes to hitCage when hand1 shows 8 and otherwise to the baby, so the narrower row must
// come first. The wantBox rows work alike: the drawer is pressed while it shows 1, and after that
// box1 is brought out of it. Dbaby and Dcage each have two places to go, told apart by hand1.
// Cotton, antiseptic, cream and bandage all come from hitBox, so as has to say which object ends
// up in hand.
const Registered kFirstAid({
    .module = "Lorikin",
    .level = 1,
    .points = 2500,
    .lostOnTick = 240 * 25,
    .winPose = 19,  // at least: once the last press is made, the level cannot be lost
    .rules{
        {wish("bubble", "feedCherry"), bring("cherry", "bird")},
        {wish("bubble", "giveBone"), bring("bone", "dog1")},
        {wish("bubble", "wannaSit"), press("baby3")},
        {carrying("Dbaby") && shows("hand1", 15), dropOn("hitChair")},
        {wish("bubble", "closeWindow"), press("window")},
        {shows("hand1", 12), press("hitDog1")},
        {wish("bubble", "wantBird"), press("bird1")},
        {carrying("Dbird1") && shows("hand1", 8), dropOn("hitCage")},
        {carrying("Dbird1"), dropOn("baby")},
        {wish("bubble", "pickMe"), press("baby")},
        {carrying("Dbaby") && shows("hand1", 3), dropOn("hitPlace")},
        {wish("bubble", "wantBox") && shows("drawer", 1), press("drawer")},
        {wish("bubble", "wantBox"), bring("drawer.box1", "hitPlace1").as("Dbox1")},
        {wish("bubble", "wantFood"), bring("cherry", "baby1.take")},
        {wish("bubble", "openBox"), press("box")},
        {wish("bubble", "wantCotton"), bring("hitBox", "baby1.take").as("Dcotton")},
        {wish("bubble", "wantAntiseptic"), bring("hitBox", "baby2.hit2").as("Dantiseptic")},
        {wish("bubble", "takeCotton"), press("hitCotton")},
        {carrying("Dcotton") && shows("hand1", 6), dropOn("dustbin")},
        {wish("bubble", "wantCream"), bring("hitBox", "baby1.take").as("Dcream")},
        {wish("bubble", "wantCotton1"), bring("hitBox", "baby1.take").as("Dcotton")},
        {wish("bubble", "wantBandage"), bring("hitBox", "hitBird").as("Dbandage")},
        {wish("bubble", "wantCage"), press("cage1")},
        {carrying("Dcage") && shows("hand1", 13), dropOn("hitStand")},
        {wish("bubble", "openDoor"), press("cage.door")},
        {wish("bubble", "placeBird"), press("hitBird")},
        {wish("bubble", "wantFood1"), bring("cherry", "hitCage")},
        {wish("bubble", "closeDoor"), press("cage.door")},
        {wish("bubble", "fillGlass"), bring("mug", "glass").as("Dmug")},
        {wish("bubble", "wantJuice"), bring("glass", "baby1.take")},
        {wish("bubble", "setCage"), press("cage")},
        {carrying("Dcage") && shows("hand1", 10), dropOn("hitPlace2")},
        {wish("bubble", "switchOff"), press("switchMc")},
    },
});

}  // namespace
}  // namespace glowbox
