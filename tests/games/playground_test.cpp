// The bunny's playground, the last level: the slide, the carried Lumi and bunny, the bubble that turns to
// face her, and the win screen after it.
#include "core/game.h"
#include "every_level.h"
#include "level_test.h"
#include "shell/swc_class.h"

namespace glowbox {
namespace {

// The walkthrough's presses up to each point of the story.
constexpr int kFirstBall = 2, kBunnyToLumi = 4, kLumiLifted = 5, kFirstRide = 6, kFirstCarryBack = 8,
              kRacket = 10, kFoundBunny = 13, kSecondCarryBack = 17, kAll = 21;

class Playground : public LevelTest {
 protected:
  Playground() : LevelTest("Furlow", 5) {}

  const Clip& bubble() const { return driver.runningLevel()->child("hint"); }
  Point bubblePlace() const { return bubble().position(); }
  bool bubbleMirrored() const { return bubble().stance().scale.x < 0; }
};

// Lumi first watches at 60 ticks and then frets every 70; the bunny watches silently at 40 and turns sad at
// 100.
TEST_F(Playground, MoodsStepOnTheirTicksAndTheBunnyWatchesInSilence) {
  const auto ticksUntil = [this](std::string_view path, std::string_view label) {
    int ticks = 0;
    while (pose(path) != label && ticks < 400) ++ticks, driver.tick();
    return ticks;
  };
  driver.tick();
  ASSERT_EQ(pose("baby"), "normal");
  EXPECT_EQ(ticksUntil("baby", "watch"), 60);
  EXPECT_EQ(ticksUntil("baby", "tense"), 70);
  EXPECT_EQ(ticksUntil("baby", "sobbing"), 70);
  EXPECT_THAT(heard(), testing::IsSupersetOf({"SOUND_WATCH", "SOUND_TENSED", "SOUND_SOB"}));

  driver.level("Furlow", 5);
  playSteps(kFirstBall);
  driver.tick(40);
  EXPECT_EQ(frame("gameBar"), 1 + 9) << "the first success gains nine frames";
  waitFor("bunny", "normal");
  heard();
  ticksUntil("bunny", "watch");
  EXPECT_THAT(heard(), testing::Not(testing::Contains(testing::StartsWith("SOUND_B"))));
  EXPECT_LE(ticksUntil("bunny", "sad"), 100);
  EXPECT_THAT(heard(), testing::Contains("SOUND_BSOB"));
}

// A press area on the riding Lumi would take her off the slide before the ride has put the bunny down, and
// the story would wait for a bunny that never runs back.
TEST_F(Playground, APressOnLumiWhileSheSlidesLeavesTheRideToEnd) {
  playSteps(kFirstRide);
  ASSERT_EQ(frame("slide"), 2);
  EXPECT_FALSE(driver.get("hitbaby").found);
  driver.tick(9);
  driver.press(Point{184, 330});  // where she is halfway down
  driver.tick();
  EXPECT_EQ(inHand(), "");
  driver.tickUntil([this] { return seen("pickBaby"); }, "the bunny back from the slide", 200);
  EXPECT_EQ(frame("slide"), 1);
  EXPECT_TRUE(seen("baby1"));
  EXPECT_EQ(pose("bunny"), "normal");
  EXPECT_EQ(points(), 300);
}

TEST_F(Playground, CarriedLumiStaysInHandWithNoCostAndHerBubbleIsUnseenOnTheWayToTheSlide) {
  playSteps(kLumiLifted);
  ASSERT_EQ(inHand(), "Dbaby2");
  EXPECT_EQ(frame("Dbaby2"), 2) << "she holds the bunny";
  EXPECT_TRUE(seen("hint"));
  EXPECT_EQ(bubble().stance().alpha, 0);
  const int bar = frame("gameBar");
  driver.press(kBareScenery);
  driver.tick(kGlideTicks);
  EXPECT_EQ(inHand(), "Dbaby2");
  EXPECT_GE(frame("gameBar"), bar) << "no cost";
  EXPECT_EQ(points(), 200);

  playSteps(kFirstCarryBack - kLumiLifted);
  EXPECT_EQ(bubble().stance().alpha, 1);
  waitForWish("hint", "h_racket");
  EXPECT_EQ(points(), 400);
}

TEST_F(Playground, TheBubbleTurnsToLumiWhereHerSearchEndsAndComesBackWithHer) {
  const Point home{519, 214};
  driver.tickUntil([this] { return seen("hint"); }, "the first wish");
  EXPECT_EQ(pose("hint.hint"), "h_ball");

  playSteps(kFoundBunny - 2);
  waitForWish("hint", "h_bunny");
  EXPECT_TRUE(seen("pickBunnyHand"));
  EXPECT_TRUE(bubbleMirrored());
  EXPECT_EQ(bubblePlace(), (Point{508, 209}));

  playSteps(kSecondCarryBack - (kFoundBunny - 2));
  waitForWish("hint", "h_broom");
  EXPECT_FALSE(bubbleMirrored());
  EXPECT_EQ(bubblePlace(), home);
}

TEST_F(Playground, WrongPressesOnTheBunnySayNoThenMakeItSadAndCountAnew) {
  playSteps(kFirstBall);
  waitForWish("hint", "h_bunny");
  const struct {
    std::string_view pose;
    int barLost;
  } presses[]{{"sayno", 2}, {"sad", 2}, {"sad", 0}};
  for (const auto& press : presses) {
    driver.tickUntil(
        [this] { return pose("bunny") == "normal" || pose("bunny") == "watch" || pose("bunny") == "sad"; },
        "a bunny to press");
    const int bar = frame("gameBar");
    driver.press("racket");
    driver.tick();
    driver.press("bunny");
    driver.tick(kGlideTicks);
    EXPECT_EQ(pose("bunny"), press.pose);
    EXPECT_EQ(bar - frame("gameBar"), std::min(bar - 1, press.barLost)) << press.pose;
  }
  EXPECT_THAT(heard(), testing::AllOf(testing::Contains("SOUND_BNO"), testing::Contains("SOUND_BSOB")));
}

TEST_F(Playground, LumiHoldingTheFoundBunnySobsOnceAndCanStillBeCarriedToTheSlide) {
  playSteps(kFoundBunny);
  ASSERT_EQ(pose("baby.findbunny"), "withbunny");
  heard();
  // Her tears may come while the bar still fills from the success before, one frame every four ticks.
  constexpr int kFillTicks = 4;
  int bar = frame("gameBar"), ticks = 0, lastRise = -kFillTicks - 1;
  while (pose("baby.findbunny") == "withbunny") {
    bar = frame("gameBar");
    driver.tick();
    if (frame("gameBar") > bar) lastRise = ticks;
    ++ticks;
  }
  EXPECT_EQ(pose("baby.findbunny"), "withbunnysobbing");
  const int filled = ticks - 1 - lastRise == kFillTicks ? 1 : 0;
  EXPECT_EQ(bar + filled - frame("gameBar"), 2);
  EXPECT_THAT(heard(), testing::Contains("SOUND_SOB"));

  bar = frame("gameBar");
  driver.tick(200);
  EXPECT_EQ(pose("baby.findbunny"), "withbunnysobbing") << "she stays so";
  EXPECT_EQ(frame("gameBar"), bar);
  playSteps(2);
  EXPECT_EQ(frame("slide"), 2);
}

TEST_F(Playground, TheRacketComesHomeUsedAndTheShuttlecockAlwaysGlidesHome) {
  playSteps(kRacket);
  driver.tickUntil([this] { return seen("cock") && frame("racket") == 3; }, "the shot");
  driver.press("racket");
  driver.tick();
  driver.press(kBareScenery);
  driver.tick(kGlideTicks + 1);
  EXPECT_EQ(frame("racket"), 3);

  driver.tickUntil([this] { return seen("giveBunnyHand"); }, "the shuttlecock back on the lawn");
  driver.press("cock");
  driver.tick();
  pressOver("baby.hit");
  driver.tick(kGlideTicks + 1);
  EXPECT_EQ(inHand(), "");
  EXPECT_EQ(pose("cock"), "here");
  EXPECT_EQ(pose("baby"), "tense");
}

TEST_F(Playground, PressingLumiBeforeTheSecondBunnyIsOutStartsNoHideAndSeek) {
  playSteps(kFirstBall);
  waitForWish("hint", "h_bunny");
  driver.press("bunny");
  driver.tick();
  ASSERT_TRUE(seen("giveBunnyHand"));
  ASSERT_EQ(inHand(), "Ddbunny");
  driver.press(kBareScenery);
  driver.tick();
  pressOver("baby.hit");
  driver.tick();
  EXPECT_NE(pose("baby"), "closeeye");
  EXPECT_EQ(pose("baby"), "withbunny");
}

// The last level's Next ends the game: the win screen, its total written and the panel's flag cleared, and
// then the menu.
TEST_F(Playground, NextOnThePanelShowsTheWinScreenAndThenTheMenu) {
  ASSERT_EQ(driver.play().end, PlayResult::End::Panel);
  EXPECT_EQ(points(), 1100);
  const int bonus = std::stoi(driver.get("levelUp.scoreBox.bonusScore").text);
  EXPECT_EQ(bonus % 3, 0);
  driver.press("btnNext");
  driver.tick();
  EXPECT_TRUE(showsScreen(driver, &Screens::youWin));
  EXPECT_FALSE(driver.record().isLevelUp);
  EXPECT_EQ(driver.record().totalScore5, 1100 + bonus);

  driver.tickUntil([&] { return driver.shell().GameState() == SWCClass::State::Menu; }, "the menu");
  EXPECT_THAT(sounding(), testing::IsEmpty());
}

}  // namespace
}  // namespace glowbox
