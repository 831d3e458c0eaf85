/*
 * Plays Bublin level 2 from a table of sights and moves: first the car and its two passengers,
 * then the shop, where wished-for goods are brought to the trolly.
 */
#include "driver/walkthrough.h"

namespace glowbox {
namespace {

using namespace walk;

// One string serves as both wish label and object name, so order("tank") waits for "tank" and
// brings "tank". The bag and the card have h_ labels and need rows of their own.
Rule order(const std::string& item) { return {wish("hint", item), bring(item, "trolly.thit")}; }

// Both door rows look for the same car.arr, so pressable decides which door is meant.
const Registered kPetShop({
    .module = "Bublin",
    .level = 2,
    .points = 2900,
    .lostOnTick = 240 * 25,
    .winPose = 4,  // at least: once the last press is made, the level cannot be lost
    .rules{
        {seen("car.arr") && pressable("car.door1"), press("car.door1")},
        {seen("car.arr") && pressable("car.door2"), press("car.door2")},
        {seen("lumiHand"), press("baby")},
        {seen("drop1Hand"), dropOn("car.door1.hitcar")},
        {seen("boyHand"), press("boy")},
        {seen("drop2Hand"), dropOn("car.door2.hitcar")},
        {shows("btnShop", 2), press("btnShop")},
        {shows("btnHome", 2), press("btnHome")},

        {seen("picklumiHand"), press("car.baby")},
        {seen("lumishopHand"), dropOn("baby1.babyhit")},
        {seen("pickboyHand"), press("car.boy")},
        {seen("boyshopHand"), dropOn("boy1")},
        {shows("btnInShop", 2), press("btnInShop")},

        order("tank"),
        order("tree"),
        order("stone"),
        order("food"),
        order("wfood"),
        order("bed"),
        order("medicine"),
        order("oxygen"),
        {wish("hint", "h_bag"), press("bag")},
        {wish("hint", "h_card"), bring("bag.card", "unkle.hitunkle").as("Dcard")},
    },
});

}  // namespace
}  // namespace glowbox
