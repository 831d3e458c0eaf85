#include "driver/walkthrough.h"

namespace glowbox {
namespace {

using namespace walk;

const Sight kSantaGone{"Santa has gone",
                       [](const View& view) { return view.object("popUp").currentFrame() == 13; }};

// The fireside: the cup and the socks, wood for the fire, a candle lit by torchlight in each black-out, the
// second log, and the elf caught behind the curtain. The clock stands still, so waiting never loses.
const Registered kFireside({
    .module = "Jinglet",
    .level = 4,
    .points = 700,
    .lostOnTick = 0,
    // Thirteen things in the room pay once, and so does the turtle; Santa and the pop-ups pay when pressed.
    .extraPoints = 2300,
    .rules{
        {pressable("hitPlaceCup"), press("hitPlaceCup")},
        {pressable("hitPlaceShocks"), press("hitPlaceShocks")},
        {wish("bubbleH", "fr_wood"), bring("wood", "hitPlaceKeepWood")},
        {wish("bubbleH", "fr_wood2"), bring("wood", "hitPlaceKeepWood2")},
        {pressable("hitPlaceCandle1"), press("hitPlaceCandle1")},
        {pressable("hitPlaceCandle2"), press("hitPlaceCandle2")},
        // The torch shows only what lies under it: it is brought over the candle first.
        {shows("hand1", 4) && !shows("darkPatch", 4), rub("hitPlaceCandle1")},
        {shows("hand1", 5) && !shows("darkPatch", 4), rub("hitPlaceCandle2")},
        // In the dark, any press lights the torch.
        {shows("darkPatch", 4) && kSantaGone, press("room")},
        {pressable("hitPlaceElf3"), press("hitPlaceElf3")},
        // Once the turtle has been pressed, the hand waits on it to be pressed again.
        {shows("hand1", 10), press("turtle2")},
    },
});

}  // namespace
}  // namespace glowbox
