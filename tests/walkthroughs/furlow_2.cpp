/*
 * Plays Furlow level 2, a bath told mostly through what is being carried and which wish is up. A
 * tool is picked up by one row and used by others.
 */
#include "driver/walkthrough.h"

namespace glowbox {
namespace {

using namespace walk;

// The soap is held still under h_soap and rubbed only under h_movesoap, and the cloth works the
// same way. The foam2 row would also match while foam1 is not yet full, so it has to stay below
// the foam1 row; drop2 follows drop1 for the same reason. The rows that press soap and cloth match
// the same wishes without asking what is carried, so they stand after the carrying rows.
const Registered kBath({
    .module = "Furlow",
    .level = 2,
    .points = 1200,
    .lostOnTick = 240 * 25,
    .rules{
        {carrying("Dsoap") && wish("hint", "h_soap"), hold()},
        {carrying("Dsoap") && wish("hint", "h_movesoap") && !shows("bunny.foam1", "full"),
         rub("bunny.foam1.hit")},
        {carrying("Dsoap") && wish("hint", "h_movesoap"), rub("bunny.foam2.hit")},
        {carrying("Dcloth") && wish("hint", "h_cloth"), hold()},
        {carrying("Dcloth") && wish("hint", "h_movecloth") && seen("bunny1.wetbunny.drop1"),
         rub("bunny1.wetbunny.drop1")},
        {carrying("Dcloth") && wish("hint", "h_movecloth"), rub("bunny1.wetbunny.drop2")},
        {carrying("Dinjection"), dropOn("bunny1.hit")},
        {carrying("Dbandage"), dropOn("baby.babyhit")},
        {wish("hint", "h_mug1") || wish("hint", "h_mug2"), bring("mug", "baby.babyhit").once("pickLumiHand")},
        {wish("hint", "h_soap") || wish("hint", "h_movesoap"), press("soap")},
        {wish("hint", "h_brush"), bring("brush", "baby.babyhit").once("pickLumiHand")},
        // Taken before its wish came up, the cloth or the soap goes back home at a press elsewhere.
        {wish("hint", "h_cloth") || wish("hint", "h_movecloth"), press("cloth")},
        {wish("hint", "h_injection"), press("injection1")},
        {wish("hint", "h_bandage") && pressable("bandage"), press("bandage")},
        {seen("pickbunnyHand"), press("bunny")},
        {seen("pickLumiHand"), press("baby.babyhit")},
        {seen("placePillow"), press("pillow")},
        {shows("bunny1", "injection1") && !shows("bunny1.bunnyinjection", "giveinjection"),
         press("bunny1.hit")},
        {wish("hint", "h_wrapbunny") && seen("putbunny"), press("bunny1")},
    },
});

}  // namespace
}  // namespace glowbox
