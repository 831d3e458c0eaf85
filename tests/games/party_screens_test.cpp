// The party game's cards, result screens and link clips, as a child or a parent meets them.
#include <gmock/gmock.h>

#include <algorithm>

#include "core/game.h"
#include "driver/driver.h"

namespace glowbox {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Rect kStage{0, 0, 800, 480};

class PartyPages : public testing::Test {
 protected:
  PartyPages() { driver.game("Romparoo"); }
  // Runs after each test, so a complaint logged since the last look fails even a test that never
  // reads the log itself.
  void TearDown() override { EXPECT_THAT(driver.log().complaints, IsEmpty()); }

  // The level goes into the record before the click, because the card that opens follows
  // currentLevel.
  void showCard(int level) {
    driver.record().currentLevel = level;
    driver.click("BtnPlay");
  }
  // Takes a pointer to a Game method, so a result screen can be opened directly without playing a
  // level to its end.
  void show(void (Game::*screen)()) {
    driver.stage().run([&] { (driver.runningGame()->*screen)(); });
  }
  // The link clips are for parents: in sight, whole on the stage, and clear of every other thing that takes a
  // press, so that a child who plays never meets them.
  void expectClearOfTheRest(const std::vector<std::string>& links) {
    const std::vector<Driver::TreeEntry> tree = driver.tree();
    for (const std::string& link : links) {
      SCOPED_TRACE(link);
      // The leading dot makes the whole last part of the path match, at whatever depth the link
      // sits, and keeps out longer names that merely end the same way.
      const auto button = std::ranges::find_if(
          tree, [&](const Driver::TreeEntry& entry) { return entry.path.ends_with("." + link); });
      ASSERT_NE(button, tree.end()) << "in sight";
      // The intersection equals the box only when nothing is cut off: a box from x 790 to 810
      // would be cut at 800 and differ.
      EXPECT_TRUE(button->box.intersection(kStage) == button->box) << "wholly on the stage";
      for (const Driver::TreeEntry& other : tree) {
        // Parents, children and the button itself share its area by nature, so a path that begins
        // with the other's is left out of the overlap check.
        const bool related = button->path.starts_with(other.path) || other.path.starts_with(button->path);
        if (!related && other.pressable) {
          EXPECT_FALSE(other.box.meets(button->box)) << other.path;
        }
      }
    }
  }
  // What happened since the last look; any complaint fails the test.
  Driver::Log look() {
    Driver::Log log = driver.log();
    // Checked here because reading the log uses it up, and TearDown would no longer see these
    // complaints.
    EXPECT_THAT(log.complaints, IsEmpty());
    return log;
  }
  std::vector<std::string> pages() { return look().pages; }
  static std::string socialPage() {
    const LinkSettings links = testSettings().links;
    return address(links.socialNetwork, "/" + links.brandSocialPage);
  }

  Driver driver;
};

TEST_F(PartyPages, EachLevelHasACardOfItsOwn) {
  for (const auto& [level, scene] :
       {std::pair{1, "NightCard"}, {2, "DressingCard"}, {3, "BackyardCard"}, {4, "MusicCard"}}) {
    SCOPED_TRACE(level);
    // Each round starts the game afresh, since showCard needs the screen that holds BtnPlay.
    driver.game("Romparoo");
    showCard(level);
    EXPECT_TRUE(driver.get(std::string("Tutorial_Romparoo.") + scene).visible);
  }
}

TEST_F(PartyPages, TheLinksOfTheCardsAndTheCreditsOpenTheirOwnPagesAndTheScreenStays) {
  for (const auto& [button, screen] :
       {std::pair{"BtnPlay", "Tutorial_Romparoo"}, {"BtnCredit", "CreditScreen_Romparoo"}}) {
    SCOPED_TRACE(screen);
    driver.game("Romparoo");
    driver.click(button);
    expectClearOfTheRest({"button_FB", "playNest", "googlePlayBtn"});
    // Empties the log, so that the next check sees only the page its own click opens.
    pages();
    driver.click("button_FB");
    EXPECT_THAT(pages(), ElementsAre(socialPage()));
    driver.click("playNest");
    EXPECT_THAT(pages(), ElementsAre(HasSubstr(testSettings().links.googlePlay)));
    // Unlike its two neighbours, this button is expected to open no page.
    driver.click("googlePlayBtn");
    EXPECT_THAT(pages(), IsEmpty());
    driver.tick(10);
    EXPECT_TRUE(driver.get(screen).found);
    EXPECT_EQ(driver.runningLevel(), nullptr);
  }
}

TEST_F(PartyPages, TheResultScreensCarryTheEffectsToggleAloneAndTheLoseScreenAMoreGamesButtonThatOnlyClicks) {
  // The lose screen must come last, as the checks after the loop run on the screen it leaves open.
  for (const auto ending : {&Game::createYouWin, &Game::createYouLose}) {
    show(ending);
    EXPECT_FALSE(driver.get("soundBn").found);
    EXPECT_TRUE(driver.get("soundBnEffects").visible);
  }
  ASSERT_TRUE(driver.get("BtnMoreGame").visible);
  look();
  driver.press("BtnMoreGame");
  // Sounds and pages are read from one log, as a second look would find it emptied.
  const Driver::Log log = look();
  ASSERT_EQ(log.sounds.size(), 1u);
  EXPECT_EQ(log.sounds[0].id, "SOUND_CLICK");
  EXPECT_THAT(log.pages, IsEmpty());
  EXPECT_TRUE(driver.get("YouLose_Romparoo").found);
}

TEST_F(PartyPages, EveryLevelsLinksStandClearOfThePlayAndOpenTheirPages) {
  for (int level = 1; level <= 4; ++level) {
    SCOPED_TRACE(level);
    driver.level("Romparoo", level);
    driver.tick();
    expectClearOfTheRest({"button_FB", "playNest"});
    pages();
    driver.click("button_FB");
    EXPECT_THAT(pages(), ElementsAre(socialPage()));
    driver.click("playNest");
    EXPECT_THAT(pages(), ElementsAre(HasSubstr(testSettings().links.googlePlay)));
  }
}

}  // namespace
}  // namespace glowbox
