/*
 * Sets up the lawn level's moods and its one drop, then moves the play from wish to wish. What is
 * on show acts as the state: she can be lifted only while pickHandCursor is up, and the bunny
 * pressed only while pickBunny is up. Each handler hides its own cue first, so a second press does
 * nothing.
 */
#include "lawn.h"

#include "core/game.h"

namespace glowbox::furlow {
namespace {

constexpr int kGateTicks = 10;
constexpr int kHalfBar = 51;

}  // namespace

Step1_Furlow::Step1_Furlow(Game& game)
    : Step_Furlow(game, {.number = 1, .seconds = 60, .bonusPerSecond = 3}) {
  lumiMood.first = {60, {{"sad", "tense", "tense"}}};
  lumiMood.later = {80, {{"tense", "sob", "sobbing"}, {"sob", "tense", "tense"}, {"cry", "sob", "sobbing"}}};
  bunnyMood.later = {90, {{"mudsad", "sob", "bsobbing"}, {"sob", "mudsad"}}};
  hushedWhileCarried = {{{"Dbaby"}, kLumiSounds}};
  drops = {{.copy = "Dbaby", .cue = "putHandCursor", .target = "baby", .then = [this] { seatLumi(); }}};
}

void Step1_Furlow::setInitState() {
  hint.hide();
  child("babywalk").raise();
  hide({"baby", "hintArrow", "hintHandCursor", "pickHandCursor", "putHandCursor", "pickBunny"});
  pose("bunny", "mudplaying");
}

// The gate opens by itself.
void Step1_Furlow::afterBar() {
  // The count rises only while the door rests on frame 1, so the tenth call opens it and playing
  // from 2 ends the counting.
  if (child("door").currentFrame() == 1 && ++timeCounter1 == kGateTicks) {
    child("door").gotoAndPlay(2);
    timeCounter1 = 0;
  }
}

// The press

void Step1_Furlow::pressButton(const std::string& name) {
  if (name == "hintArrow") followArrow();
}

void Step1_Furlow::followArrow() {
  sound().playSound(SOUND_CLICK);
  hide({"hintHandCursor", "hintArrow", "bighand"});
  setPresses(false, true);
  if (carry.hasHome()) {
    carry.home().show();
    carry.home().gotoAndStop(1);
  }
  if (carry.carrying()) carry.copy().hide();
  removeDragObject();
  ShowLevelUp();
}

void Step1_Furlow::attachDragObject(const std::string& name) {
  if (name != "babywalk" || !showing("pickHandCursor")) return;
  hide({"pickHandCursor", "hint"});
  show("putHandCursor");
  // Her label is saved before pickUp so that a missed drop can restore it: lifted at "sob", she
  // goes back to "sob" and is heard sobbing again.
  prevOrd = child("babywalk").currentLabel();
  pickUp("Dbaby", &child("babywalk"), 1);
}

void Step1_Furlow::seatLumi() {
  hide("putHandCursor");
  show("baby");
  pose("baby", "rubbing");
  gameScore += kPointsPerWish;
  gameBar().gotoAndPlay(1);
}

void Step1_Furlow::clickActivity(const std::string& name) {
  if (name != "babyhit" || !showing("pickBunny")) return;
  hint.hide();
  pose("baby", "pickbunny");
  hide("pickBunny");
  gameScore += kPointsPerWish;
  // The first wish played the bar from 1 to its stop on 50; starting at 51 gets past that stop and
  // on to 100.
  gameBar().gotoAndPlay(kHalfBar);
}

// Dropped anywhere else, she stands where she stood, as she was.
void Step1_Furlow::onMotionFinish(Clip& babywalk) {
  babywalk.gotoAndStop(prevOrd);
  if (prevOrd == "cry") playEffects("cry");
  if (prevOrd == "sob") playEffects("sobbing");
  if (prevOrd == "tense") playEffects("tense");
  show("pickHandCursor");
  hide({"putHandCursor", "bighand"});
}

}  // namespace glowbox::furlow
