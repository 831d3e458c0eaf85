// The party game's cards, as a child meets them.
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

}  // namespace
}  // namespace glowbox
