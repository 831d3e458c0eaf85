#include <set>

#include "vetmend/record.h"
#include "visit.h"

namespace glowbox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct ClinicVisit : Visit {
  ClinicVisit() : Visit("Vetmend") {}
  Record& clinic() { return game().record(); }
};

// The pack switches the clinic's links off as it loads it: every link is hidden or opens nothing.
TEST(ClinicLinks, NoScreenOfTheClinicOpensAPage) {
  ClinicVisit visit;
  EXPECT_FALSE(visit.clinic().isOutGoingLinks);
  EXPECT_FALSE(visit.get("BtnMoreGame").visible);
  visit.click("BtnSetting");
  EXPECT_FALSE(visit.get("BtnFacebook").visible);
  visit.click("btnStar");
  visit.click("BtnCredit");
  EXPECT_FALSE(visit.get("btnLMLUrl").visible);
  EXPECT_FALSE(visit.get("btnPNSUrl").visible);
  visit.click("ourURL");
  visit.click("BtnBack");
  visit.click("BtnBack");
  for (const auto ending : {&Game::createYouWin, &Game::createYouLose}) {
    visit.call(ending);
    EXPECT_FALSE(visit.get("BtnMoreGame").visible);
    EXPECT_FALSE(visit.get("imgLinks").visible);
  }
  EXPECT_TRUE(visit.get("btnGame1").visible) << "the lose screen's game links stay";
  visit.click("btnGame1");
  EXPECT_THAT(visit.opened(), IsEmpty());
}

// Each level's card shows a picture of its own: the park, then each patient's ward.
TEST(ClinicCards, EachLevelHasACardOfItsOwn) {
  ClinicVisit visit;
  std::set<std::string> cards;
  for (int level = 1; level <= 5; ++level) {
    visit.call(&Game::createWelcome);
    visit.clinic().currentLevel = level;
    visit.click("BtnPlay");
    for (const auto& shown : visit.clip("Tutorial_Vetmend").children())
      if (shown->className().starts_with("Card")) cards.insert(shown->className());
  }
  EXPECT_EQ(cards.size(), 5u);
}

// The sum of the ratings over five levels, rounded up; replays can push it past 15, which still rates 3.
TEST(ClinicWin, TheStarsComeOneByOneForTheRoundedUpRatingOfTheGame) {
  struct Row {
    int starCount;
    int stopsAt;
    size_t sounds;
  };
  for (const Row row : {Row{5, 18, 3}, {6, 12, 2}, {10, 12, 2}, {11, 7, 1}, {15, 7, 1}, {23, 7, 1}}) {
    SCOPED_TRACE(row.starCount);
    ClinicVisit visit;
    visit.clinic().starCount = row.starCount;
    visit.heard();
    visit.call(&Game::createYouWin);
    visit.tick(30);
    EXPECT_EQ(visit.get("mySmiley").frame, row.stopsAt);
    EXPECT_LE(visit.clinic().star, 3);
    std::vector<std::string> stars = visit.heard();
    std::erase_if(stars, [](const std::string& id) { return !id.starts_with("SOUND_STAR"); });
    EXPECT_EQ(stars.size(), row.sounds);
  }
}

// The toggle acts on the click first; the pause screen then writes the flag and silences that channel.
TEST(ClinicPause, ASwitchPressedDuringThePauseKeepsItSilentAndHomeLeavesForTheTitle) {
  ClinicVisit visit;
  visit.call(&Game::startLevel);
  visit.tick();
  visit.deactivate();
  visit.activate();
  ASSERT_TRUE(visit.shows("PauseScreen"));
  visit.click("soundBn.s1");
  EXPECT_TRUE(visit.clinic().musicOff);
  EXPECT_EQ(visit.get("soundBn").frame, 2);
  visit.click("soundBn.s2");
  EXPECT_FALSE(visit.clinic().musicOff);
  EXPECT_EQ(visit.game().sound().musicVolume(), 0);
  visit.click("BtnHome");
  EXPECT_TRUE(visit.shows("Welcome"));
  EXPECT_FALSE(visit.clinic().Paused);
  EXPECT_EQ(visit.game().level(), nullptr);
}

}  // namespace
}  // namespace glowbox
