// The dolphin show's second level, at the aquarium glass.
#include "core/game.h"
#include "level_test.h"
#include "splasha/record.h"

namespace glowbox {
namespace {

using testing::Contains;

class Glass : public LevelTest {
 protected:
  Glass() : LevelTest("MainClass_Splasha", 2) {}

  splasha::SplashaRecord& show() { return driver.runningGame()->record<splasha::SplashaRecord>(); }
  int secondsLeft() const {
    const std::string time = driver.get("txtTime").text;
    return std::stoi(time.substr(0, 2)) * 60 + std::stoi(time.substr(3));
  }
};

TEST_F(Glass, EndsWithNinePressesPointsAndThreeABonusSecond) {
  ASSERT_EQ(driver.play().end, PlayResult::End::Panel);
  EXPECT_EQ(driver.get("levelUp.scoreBox.levelScore").text, "900");
  EXPECT_EQ(driver.get("levelUp.scoreBox.happyScore").text, std::to_string(secondsLeft() * 3));
  EXPECT_EQ(show().totalScore2, 900 + secondsLeft() * 3);
  EXPECT_EQ(show().star, 1);
}

// Both children get a lollipop, in the order mom draws; a press on the other child keeps it in hand, for
// nothing.
TEST_F(Glass, EachChildGetsALollipopAndAWrongPressKeepsItInHand) {
  playSteps(4);
  driver.tickUntil(
      [&] { return pose("bubbleM") == "canAct" && pose("bubbleM.hint").starts_with("giveLollipop"); },
      "the first lollipop", 400);
  const bool lumiFirst = pose("bubbleM.hint") == "giveLollipopB";
  pressOver("hitLollipopHand");
  ASSERT_EQ(inHand(), "Dlollipop");
  const int points = this->points();
  pressOver(lumiFirst ? "ashley" : "baby");
  driver.tick();
  EXPECT_EQ(inHand(), "Dlollipop") << "given to the other child, it stays in hand";
  EXPECT_EQ(this->points(), points);
  pressOver(lumiFirst ? "baby" : "ashley");
  driver.tick();
  EXPECT_EQ(inHand(), "");
  EXPECT_EQ(pose(lumiFirst ? "baby" : "ashley"), "normalLollipop");
  waitForWish("bubbleM", lumiFirst ? "giveLollipopA" : "giveLollipopB");
}

// Behind the glass the dolphin opens its mouth on the 131st tick, and shuts it 130 ticks on; dad never frets.
TEST_F(Glass, TheDolphinsPatienceRunsFromTheStartAndDadNeverFrets) {
  driver.tick(130);
  EXPECT_EQ(pose("bg.dolly"), "normal");
  driver.tick();
  EXPECT_EQ(pose("bg.dolly"), "openMouth");
  driver.tick(130);
  EXPECT_EQ(pose("bg.dolly"), "normal");
  EXPECT_NE(pose("dad"), "tense");
}

}  // namespace
}  // namespace glowbox
