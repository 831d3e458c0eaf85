/*
 * Sets up the pet shop level and holds what its scenes share: the drops, the places of the name
 * tags, the moods and the presses with an empty hand. The current frame of the level's timeline
 * decides which of these are at work. Moods run through currentBaby and currentBoy, and a child
 * whose reference is empty is passed over.
 */
#include "pet_shop.h"

#include "core/game.h"

namespace glowbox::bublin {

Step2_Bublin::Step2_Bublin(Game& game)
    : Step_Bublin(game,
                  {.seconds = 240, .bar = {.window = 20, .interval = 6}, .togglesFreezeWhenWon = false}),
      orders_(game.device().random, kGoods) {
  // One list serves the trips and the shop alike; among the shop's entries the wish in the bubble
  // decides which one counts.
  drops = tripDrops();
  std::ranges::move(shopDrops(), std::back_inserter(drops));
  nameTag.rows = {
      {.thing = "tank", .y = 83.4f},
      {.thing = "food", .y = 257.45f},
      {.thing = "medicine", .y = 263.45f},
      {.thing = "wfood", .above = 70},
      // The bottom row's stand under it, as a cat sits above.
      {.thing = "stone", .y = 444},
      {.thing = "bed", .y = 444},
      {.thing = "tree", .y = 444},
      {.thing = "oxygen", .y = 444},
      {.thing = "card", .x = 155, .y = 390},
  };
  setMoods();
}

void Step2_Bublin::setInitState() {
  waitForCar();
  playEffects("drive");
  // Sets the wait before the first order; deliver() sets a new one from the same range, 5 to 24
  // ticks, after each delivery.
  orders_.setDelay(kFewestOrderTicks, kMostOrderTicks);
}

// Waiting. By the car a child frets only while its open door waits for it.

void Step2_Bublin::setMoods() {
  // The returned test keeps a reference to its passenger, so pass it a member such as lumi_ or
  // boy_, never a temporary.
  const auto atEase = [this](const Passenger& who) {
    return [this, &who] { return !in(kShop) && !showing(who.pointingAtChild); };
  };
  lumiMood.first = {60, kLumiWatches + MoodTable{{"Expnormalbag", "Expwatchbag", "watch"}}};
  // The conditional rows stand ahead of kLumiFrets, which has rows for watch and sobbing too. By
  // the car with no hand showing, watch turns to normal; in the shop that test fails and watch
  // turns to tense.
  lumiMood.later = {70, MoodTable{{.from = "watch", .to = "normal", .when = atEase(lumi_)},
                                  {.from = "sobbing", .to = kStays, .when = [this] { return !in(kShop); }},
                                  {.from = "Expwatchbag", .to = "Expnormalbag", .when = atEase(lumi_)},
                                  {"Expwatchbag", "Exptensebag", "tense"},
                                  {"Exptensebag", "Expsobbingbag", "sobbing"}} +
                            kLumiFrets};
  boyMood.later = {80, MoodTable{{.from = "watch", .to = "normal", .when = atEase(boy_)},
                                 {"Expnormalpot", "Expwatchpot", "bwatch"},
                                 {.from = "Expwatchpot", .to = "Expnormalpot", .when = atEase(boy_)},
                                 {"Expwatchpot", "Exptensepot", "btense"}} +
                           kBoyWatches + kBoyFrets};
  setPetMoods("cat");
}

void Step2_Bublin::react() {
  // No mood runs in the scenes between, such as the drives and the walks.
  if (!boarding() && !gettingOut() && !in(kShop)) return;
  if (currentBaby) tickMood(lumiMood, {&*currentBaby});
  if (currentBoy) tickMood(boyMood, {&*currentBoy});
  if (in(kShop)) PetReaction();
}

// Presses with an empty hand

void Step2_Bublin::clickActivity(const std::string& name) {
  if (name == "bag" && in(kShop)) openBag();
  if (name == lumi_.door) openDoor(lumi_);
  if (name == boy_.door) openDoor(boy_);
}

void Step2_Bublin::attachDragObject(const std::string& name) {
  if (name == "card")
    takeCard();
  else if (name == lumi_.name)
    lift(lumi_);
  else if (name == boy_.name)
    lift(boy_);
  else
    Step_Bublin::attachDragObject(name);
}

}  // namespace glowbox::bublin
