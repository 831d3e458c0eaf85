#include "driver/walkthrough.h"

namespace glowbox {
namespace {

using namespace walk;

// At the door: the elf out from behind Santa, then into Lumi's arms, and home.
std::vector<Rule> doorway() {
  return {
      {shows("hand1", 3) && pressable("elfHitArea2"), press("elfHitArea2")},
      {shows("hand1", 2) && pressable("elfHitArea"), press("elfHitArea")},
      {pressable("backBtn"), press("backBtn")},
  };
}

// The night's dream, then the doorway, then the morning: the elf's bell, and Lumi carried to the elf.
std::vector<Rule> bedroomAndDoorway() {
  std::vector<Rule> rules{
      {shows("hand1", 2) && pressable("dreamBubble"), press("dreamBubble")},
      {shows("hand1", 5), press("elf")},
      {wish("bubbleH", "fr_pick") && shows("hand1", 3), press("hitPlacePickLumi")},
      {carrying("Dlumi"), dropOn("hitPlaceKeepLumi")},
  };
  for (Rule& rule : doorway()) rules.push_back(std::move(rule));
  return rules;
}

// Santa's two visits may each be tapped for 100 more.
const Registered kBedroom({
    .module = "Jinglet",
    .level = 1,
    .points = 600,
    .extraPoints = 200,
    .handsOverTo = 2,
    .rules = bedroomAndDoorway(),
});

// The back button's hundred is first shown by the morning.
const Registered kDoorway({
    .module = "Jinglet",
    .level = 2,
    .points = 200,
    .hasPanel = false,
    .rules = doorway(),
});

}  // namespace
}  // namespace glowbox
