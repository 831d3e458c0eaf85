// The parrot's first aid, and through it the machine that every parrot level runs.
#include "level_test.h"

namespace glowbox {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAreArray;
using testing::Not;

// The press counts are handed to playSteps as steps of the walkthrough, so a walkthrough with
// other steps needs them counted anew.
constexpr int kTicksPerSecond = 25, kPressesToFeed = 2, kPressesToPickMe = 10;

class FirstAid : public LevelTest {
 protected:
  FirstAid() : LevelTest("Lorikin", 1) {}

  void waitForFirstWish() { waitForWish("bubble", "feedCherry"); }
  // Adds no tick of its own after the drop, so a test that counts ticks from there, as the bar's
  // does, starts at one.
  void bring(std::string_view thing, std::string_view target) {
    driver.press(thing);
    driver.tick();
    pressOver(target);
  }
  // The bar's frame on each of so many ticks.
  std::vector<int> barOver(int ticks) {
    std::vector<int> frames;
    // Ticks before it reads: the first entry is the frame after one tick, as in the expected list,
    // which also counts from 1.
    for (int i = 0; i < ticks; ++i) {
      driver.tick();
      frames.push_back(frame("gameBar"));
    }
    return frames;
  }
};

TEST_F(FirstAid, TheClockCountsTwentyFiveTicksToASecond) {
  EXPECT_EQ(driver.get("txtTime").text, "04:00");
  driver.tick(kTicksPerSecond - 1);
  EXPECT_EQ(driver.get("txtTime").text, "04:00");
  driver.tick();
  EXPECT_EQ(driver.get("txtTime").text, "03:59");
}

// One step on the window's first tick and on every eighth, counted on across windows.
TEST_F(FirstAid, TheBarStepsEveryEighthTickOfAWindowAndCarriesItsCountToTheNext) {
  // Builds the expected frames; from is a copy that grows by one on each listed tick. Starting at
  // 1 with {1, 9, 17, 25} it gives 2 for ticks 1 to 8, 3 from 9, 4 from 17 and 5 from 25 to 32.
  const auto steps = [](int from, std::initializer_list<int> stepTicks) {
    std::vector<int> frames;
    for (int tick = 1; tick <= 32; ++tick) {
      for (const int step : stepTicks) from += tick == step;
      frames.push_back(from);
    }
    return frames;
  };
  waitForFirstWish();
  bring("cherry", "bird");
  EXPECT_THAT(barOver(32), ElementsAreArray(steps(1, {1, 9, 17, 25})));
  EXPECT_THAT(barOver(40), Each(5)) << "the window has closed";

  waitForWish("bubble", "giveBone");
  bring("bone", "dog1");
  // Starts from 5, where the first window left the bar. The first step falls on tick 2, not on 1
  // as before, because the count was not reset.
  EXPECT_THAT(barOver(32), ElementsAreArray(steps(5, {2, 10, 18, 26})));
}

TEST_F(FirstAid, LumiFretsOnTheSixtyFirstTickOfAWishAndEverySixtyAfter) {
  waitForFirstWish();
  // The ticks add up, so the faces are read after 60, 61, 120, 121, 181 and 241 in all; a reading
  // on either side of a change pins it to one tick.
  const std::pair<int, const char*> steps[] = {{60, "normal"}, {1, "watch"},    {59, "watch"},
                                               {1, "tense"},   {60, "sobbing"}, {60, "tense"}};
  for (const auto& [ticks, mood] : steps) {
    driver.tick(ticks);
    EXPECT_EQ(pose("baby3"), mood) << "after " << ticks;
  }
}

TEST_F(FirstAid, AWrongPressCostsOnlyWhileAWishIsPending) {
  dropWrongly("bone");
  driver.tick(kGlideTicks);
  EXPECT_EQ(pose("baby3"), "normal") << "nothing is asked yet";
  EXPECT_TRUE(seen("bone"));

  waitForFirstWish();
  heard();
  dropWrongly("bone");
  EXPECT_EQ(pose("baby3"), "tense");
  EXPECT_EQ(frame("gameBar"), 1) << "never below the first frame";
  EXPECT_THAT(heard(), Contains("SOUND_TENSED"));
  driver.tick(kGlideTicks);
  EXPECT_TRUE(seen("bone"));
  EXPECT_EQ(inHand(), "");
}

TEST_F(FirstAid, ThePauseButtonWithACopyInHandIsAWrongPressAndPausesNothing) {
  waitForFirstWish();
  driver.press("cherry");
  driver.tick();
  EXPECT_EQ(frame("cherry"), 2) << "the bowl has one cherry fewer";
  driver.press("btnPause");
  EXPECT_FALSE(driver.record().Paused);
  EXPECT_EQ(pose("baby3"), "tense");
  driver.tick(kGlideTicks);
  EXPECT_EQ(frame("cherry"), 1) << "the cherry is back in the bowl";

  // The same button with an empty hand does pause, so it was the copy that stopped it.
  driver.press("btnPause");
  EXPECT_TRUE(driver.record().Paused);
}

// After the three cherries the bowl stands empty: it gives none, so no glide back can fill it again.
TEST_F(FirstAid, TheEmptyBowlGivesNoCherry) {
  constexpr int kEmpty = 4;
  // The bowl's frame moves on when a cherry is taken, not when it is fed, so frame 4 alone would
  // end the loop with the third still in hand.
  for (int presses = 0; frame("cherry") < kEmpty || !inHand().empty(); ++presses) {
    ASSERT_LT(presses, 60) << "the third cherry never went";
    playSteps(1);
  }
  driver.press("cherry");
  driver.tick();
  EXPECT_EQ(inHand(), "");
  driver.press(kBareScenery);
  driver.tick(kGlideTicks);
  EXPECT_EQ(frame("cherry"), kEmpty);
  ASSERT_EQ(driver.play().end, PlayResult::End::Panel);
  EXPECT_EQ(frame("cherry"), kEmpty);
}

TEST_F(FirstAid, TimeRunningOutWithACopyInHandLosesTheLevelWithItsPointsAlone) {
  playSteps(kPressesToFeed);
  waitForWish("bubble", "giveBone");
  driver.press("bone");
  // The limit is the whole clock, 240 * 25 = 6000 ticks, of which some have already run.
  driver.tickUntil([this] { return driver.get("YouLose_Lorikin").found; }, "the lose screen",
                   240 * kTicksPerSecond);
  EXPECT_EQ(driver.record().totalScore1, 100);
}

TEST_F(FirstAid, LumiWithJerryAndTheUsedCottonStayInHandUntilTheyAreWhereTheyBelong) {
  playSteps(kPressesToPickMe);
  waitForWish("bubble", "pickMe");
  driver.press("baby");
  driver.tick();
  // Discards the sounds so far, so that the check below hears only the press on bare scenery.
  heard();
  driver.press(kBareScenery);
  driver.tick(kGlideTicks);
  EXPECT_EQ(inHand(), "Dbaby");
  EXPECT_THAT(heard(), Not(Contains("SOUND_DROP")));
  pressOver("hitPlace");
  EXPECT_EQ(inHand(), "");
  EXPECT_EQ(pose("baby1"), "birdAnim");
}

}  // namespace
}  // namespace glowbox
