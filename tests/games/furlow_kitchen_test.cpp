// The bunny's kitchen: the random wishes, the things that must not be taken twice, and the spoon.
#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "driver/walkthrough.h"
#include "level_test.h"

namespace glowbox {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

// Presses of the walkthrough before a step
constexpr int kToLettuce = 15, kToFirstScoop = 43, kToSecondScoop = 47;
const std::vector<std::string> kEightWishes{"h_carrot1",   "h_carrot2",  "h_lecttuse1", "h_lecttuse2",
                                            "h_lecttuse3", "h_eggplant", "h_eggplant1", "h_tomato"};

class FurlowKitchen : public LevelTest {
 protected:
  FurlowKitchen() : LevelTest("Furlow", 3) {}

  void takeHome(std::string_view thing) {
    driver.press(thing);
    driver.tick();
  }
};

// The level as a whole, on several seeds: which wishes the bunny shows, in what order, and what was thrown.
struct Play {
  std::vector<std::string> wishes;
  int thrown = 0, thrownWhole = 0;
  bool open = false;
  PlayResult result;
};

Play playWithSeed(unsigned seed) {
  Driver driver({.seed = seed});
  driver.level("Furlow", 3);
  Play play;
  play.result = driver.play({.observer = [&](const Move& move) {
    const Driver::Object bubble = driver.get("bunnyhint");
    const std::string wish = driver.get("bunnyhint.hint").label;
    const bool rests = bubble.visible && bubble.label == "canAct";
    if (rests && !play.open) play.wishes.push_back(wish);
    play.open = rests;
    if (move.kind == Move::Kind::Press && move.path == "tableeggp") {
      ++play.thrown;
      const Driver::Object eggplant = driver.get("tableeggp");
      if (eggplant.visible && eggplant.frame == 1) ++play.thrownWhole;
    }
  }});
  EXPECT_FALSE(driver.get("tableeggp").visible) << "put back, it is no longer on the table";
  EXPECT_THAT(driver.log().complaints, IsEmpty());
  return play;
}

TEST(FurlowKitchenPlays, EightWishesComeOnceEachInTheirOwnOrderAndEachThrownEggplantComesBackWhole) {
  std::set<std::vector<std::string>> orders;
  for (const unsigned seed : {1, 2, 3, 4}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const Play play = playWithSeed(seed);
    ASSERT_EQ(play.result.end, PlayResult::End::Panel) << play.result.trouble;
    EXPECT_EQ(play.result.points, 2900);
    ASSERT_EQ(play.wishes.size(), 10u);
    EXPECT_EQ(play.wishes[9], "eatbowl");
    const std::vector<std::string> drawn(play.wishes.begin(), play.wishes.begin() + 8);
    EXPECT_THAT(drawn, UnorderedElementsAreArray(kEightWishes));
    EXPECT_EQ(play.wishes[8], "eatbowl");
    EXPECT_EQ(play.thrown, 2);
    EXPECT_EQ(play.thrownWhole, 2) << "the second eggplant is thrown whole too";
    orders.insert(drawn);
  }
  EXPECT_GT(orders.size(), 2u);
}

// Every wish that asks for something to be taken shows a hand on it, and the hand goes once it is in hand:
// with none, the bunny's food was taken for given already.
TEST(FurlowKitchenPlays, AHandPointsAtWhatEachWishTakesUntilItIsTaken) {
  const std::map<std::string, std::string> takes{
      {"h_milkjug1", "milkjug1"},   {"h_pickmilkjug", "milkjug1"}, {"h_pickmilk", "milk1"},
      {"h_carrot", "carrot"},       {"h_lecttuse", "lecttuse"},    {"h_bowl", "bowl"},
      {"h_food", "food"},           {"h_bunny1", "runbunny"},      {"h_bunny2", "runbunny"},
      {"h_milk1", "milk2"},         {"h_carrot1", "carrot1"},      {"h_carrot2", "carrot1"},
      {"h_lecttuse1", "lecttuse1"}, {"h_lecttuse2", "lecttuse1"},  {"h_lecttuse3", "lecttuse1"},
      {"h_tomato", "tomato"},       {"h_eggplant", "eggplant"},    {"h_eggplant1", "eggplant"}};
  Driver driver({.seed = 5});
  driver.level("Furlow", 3);
  std::set<std::string> pointed;
  const auto handOn = [&](const std::string& source) {
    const Rect thing = driver.get(source).box;
    return std::ranges::any_of(std::array{"takeHere", "takeFood"}, [&](const char* hand) {
      const Driver::Object cue = driver.get(hand);
      return cue.visible && cue.box.meets(thing);
    });
  };
  const PlayResult end = driver.play({.observer = [&](const Move& move) {
    if (move.kind == Move::Kind::Drop) {
      EXPECT_FALSE(driver.get("takeHere").visible || driver.get("takeFood").visible) << move.describe();
    }
    if (move.kind != Move::Kind::Press) return;
    for (const char* bubble : {"hint", "bunnyhint"}) {
      if (!driver.get(bubble).visible) continue;
      const std::string wish = driver.get(std::string(bubble) + ".hint").label;
      const auto take = takes.find(wish);
      if (take == takes.end() || take->second != move.path) continue;
      EXPECT_TRUE(handOn(move.path)) << wish << ": no hand on " << move.path;
      pointed.insert(wish);
    }
  }});
  ASSERT_EQ(end.end, PlayResult::End::Panel) << end.trouble;
  EXPECT_EQ(pointed.size(), takes.size());
}

// Where the bowl and the emptied jug are put away, their place glows under a finger while they are carried,
// and only then: held over it, a thing with no place shown was taken for given to Lumi, or for a hand on it.
TEST(FurlowKitchenPlays, ThePlaceOfWhatIsPutAwayGlowsWhileItIsCarried) {
  const std::map<std::string, std::string> places{{"bowl1", "bowlHere"}, {"milkjug2", "putmug"}};
  Driver driver({.seed = 5});
  driver.level("Furlow", 3);
  std::set<std::string> shown;
  const PlayResult end = driver.play({.observer = [&](const Move& move) {
    for (const auto& [target, place] : places) {
      const bool goesThere = move.kind == Move::Kind::Drop && move.path == target;
      const Driver::Object mark = driver.get(place);
      EXPECT_EQ(mark.visible, goesThere) << place << " before " << move.describe();
      if (!goesThere) continue;
      EXPECT_TRUE(mark.box.meets(driver.get(target).box)) << place << " away from " << target;
      shown.insert(place);
    }
  }});
  ASSERT_EQ(end.end, PlayResult::End::Panel) << end.trouble;
  EXPECT_EQ(shown.size(), places.size());
}

// Once a thing is placed, its source is spent: taking it again and letting it glide home would hide what was
// placed from it.
TEST_F(FurlowKitchen, ASpentSourceTakesNoPressSoWhatWasPlacedStays) {
  const Point bottle = driver.pointOn("milk");
  playSteps(1);
  waitForWish("hint", "h_milkjug");
  const Point jugInFridge = driver.pointOn("milkjug"), carrots = driver.pointOn("carrot");
  playSteps(kToLettuce - 1);
  waitForWish("hint", "h_lecttuse");
  ASSERT_EQ(frame("door"), 2);
  for (const Point spent : {jugInFridge, carrots, bottle}) {
    driver.press(spent);
    driver.tick(kGlideTicks);
    EXPECT_EQ(inHand(), "");
  }
  for (const char* placed : {"milkjug1", "carrot1", "milk1", "milk2", "milkjug2"})
    EXPECT_TRUE(seen(placed)) << placed;
  EXPECT_EQ(points(), 800);

  playSteps(2);
  driver.tick();
  EXPECT_EQ(frame("door"), 1);
  EXPECT_FALSE(driver.findPoint("door")) << "the fridge is done with";
}

// Anything taken while the second spoonful is scooped goes home when the spoon comes.
TEST_F(FurlowKitchen, TheSpoonPutsBackWhatWasInHandSoTheBottleIsNotLost) {
  playSteps(kToSecondScoop);
  waitForWish("bunnyhint", "eatbowl");
  playSteps(1);
  ASSERT_NE(frame("bowl11"), 8) << "the scoop has begun";
  driver.press("milk2");
  EXPECT_EQ(inHand(), "Dmilk");
  driver.tickUntil([&] { return inHand() == "Dspoon"; }, "the spoon", 40);
  EXPECT_EQ(frame("milk2"), 1);
  EXPECT_TRUE(seen("milk2"));
  EXPECT_TRUE(seen("feedbunny"));

  const PlayResult end = driver.play();
  EXPECT_EQ(end.end, PlayResult::End::Panel) << end.trouble;
  EXPECT_EQ(end.points, 2900);
}

TEST_F(FurlowKitchen, OnePressPlacesTheBottleAndOpensIt) {
  playSteps(3);
  waitForWish("hint", "h_milk");
  driver.press("milk");
  driver.tick();
  pressOver("milk1");
  EXPECT_EQ(frame("milk1"), 3);
  EXPECT_EQ(pose("hint.hint"), "h_milkjug1");
  driver.tick();
  EXPECT_EQ(points(), 300);
  EXPECT_FALSE(seen("openbottle"));
}

TEST_F(FurlowKitchen, EachPressOnTheBowlWhileItScoopsPaysAndHurriesTheSpoon) {
  playSteps(kToFirstScoop);
  waitForWish("bunnyhint", "eatbowl");
  const int before = std::stoi(driver.get("scoreText").text);
  pressOver("bowl11");
  driver.tick();
  pressOver("bowl11");
  pressOver("bowl11");
  EXPECT_EQ(frame("bowl11"), 5);
  driver.press("btnPause");
  EXPECT_FALSE(driver.record().Paused) << "nor can the game be paused during the first scoop";
  driver.tickUntil([&] { return inHand() == "Dspoon"; }, "the spoon", 20);
  EXPECT_EQ(points(), before + 300);
}

// Neither the spoon nor the bunny has a place to glide back to, and a wrong press with them costs nothing.
TEST_F(FurlowKitchen, TheSpoonAndTheRunawayBunnyStayInHandAtNoCost) {
  playSteps(kToFirstScoop + 1);
  driver.tickUntil([&] { return inHand() == "Dspoon"; }, "the spoon", 40);
  heard();
  const int bar = frame("gameBar");
  for (const char* wrong : {"baby.hit", "bowl", "milk2"}) {
    pressOver(wrong);
    driver.tick(kGlideTicks);
    EXPECT_EQ(inHand(), "Dspoon");
  }
  EXPECT_THAT(heard(), IsEmpty());
  EXPECT_EQ(pose("baby"), "normal");
  EXPECT_GE(frame("gameBar"), bar);

  playSteps(1);
  waitForWish("hint", "h_bunny1");
  driver.press("runbunny");
  pressOver("baby.hit");
  driver.tick(kGlideTicks);
  EXPECT_EQ(inHand(), "Drunbunny");
  EXPECT_EQ(pose("baby"), "normal");
}

TEST_F(FurlowKitchen, AWaitingLumiWatchesAt60AndFretsAt80AndTheBunnyWatchesAt80) {
  waitForWish("hint", "h_fridge");
  driver.tick(60 - 8 - 3);
  EXPECT_EQ(pose("baby"), "normal");
  driver.tick(2);
  EXPECT_EQ(pose("baby"), "watch");
  EXPECT_EQ(pose("bunny"), "normal");
  driver.tick(20);
  EXPECT_EQ(pose("baby"), "tense") << "her timer ran on";
  EXPECT_EQ(pose("bunny"), "watch");
  driver.tick(20);
  EXPECT_EQ(pose("bunny"), "placejump");
}

TEST_F(FurlowKitchen, WrongPressesOnTheBunnyFirstMakeItSayNoThenSob) {
  waitForWish("hint", "h_fridge");
  const auto wrongPressOnBunny = [&] {
    driver.press("tomato");
    driver.tick();
    pressOver("bunny");
    driver.tick(kGlideTicks);
  };
  wrongPressOnBunny();
  EXPECT_EQ(pose("bunny"), "sayno");
  EXPECT_THAT(heard(), Contains("SOUND_BNO"));
  waitFor("bunny", "normal");
  wrongPressOnBunny();
  EXPECT_EQ(pose("bunny"), "sad");
  EXPECT_EQ(frame("tomato"), 1);
}

}  // namespace
}  // namespace glowbox
