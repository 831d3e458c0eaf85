/*
 * Plays the third level of "Bublin", in which Lumi asks for the tank's pieces in a varying order,
 * then for water, the fish and food. The tests step through the walkthrough by counted presses or
 * from wish to wish, and check what the bubble, the bar, the boy and the sounds do in between.
 */
#include <set>

#include "level_test.h"

namespace glowbox {
namespace {

using testing::Contains;
using testing::Not;

// The walkthrough's presses: three to a piece, one to a watching, two to each thing after that.
constexpr int kPressesBeforeWatching = 3, kPressesBeforeWater = 14, kPressesBeforeFood = 18;

class Tank : public LevelTest {
 protected:
  Tank() : LevelTest("Bublin", 3) {}

  // Only waits and never presses, so a second call before the next press names the same wish.
  std::string nextWish() {
    driver.tickUntil([&] { return seen("hint") && pose("hint") == "canAct"; }, "a wish", 1000);
    return pose("hint.hint");
  }
};

TEST_F(Tank, ThePiecesComeOnceEachInVaryingOrderWithTwoWatchings) {
  std::set<std::string> firstPieces;
  for (int play = 0; play < 8; ++play) {
    driver.level("Bublin", 3);
    std::vector<std::string> wishes;
    while (nextWish() != "h_water") {
      wishes.push_back(nextWish());
      playSteps(wishes.back() == "h_fish1" ? 1 : 3);
    }
    using testing::_;
    ASSERT_THAT(wishes, testing::ElementsAre("h_tree", "h_fish1", _, _, "h_fish1", _));
    // Three places that together hold these three names leave no room for a repeat, so the set
    // proves that each piece came once.
    EXPECT_EQ((std::set{wishes[2], wishes[3], wishes[5]}),
              (std::set<std::string>{"h_bed", "h_oxygen", "h_stone"}));
    firstPieces.insert(wishes[2]);
  }
  EXPECT_GT(firstPieces.size(), 1u);
}

TEST_F(Tank, TheTanksBubbleShowsThePieceThatLumiHolds) {
  std::vector<std::string> shown;
  while (shown.size() < 4) {
    const std::string wish = nextWish();
    if (wish == "h_fish1") {
      playSteps(1);
      continue;
    }
    playSteps(2);
    ASSERT_EQ(nextWish(), "h_tank");
    // The held clip's label is the wish without its prefix: after "h_bed" it must read "bed".
    EXPECT_EQ("h_" + pose("hint.hint.held"), wish);
    shown.push_back(pose("hint.hint.held"));
    playSteps(1);
  }
  EXPECT_EQ(std::set(shown.begin(), shown.end()), (std::set<std::string>{"tree", "bed", "oxygen", "stone"}));
}

TEST_F(Tank, TheTankWaitsForItsBubbleAndAHeldPieceSoftensTheFirstWrongPress) {
  playSteps(2);
  driver.press("tank");
  driver.tick(20);
  ASSERT_EQ(pose("baby"), "Expnormaltree");
  EXPECT_EQ(frame("gameBar"), 8);

  dropWrongly("bed");
  EXPECT_EQ(pose("baby"), "Expsobbingtree");
  EXPECT_EQ(pose("boy"), "tense");
  EXPECT_EQ(frame("gameBar"), 8);
  // The bed has to be home again before it can be picked for the second drop, the one that costs
  // 2.
  driver.tick(kGlideTicks + 1);
  dropWrongly("bed");
  EXPECT_EQ(frame("gameBar"), 6);

  driver.tick(kGlideTicks + 1);
  driver.press("tank");
  EXPECT_EQ(pose("baby"), "tree");
  EXPECT_THAT(sounding(), Not(Contains("SOUND_SOB")));
}

TEST_F(Tank, TheBoyTensesAtOnceWhenLumiSobsOverAPiece) {
  playSteps(2);
  // Tick 59 is the last calm one; on the 60th Lumi and the boy must change together.
  driver.tick(59);
  EXPECT_EQ(pose("boy"), "normal");
  driver.tick();
  EXPECT_EQ(pose("baby"), "Expsobbingtree");
  EXPECT_EQ(pose("boy"), "tense");
}

TEST_F(Tank, ThePotStaysPutFromTheWishToWatchItUntilTheNextOrder) {
  playSteps(kPressesBeforeWatching + 1);
  EXPECT_THAT(sounding(), Contains("SOUND_JUMP"));
  driver.tick(30);
  EXPECT_THAT(sounding(), Not(Contains("SOUND_JUMP")));
  driver.press("fish");
  EXPECT_EQ(inHand(), "");
  // Called for its waiting alone: once the next wish is up, the pot can be lifted again.
  nextWish();
  driver.press("fish");
  EXPECT_EQ(inHand(), "Dfish");
}

TEST_F(Tank, ThePouringLeavesTheTankFurnishedAndTheJugEmptyForGood) {
  // Four pieces at three presses and two watchings at one make the 14 before the water; two more
  // presses pour it.
  playSteps(kPressesBeforeWater + 2);
  EXPECT_FALSE(seen("baby.ttree"));
  waitForWish("hint", "h_fish");
  for (const char* content : {"twater", "ttree", "tbed", "tstone", "toxygen"})
    EXPECT_TRUE(seen(content)) << content;
  EXPECT_FALSE(seen("tfish"));
  EXPECT_THAT(sounding(), Not(Contains("SOUND_WATER")));

  // The food goes first to leave its name in the label, so that a name set by the jug would show
  // as a change.
  driver.move("food");
  driver.move("water");
  EXPECT_EQ(pose("tool"), "food") << "an empty jug has no name";
  dropWrongly("water");
  EXPECT_EQ(pose("Dwater"), "empty");
  driver.tick(kGlideTicks);
  EXPECT_EQ(pose("water"), "empty");
}

// In play his wait is always new when the jump ends; a second jump, begun once he waits, shows that it
// calms him without starting his wait again.
TEST_F(Tank, TheFishJumpingInTheTankLeavesTheBoysWaitRunning) {
  playSteps(kPressesBeforeFood);
  driver.tickUntil([&] { return seen("hint") && pose("hint.hint") == "h_food"; }, "h_food", 1000);
  driver.clip("baby.tfish").gotoAndStop("jump");
  std::vector<int> watches;
  // The pose is read before and after each tick, so that a watch is noted just on the tick it
  // begins, not on those it lasts. Running to 200 also rules out a third watch by then.
  for (int tick = 1; tick <= 200; ++tick) {
    const bool watched = pose("boy") == "watch";
    driver.tick();
    if (!watched && pose("boy") == "watch") watches.push_back(tick);
  }
  // He watches, and again 60 ticks later, although the jump has ended and calmed him in between.
  EXPECT_THAT(watches, testing::ElementsAre(61, 61 + 60));
}

TEST_F(Tank, AThingInHandAtTheEndIsPutBack) {
  playSteps(kPressesBeforeFood + 2);
  driver.tick();
  driver.press("fish");
  ASSERT_EQ(inHand(), "Dfish");
  waitFor("baby", "happy");
  driver.tick();
  // No press lets go of the fish here; the level's ending has to empty the hand.
  EXPECT_EQ(inHand(), "");
  EXPECT_EQ(pose("fish"), "empty");
}

}  // namespace
}  // namespace glowbox
