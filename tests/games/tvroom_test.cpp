// The elf game's last level: the TV room's evening and bedtime.
#include <functional>
#include <map>
#include <span>

#include "level_test.h"

namespace glowbox {
namespace {

using testing::Contains;
using testing::Not;

class TVRoom : public LevelTest {
 protected:
  TVRoom() : LevelTest("Jinglet", 5) {}

  // Meets the wish that is up, with the fewest presses; the rubbing in ten strokes.
  void meet(const std::string& wish) {
    waitForWish("bubbleH", wish);
    const auto bring = [this](std::string_view thing, std::string_view to) {
      pressOver(thing);
      driver.tick();
      pressOver(to);
    };
    static const std::map<std::string, std::pair<const char*, const char*>> kBrought{
        {"fr_elf", {"elf2", "hitPlaceKeepElf"}},
        {"fr_towel", {"towel", "Mc_ElfInCrib"}},
        {"fr_remote", {"remote", "lumi2"}},
        {"fr_book", {"book", "lumi2"}},
        {"fr_keepBook", {"hitPlaceBook", "hitPlaceKeepBook"}}};
    if (const auto brought = kBrought.find(wish); brought != kBrought.end())
      bring(brought->second.first, brought->second.second);
    else if (wish.starts_with("fr_stopCry"))
      strokes(10);
    else if (wish.starts_with("fr_switch"))
      pressOver("hitPlaceSwitch");
    else
      pressOver("lumi2");
    driver.tick();
  }
  void strokes(int count) {
    const Point middle = driver.get("hitPlaceCrying").box.centre();
    for (int stroke = 0; stroke < count; ++stroke)
      driver.move(Point{middle.x + (stroke % 2 ? 20.f : -20.f), middle.y});
  }
  void tapSanta() {
    waitFor("popUp", "end");
    driver.press("popUp");
    driver.tick();
  }
  // The story's wishes, up to the one named, and Santa's two visits before the first and the fifth.
  void playUpTo(std::string_view last, bool tapFirst = false, bool tapSecond = false, int from = 0) {
    for (const char* wish : std::span(kStory).subspan(from)) {
      if (wish == std::string_view("fr_elf") && tapFirst) tapSanta();
      if (wish == std::string_view("fr_book") && tapSecond) tapSanta();
      if (wish == last) return;
      meet(wish);
    }
  }
  std::string wish() const { return driver.get("bubbleH.hint").label; }
  std::string panelText(std::string_view field) const {
    return driver.get("levelUp.scoreBox." + std::string(field)).text;
  }

  static constexpr const char* kStory[]{
      "fr_elf",       "fr_towel",   "fr_remote",   "fr_stopCry", "fr_book",    "fr_keepBook", "fr_switch",
      "fr_goOutside", "fr_switch2", "fr_stopCry2", "fr_clickMe", "fr_switch3", "the end"};
};

TEST_F(TVRoom, EndsWithThePointsOfTheWishesAndOfSantasVisitsAndTheBonusBelowThem) {
  const struct {
    bool first, second;
    int points;
  } rows[]{{false, false, 1200}, {true, false, 1300}, {true, true, 1400}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.points);
    driver.level("Jinglet", 5);
    driver.record().starCount = 2;
    playUpTo("the end", row.first, row.second);
    waitFor("levelUp", "end");

    EXPECT_EQ(panelText("levelScore"), std::to_string(row.points));
    EXPECT_EQ(panelText("bonusScore"), std::to_string(row.points - 100));
    EXPECT_EQ(driver.record().totalScore4, 2 * row.points - 100);
    EXPECT_EQ(driver.record().star, 1);
    EXPECT_EQ(driver.record().starCount, 3);
    EXPECT_EQ(driver.get("txtTime").text, "05:00");
    EXPECT_EQ(frame("gameBar"), 100);
    EXPECT_EQ(frame("lightPatch"), 2) << "the room is left in the dark";
  }
}

// Lumi frets at the elf after the towel as after the TV; only the second worry may lead on to its crying.
TEST_F(TVRoom, TheElfCriesOnlyOnceTheTVIsOff) {
  playUpTo("fr_remote");
  waitForWish("bubbleH", "fr_remote");
  EXPECT_NE(pose("Mc_ElfInCrib"), "crying");
  EXPECT_EQ(points(), 200);

  meet("fr_remote");
  EXPECT_EQ(pose("lumi2"), "switchOffTV");
  waitForWish("bubbleH", "fr_stopCry");
  EXPECT_EQ(pose("Mc_ElfInCrib"), "crying");
  EXPECT_EQ(frame("tv"), 2);
}

// The calmed elf comes to rest before Santa has gone, however soon he is tapped, and then the book is asked
// for.
TEST_F(TVRoom, TheCalmedElfSettlesAndLumiAsksForTheBookAfterSantasSecondVisit) {
  for (const bool tapped : {false, true}) {
    SCOPED_TRACE(tapped ? "Santa tapped at once" : "Santa left to go");
    driver.level("Jinglet", 5);
    playUpTo("fr_book", false, tapped);
    waitForWish("bubbleH", "fr_book");
    EXPECT_EQ(pose("Mc_ElfInCrib"), "normal555");
    EXPECT_EQ(frame("popUp.popup2"), 2) << "his second message";
    EXPECT_EQ(points(), tapped ? 500 : 400);
  }
}

// The tap over Santa lies on top of the room, so it must go with him: shown only while he waits, whether he
// is tapped or left to go.
TEST_F(TVRoom, TheTapOnSantaShowsOnlyWhileHeWaitsAtTheWindow) {
  EXPECT_FALSE(seen("santaTap"));
  waitFor("popUp", "end");
  EXPECT_TRUE(seen("santaTap"));
  tapSanta();
  EXPECT_FALSE(seen("santaTap")) << "tapped";

  playUpTo("fr_book");
  waitFor("popUp", "end");
  EXPECT_TRUE(seen("santaTap"));
  waitForWish("bubbleH", "fr_book");
  EXPECT_FALSE(seen("santaTap")) << "left to go";
}

// Waiting to be let out she holds up her arms as she frets, and a tap on her still takes her out.
TEST_F(TVRoom, LumiAsksToGoOutWithHerArmsUpThroughHerMoods) {
  playUpTo("fr_goOutside");
  waitForWish("bubbleH", "fr_goOutside");
  EXPECT_EQ(pose("lumi2"), "ExpNormalUp");
  driver.tick(45);
  EXPECT_EQ(pose("lumi2"), "ExpTenseUp");
  driver.tick(45);
  EXPECT_EQ(pose("lumi2"), "ExpSobbingUp");
  const int before = points();
  pressOver("lumi2");
  driver.tick();
  EXPECT_EQ(pose("lumi2"), "goOutside");
  EXPECT_GT(points(), before);
}

TEST_F(TVRoom, LeftAloneItWaitsForTheElfToBeLiftedAndIsNeverLost) {
  driver.tick(300 * 25 + 100);
  EXPECT_TRUE(driver.runningLevel());
  EXPECT_EQ(wish(), "fr_elf");
  EXPECT_EQ(pose("bubbleH"), "canAct");
  EXPECT_EQ(driver.get("txtTime").text, "05:00");
  EXPECT_EQ(points(), 0);
}

// Before any wish the props may be picked, and dropped anywhere they go home at no cost.
TEST_F(TVRoom, PropsPickedBeforeAnyWishGoHomeFreely) {
  driver.tick(12);
  for (const char* prop : {"remote", "towel", "book"}) {
    dropWrongly(prop);
    driver.tick(kGlideTicks + 2);
    EXPECT_TRUE(seen(prop)) << prop;
  }
  EXPECT_EQ(frame("gameBar"), 1);
  EXPECT_EQ(inHand(), "");
}

TEST_F(TVRoom, TheLiftedElfAndTheBookOnItsWayToTheShelfStayInHand) {
  waitForWish("bubbleH", "fr_elf");
  pressOver("elf2");
  driver.tick();
  driver.press(kBareScenery);
  driver.tick(kGlideTicks);
  EXPECT_EQ(inHand(), "Delf");
  pressOver("hitPlaceKeepElf");
  driver.tick();
  EXPECT_EQ(pose("Mc_ElfInCrib"), "withoutTowel");

  playUpTo("fr_keepBook", false, false, 1);
  waitForWish("bubbleH", "fr_keepBook");
  pressOver("hitPlaceBook");
  driver.tick();
  EXPECT_FALSE(seen("bubbleH.hint") && pose("bubbleH") == "canAct")
      << "the bubble closes as the book is taken";
  driver.press(kBareScenery);
  driver.tick(kGlideTicks);
  EXPECT_EQ(inHand(), "Dbook");
  const int bar = frame("gameBar");
  pressOver("hitPlaceKeepBook");
  driver.tick();
  EXPECT_EQ(frame("gameBar"), bar + 6);
  EXPECT_TRUE(seen("book"));
}

TEST_F(TVRoom, RubbingCountsBareStrokesOnTheCryingElfAndKeepsItsCountWhenThePointerLeaves) {
  playUpTo("fr_stopCry");
  waitForWish("bubbleH", "fr_stopCry");
  pressOver("hitPlaceCrying");
  driver.tick();
  pressOver("remote");
  driver.tick();
  strokes(5);  // with the remote in hand
  driver.press(kBareScenery);
  driver.tick(kGlideTicks + 2);
  ASSERT_EQ(inHand(), "");

  strokes(9);
  driver.move(kBareScenery);
  driver.tick();
  EXPECT_EQ(pose("Mc_ElfInCrib"), "crying");
  strokes(1);
  driver.tick();
  EXPECT_EQ(pose("Mc_ElfInCrib"), "againNormal");
  EXPECT_EQ(points(), 400);
}

// The TV's tune changes whatever the music setting; the volume steps only follow it while music is on.
TEST_F(TVRoom, TheTVChangesTheTuneEvenWithTheMusicOff) {
  for (const bool musicOff : {false, true}) {
    SCOPED_TRACE(musicOff ? "music off" : "music on");
    driver.level("Jinglet", 5);
    driver.record().musicOff = musicOff;
    playUpTo("fr_remote");
    meet("fr_remote");
    waitForWish("bubbleH", "fr_stopCry");
    EXPECT_THAT(sounding(), Contains("MUSIC_INGAME1"));
    EXPECT_THAT(sounding(), Not(Contains("MUSIC_INGAME4")));
  }
}

}  // namespace
}  // namespace glowbox
