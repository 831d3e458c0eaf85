/*
 * Runs a level's walkthrough to a chosen press, departs from it, and checks what the hand, the
 * faces, the happiness bar, the sounds and the points show. The press counts are totals from the
 * start of the level, which the fixture loads anew for each test, so a press added to the
 * walkthrough shifts every count after it. Waits on a wish or on a frame of the hand then bring
 * the game to the exact moment.
 */
#include "level_test.h"

namespace glowbox {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

// Presses of the walkthrough before a wish
constexpr int kBeforeMilk = 4, kBeforeMeal = 11, kBeforePlay = 20, kBeforeRescue = 29, kBeforeCatsBall = 34;
constexpr int kAllPresses = 40;
constexpr int kMoodTicks = 60;

class Kitchen : public LevelTest {
 protected:
  Kitchen() : LevelTest("Whisko", 4) {}

  void waitForHand(int handFrame) {
    driver.tickUntil([&] { return frame("hand1") == handFrame; }, "the hand", 1000);
  }
  // The bar is read with the plane already pressed, so the result holds only what the drop on bare
  // scenery cost: 2 means two frames lost. The last 11 ticks let the copy glide home before the
  // test goes on.
  int costOfWrongPress() {
    driver.press("plane");
    const int before = frame("gameBar");
    driver.press(kBareScenery);
    const int cost = before - frame("gameBar");
    driver.tick(kGlideTicks + 1);
    return cost;
  }
};

TEST_F(Kitchen, LumiIsLiftedOnlyForAWishAndStaysInHandUntilItsPlace) {
  waitForWish("bubble", "fr_d1");
  driver.press("baby");
  EXPECT_EQ(inHand(), "") << "a thought is no wish";

  waitForWish("bubble", "pickMe");
  driver.press("baby");
  // Forgets the sound of the pick-up, so the check for silence below covers the three wrong
  // presses alone.
  heard();
  for (const char* elsewhere : {"hitPlace3", "hitPlace5", "milk"}) {
    pressOver(elsewhere);
    driver.tick(kMoodTicks);
  }
  EXPECT_EQ(inHand(), "Dbaby");
  EXPECT_THAT(heard(), IsEmpty());
  EXPECT_EQ(points(), 0);
}

TEST_F(Kitchen, ThePouredJugIsCarriedEmptyAndNotWantedAgain) {
  // 4 + 2 = 6 presses: the milk has been brought once, and the jug is now taken a second time.
  playSteps(kBeforeMilk + 2);
  waitForWish("bubble", "wantCat");
  driver.press("milk");
  EXPECT_EQ(frame("Dmilk"), 2);
  pressOver("baby1");
  EXPECT_EQ(pose("baby1"), "tense");
  driver.tick(kGlideTicks + 1);
  EXPECT_TRUE(seen("milk"));
  EXPECT_EQ(points(), 300);
}

TEST_F(Kitchen, WhileTheFishWaitsOnlyTheKittenIsUpset) {
  playSteps(kBeforeMeal);
  waitForHand(6);
  EXPECT_EQ(costOfWrongPress(), 2);
  EXPECT_EQ(pose("cat1"), "angry");
  // Four looks, 60 ticks apart: her idle faces take turns, so a fret in between would break the
  // pattern.
  for (const char* mood : {"normal", "watch", "normal", "watch"}) {
    EXPECT_EQ(pose("baby1"), mood);
    driver.tick(kMoodTicks);
  }
}

// A child who reaches for the fish set before the kitten, by its head, its tail or its middle, touches the
// kitten, and it eats.
TEST_F(Kitchen, TheKittensFishLiesWhereATouchOnItIsAPressOnTheKitten) {
  playSteps(kBeforeMeal);
  waitForHand(6);
  ASSERT_TRUE(seen("plate2"));
  const Rect fish = driver.get("plate2.fish").box;
  const Point middle = fish.centre();
  for (const float x : {fish.x + 4, fish.right() - 4})
    EXPECT_EQ(driver.stage().objectAt({x, middle.y}).name(), "cat1") << "at x " << x;
  driver.press(middle);
  driver.tick();
  EXPECT_EQ(pose("cat1"), "eatAnim");
}

TEST_F(Kitchen, LumiFretsWithTheBallInHandAndPlayEndsHerSobs) {
  playSteps(kBeforePlay);
  driver.tick(kMoodTicks + 1);
  EXPECT_EQ(pose("baby2"), "tense1");
  EXPECT_EQ(costOfWrongPress(), 2);
  EXPECT_EQ(pose("baby2"), "sobbing1");
  EXPECT_THAT(sounding(), Contains("SOUND_SOB"));
  playSteps(1);
  EXPECT_THAT(sounding(), Not(Contains("SOUND_SOB")));
}

TEST_F(Kitchen, AWrongPressIsFreeWhileBothRest) {
  playSteps(kBeforeRescue);
  waitForHand(12);
  EXPECT_EQ(costOfWrongPress(), 0);
  EXPECT_EQ(pose("baby4"), "angry");
}

TEST_F(Kitchen, ABookInHandDoesNotAlsoComeBackToTheMat) {
  playSteps(kBeforeRescue + 1);
  driver.press("book");
  waitForWish("bubble", "wannaRead");
  EXPECT_EQ(inHand(), "Dbook");
  EXPECT_FALSE(seen("book"));
}

TEST_F(Kitchen, TheKittenTakesTheBallOnlyOnceItsOwnBubbleIsOpen) {
  playSteps(kBeforeCatsBall);
  driver.press("ball");
  // Frame 9 catches the bubble still opening, so the press that follows comes too early.
  driver.tickUntil([&] { return frame("bubble1") == 9; }, "its bubble", 100);
  pressOver("cat1");
  EXPECT_EQ(pose("cat1"), "angry");
  EXPECT_EQ(pose("baby"), "bookAnim");
}

TEST_F(Kitchen, NothingIsPickedUpAfterTheLastWish) {
  playSteps(kAllPresses);
  driver.press("plane");
  EXPECT_EQ(inHand(), "");
}

}  // namespace
}  // namespace glowbox
