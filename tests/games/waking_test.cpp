// The kitten's bedroom, and the way from it into the bath.
#include "level_test.h"

namespace glowbox {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

// Each count runs from the start of the level, so the 4 presses to the throw include the 2 to the
// rug.
constexpr int kPressesToRug = 2, kPressesToThrow = 4, kPressesToDoor = 5;
// Frames of `hand1`, which waitForHand compares for equality.
constexpr int kHandAtDoor = 4, kHandAtArrow = 6;

class Waking : public LevelTest {
 protected:
  Waking() : LevelTest("Whisko", 1) {}

  void waitForHand(int place) {
    driver.tickUntil([&] { return frame("hand1") == place; }, "the hand", 1000);
  }
  void waitForPillowWish() {
    playSteps(kPressesToRug);
    waitForWish("bubble", "fr_pillow");
  }
  void dropOnKitten(std::string_view pillow) {
    driver.press(pillow);
    driver.tick();
    pressOver("cat1");
  }
  void waitForArrow() {
    playSteps(kPressesToDoor);
    waitForHand(kHandAtArrow);
  }
  // Coming back does not resume play: that takes a click on btnPlay.
  void pause() {
    driver.deactivate();
    driver.activate();
  }
  std::string time() const { return driver.get("txtTime").text; }
};

TEST_F(Waking, TheLiftedKittenStaysInHandUntilItIsOverTheRug) {
  pressOver("hitCat");
  EXPECT_EQ(inHand(), "") << "it has not asked yet";

  playSteps(1);
  // Empties the record, so that the check below sees just what the press on the scenery sounds.
  heard();
  driver.press(kBareScenery);
  driver.tick(kGlideTicks);
  EXPECT_EQ(inHand(), "Dcat");
  EXPECT_THAT(heard(), IsEmpty());
  EXPECT_EQ(pose("cat"), "blank");
}

TEST_F(Waking, KeptWaitingForThePillowTheKittenBegsAndThenStaysAngry) {
  playSteps(kPressesToRug);
  waitFor("cat1", "normal");
  // The waits add up: the kitten is still normal at tick 80, watches from 81, is angry from 161
  // and stays so to 361.
  for (const auto& [ticks, mood] :
       {std::pair{80, "normal"}, {1, "watch"}, {79, "watch"}, {1, "angry"}, {200, "angry"}}) {
    driver.tick(ticks);
    EXPECT_EQ(pose("cat1"), mood);
  }
}

TEST_F(Waking, TheWrongPillowCostsHappinessEvenWhenTheKittenIsAngryAlready) {
  waitForPillowWish();
  for (const int bar : {3, 1}) {
    dropOnKitten("pillow1");
    EXPECT_EQ(frame("gameBar"), bar);
    EXPECT_EQ(pose("cat1"), "angry");
    // The pillow must have glided home before it can be taken for the second round.
    driver.tick(kGlideTicks + 1);
  }
  // Just the bar pays for the mistakes; the points earned on the way to the rug stay.
  EXPECT_EQ(points(), 100);
}

TEST_F(Waking, TheThrownPillowCanBeTakenAgainButOnlyGlidesBackAtNoCost) {
  playSteps(kPressesToThrow);
  waitFor("cat1", "normal");
  const int bar = frame("gameBar");
  const Rect lying = driver.get("pillow").box;
  EXPECT_GE(lying.intersection(kStageRect).height, 56);

  dropOnKitten("pillow");
  // One tick before the glide ends the dragged copy must be almost home; two ticks later the
  // pillow itself must show again.
  driver.tick(kGlideTicks - 1);
  EXPECT_NEAR(driver.clip("Dpillow").x(), 192, 3);
  EXPECT_NEAR(driver.clip("Dpillow").y(), 522, 3);
  driver.tick(2);
  EXPECT_TRUE(seen("pillow"));
  EXPECT_EQ(frame("gameBar"), bar);
  EXPECT_EQ(points(), 200);
}

TEST_F(Waking, TheDoorWaitsUntilTheKittenHasHiddenAndTheBellRingsUntilItOpens) {
  playSteps(kPressesToThrow);
  waitFor("cat1", "normal");
  driver.press("door");
  EXPECT_EQ(frame("door"), 1);

  waitForHand(kHandAtDoor);
  // Drops what was heard up to here, the first SOUND_GO included, so that a second one would stand
  // out.
  heard();
  driver.tick(100);
  EXPECT_THAT(heard(), Not(Contains("SOUND_GO"))) << "it runs off only once";
  EXPECT_THAT(sounding(), Contains("SOUND_BELL"));
  driver.press("door");
  EXPECT_THAT(sounding(), Not(Contains("SOUND_BELL")));
  EXPECT_EQ(frame("bell"), 1);
}

TEST_F(Waking, APauseInTheFirstSongDoesNotWakeTheKittenAThirdTime) {
  waitFor("cat", "fr_d1");
  pause();
  // The pose must fall back while the game is still paused, since btnPlay is clicked only
  // afterwards.
  waitFor("cat", "normal");
  driver.click("btnPlay");

  waitFor("cat", "fr_d2");
  driver.tick(46);
  EXPECT_EQ(pose("cat"), "angryAnim");
}

TEST_F(Waking, OutOfTimeItsPointsReachTheLoseScreen) {
  playSteps(kPressesToRug);
  driver.tickUntil([&] { return !driver.runningLevel(); }, "the time to run out", 150 * 25);
  EXPECT_EQ(driver.get("finalScore").text, "100");
}

TEST_F(Waking, TheArrowStopsTheClockAndAnswersOnlyAtRest) {
  playSteps(kPressesToDoor);
  // At frame 12 the arrow is still on its way to its rest at 16, so the press below must do
  // nothing.
  driver.tickUntil([&] { return frame("bathArrow") == 12; }, "the arrow", 1000);
  const std::string stopped = time();
  driver.press("bathArrow");
  waitForHand(kHandAtArrow);
  driver.tick(61);
  EXPECT_EQ(pose("baby2"), "watch1");
  EXPECT_EQ(frame("bathArrow"), 16);
  EXPECT_EQ(time(), stopped);
}

TEST_F(Waking, TheBathGoesOnWithItsClockBarAndPoints) {
  waitForArrow();
  const std::string left = time();
  const int bar = frame("gameBar");
  // At frame 1 a bar carried over could not be told from one that starts afresh.
  ASSERT_GT(bar, 1);

  driver.press("bathArrow");
  driver.tick(8);
  // Stops here if the bath has not come, as the checks below would then read the bedroom's own
  // clock and bar.
  ASSERT_TRUE(driver.get("Step2_Whisko").visible);
  EXPECT_EQ(time(), left);
  EXPECT_EQ(frame("gameBar"), bar);
  EXPECT_EQ(points(), 300);
  EXPECT_THAT(sounding(), testing::ElementsAre("MUSIC_INGAME2"));
}

TEST_F(Waking, TheBathDoesNotBeginUnderAPause) {
  waitForArrow();
  driver.press("bathArrow");
  pause();
  // Without the pause 8 ticks are enough for the bath to show, as in the test above, so 30 would
  // reveal a change of level.
  driver.tick(30);
  EXPECT_EQ(driver.record().currentLevel, 1);

  driver.click("btnPlay");
  driver.tick(2);
  EXPECT_TRUE(driver.get("Step2_Whisko").visible);
}

TEST_F(Waking, OneClockLeavesTimeToThinkInBothLevels) {
  // At 25 ticks a second, 1.5 seconds are 37.5 ticks, rounded up.
  constexpr int kSecondAndAHalf = 38;
  // The bedroom leads straight into the bath, and the bath ends with a panel. The second play goes
  // on from the first, with the time that it left.
  for (const auto end : {PlayResult::End::NextLevel, PlayResult::End::Panel}) {
    const PlayResult result = driver.play({.thought = kSecondAndAHalf});
    ASSERT_EQ(result.end, end) << result.trouble;
  }
  EXPECT_NE(time(), "00:00");
}

}  // namespace
}  // namespace glowbox
