// The dolphin show: its bar, its carries, and how its clock ends it.
#include "level_test.h"

namespace glowbox {
namespace {

constexpr std::string_view kModule = "MainClass_Splasha";
constexpr int kShow = 3, kTicksToTimeOut = 120 * 31;

class DolphinShow : public LevelTest {
 protected:
  DolphinShow() : LevelTest(kModule, kShow) {}

  void startTheJumps() {
    waitForWish("bubbleI", "wantDolphinStartJump");
    driver.press("dolly3Hit");
    driver.tick();
  }
  // Ticks until it holds.
  static int ticksUntil(Driver& on, const std::function<bool()>& done) {
    int ticks = 0;
    for (; !done(); ++ticks) {
      if (ticks > kTicksToTimeOut) throw std::runtime_error("it never happened");
      on.tick();
    }
    return ticks;
  }
  // The walkthrough's presses until every wish is met.
  static int playAllWishes(Driver& on) {
    int ticks = 0;
    while (std::stoi(on.get("scoreText").text) < 1100) ticks += on.play({.steps = 1}).ticks;
    return ticks;
  }
};

TEST_F(DolphinShow, TheFirstSuccessJumpsTheBarToFiveAndTheNextFillsItSevenOrEightFrames) {
  startTheJumps();
  EXPECT_EQ(frame("gameBar"), 5);
  driver.tick(70);
  EXPECT_EQ(frame("gameBar"), 5) << "the first success opens no window";

  waitForWish("bubbleI", "wantRings");
  driver.press("hitRings");
  driver.tick();
  driver.press("instructor");
  driver.tick(64);
  EXPECT_THAT(frame("gameBar"), testing::AnyOf(12, 13));
  EXPECT_EQ(points(), 200);
}

TEST_F(DolphinShow, AMissedRingBundleGlidesHomeWholeAndCostsTheWaitingInstructor) {
  startTheJumps();
  waitForWish("bubbleI", "wantRings");
  driver.press("hitRings");
  driver.tick();
  ASSERT_EQ(inHand(), "Drings");
  EXPECT_FALSE(seen("ringG"));
  EXPECT_FALSE(seen("ringY"));
  heard();

  driver.press(kBareScenery);
  EXPECT_THAT(heard(), testing::Contains("SOUND_DROP"));
  EXPECT_EQ(frame("gameBar"), 3);
  EXPECT_EQ(pose("instructor"), "tense");
  driver.tick(kGlideTicks + 1);
  EXPECT_EQ(inHand(), "");
  EXPECT_TRUE(seen("ringG"));
  EXPECT_TRUE(seen("ringY")) << "the rings travel as one bundle";
}

TEST_F(DolphinShow, MomsCameraStaysInHandOnAWrongPress) {
  playSteps(4);
  waitForWish("bubbleH", "wantCamera");
  EXPECT_EQ(frame("hand1"), 5) << "the hand points at the camera";
  driver.press("hitMomCamera");
  driver.tick();
  ASSERT_EQ(inHand(), "Dcamera");
  heard();
  const int bar = frame("gameBar");
  driver.press(kBareScenery);
  driver.tick(kGlideTicks + 1);
  EXPECT_EQ(inHand(), "Dcamera");
  EXPECT_THAT(heard(), testing::Not(testing::Contains("SOUND_DROP")));
  EXPECT_EQ(frame("gameBar"), bar);
  driver.press("baby");
  driver.tick();
  EXPECT_EQ(pose("baby"), "takePhoto");
}

TEST_F(DolphinShow, TheClockRunningOutWithTheRingsInHandLosesAndPutsThemAway) {
  startTheJumps();
  waitForWish("bubbleI", "wantRings");
  driver.press("hitRings");
  driver.tick();
  ASSERT_EQ(inHand(), "Drings");
  heard();
  ticksUntil(driver, [&] { return driver.runningLevel() == nullptr; });
  EXPECT_EQ(inHand(), "");
  EXPECT_EQ(driver.record().totalScore3, 100) << "the points so far, with no bonus";
  EXPECT_THAT(heard(), testing::Not(testing::Contains("SOUND_LEVELUP")));
}

// Once Lumi has cheered, the clock may run out: the show still ends with its panel, with no bonus and the
// least rating. The same seed plays the same show, so a first run finds how long the show takes.
TEST_F(DolphinShow, ZeroOnTheClockAfterLumisCheerStillWinsWithNoBonusAndOneStar) {
  Driver probe;
  probe.level(kModule, kShow);
  const auto opening = [](Driver& on) {
    return ticksUntil(on, [&] {
      return on.get("bubbleI").label == "canAct" && on.get("bubbleI.hint").label == "wantDolphinStartJump";
    });
  };
  const int toFirstWish = opening(probe);
  const int show =
      playAllWishes(probe) + ticksUntil(probe, [&] { return probe.get("baby").label == "happy"; });

  constexpr int kInsideTheHold = 10;
  ASSERT_EQ(opening(driver), toFirstWish);
  driver.tick(kTicksToTimeOut - kInsideTheHold - toFirstWish - show);
  playAllWishes(driver);
  ticksUntil(driver, [&] { return pose("baby") == "happy"; });
  ASSERT_NE(driver.get("txtTime").text, "00:00") << "the cheer came after the time-out";
  driver.tick(kInsideTheHold);
  EXPECT_EQ(driver.get("txtTime").text, "00:00");
  driver.tick(kInsideTheHold + 1);
  ASSERT_NE(driver.runningLevel(), nullptr) << "the show was lost";
  EXPECT_GT(frame("levelUp"), 1);
  EXPECT_EQ(driver.get("happyScore").text, "0");
  EXPECT_EQ(driver.get("levelScore").text, "1100");
  EXPECT_EQ(driver.record().star, 3);
  EXPECT_EQ(frame("mySmiley"), 3);
}

}  // namespace
}  // namespace glowbox
