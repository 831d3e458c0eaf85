// The party game's cards and result screens, as a child meets them.
#include <gmock/gmock.h>

#include "core/game.h"
#include "driver/driver.h"

namespace glowbox {
namespace {

using testing::IsEmpty;

class PartyPages : public testing::Test {
 protected:
  PartyPages() { driver.game("Romparoo"); }
  void TearDown() override { EXPECT_THAT(driver.log().complaints, IsEmpty()); }

  void showCard(int level) {
    driver.record().currentLevel = level;
    driver.click("BtnPlay");
  }
  void show(void (Game::*screen)()) {
    driver.stage().run([&] { (driver.runningGame()->*screen)(); });
  }
  Driver driver;
};

TEST_F(PartyPages, EachLevelHasACardOfItsOwn) {
  for (const auto& [level, scene] :
       {std::pair{1, "NightCard"}, {2, "DressingCard"}, {3, "BackyardCard"}, {4, "MusicCard"}}) {
    SCOPED_TRACE(level);
    driver.game("Romparoo");
    showCard(level);
    EXPECT_TRUE(driver.get(std::string("Tutorial_Romparoo.") + scene).visible);
  }
}

TEST_F(PartyPages, TheResultScreensCarryTheEffectsToggleAloneAndTheLoseScreenAMoreGamesButtonThatOnlyClicks) {
  for (const auto ending : {&Game::createYouWin, &Game::createYouLose}) {
    show(ending);
    EXPECT_FALSE(driver.get("soundBn").found);
    EXPECT_TRUE(driver.get("soundBnEffects").visible);
  }
  ASSERT_TRUE(driver.get("BtnMoreGame").visible);
  driver.log();
  driver.press("BtnMoreGame");
  const Driver::Log log = driver.log();
  ASSERT_EQ(log.sounds.size(), 1u);
  EXPECT_EQ(log.sounds[0].id, "SOUND_CLICK");
  EXPECT_THAT(log.pages, IsEmpty());
  EXPECT_TRUE(driver.get("YouLose_Romparoo").found);
}

}  // namespace
}  // namespace glowbox
