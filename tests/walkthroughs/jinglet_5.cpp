/*
 * Plays Jinglet level 5 from a table of sights and moves, led by the pop-up and by things already
 * in hand, with the wishes after them.
 */
#include "driver/walkthrough.h"

namespace glowbox {
namespace {

using namespace walk;

// Each wish in this table is read from bubbleH. Labels that differ may share an answer: fr_switch,
// fr_switch2 and fr_switch3 all press hitPlaceSwitch, and both crying labels stroke
// hitPlaceCrying.
Sight wants(const char* label) { return wish("bubbleH", label); }

// Santa's two visits may each be tapped for 100 more.
const Registered kTVRoom({
    .module = "Jinglet",
    .level = 5,
    .points = 1200,
    .extraPoints = 200,
    .rules{
        {shows("popUp", "end"), press("popUp")},
        {carrying("Delf"), dropOn("hitPlaceKeepElf")},
        {carrying("Dbook") && shows("hand1", 4), dropOn("hitPlaceKeepBook")},
        {wants("fr_elf"), press("elf2")},
        {wants("fr_towel"), bring("towel", "Mc_ElfInCrib")},
        {wants("fr_remote"), bring("remote", "lumi2")},
        {wants("fr_stopCry"), stroke("hitPlaceCrying")},
        {wants("fr_stopCry2"), stroke("hitPlaceCrying")},
        {wants("fr_book"), bring("book", "lumi2")},
        {wants("fr_keepBook") && shows("hand1", 3), press("hitPlaceBook")},
        {wants("fr_switch"), press("hitPlaceSwitch")},
        {wants("fr_goOutside"), press("lumi2")},
        {wants("fr_switch2"), press("hitPlaceSwitch")},
        {wants("fr_clickMe"), press("lumi2")},
        {wants("fr_switch3"), press("hitPlaceSwitch")},
    },
});

}  // namespace
}  // namespace glowbox
