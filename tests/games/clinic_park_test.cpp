// The clinic game's first level, the park, and through it the machine that every clinic level runs.
#include "level_test.h"

namespace glowbox {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr int kTicksPerSecond = 25, kPressesToTheCarouselRide = 19, kPressesToTheFight = 26,
              kPressesToTheDoor = 43;

class ClinicPark : public LevelTest {
 protected:
  ClinicPark() : LevelTest("Vetmend", 1) {}

  bool boxUp() const { return frame("levelUp") > 1; }
  int bonus() const { return std::stoi(driver.get("levelUp.scoreBox.bonusScore").text); }
  // Plays up to the clinic's door, and waits there until the clock has just turned to `clock`.
  void atTheDoorAt(const std::string& clock) {
    playSteps(kPressesToTheDoor);
    driver.tickUntil([this] { return seen("btnInShop"); }, "the door", 100);
    driver.tickUntil([&] { return driver.get("txtTime").text == clock; }, clock, 240 * kTicksPerSecond);
  }
  void carryLiam() {
    driver.tickUntil([this] { return pose("lhint") == "end"; }, "Liam's wish");
    driver.press("liam1");
    ASSERT_EQ(inHand(), "Dliam");
  }
};

TEST_F(ClinicPark, ABubbleOpensOnTheThirdTickAndItsWishCanBeMetOnlyOnceItRests) {
  driver.tick(2);
  EXPECT_FALSE(seen("lhint"));
  driver.tick();
  EXPECT_TRUE(seen("lhint"));
  EXPECT_NE(pose("lhint"), "end");
  driver.press("liam1");
  EXPECT_EQ(inHand(), "");
  carryLiam();
}

TEST_F(ClinicPark, AWrongPressKeepsLiamInHandAndCostsNothingAndThePauseIsDeadWhileHeIs) {
  carryLiam();
  driver.tick(50);
  const int bar = frame("gameBar");
  const std::string lumi = pose("lumi1");
  heard();
  for (const Point elsewhere :
       {kBareScenery, driver.get("hitLumiSlide").box.centre(), driver.get("btnPause").box.centre()}) {
    driver.press(elsewhere);
    driver.tick();
    EXPECT_EQ(inHand(), "Dliam");
  }
  EXPECT_THAT(heard(), IsEmpty());
  EXPECT_EQ(frame("gameBar"), bar);
  EXPECT_EQ(points(), 0);
  EXPECT_EQ(pose("lumi1"), lumi);
  EXPECT_FALSE(driver.record().Paused);
}

// A success while the bar's window is open adds its points but does not lengthen the window.
TEST_F(ClinicPark, TwoSuccessesCloseTogetherFillTheBarThroughOneWindow) {
  playSteps(4);
  driver.tick(60);
  EXPECT_EQ(points(), 200);
  EXPECT_EQ(frame("gameBar"), 6) << "five frames, one every eight ticks of a 39-tick window";
}

// Liam's wish is open, so he grows impatient every 40 ticks; Lumi has none, and only looks up now and then.
TEST_F(ClinicPark, LiamFretsWhileHisWishIsOpenAndLumiOnlyLooksUp) {
  struct Row {
    int tick;
    const char *liam, *lumi;
  };
  int now = 0;
  for (const Row row : {Row{40, "normal", "normal"},
                        {41, "tense", "normal"},
                        {51, "tense", "watch"},
                        {81, "sob", "watch"},
                        {101, "sob", "normal"},
                        {121, "tense", "normal"}}) {
    driver.tick(row.tick - now);
    now = row.tick;
    SCOPED_TRACE(row.tick);
    EXPECT_EQ(pose("liam1"), row.liam);
    EXPECT_EQ(pose("lumi1"), row.lumi);
  }
}

// The carousel's tune plays while it turns and through the fight, and ends as the children are back on it.
TEST_F(ClinicPark, TheCarouselsTuneEndsWhenTheChildrenAreBackOnIt) {
  playSteps(kPressesToTheCarouselRide);
  driver.tick();
  EXPECT_THAT(sounding(), Contains("SOUND_MERRYGO"));
  playSteps(kPressesToTheFight - kPressesToTheCarouselRide);
  driver.tick(30);
  EXPECT_THAT(sounding(), Contains("SOUND_MERRYGO"));
  driver.tickUntil([this] { return pose("hand") == "hand_pickFriends"; }, "the children on the carousel");
  EXPECT_THAT(sounding(), Not(Contains("SOUND_MERRYGO")));
}

TEST_F(ClinicPark, TheStarAndTheBonusFollowTheSecondsLeftAtTheDoor) {
  struct Row {
    const char* clock;  // just turned, as the door is pressed; they are in within the second
    int star, bonus;
  };
  for (const Row row : {Row{"00:31", 1, 186}, {"00:30", 2, 180}, {"00:15", 3, 90}}) {
    SCOPED_TRACE(row.clock);
    driver.level("Vetmend", 1);
    const int starsBefore = driver.record().starCount;
    atTheDoorAt(row.clock);
    driver.press("btnInShop");
    driver.tickUntil([this] { return boxUp(); }, "the box", 100);
    EXPECT_EQ(bonus(), row.bonus);
    EXPECT_EQ(driver.record().star, row.star);
    EXPECT_EQ(driver.record().starCount, starsBefore + row.star);
    EXPECT_EQ(driver.get("levelUp.scoreBox.levelScore").text, "2500");
  }
}

// The box rests 13 ticks after it starts; its buttons answer only once the last star has come.
TEST_F(ClinicPark, TheBoxsButtonsWaitForTheStarsAndNextLeadsToTheSecondCard) {
  playSteps(kPressesToTheDoor + 1);
  driver.tickUntil([this] { return boxUp(); }, "the box", 100);
  heard();
  driver.tick(13);
  EXPECT_EQ(pose("levelUp"), "end");
  driver.click("btnNext");
  driver.tick(5);
  driver.click("btnNext");
  EXPECT_TRUE(seen("levelUp")) << "the stars are still coming";
  driver.tick(11);
  EXPECT_THAT(heard(), ElementsAre("SOUND_STAR1", "SOUND_STAR2", "SOUND_STAR3"));
  driver.click("btnNext");
  EXPECT_EQ(driver.record().currentLevel, 2);
  EXPECT_GT(driver.record().totalScore1, 2500);
  EXPECT_EQ(driver.runningLevel(), nullptr);
  EXPECT_THAT(heard(), Contains("SOUND_CLICK"));
}

// The box comes as the door shuts, on the walk in's tenth frame: a door pressed with 11 ticks left wins.
TEST_F(ClinicPark, TheBoxComesOnTheTenthFrameOfTheWalkInSoALateDoorStillWins) {
  atTheDoorAt("00:01");
  driver.tick(kTicksPerSecond - 11);
  driver.press("btnInShop");
  driver.tick(8);
  EXPECT_FALSE(boxUp());
  driver.tick();
  ASSERT_NE(driver.runningLevel(), nullptr) << "lost at the door";
  EXPECT_TRUE(boxUp());
  EXPECT_EQ(bonus(), 6);
  EXPECT_EQ(driver.record().star, 3);
}

// The lose screen comes on the tick that takes the last second, and nothing of the level runs on.
TEST_F(ClinicPark, LeftAloneTheParkIsLostOnItsLastTickAndNothingOfItRunsOn) {
  driver.tick(240 * kTicksPerSecond - 1);
  ASSERT_NE(driver.runningLevel(), nullptr);
  heard();
  driver.tick();
  EXPECT_EQ(driver.runningLevel(), nullptr);
  EXPECT_THAT(sounding(), ElementsAre("MUSIC_GAMEOVER"));
  EXPECT_EQ(driver.record().totalScore1, 0);
  driver.tick(10);
}

}  // namespace
}  // namespace glowbox
