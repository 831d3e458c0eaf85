/*
 * Plays Furlow level 5, with the rows for things already in hand placed ahead of those that answer
 * wishes.
 */
#include "driver/walkthrough.h"

namespace glowbox {
namespace {

using namespace walk;

// What is carried does not settle where it goes: Dbaby2 goes to the slide under slidehand and to
// baby.hit under placeHand. The h_bunny wish likewise has two answers, bunny1.hitbunny when
// pickBunnyHand shows and bunny when that can be pressed.
const Registered kPlayground({
    .module = "Furlow",
    .level = 5,
    .points = 1100,
    .lostOnTick = 240 * 25,
    .rules{
        {carrying("Dbaby2") && seen("slidehand"), dropOn("slide.slidehit")},
        {carrying("Dbaby2") && seen("placeHand"), dropOn("baby.hit")},
        {carrying("Ddbunny") && seen("giveBunnyHand"), dropOn("baby.hit")},
        {carrying("Ddbunny") && seen("givebunny"), dropOn("baby")},
        {wish("hint", "h_ball"), bring("ball", "baby.hit")},
        {wish("hint", "h_ball1"), bring("ball1", "baby.hit").as("Dball")},
        {wish("hint", "h_racket"), bring("racket", "baby.hit")},
        {wish("hint", "h_broom"), bring("broom", "baby.hit")},
        {wish("hint", "h_bunny") && seen("pickBunnyHand"), press("bunny1.hitbunny")},
        {wish("hint", "h_bunny") && pressable("bunny"), press("bunny")},
        {wish("hint", "h_slide"), press("baby")},
        {wish("hint", "h_back") && seen("pickBaby"), press("baby1")},
        {wish("hint", "h_hide") && seen("bunny2"), press("baby")},
    },
});

}  // namespace
}  // namespace glowbox
