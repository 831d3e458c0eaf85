/*
 * Plays Furlow level 3, a kitchen where wishes come from two bubbles: hint, and bunnyhint for what
 * the bunny wants to eat.
 */
#include <span>

#include "driver/walkthrough.h"

namespace glowbox {
namespace {

using namespace walk;

// Joins the wishes with "or", starting from the first, so the list must hold at least one. With
// h_carrot1 and h_carrot2 the loop adds the second to the first; with h_tomato alone the span is
// empty and the single wish is returned.
Sight bunnyWants(std::initializer_list<const char*> wishes) {
  Sight any = wish("bunnyhint", *wishes.begin());
  for (const char* other : std::span(wishes.begin() + 1, wishes.end())) any = any || wish("bunnyhint", other);
  return any;
}

// Under h_milk, milk1 is pressed while it shows 2; otherwise milk is brought to it, so the press
// row comes first. Drunbunny goes to the bunny or the baby by which wish is up. Rows with as name
// a carried object that differs from its source, such as milkjug1 carried as Dmilkjug.
const Registered kKitchen({
    .module = "Furlow",
    .level = 3,
    .points = 2900,
    .lostOnTick = 240 * 25,
    .rules{
        {carrying("Dspoon"), dropOn("bunny")},
        {carrying("Drunbunny") && wish("hint", "h_bunny1"), dropOn("bunny")},
        {carrying("Drunbunny") && wish("hint", "h_bunny2"), dropOn("baby.hit")},
        {wish("hint", "h_fridge") && shows("door", 1), press("door")},
        {wish("hint", "h_milkjug"), bring("milkjug", "milkjug1")},
        {wish("hint", "h_milk") && shows("milk1", 2), press("milk1")},
        {wish("hint", "h_milk"), bring("milk", "milk1")},
        {wish("hint", "h_milkjug1"), bring("milkjug1", "baby.hit").as("Dmilkjug")},
        {seen("clickCap"), press("milk1.cap")},
        {wish("hint", "h_pickmilkjug"), bring("milkjug1", "milkjug2").as("Dmilkjug")},
        {wish("hint", "h_pickmilk"), bring("milk1", "milk2").as("Dmilk")},
        {wish("hint", "h_carrot"), bring("carrot", "carrot1")},
        {wish("hint", "h_lecttuse"), bring("lecttuse", "lecttuse1")},
        {bunnyWants({"h_carrot1", "h_carrot2"}), bring("carrot1", "bunny")},
        {bunnyWants({"h_lecttuse1", "h_lecttuse2", "h_lecttuse3"}), bring("lecttuse1", "bunny")},
        {bunnyWants({"h_tomato"}), bring("tomato", "bunny")},
        {bunnyWants({"h_eggplant", "h_eggplant1"}), bring("eggplant", "bunny")},
        {wish("hint", "h_tableeggp"), bring("tableeggp", "eggplant")},
        {wish("hint", "h_bowl"), bring("bowl", "bowl1")},
        {wish("hint", "h_food"), bring("food", "baby.hit")},
        {wish("hint", "h_fillbowl"), bring("bowl1", "bowl11").as("Dbowl")},
        {wish("bunnyhint", "eatbowl") && (shows("bowl11", 1) || shows("bowl11", 8)), press("bowl11")},
        {wish("hint", "h_bunny1") || wish("hint", "h_bunny2"), press("runbunny")},
        {wish("hint", "h_milk1"), bring("milk2", "baby.hit").as("Dmilk")},
    },
});

}  // namespace
}  // namespace glowbox
