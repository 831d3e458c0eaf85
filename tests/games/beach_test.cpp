// The beach, and on it the rules that all fish-bowl levels share.
#include "level_test.h"

namespace glowbox {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

constexpr int kPressesBeforeFish = 16;

class Beach : public LevelTest {
 protected:
  Beach() : LevelTest("Bublin", 1) {}

  void takeFish() {
    // The walkthrough's seventeenth press is the one that takes the fish.
    playSteps(kPressesBeforeFish + 1);
    driver.tick();
  }
};

TEST_F(Beach, LumiKeptWaitingWatchesTensesAndSobs) {
  // The waits add up: still normal at tick 60, watching at 61 and 130, tense at 131, sobbing by
  // 201. The single ticks pin the exact moment of a change.
  for (const auto& [ticks, mood] :
       {std::pair{60, "normal"}, {1, "watch"}, {69, "watch"}, {1, "tense"}, {70, "sobbing"}}) {
    driver.tick(ticks);
    EXPECT_EQ(pose("baby1"), mood);
  }
  EXPECT_THAT(sounding(), Contains("SOUND_SOB"));
  driver.tick(70);
  EXPECT_EQ(pose("baby1"), "tense");
  EXPECT_THAT(sounding(), Not(Contains("SOUND_SOB")));
  EXPECT_EQ(pose("boy1"), "normal") << "nothing is asked for him";
}

TEST_F(Beach, ADropBeforeTheBubbleIsOpenGlidesHomeAndPressesWaitForIt) {
  driver.press("bucket");
  driver.tick(9);
  pressOver("baby1.babyhit");
  EXPECT_EQ(pose("baby1"), "tense");
  EXPECT_THAT(heard(), IsSupersetOf({"SOUND_DROP", "SOUND_TENSED"}));

  // Stops one tick short of home: the bucket is still away on frame 2, and the presses on Lumi and
  // the scoop must have no effect.
  driver.tick(kGlideTicks - 1);
  pressOver("baby1.babyhit");
  driver.press("scoop");
  EXPECT_EQ(frame("bucket"), 2);
  driver.tick();
  EXPECT_EQ(frame("bucket"), 1);
  EXPECT_EQ(frame("scoop"), 1);
  EXPECT_EQ(points(), 0);
}

TEST_F(Beach, AWrongPressCostsWhoeverIsAskingAndNobodyBetweenWishes) {
  playSteps(2);
  driver.tick(30);
  const int happiness = frame("gameBar");
  dropWrongly("bowl");
  EXPECT_EQ(pose("boy1"), "tense");
  // Only the asking child reacts; the other keeps the pose it had.
  EXPECT_EQ(pose("baby1"), "Expnormalbucket");
  EXPECT_EQ(frame("gameBar"), happiness - 2);

  playSteps(2);
  driver.tick(30);
  const int later = frame("gameBar");
  dropWrongly("bowl");
  EXPECT_EQ(frame("gameBar"), later);
}

TEST_F(Beach, ACarriedChildIsNotPutBackByItsMoodAndGlidesBackToItsWish) {
  playSteps(8);
  waitForWish("hintH", "h_pool");
  waitFor("baby1", "sobbing");
  driver.press("baby1");
  ASSERT_EQ(inHand(), "Dlumi");
  // Nearly three mood steps of 70 ticks, any of which would replace the pose "taken" if her moods
  // ran on while she is carried.
  driver.tick(200);
  EXPECT_EQ(pose("baby1"), "taken");
  EXPECT_THAT(sounding(), Not(Contains("SOUND_SOB")));
  driver.press(Point{100, 66});
  driver.tick(kGlideTicks);
  // She takes up the mood she was lifted in, and its sound with it.
  EXPECT_EQ(pose("baby1"), "sobbing");
  EXPECT_THAT(sounding(), Contains("SOUND_SOB"));
  EXPECT_TRUE(seen("hintH") && seen("giveHand") && !seen("pool2Hand"));
}

TEST_F(Beach, ButtonsAreDeadWhileCarryingAndAPauseFreezesAllButTheGlide) {
  // Looked up before the bowl is lifted, since buttons cannot be found while something is carried.
  const Point pause = driver.pointOn("btnPause");
  driver.press("bowl");
  driver.tick();
  EXPECT_FALSE(driver.findPoint("soundBn"));
  driver.press(pause);
  EXPECT_FALSE(driver.record().Paused);

  // Deactivating with the bowl in hand acts as a wrong drop: the bowl glides home and Lumi turns
  // tense. The 300 ticks would otherwise bring further moods and move the clock.
  driver.deactivate();
  driver.tick(300);
  EXPECT_EQ(frame("bowl"), 1);
  EXPECT_EQ(pose("baby1"), "tense");
  EXPECT_EQ(driver.get("txtTime").text, "03:00");
}

TEST_F(Beach, TheFishStaysInHandAtNoCost) {
  takeFish();
  heard();
  driver.press(kBareScenery);
  EXPECT_EQ(inHand(), "Dfish1");
  EXPECT_THAT(heard(), testing::IsEmpty());
}

TEST_F(Beach, TheBonusIsFivePointsASecond) {
  driver.play();
  const std::string clock = driver.get("txtTime").text;
  // stoi stops at the colon, so "02:10" gives 2 minutes and 10 seconds, 130 seconds and a bonus of
  // 650.
  const int bonus = 5 * (std::stoi(clock) * 60 + std::stoi(clock.substr(3)));
  driver.press("btnNext");
  EXPECT_EQ(driver.record().totalScore1, 900 + bonus);
  EXPECT_EQ(driver.record().star, 3);
}

TEST_F(Beach, AFillLeftOpenDoesNotFillTheNextPlaysBar) {
  playSteps(4);
  // Makes sure the level is left in the middle of a fill, without which the restart would prove
  // nothing.
  ASSERT_EQ(pose("baby1"), "pouring");
  driver.level("Bublin", 1);
  driver.tick(40);
  EXPECT_EQ(frame("gameBar"), 1);
}

}  // namespace
}  // namespace glowbox
