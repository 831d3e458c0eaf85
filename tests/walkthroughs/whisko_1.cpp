/*
 * Registers the walkthrough of Whisko's level 1 while static objects are initialised, as a table
 * of rules that each pair a sight on the stage with the move answering it.
 */
#include "driver/walkthrough.h"

namespace glowbox {
namespace {

using namespace walk;

const Registered kWaking({
    .module = "Whisko",
    .level = 1,
    .points = 300,
    .lostOnTick = 150 * 25,
    .hasPanel = false,
    .rules{
        {wish("bubble", "pickMe"), press("hitCat")},
        {carrying("Dcat"), dropOn("hitPlace")},
        {wish("bubble", "fr_pillow"), bring("pillow", "cat1")},
        {shows("hand1", 4), press("door")},
        {shows("hand1", 6), press("bathArrow")},
    },
});

}  // namespace
}  // namespace glowbox
