/*
 * Plays Jinglet level 3: snow is brushed off in patches, the wiper is used, and then wishes from
 * two bubbles are met with things brought to the elf or to Lumi.
 */
#include "driver/walkthrough.h"

namespace glowbox {
namespace {

using namespace walk;

// The row stops matching once its patch shows 3, which lets the brush move on, say from snow1 to
// snow2.
Rule brushes(const std::string& patch) { return {carrying("Dbrush") && !shows(patch, 3), rub(patch)}; }

// The bubble does not tell who receives: fr_headPhone is read from bubbleH, yet the headphones go
// to the elf.
const Registered kHall({
    .module = "Jinglet",
    .level = 3,
    .points = 900,
    .lostOnTick = 0,     // the clock shows the time but stands still
    .extraPoints = 200,  // Santa pays for a press at each of his two visits
    .rules{
        brushes("snow1"),
        brushes("snow2"),
        brushes("snow3"),
        brushes("snow4"),
        brushes("snow5"),
        brushes("snow6"),
        brushes("snow7"),
        brushes("snow8"),
        brushes("snow9"),
        brushes("snow10"),
        {carrying("Dwiper"), rub("sneezePatch")},
        {shows("hand1", 2), press("brush")},
        {shows("hand1", 3), press("wiper")},
        {wish("bubbleE", "fr_juice"), bring("juice", "elf")},
        {wish("bubbleH", "fr_water"), bring("water", "lumi")},
        {wish("bubbleH", "fr_food2"), bring("spinach", "lumi")},
        {wish("bubbleH", "fr_food"), bring("sandwich", "lumi")},
        {wish("bubbleH", "fr_headPhone"), bring("headPhone", "elf")},
        {wish("bubbleH", "fr_coffee"), bring("coffee", "lumi")},
        {wish("bubbleH", "fr_hanky"), bring("hanky", "lumi")},
    },
});

}  // namespace
}  // namespace glowbox
