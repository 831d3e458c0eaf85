// The bunny's first level, on the lawn, and through it the base that every bunny level runs.
#include <algorithm>

#include "level_test.h"

namespace glowbox {
namespace {

using testing::Contains;

constexpr int kTicksPerSecond = 25;
// Totals from the start of the level: two presses carry Lumi to her seat, and the third takes the
// bunny.
constexpr int kPressesToSeat = 2, kPressesToTheArrow = 3;

class Lawn : public LevelTest {
 protected:
  Lawn() : LevelTest("Furlow", 1) {}

  void waitForArrow() {
    driver.tickUntil([this] { return seen("hintHandCursor"); }, "the arrow", 400);
  }
  // Where a hand taps: its pivot.
  Point tipOf(std::string_view hand) const { return driver.clip(hand).stageMatrix()(Point{}); }
  // Compares the clock's whole text, padded below ten: 9 gives 00:09 and 45 gives 00:45. It suits
  // only times under a minute that are still to come, since a second already past is not shown
  // again.
  void tickUntilSecondsLeft(int seconds) {
    driver.tickUntil(
        [&] {
          return driver.get("txtTime").text == (seconds < 10 ? "00:0" : "00:") + std::to_string(seconds);
        },
        "the time", 2000);
  }
};

TEST_F(Lawn, NothingCanBeTakenBeforeLumiStandsSadAndTheBunnyOnlyOnceSheIsSeated) {
  driver.tick(30);
  driver.press(Point{342, 200});
  driver.tick();
  EXPECT_EQ(inHand(), "") << "she is still walking in";

  playSteps(kPressesToSeat);
  // Lumi is seated but the hand on the bunny is not up yet, so this press must change nothing: the
  // 100 points are those for seating her.
  pressOver("baby.babyhit");
  driver.tick();
  EXPECT_EQ(pose("baby"), "rubbing") << "no hand points at her yet";
  EXPECT_EQ(points(), 100);
}

TEST_F(Lawn, LumiDroppedAnywhereElseStandsAsSheWasWithHerSoundAndNothingIsLost) {
  waitFor("babywalk", "tense");
  // Empties the list of sounds, so the one found below was started by the drop and not by her
  // arrival.
  heard();
  dropWrongly("babywalk");
  // One tick more than the glide, 11 in all, so the copy is home and Lumi stands in her place
  // again.
  driver.tick(kGlideTicks + 1);
  EXPECT_EQ(inHand(), "");
  EXPECT_EQ(pose("babywalk"), "tense");
  EXPECT_TRUE(seen("pickHandCursor"));
  EXPECT_FALSE(seen("putHandCursor"));
  EXPECT_THAT(heard(), Contains("SOUND_TENSED"));
  EXPECT_EQ(points(), 0);
  EXPECT_EQ(frame("gameBar"), 1);
}

// A fresh bubble starts from its frame 2, so one that stays open was never asked for again.
TEST_F(Lawn, TheBunnysWishComesOnceAfterTheFirstPat) {
  playSteps(kPressesToSeat);
  waitForWish("hint", "h_bunny");
  for (int tick = 0; tick < 80; ++tick) {
    driver.tick();
    ASSERT_EQ(pose("hint"), "canAct") << "tick " << tick;
  }
}

// The bunny is taken as soon as the hand shows, while its wish is still on the way. The 40 ticks
// afterwards give a late bubble time to appear, which would leave a wish that is already met.
TEST_F(Lawn, TakingTheBunnyBeforeItsWishIsUpLeavesNoWishBehind) {
  playSteps(kPressesToSeat);
  driver.tickUntil([this] { return seen("pickBunny"); }, "the hand on Lumi");
  pressOver("baby.babyhit");
  driver.tick(40);
  EXPECT_FALSE(seen("hint"));
  EXPECT_EQ(pose("baby"), "normal");
}

// A child presses where a hand taps, so that press must be the one the story waits for.
TEST_F(Lawn, APressWhereEachHandTapsIsTheRightOne) {
  driver.tickUntil([this] { return seen("pickHandCursor"); }, "the hand on Lumi", 400);
  // A press on a point returns the name of what it hit, so this checks the target as well as the
  // effect.
  EXPECT_EQ(driver.press(tipOf("pickHandCursor")), "babywalk");
  driver.tick();
  ASSERT_EQ(inHand(), "Dbaby");
  ASSERT_TRUE(seen("putHandCursor"));
  driver.move(tipOf("putHandCursor"));
  driver.press(tipOf("putHandCursor"));
  driver.tick();
  EXPECT_EQ(pose("baby"), "rubbing") << "Lumi set down where the hand taps";

  driver.tickUntil([this] { return seen("pickBunny"); }, "the hand on the bunny");
  EXPECT_EQ(driver.press(tipOf("pickBunny")), "babyhit");
  driver.tick();
  EXPECT_EQ(pose("baby"), "pickbunny");

  waitForArrow();
  // The arrow can be seen before it can be pressed, so being visible is not enough to wait for:
  // the test waits for its frame 19.
  driver.tickUntil([this] { return frame("hintArrow") >= 19; }, "the arrow taking presses");
  EXPECT_EQ(driver.press(tipOf("hintHandCursor")), "hintArrow");
}

TEST_F(Lawn, TheArrowsBonusAndStarFollowTheSecondsLeft) {
  // The bonus is three points for each second left, as in 45 * 3 = 135, and the rows give one case
  // for each number of stars.
  const struct { int secondsLeft, bonus, star; } rows[]{{45, 135, 3}, {20, 60, 2}, {10, 30, 1}};
  for (const auto& row : rows) {
    driver.level("Furlow", 1);
    // A leftover count that the level must overwrite: were the stars added up, the first row would
    // end with 7 + 3 = 10 and not 3.
    driver.record().starCount = 7;
    playSteps(kPressesToTheArrow);
    waitForArrow();
    tickUntilSecondsLeft(row.secondsLeft);
    driver.press("hintArrow");
    driver.tick();
    EXPECT_EQ(driver.get("levelUp.scoreBox.bonusScore").text, std::to_string(row.bonus));
    EXPECT_EQ(driver.record().star, row.star);
    EXPECT_EQ(driver.record().starCount, row.star) << "the first level counts the stars anew";
    EXPECT_FALSE(seen("hintArrow"));
  }
}

TEST_F(Lawn, AnUnpressedArrowStillLosesAndKeepsThePoints) {
  playSteps(kPressesToTheArrow);
  waitForArrow();
  // Nobody presses the arrow, so the clock runs out. The limit is 60 * 25 = 1500 ticks.
  driver.tickUntil([this] { return driver.get("YouLose_Furlow").found; }, "the lose screen",
                   60 * kTicksPerSecond);
  EXPECT_EQ(driver.record().totalScore1, 200);
}

TEST_F(Lawn, ThePauseButtonWorksWhileLumiPatsButNotOnThePanel) {
  playSteps(kPressesToSeat);
  driver.tick();
  driver.press("btnPause");
  EXPECT_TRUE(driver.record().Paused);
  driver.press("btnPlay");
  driver.tick();
  ASSERT_FALSE(driver.record().Paused);

  // The walkthrough goes on from where it stopped, so only the difference is played: 3 - 2 = 1
  // press.
  playSteps(kPressesToTheArrow - kPressesToSeat);
  waitForArrow();
  // Gives the arrow time to reach the frame from which it takes presses.
  driver.tick(20);
  driver.press("hintArrow");
  driver.tick();
  driver.press("btnPause");
  driver.tick();
  EXPECT_FALSE(driver.record().Paused);
  EXPECT_TRUE(driver.record().isLevelUp);
  // Music that is not playing has no gain, and the zero put in its place fails the check just as
  // silenced music would.
  EXPECT_GT(driver.recordings().audio.gainOf("MUSIC_INGAME1").value_or(0), 0) << "nothing resumes it";
}

// The container tears every level down the same way, and the lawn must leave nothing of itself behind: no
// click, and no panel that would keep the next level from pausing.
TEST_F(Lawn, HoweverItIsLeftTheLawnSoundsNoClickAndTheNextLevelPauses) {
  // Each call empties the list of sounds, so it counts the clicks since the last look. That is why
  // heard() is called just before each way of leaving the level.
  const auto clicks = [this] { return std::ranges::count(heard(), std::string("SOUND_CLICK")); };
  // Tries both ways to pause, by the button and by losing the window. It ends with the game
  // paused, so whatever follows has to load a level of its own. A failed ASSERT leaves only this
  // lambda, not the test.
  const auto pauses = [this] {
    driver.tick(5);
    driver.press("btnPause");
    EXPECT_TRUE(driver.get("PauseScreen_Furlow").visible);
    driver.press("btnPlay");
    driver.tick(5);
    ASSERT_FALSE(driver.record().Paused);
    driver.deactivate();
    EXPECT_TRUE(driver.record().Paused) << "turning to another window pauses";
  };

  {
    SCOPED_TRACE("by Next");
    playSteps(kPressesToTheArrow);
    waitForArrow();
    driver.press("hintArrow");
    // The button is pressed only once the panel has stopped moving, at its frame 15.
    driver.tickUntil([this] { return frame("levelUp") == 15; }, "the panel at rest");
    heard();
    // The one click expected here is that of the button itself; a second would come from the lawn
    // being torn down.
    driver.press("btnNext");
    EXPECT_EQ(clicks(), 1);
    EXPECT_FALSE(driver.record().isLevelUp);
    driver.tick();
    driver.press("btnStart");
    driver.tick();
    ASSERT_EQ(driver.runningLevel()->className(), "Step2_Furlow");
    pauses();
  }
  {
    SCOPED_TRACE("by the clock, then again");
    driver.level("Furlow", 1);
    heard();
    driver.tickUntil([this] { return driver.get("YouLose_Furlow").found; }, "the lose screen",
                     61 * kTicksPerSecond);
    EXPECT_EQ(clicks(), 0);
    driver.click("BtnPlayAgain");
    // The way back into the level leads through two more screens, and each gets a tick to appear
    // before its button is pressed.
    for (const char* button : {"BtnPlay", "btnStart"}) {
      driver.tick();
      driver.press(button);
    }
    driver.tick();
    ASSERT_EQ(driver.runningLevel()->className(), "Step1_Furlow");
    pauses();
  }
  SCOPED_TRACE("by the back key");
  driver.level("Furlow", 1);
  driver.tick(5);
  heard();
  driver.back();
  driver.tick();
  EXPECT_EQ(clicks(), 0);
}

// Level 3 is only what the fixture starts with: the tests below load each level they need over it.
class FurlowLevel : public LevelTest {
 protected:
  FurlowLevel() : LevelTest("Furlow", 3) {}
};

// From the kitchen on, a wrong press on Lumi changes her face in silence: only the thing going home is heard.
TEST_F(FurlowLevel, AWrongPressOnLumiUpsetsHerWithoutASoundOfHerOwn) {
  const struct {
    int level;
    const char* thing;
  } rows[]{{3, "carrot"}, {4, "home"}, {5, "broom"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.level);
    driver.level("Furlow", row.level);
    driver.tick(20);
    ASSERT_EQ(pose("baby"), "normal");
    heard();
    // The order matters, because her mood carries over: the first wrong press takes her from
    // normal to tense and the second from tense to sobbing. The look at the end of each round
    // empties the list, so each round must hear exactly one sound.
    for (const char* face : {"tense", "sobbing"}) {
      driver.press(row.thing);
      driver.tick();
      pressOver("baby");
      driver.tick(kGlideTicks + 2);
      EXPECT_EQ(pose("baby"), face);
      EXPECT_THAT(heard(), testing::ElementsAre("SOUND_DROP"));
    }
  }
}

// A parent finds both links in every level, above the play; only the social one opens a page.
TEST_F(FurlowLevel, EveryLevelShowsTheTwoLinksAndTheSocialOneOpensItsPage) {
  const std::string brandsPage =
      testSettings().links.socialNetwork + "/" + testSettings().links.brandSocialPage;
  // Returns the pages opened since the last call. Reading the log forgets what it held, so
  // complaints are checked here too, as the fixture does in its own looks.
  const auto opened = [this] {
    const Driver::Log log = driver.log();
    EXPECT_THAT(log.complaints, testing::IsEmpty());
    return log.pages;
  };
  for (int level = 1; level <= 5; ++level) {
    SCOPED_TRACE(level);
    driver.level("Furlow", level);
    driver.tick(2);
    // Drops whatever was logged while the level loaded, so the next call reports only the press.
    opened();
    EXPECT_EQ(driver.press("button_FB"), "button_FB");
    // The maker's page has no address on this portal.
    EXPECT_EQ(opened(), level == 3 ? std::vector{brandsPage} : std::vector<std::string>{});
    EXPECT_EQ(driver.press("playNest"), "playNest");
    EXPECT_THAT(opened(), testing::IsEmpty());
    driver.tick();
    EXPECT_FALSE(driver.record().Paused);
  }
}

}  // namespace
}  // namespace glowbox
