#include "visit.h"

namespace glowbox {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using State = Game::State;

struct ShowVisit : Visit {
  ShowVisit() : Visit("MainClass_Splasha") {}
};

TEST(ShowTitle, TheSideScreensLieOverTheTitleWhichAnswersOnceTheyClose) {
  ShowVisit visit;
  EXPECT_EQ(visit.game().GameState(), State::Menu);
  EXPECT_EQ(visit.game().sound().musicVolume(), 80);
  EXPECT_EQ(visit.game().sound().soundVolume(), 80);
  visit.click("BtnSetting");
  EXPECT_THAT(visit.heard(), ElementsAre("SOUND_CLICK"));
  visit.click("BtnCredit");
  visit.click("BtnBack");
  EXPECT_EQ(visit.game().GameState(), State::Setting);
  visit.heard();
  visit.click("btnStar");
  const Driver::Log rated = visit.log();
  EXPECT_THAT(rated.pages, ElementsAre(testing::HasSubstr("details?id=glowbox.dolphinshow")));
  ASSERT_EQ(rated.sounds.size(), 1u);
  EXPECT_EQ(rated.sounds[0].id, "SOUND_CLICK") << "the settings still answer";
  visit.click("BtnBack");
  EXPECT_EQ(visit.game().GameState(), State::Menu);
  visit.click("BtnCredit");
  visit.click("BtnBack");
  EXPECT_EQ(visit.game().GameState(), State::Menu);
  visit.click("BtnInstruction");
  visit.click("BtnBack");
  visit.heard();
  visit.click("BtnPlay");
  EXPECT_TRUE(visit.shows("Tutorial")) << "the title was armed again each time";
  EXPECT_THAT(visit.heard(), Contains("SOUND_SELECTION"));
}

// The shortcuts that no picture shows, and the close button, answer by name.
TEST(ShowTitle, ALevelShortcutShowsItsCardAndTheCloseButtonQuitsAtOnce) {
  ShowVisit visit;
  visit.clip("BtnPlay").setName("Step3Cheat");
  visit.click("Step3Cheat");
  EXPECT_EQ(visit.get("Tutorial_Splasha").frame, 3);
  EXPECT_THAT(visit.heard(), Contains("SOUND_SELECTION"));
  visit.click("btnStart");
  EXPECT_EQ(visit.record().currentLevel, 3);
}

// Two throws, then eight laughs of the whole family, and round again; leaving stops the laughs at once.
TEST(ShowTitle, TheFamilysLaughsComeAfterTwoThrowsAndGoWithTheTitle) {
  ShowVisit visit;
  const auto ticksUntil = [&visit](bool laughing) {
    int ticks = 0;
    while (visit.sounding("SOUND_LAUGHDAD") != laughing && ticks < 200) {
      visit.tick();
      ++ticks;
    }
    return ticks;
  };
  ticksUntil(true);
  EXPECT_EQ(visit.get("lumiBall").label, "laughWithBall");
  for (const char* laugh : {"SOUND_LAUGH", "SOUND_LAUGHASHLEY", "SOUND_LAUGHMOM"})
    EXPECT_TRUE(visit.sounding(laugh)) << laugh;
  // The eighth pass through the laugh's frame 11, and two throws of twenty frames; a pose shows its first
  // frame on the tick that it is reached.
  EXPECT_EQ(ticksUntil(false), 7 * 12 + 10);
  EXPECT_EQ(visit.get("lumiBall").label, "throwBall");
  EXPECT_EQ(ticksUntil(true), 2 * 20 - 1);
  visit.click("BtnPlay");
  EXPECT_FALSE(visit.sounding("SOUND_LAUGHDAD"));
}

TEST(ShowPause, TheSwitchesKeepThePauseSilentAndHomeClicksOnTheTitle) {
  ShowVisit visit;
  visit.call(&Game::startLevel);
  visit.tick();
  visit.deactivate();
  visit.activate();
  visit.click("s1");
  EXPECT_EQ(visit.get("soundBn").frame, 2);
  EXPECT_TRUE(visit.record().musicOff);
  EXPECT_EQ(visit.game().sound().musicVolume(), 0);
  visit.click("s3");
  visit.click("s4");
  EXPECT_EQ(visit.game().sound().soundVolume(), 0);
  visit.heard();
  visit.click("BtnHome");
  EXPECT_TRUE(visit.shows("Welcome"));
  EXPECT_THAT(visit.heard(), Contains("SOUND_CLICK"));
  EXPECT_EQ(visit.game().sound().musicVolume(), 0) << "the music stays off";
  EXPECT_EQ(visit.game().sound().soundVolume(), 80);
}

TEST(ShowPause, ItsCloseButtonQuitsWithNoPauseScreenComing) {
  ShowVisit visit;
  visit.call(&Game::startLevel);
  visit.deactivate();
  visit.activate();
  visit.clip("btnPlay").setName("btnClose");
  visit.click("btnClose");
  EXPECT_TRUE(visit.recordings().application.hasQuit);
  EXPECT_TRUE(visit.game().goingToClose);
}

// The mean of the levels' stars, rounded up; replays can push the sum past twelve, which still rates three.
TEST(ShowWin, TheStarsComeOneByOneAndReplaysNeverPushTheRatingPastTheLeast) {
  struct Row {
    int starCount, star, restsOn;
  };
  for (const Row& row :
       {Row{4, 1, 18}, Row{5, 2, 12}, Row{8, 2, 12}, Row{9, 3, 7}, Row{13, 3, 7}, Row{20, 3, 7}}) {
    SCOPED_TRACE(row.starCount);
    ShowVisit visit;
    visit.record().starCount = row.starCount;
    visit.call(&Game::createYouWin);
    visit.tick(30);
    EXPECT_EQ(visit.record().star, row.star);
    EXPECT_EQ(visit.get("mySmiley").frame, row.restsOn);
    std::vector<std::string> stars = visit.heard();
    std::erase_if(stars, [](const std::string& id) { return !id.starts_with("SOUND_STAR"); });
    EXPECT_EQ(stars.size(), 4u - row.star);
  }
}

// Unlike the other games' result screens, the show's calls the menu again every sixty ticks while it lasts.
TEST(ShowResults, TheLoseScreenSobsAndItsBadgesOpenNothingInTheirFirstTick) {
  ShowVisit visit;
  visit.call(&Game::createYouLose);
  visit.click("googlePlayBtn");
  EXPECT_THAT(visit.opened(), IsEmpty());
  visit.tick(30);
  EXPECT_EQ(visit.get("lumiSad").label, "lookDolphin");
  EXPECT_EQ(visit.get("dolphinHolder").label, "normal");
  EXPECT_TRUE(visit.sounding("SOUND_SOB"));
  visit.click("BtnPlayAgain");
  EXPECT_FALSE(visit.sounding("SOUND_SOB"));
}

}  // namespace
}  // namespace glowbox
