// The elf game's first level, Lumi's bedroom, with the doorway between its night and its morning; and through
// them the base that every elf level runs.
#include "level_test.h"

namespace glowbox {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

// The walkthrough's presses: the dream, at the door the two taps on the elf and the way back, then in the
// morning the elf and the two of carrying Lumi.
constexpr int kPressesOfTheNight = 1, kPressesToTheMorning = 4;
constexpr int kMoodTicks = 40;

class Bedroom : public LevelTest {
 protected:
  Bedroom() : LevelTest("Jinglet", 1) {}

  void tapSanta() {
    waitFor("popUp", "end");
    pressOver("popUp");
    driver.tick();
  }
  void playToThePanel() { ASSERT_EQ(driver.play().end, PlayResult::End::Panel); }
  std::string panelText(std::string_view field) const {
    return driver.get("levelUp.scoreBox." + std::string(field)).text;
  }
  std::string runningClass() const { return driver.runningLevel()->className(); }
};

TEST_F(Bedroom, EndsWithThePointsBonusAndTotalOfSantasVisitsAndTheClockAtFourMinutes) {
  const struct {
    int taps, points, bonus, total;
  } rows[]{{0, 600, 500, 1100}, {1, 700, 600, 1300}, {2, 800, 720, 1520}};
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.taps) + " taps on Santa");
    driver.level("Jinglet", 1);
    driver.record().starCount = 4;
    if (row.taps >= 1) tapSanta();
    playSteps(kPressesToTheMorning);
    if (row.taps >= 2) tapSanta();
    playToThePanel();

    EXPECT_EQ(panelText("levelScore"), std::to_string(row.points));
    EXPECT_EQ(panelText("bonusScore"), std::to_string(row.bonus));
    EXPECT_EQ(driver.record().totalScore1, row.total);
    EXPECT_EQ(driver.record().star, 1);
    EXPECT_EQ(driver.record().starCount, 5);
    EXPECT_EQ(frame("levelUp.scoreBox.mySmiley"), 1);
    EXPECT_EQ(driver.get("txtTime").text, "04:00");
    EXPECT_EQ(frame("gameBar"), 100);
  }
}

TEST_F(Bedroom, TheDoorwayTakesTheNightsPointsAndBarAndHandsBackThreeHundredMoreWithTheBarAtItsMiddle) {
  tapSanta();
  playSteps(kPressesOfTheNight);
  driver.tickUntil([this] { return runningClass() == "JGStep1_1"; }, "the doorway", 200);
  EXPECT_EQ(points(), 200);
  EXPECT_EQ(frame("gameBar"), 21);
  EXPECT_EQ(driver.get("txtTime").text, "04:00");
  EXPECT_EQ(driver.record().currentLevel, 2);

  // From here the doorway's own walkthrough plays, up to the morning.
  ASSERT_EQ(driver.play().end, PlayResult::End::NextLevel);
  driver.tick();
  EXPECT_EQ(runningClass(), "JGStep1");
  EXPECT_EQ(driver.record().currentLevel, 1);
  EXPECT_EQ(points(), 500);
  EXPECT_EQ(frame("gameBar"), 55);
  EXPECT_TRUE(seen("Mc_ElfInBedroom")) << "the elf has come home with her";
  EXPECT_THAT(sounding(), Not(Contains("SOUND_LUMIWOW")));
}

// The flow stops every effect once a level is set up; the room's own sounds must outlast that.
TEST_F(Bedroom, TheNightSoundsItsAmbienceAndSnoringAndTheMorningHerSnoring) {
  driver.tick();
  EXPECT_THAT(sounding(), IsSupersetOf({"SOUND_NIGHTSOUND", "SOUND_SLEEPSOUND"}));

  playSteps(kPressesOfTheNight);
  driver.tickUntil([this] { return runningClass() == "JGStep1_1"; }, "the doorway", 200);
  ASSERT_EQ(driver.play().end, PlayResult::End::NextLevel);
  driver.tick();
  ASSERT_EQ(runningClass(), "JGStep1");
  const std::vector<std::string> morning = sounding();
  EXPECT_THAT(morning, Contains("SOUND_SLEEPSOUND"));
  EXPECT_THAT(morning, Not(Contains("SOUND_NIGHTSOUND")));
}

TEST_F(Bedroom, LeftAloneTheNightWaitsAtItsDreamAndIsNeverLost) {
  driver.tick(240 * 25 + 100);
  EXPECT_EQ(runningClass(), "JGStep1");
  EXPECT_EQ(pose("dreamBubble"), "end");
  EXPECT_EQ(frame("hand1"), 2);
  EXPECT_EQ(driver.get("txtTime").text, "04:00");
  EXPECT_EQ(points(), 0);
}

// Out of their turn, taps on the elf, the dream and Lumi do nothing and cost nothing.
TEST_F(Bedroom, TapsBeforeTheirTurnDoNothing) {
  driver.tick(12);
  pressOver("dreamBubble");
  driver.tick();
  EXPECT_EQ(points(), 0) << "the dream before her smile";

  playSteps(kPressesToTheMorning);
  driver.tick(12);
  pressOver("Mc_ElfInBedroom");
  driver.tick();
  EXPECT_EQ(pose("Mc_ElfInBedroom"), "normal") << "the elf before Santa has gone";
  playSteps(1);
  waitFor("lumi", "normal");
  pressOver("hitPlacePickLumi");
  driver.tick();
  EXPECT_EQ(inHand(), "") << "Lumi before her bubble is open";
  EXPECT_EQ(points(), 500);
  EXPECT_EQ(pose("lumi"), "normal");
}

TEST_F(Bedroom, LumiLeftWaitingFretsEveryFortyTicksAndSwingsBetweenTenseAndSobbing) {
  playSteps(kPressesToTheMorning + 1);
  waitForWish("bubbleH", "fr_pick");
  // The first step comes on the 41st tick after her bubble acts, and the others 40 ticks apart.
  int wait = kMoodTicks;
  for (const char* mood : {"watch", "tense", "sobbing", "tense", "sobbing"}) {
    const std::string before = pose("lumi");
    driver.tick(wait);
    EXPECT_EQ(pose("lumi"), before) << "too early for " << mood;
    driver.tick();
    EXPECT_EQ(pose("lumi"), mood);
    wait = kMoodTicks - 1;
  }
}

TEST_F(Bedroom, CarriedLumiStaysInHandAndNothingPausesUntilSheIsWithTheElf) {
  playSteps(kPressesToTheMorning + 2);
  ASSERT_EQ(inHand(), "Dlumi");
  driver.press(kBareScenery);
  driver.tick(kGlideTicks);
  pressOver("btnPause");
  driver.tick();
  EXPECT_EQ(inHand(), "Dlumi");
  EXPECT_FALSE(driver.record().Paused);
  EXPECT_EQ(points(), 500);
}

// The elf's panel alone forgets the level's total at once on Replay; the other games' totals wait for the
// end.
TEST_F(Bedroom, ReplayForgetsTheNightsTotal) {
  playToThePanel();
  ASSERT_GT(driver.record().totalScore1, 0);
  pressOver("levelUp.btnReplay");
  driver.tick();
  ASSERT_EQ(runningClass(), "JGStep1");
  EXPECT_EQ(driver.record().totalScore1, 0);
}

}  // namespace
}  // namespace glowbox
