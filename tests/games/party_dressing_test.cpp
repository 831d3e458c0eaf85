// The party game's second level: the pets dressed one thing at a time at the dressing table.
#include <map>

#include "level_test.h"

namespace glowbox {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

constexpr int kTicksPerSecond = 25, kHoldTicks = 20, kPressesBeforeTheGlasses = 69,
              kPressesBeforeLumisBunny = 9, kPressesToTheMilk = 6, kPressesToTheFirstCap = 67;

class PartyDressing : public LevelTest {
 protected:
  PartyDressing() : LevelTest("Romparoo", 2) {}

  void bunnyAsks() {
    driver.tickUntil([this] { return pose("hint") == "canAct"; }, "the bunny's ball", 100);
  }
  static std::string clockAt(int seconds) {
    const auto twoDigits = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
  }
  bool panelUp() const { return frame("levelUp") > 1; }
  int bonus() const { return std::stoi(driver.get("levelUp.scoreBox.bonusScore").text); }
};

TEST_F(PartyDressing, TheFirstBubbleOpensOnTheNinthTick) {
  driver.tick(8);
  EXPECT_EQ(frame("hint"), 1);
  driver.tick();
  EXPECT_GT(frame("hint"), 1);
  EXPECT_EQ(pose("hint.hint"), "r_ball1");
}

TEST_F(PartyDressing, RightActionsFillTwoFramesThenOneInTurn) {
  std::vector<int> bars{frame("gameBar")};
  for (int action = 0; action < 4; ++action) {
    const int before = points();
    driver.tickUntil(
        [&] {
          if (points() == before) driver.play({.steps = 1});
          return points() > before;
        },
        "a right action", 50);
    driver.tick(5);
    bars.push_back(frame("gameBar"));
  }
  EXPECT_EQ(bars, (std::vector<int>{1, 3, 4, 6, 7}));
}

TEST_F(PartyDressing, TheBellRingsFiveTicksAfterTheMilkAndTheDoorAnswersEightTicksLater) {
  playSteps(kPressesToTheMilk);
  ASSERT_EQ(inHand(), "Dmilk");
  pressOver("cat1");
  ASSERT_EQ(pose("cat1"), "milk");
  int ticks = 0;
  for (; frame("bell") == 1; ++ticks) driver.tick();
  EXPECT_EQ(ticks, 5);
  EXPECT_THAT(sounding(), Contains("SOUND_DOORBELL"));
  for (; pose("hand") != "open_door"; ++ticks) driver.tick();
  EXPECT_EQ(ticks, 13);
  EXPECT_EQ(pose("hintH"), "canAct") << "the bubble acts at once, with no opening";
  driver.press("door");
  EXPECT_THAT(sounding(), Not(Contains("SOUND_DOORBELL")));
  EXPECT_EQ(pose("baby1"), "come_in");
}

TEST_F(PartyDressing, TheFishJumpsEvery85TicksWithoutASound) {
  driver.tick(84);
  EXPECT_EQ(frame("fish"), 1);
  heard();
  driver.tick();
  EXPECT_EQ(frame("fish"), 2);
  driver.tick(14);
  EXPECT_EQ(frame("fish"), 1);
  EXPECT_THAT(heard(), Not(Contains("SOUND_JUMPF")));
}

TEST_F(PartyDressing, AFreePropAtAnotherOrderGlidesHomeAndCostsTheWaitingBunnyTwoFrames) {
  driver.tick(6);
  dropWrongly("scarf");
  EXPECT_THAT(heard(), Contains("SOUND_DROP"));
  EXPECT_EQ(pose("bunny1"), "normal") << "the bubble had not acted";
  driver.tick(kGlideTicks + 1);
  bunnyAsks();
  // Right actions fill two frames, then one.
  playSteps(2);
  driver.tickUntil([this] { return pose("hint") == "canAct"; }, "the cat wish", 100);
  driver.tick(5);
  const int bar = frame("gameBar");
  EXPECT_EQ(bar, 3);
  dropWrongly("scarf");
  EXPECT_EQ(frame("gameBar"), bar - 2);
  EXPECT_EQ(pose("bunny1"), "sad_ball");
  driver.tick(kGlideTicks + 1);
  EXPECT_EQ(inHand(), "");
  EXPECT_TRUE(seen("scarf"));
}

TEST_F(PartyDressing, ThePausePressIsAWrongPressWithAPropAndDoesNothingWithACharacter) {
  bunnyAsks();
  driver.press("ball1");
  driver.tick();
  heard();
  driver.press("btnPause");
  EXPECT_FALSE(driver.record().Paused);
  EXPECT_THAT(heard(), Contains("SOUND_DROP"));
  EXPECT_EQ(pose("bunny1"), "sad");
  driver.tick(kGlideTicks + 1);
  EXPECT_EQ(inHand(), "");

  // Lumi takes the bunny in her arms.
  playSteps(kPressesBeforeLumisBunny);
  waitForWish("hintH", "h_bunny1");
  driver.press("bunny1");
  driver.tick(kHoldTicks);
  const int bar = frame("gameBar");
  heard();
  driver.press("btnPause");
  driver.press(kBareScenery);
  driver.tick(kGlideTicks + 1);
  EXPECT_EQ(inHand(), "Dbunny1");
  EXPECT_FALSE(driver.record().Paused);
  EXPECT_THAT(heard(), IsEmpty());
  EXPECT_EQ(frame("gameBar"), bar);
}

TEST_F(PartyDressing, TheCarrotTheCrownAndTheCapTakenBackStayInHandAtTheirOrder) {
  for (const char* copy : {"Dcarrot", "Dcrown", "DhatB"}) {
    // The cap is taken back from the cat at its second order; a cap taken off the shelf glides home.
    while (inHand() != copy || (inHand() == "DhatB" && pose("hintH.hint") != "h_hatB1")) {
      playSteps(1);
      driver.tick();
    }
    heard();
    const int bar = frame("gameBar");
    driver.press(kBareScenery);
    driver.tick(kGlideTicks + 1);
    EXPECT_EQ(inHand(), copy);
    EXPECT_THAT(heard(), Not(Contains("SOUND_DROP")));
    EXPECT_EQ(frame("gameBar"), bar);
  }
}

TEST_F(PartyDressing, TheCapGameStopsOnceLumiHasSaidNoAndTheCatKeepsTheCap) {
  playSteps(kPressesToTheFirstCap);
  waitFor("cat5", "throw_cap");
  heard();
  waitFor("cat5", "watch_cap");
  EXPECT_EQ(pose("bunny4"), "sad1");
  driver.tick(60);
  EXPECT_EQ(pose("cat5"), "watch_cap");
  const std::vector<std::string> sounds = heard();
  EXPECT_EQ(std::ranges::count(sounds, "SOUND_WATCHC"), 1);
  EXPECT_EQ(pose("hintH.hint"), "h_hatB1") << "the bird's cap is to be taken back from the cat";
}

// A pet lifted down off the table, or the bunny brought from its cushion, lands wherever it is set on the
// floor in front of the table: straight down, under the table, by the carrot bowl.
TEST_F(PartyDressing, APetSetDownAnywhereOnTheFloorBelowTheTableGoesToItsSpot) {
  // The walkthrough's presses up to the pet's pick, and the pet at its spot once set down.
  const struct {
    int presses;
    const char *copy, *spot;
  } picks[]{
      {22, "Dcat1", "cat3"}, {28, "Dbunny1", "bunny4"}, {58, "Dbunny1", "bunny4"}, {62, "Dcat1", "cat5"}};
  const Point floor[]{{585, 440}, {585, 476}, {490, 400}, {560, 385}};
  for (const auto& pick : picks) {
    for (const Point at : floor) {
      SCOPED_TRACE(testing::Message()
                   << pick.spot << " after " << pick.presses << " at " << at.x << "," << at.y);
      driver.level("Romparoo", 2);
      playSteps(pick.presses);
      ASSERT_EQ(inHand(), pick.copy);
      ASSERT_FALSE(seen(pick.spot));
      driver.press(at);
      driver.tick();
      EXPECT_EQ(inHand(), "");
      EXPECT_TRUE(seen(pick.spot));
    }
  }
}

// The bunny brought along the rug from its cushion is often let go on the table's front, over its drawers and
// legs, where nothing else takes it: it sits on its spot before the table all the same, as it does when
// lifted down off the table.
TEST_F(PartyDressing, TheBunnyLetGoOnTheTablesFrontSitsOnItsSpotBeforeIt) {
  const Point front[]{{492, 336}, {585, 345}, {712, 350}, {520, 376}, {690, 372}};
  for (const int presses : {28, 58}) {
    for (const Point at : front) {
      SCOPED_TRACE(testing::Message() << "after " << presses << " at " << at.x << "," << at.y);
      driver.level("Romparoo", 2);
      playSteps(presses);
      ASSERT_EQ(inHand(), "Dbunny1");
      driver.press(at);
      driver.tick();
      EXPECT_EQ(inHand(), "");
      EXPECT_TRUE(seen("bunny4"));
    }
  }
}

// What each pet wears from a label on, in the order the story puts it on.
const std::map<std::string, std::vector<std::string>> kOutfits{
    {"bunny2", {"normal_dress", "normal_wig", "laugh_cap", "normal_cap"}},
    {"cat4", {"normal_dress", "laugh_scarf", "normal_crown", "normal_glasses", "laugh_glasses"}},
    {"bird3", {"normal_dress", "normal_cap", "normal_glasses", "laugh_glasses"}},
};

TEST_F(PartyDressing, OutfitsAddUpAndStayOnThroughEveryLaterPose) {
  std::map<std::string, size_t> worn;
  bool dressedBunny = false, dressedCat = false;
  driver.tickUntil(
      [&] {
        for (const auto& [pet, stages] : kOutfits) {
          const auto at = std::ranges::find(stages, pose(pet));
          if (at == stages.end()) continue;
          const size_t stage = size_t(at - stages.begin());
          EXPECT_GE(stage, worn[pet]) << pet << " took off what it wore, back to " << *at;
          worn[pet] = std::max(worn[pet], stage);
        }
        // Carried once dressed, each shows its finery.
        if (inHand() == "Dbunny1" && pose("hintH.hint") != "h_bunny1") {
          EXPECT_EQ(frame("Dbunny1"), 2);
          dressedBunny = true;
        }
        if (inHand() == "Dcat1" && worn["cat4"] >= 3) {
          EXPECT_EQ(frame("Dcat1"), 2);
          dressedCat = true;
        }
        driver.play({.steps = 1});
        return panelUp();
      },
      "the panel", 200);
  for (const auto& [pet, stages] : kOutfits) EXPECT_GT(worn[pet], 0U) << pet;
  EXPECT_EQ(pose("bird3"), "laugh_glasses");
  EXPECT_TRUE(dressedBunny);
  EXPECT_TRUE(dressedCat);
  for (const char* floor : {"bunny4", "cat5"})
    EXPECT_THAT(pose(floor), testing::StartsWith("laugh")) << floor;
}

// The glasses on the bird hand over to the clips, and the stars go by the time left when the panel comes.
struct Ending {
  int ticksLeftAtWin;
  int star, bonus;
};

class DressingEnding : public PartyDressing, public testing::WithParamInterface<Ending> {};

TEST_P(DressingEnding, TheStarAndTheBonusGoByTheSecondsLeft) {
  const auto toTheGlasses = [](Driver& level) {
    ASSERT_EQ(level.play({.steps = kPressesBeforeTheGlasses}).end, PlayResult::End::StepsDone);
    level.tickUntil([&] { return level.get("hintH").label == "canAct"; }, "the bird's glasses", 400);
    level.press("glassesB");
    level.tick();
  };
  int toTheLaugh = 0, toThePanel = 0;
  {
    Driver measure;
    measure.level("Romparoo", 2);
    toTheGlasses(measure);
    measure.press(measure.get("baby2.hitB").box.centre());
    for (; measure.get("levelUp").frame < 2; ++toThePanel) {
      if (measure.get("baby2").label != "end_laugh") ++toTheLaugh;
      measure.tick();
    }
  }
  ASSERT_EQ(toThePanel - toTheLaugh, kHoldTicks) << "the laugh is held";

  toTheGlasses(driver);
  const int wantedAtPress = GetParam().ticksLeftAtWin + toThePanel;
  const int second = wantedAtPress / kTicksPerSecond + 1;
  driver.tickUntil([&] { return driver.get("txtTime").text == clockAt(second); }, "the second", 8000);
  driver.tick(second * kTicksPerSecond - wantedAtPress);
  pressOver("baby2.hitB");
  driver.tickUntil([this] { return panelUp() || !driver.runningLevel(); }, "the end", 400);

  ASSERT_TRUE(driver.runningLevel());
  EXPECT_EQ(driver.record().star, GetParam().star);
  EXPECT_EQ(bonus(), GetParam().bonus);
  EXPECT_EQ(driver.record().totalScore(2), points() + GetParam().bonus);
}

INSTANTIATE_TEST_SUITE_P(Dressing, DressingEnding,
                         testing::Values(Ending{31 * kTicksPerSecond, 1, 310},
                                         Ending{30 * kTicksPerSecond, 2, 300},
                                         Ending{16 * kTicksPerSecond, 2, 160},
                                         Ending{15 * kTicksPerSecond, 3, 150}));

}  // namespace
}  // namespace glowbox
