/*
 * Plays Bublin level 3, where most wishes are met by bringing a thing to the baby.
 */
#include "driver/walkthrough.h"

namespace glowbox {
namespace {

using namespace walk;

// The prefix goes on the wish alone: "tree" waits for h_tree and brings tree.
Rule bringsLumi(const std::string& thing) {
  return {wish("hint", "h_" + thing), bring(thing, "baby.babyhit").once("giveHand")};
}

// The fish is pressed for h_fish1 but brought for h_fish.
const Registered kTank({
    .module = "Bublin",
    .level = 3,
    .points = 1300,
    .lostOnTick = 180 * 25,
    .winPose = 14,
    .rules{
        bringsLumi("tree"),
        {wish("hint", "h_tank"), press("tank")},
        {wish("hint", "h_fish1"), press("fish")},
        bringsLumi("bed"),
        bringsLumi("oxygen"),
        bringsLumi("stone"),
        bringsLumi("water"),
        bringsLumi("fish"),
        bringsLumi("food"),
    },
});

}  // namespace
}  // namespace glowbox
