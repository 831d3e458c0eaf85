// The dolphin show: its bar, its carries, and how its clock ends it.
#include <map>
#include <set>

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

// Once her bubble is open Lumi frets a step every 60 ticks, and sobs only until her next step.
TEST_F(DolphinShow, LumiFretsAStepEverySixtyTicksWhileHerWishWaits) {
  playSteps(4);
  waitForWish("bubbleH", "wantCamera");
  ASSERT_EQ(pose("baby"), "normal");
  EXPECT_EQ(ticksUntil(driver, [&] { return pose("baby") == "watch"; }), 61);
  for (const char* next : {"tense", "sobbing", "tense"})
    EXPECT_EQ(ticksUntil(driver, [&] { return pose("baby") == next; }), 60) << next;
}

// Each resting dolphin calls out now and then, at its own pace: dolly3 after 110 ticks for 140, dolly4 after
// 80 for 150.
TEST_F(DolphinShow, TheJumpersOpenTheirMouthsAtTheirOwnPace) {
  std::map<std::string, std::string> label{{"dolly3", "normal"}, {"dolly4", "normal"}};
  std::map<std::string, std::vector<int>> changes;
  for (int tick = 1; tick <= 300; ++tick) {
    driver.tick();
    for (auto& [dolphin, was] : label)
      if (pose(dolphin) != was) was = pose(dolphin), changes[dolphin].push_back(tick);
  }
  EXPECT_THAT(changes["dolly3"], testing::ElementsAre(111, 251));
  EXPECT_THAT(changes["dolly4"], testing::ElementsAre(81, 231));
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

// The rings come back, and the fish and the ball come, in either order.
TEST(DolphinShowOrders, EachPairComesInBothOrdersOverSeeds) {
  std::set<std::string> firstRings, firstActs;
  for (unsigned seed = 1; seed <= 8; ++seed) {
    Driver driver({.seed = seed});
    driver.level(kModule, kShow);
    std::string ring, act;
    while (act.empty()) {
      const std::string instructor = driver.get("bubbleI.hint").label,
                        lumi = driver.get("bubbleH.hint").label;
      if (ring.empty() && instructor.starts_with("wantRingFromDolphin")) ring = instructor;
      if (instructor == "wantBall" || lumi == "wantFish") act = instructor == "wantBall" ? instructor : lumi;
      ASSERT_NE(driver.play({.steps = 1}).end, PlayResult::End::Panel);
    }
    firstRings.insert(ring);
    firstActs.insert(act);
  }
  EXPECT_THAT(firstRings, testing::UnorderedElementsAre("wantRingFromDolphin1", "wantRingFromDolphin2"));
  EXPECT_THAT(firstActs, testing::UnorderedElementsAre("wantBall", "wantFish"));
}

// The panel: its stars show one by one, and only then do its buttons answer.
class DolphinShowPanel : public DolphinShow {
 protected:
  // Plays the show to its panel, starting when the clock shows `start`.
  void playToPanel(std::string_view start = "02:00") {
    ticksUntil(driver, [&] { return driver.get("txtTime").text == start; });
    ASSERT_EQ(driver.play().end, PlayResult::End::Panel);
  }
  void starsShown() {
    ticksUntil(driver, [&] { return pose("levelUp") == "end" && !driver.clip("mySmiley").playing(); });
  }
};

TEST_F(DolphinShowPanel, NextLeavesForTheRideOnceTheStarsHaveShown) {
  playToPanel();
  driver.tick();
  driver.click("btnNext");
  driver.tick();
  EXPECT_NE(driver.runningLevel(), nullptr) << "not before the stars";
  starsShown();
  EXPECT_EQ(frame("mySmiley"), 18) << "the best rating shows three stars";
  driver.click("btnNext");
  driver.tick();
  EXPECT_EQ(driver.runningLevel(), nullptr);
  EXPECT_EQ(driver.record().currentLevel, 4);
}

// A panel left with its stars shown, and the show begun anew without its buttons.
TEST_F(DolphinShowPanel, AStaleArmingDoesNotLetTheNextPanelAnswerEarly) {
  playToPanel();
  starsShown();
  driver.level(kModule, kShow);
  playToPanel();
  ticksUntil(driver, [&] { return pose("levelUp") == "end"; });
  driver.click("btnNext");
  driver.tick();
  EXPECT_NE(driver.runningLevel(), nullptr);
}

// The two-star reveal stands on its frame 2 before it plays from there, and still sounds its first star.
TEST_F(DolphinShowPanel, TheTwoStarRevealSoundsItsFirstStar) {
  ticksUntil(driver, [&] { return driver.get("txtTime").text == "00:50"; });
  playAllWishes(driver);
  ticksUntil(driver, [&] { return frame("levelUp") > 1; });
  ASSERT_EQ(driver.record().star, 2);
  heard();
  starsShown();
  EXPECT_EQ(frame("mySmiley"), 12);
  const std::vector<std::string> stars = heard();
  EXPECT_THAT(stars, testing::Contains("SOUND_STAR1")) << "as the reveal plays, not as the panel comes";
  EXPECT_THAT(stars, testing::Contains("SOUND_STAR2"));
  EXPECT_THAT(stars, testing::Not(testing::Contains("SOUND_STAR3")));
}

}  // namespace
}  // namespace glowbox
