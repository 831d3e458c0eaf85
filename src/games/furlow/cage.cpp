/*
 * Runs the cage level as a repeated round: a wish opens, the child drops the matching thing on
 * Lumi, and a press on the cage makes her put it in. kWanted ties the wish, thing, copy and pose
 * of a round together, while prevOrd keeps the wish after the bubble has changed to the cage step.
 * The clip scripts call awaitOrder and checkComplete when a toy has landed, and orders_ then times
 * and picks the next toy.
 */
#include "cage.h"

#include <array>

#include "core/game.h"

namespace glowbox::furlow {
namespace {

constexpr int kBunnyComesTick = 10;
constexpr float kCaughtBunnyX = -300;
constexpr int kHandedExtraFrames = 2;  // from her face holding a thing to her sobbing face holding it

// What Lumi asks for, what the child carries for it, and what she then does at the cage.
struct Wanted {
  const char* wish;
  const char* thing;
  const char* copy;
  const char* pose;
};
constexpr std::array kWanted{
    Wanted{"h_hay", "hay", "Dhay", "hay"},
    Wanted{"h_home", "home", "Dhome", "home"},
    Wanted{"h_water", "water", "Dwater", "water"},
    Wanted{"h_pillow", "pillow", "Dpillow", "pillow"},
    Wanted{"h_drum", "drum", "Ddrum", "drum"},
    Wanted{"h_cage", "cage", "Dcage", "cage"},
    Wanted{"h_bunny", "bunny", "Dbunny1", "putbunny"},
};

// Gives null for a wish outside the table, such as h_box or h_box1, so callers test it first.
const Wanted* wanted(std::string_view wish) {
  for (const Wanted& one : kWanted)
    if (wish == one.wish) return &one;
  return nullptr;
}

}  // namespace

Step4_Furlow::Step4_Furlow(Game& game)
    : Step_Furlow(game,
                  {.number = 4, .seconds = 240, .bar = {.window = 25, .interval = 3}, .bonusPerSecond = 5}),
      orders_(game.device().random, {"h_home", "h_water", "h_pillow", "h_drum"}) {
  // Her faces holding a thing lie in the order Expnormal, Expwatch, Expsobbing, so one frame on is
  // the next stage.
  lumiMood.first = {60, {{"normal", "watch", "watch"}, {"Expnormal*", kNextFrame, "watch"}}};
  lumiMood.later = {70, kLumiFretsOn + MoodTable{{"Expwatch*", kNextFrame, "sobbing"}}};

  const auto cageStep = [](const Wanted& one) {
    return std::string_view{one.thing} == "hay" ? "h_box" : "h_box1";
  };
  for (const Wanted& one : kWanted)
    drops.push_back({.copy = one.copy,
                     .when = [this, wish = std::string(one.wish)] { return hint.wish() == wish; },
                     .cue = "giveHand",
                     .target = "baby.hit",
                     .then = [this, thing = std::string(one.thing),
                              next = std::string(cageStep(one))] { give(thing, next); }});
}

void Step4_Furlow::setInitState() {
  hint.showHint("h_hay");
  child("box").setPressable(true);
  prevOrd = hint.wish();
  hide({"boxHand", "giveHand"});
  if (Clip* toys = find("baby.baby1"))
    for (const char* toy : {"home11", "water11", "pillow11", "drum11"}) toys->child(toy).hide();
}

// The tick

void Step4_Furlow::beforeClock() {
  if (orders_.tick()) getOrder();
}

// The bunny comes out to run about once, and then goes on running by itself.
void Step4_Furlow::afterBar() {
  // The tenth call starts the run from frame 2; comeBunny then keeps the count from starting it
  // again.
  if (++bunnyCall == kBunnyComesTick && !comeBunny) {
    comeBunny = true;
    bunnyCall = 0;
    child("runbunny1").gotoAndPlay(2);
  }
}

void Step4_Furlow::whileWon() {
  hide("bighand");
  hint.hide();
}

bool Step4_Furlow::carriesWish() const {
  const Wanted* wish = wanted(hint.wish());
  return wish && carry.carrying(wish->copy);
}

void Step4_Furlow::pointHands() {
  if (carriesWish()) show("giveHand");
}

// Wishes

void Step4_Furlow::awaitOrder(int fewestTicks, int mostTicks) {
  orders_.busy = false;
  orders_.setDelay(fewestTicks, mostTicks);
}

void Step4_Furlow::getOrder() {
  pose("baby", "normal");
  const auto wish = orders_.draw();
  if (!wish) return;
  hint.showHint(*wish);
  prevOrd = *wish;
}

void Step4_Furlow::checkComplete() {
  if (++totalToyCount < kToys) return;
  // Must follow awaitOrder, which clears busy: after the fourth toy this keeps orders_ from
  // opening a further wish.
  orders_.busy = true;
  pose("baby", "clap1");
  playEffects("clap");
}

// Lumi's own picture of the cage holds only the toys that are in it already.
void Step4_Furlow::CheckVisibility() {
  Clip* arrange = find("box.arrange");
  Clip* toys = find("baby.baby1");
  if (!arrange || !toys) return;
  // Only hides: while "drum1" is not yet in the cage, "drum11" is taken out of her picture, and
  // the drop clip shows it when it lands.
  for (const char* toy : {"home", "pillow", "drum", "water"})
    if (!arrange->child(std::string(toy) + "1").visible()) toys->child(std::string(toy) + "11").hide();
}

// The player

void Step4_Furlow::give(const std::string& thing, const std::string& cageStep) {
  hide("giveHand");
  pose("baby", "Expnormal" + thing);
  updateScoreBar();
  hint.showHint(cageStep);
  // Set after showHint, as "held" belongs to the h_box1 picture.
  if (cageStep == "h_box1") hint.picture().child("held").gotoAndStop(thing);
  show("boxHand");
}

void Step4_Furlow::clickActivity(const std::string& name) {
  if (name != "hitbox") return;
  // Hay has its own step and needs the bubble at rest. For the other things the bubble reads
  // h_box1, so prevOrd tells which one it is: with "h_drum" the pose is "drum".
  if (hint.restsOn("h_box") && prevOrd == "h_hay") return spreadHay();
  const Wanted* held = wanted(prevOrd);
  if (hint.wish() == "h_box1" && held) putInCage(held->pose);
}

void Step4_Furlow::spreadHay() {
  playEffects("hay");
  prevOrd.clear();
  hint.hide();
  hide("boxHand");
  pose("baby", "hay");
  child("box.hay").gotoAndPlay(2);
  updateScoreBar();
}

// Her pose draws the cage itself until the thing is in.
void Step4_Furlow::putInCage(const std::string& action) {
  // With prevOrd empty, another press on the cage finds no thing to put in.
  prevOrd.clear();
  pose("baby", action);
  hide("box");
  hint.hide();
  hide("boxHand");
  updateScoreBar();
}

void Step4_Furlow::attachDragObject(const std::string& name) {
  if (name == "runbunny1") {
    if (hint.wish() != "h_bunny") return;
    pickUp("Dbunny1");
    // The blank pose takes no presses, so the running bunny can't be picked up twice.
    pose("runbunny1", "blank");
    child("runbunny1").setX(kCaughtBunnyX);
    return;
  }
  Step_Furlow::attachDragObject(name);
}

// Only a press on Lumi upsets her. With a thing in her hands she frets without costing happiness.
void Step4_Furlow::penalise() {
  if (pressed != "baby" && pressed != "hit") return;
  Clip& baby = child("baby");
  if (labelFits(baby, "*Expnormal*")) {
    // From Expnormal to Expsobbing is 2 frames, from Expwatch only 1, so both branches end on the
    // sobbing face.
    baby.gotoAndStop(baby.currentFrame() + kHandedExtraFrames);
    playEffects("sobbing");
  } else if (labelFits(baby, "*Expwatch*")) {
    baby.nextFrame();
    playEffects("sobbing");
  } else {
    upset(baby, kLumiOnAWrongPress);
  }
}

void Step4_Furlow::onMotionFinish(Clip& home) {
  home.gotoAndStop(1);
  if (carriesWish()) hide("giveHand");
}

}  // namespace glowbox::furlow
