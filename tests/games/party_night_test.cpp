// The party game's first level, a night at home, and through it the base that every party level runs.
#include "level_test.h"

namespace glowbox {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

constexpr int kTicksPerSecond = 25, kHoldTicks = 15;
constexpr int kPressesToThePhone = 23, kPressesToTheDoor = 42, kPressesBeforeTheBird = 47;
// The walkthrough's presses that take Lumi up by the door for the crib, by the crib for the door, and by the
// door for the cage.
constexpr int kPressesToTheCrib = 14, kPressesToTheDoorAgain = 34, kPressesToTheCage = 46;

class PartyNight : public LevelTest {
 protected:
  PartyNight() : LevelTest("Romparoo", 1) {}

  // The first pet's wish, with its bubble at rest: the cat's paper or the bunny's crib.
  std::string firstPetWish() {
    driver.tickUntil([this] { return pose("hint") == "canAct"; }, "the first wish", 100);
    return pose("hint.hint");
  }
  // Ticks from one moment to another.
  int ticksUntil(const std::function<bool()>& done) {
    int ticks = 0;
    for (; !done(); ++ticks) driver.tick();
    return ticks;
  }
  // As the clock shows it, below ten minutes.
  static std::string clockAt(int seconds) {
    const auto twoDigits = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
  }
  bool panelUp() const { return frame("levelUp") > 1; }
  int bonus() const { return std::stoi(driver.get("levelUp.scoreBox.bonusScore").text); }
};

TEST_F(PartyNight, AWrongPressCostsTwoFramesForTheOneWhoWaitsButOnlyOnceTheBubbleHasActed) {
  playSteps(2);
  heard();
  dropWrongly("ball");
  EXPECT_THAT(heard(), Contains("SOUND_DROP"));
  const std::string wish = firstPetWish();
  driver.tick(kHoldTicks);
  // The first right action fills three frames.
  const int bar = frame("gameBar");
  EXPECT_EQ(bar, 4) << "the bubble had not acted";

  const std::string pet = wish == "c_paper" ? "cat1" : "bunny1";
  dropWrongly("ball");
  EXPECT_EQ(frame("gameBar"), bar - 2);
  EXPECT_EQ(pose(pet), wish == "c_paper" ? "watch" : "sad");
  driver.tick(kGlideTicks + 1);
  EXPECT_EQ(inHand(), "");
  EXPECT_TRUE(seen("ball"));
}

TEST_F(PartyNight, ACarriedCharacterStaysInHandAtNoCostAndThePauseButtonCannotPauseIt) {
  while (firstPetWish() != "r_crib") playSteps(2);
  driver.tickUntil([this] { return pose("hand") == "bunny1"; }, "the hand");
  driver.press("bunny1");
  // Once the last fill is over.
  driver.tick(kHoldTicks);
  const int bar = frame("gameBar");
  heard();
  for (const Point elsewhere : {kBareScenery, driver.get("btnPause").box.centre()}) {
    driver.press(elsewhere);
    driver.tick(kGlideTicks + 1);
    EXPECT_EQ(inHand(), "Dbunny1");
  }
  EXPECT_THAT(heard(), IsEmpty());
  EXPECT_EQ(frame("gameBar"), bar);
  EXPECT_FALSE(driver.record().Paused);
  EXPECT_FALSE(seen("bigHand")) << "the refused pause leaves the hand hidden while she is carried";
}

// A pet carried hangs at the finger, so that a child who sees it over the crib lets go there.
TEST_F(PartyNight, TheCarriedBunnyHangsAtTheFinger) {
  while (firstPetWish() != "r_crib") playSteps(2);
  driver.tickUntil([this] { return pose("hand") == "bunny1"; }, "the hand");
  driver.press("bunny1");
  const Point crib = driver.get("hitCrib").box.centre();
  driver.move(crib);
  driver.tick();
  ASSERT_EQ(inHand(), "Dbunny1");
  EXPECT_NEAR(driver.get("Dbunny1").box.centre().y, crib.y, 30);
}

// Lumi carried hangs at the finger too, so that the hand is seen to hold her up.
TEST_F(PartyNight, CarriedLumiHangsAtTheFinger) {
  playSteps(kPressesToTheCrib);
  ASSERT_EQ(inHand(), "Dbaby");
  const Point finger{585, 320};
  driver.move(finger);
  driver.tick();
  const Rect box = driver.get("Dbaby").box;
  EXPECT_NEAR(box.centre().y, finger.y, 40);
  EXPECT_GT(box.bottom(), finger.y + 80) << "her feet and her shadow below the finger";
}

TEST_F(PartyNight, ThePausePressWithAThingInHandIsAWrongPress) {
  firstPetWish();
  driver.press("ball");
  driver.tick();
  heard();
  driver.press("btnPause");
  EXPECT_FALSE(driver.record().Paused);
  EXPECT_THAT(heard(), Contains("SOUND_DROP"));
  driver.tick(kGlideTicks + 1);
  EXPECT_EQ(inHand(), "");
  driver.press("btnPause");
  EXPECT_TRUE(driver.record().Paused);
}

TEST_F(PartyNight, TheClapHoldsFifteenTicksBeforeTheNextWish) {
  playSteps(kPressesToThePhone);
  waitFor("baby2", "clap");
  driver.tick(kHoldTicks - 1);
  EXPECT_EQ(pose("baby2"), "clap");
  driver.tick();
  EXPECT_EQ(pose("baby2"), "normal");
}

TEST_F(PartyNight, TheNightClockRunsFromEightInTheEveningToSevenAndTheMorningSwitchesTheLightsBack) {
  playSteps(kPressesToTheDoor);
  driver.tickUntil([this] { return seen("digiTime"); }, "the night");
  std::vector<std::string> hours;
  const int night = ticksUntil([&] {
    const std::string hour = driver.get("digiTime").text;
    if (seen("digiTime") && (hours.empty() || hours.back() != hour)) hours.push_back(hour);
    return !seen("digiBox");
  });
  EXPECT_EQ(night, 65);
  EXPECT_EQ(hours.front(), "8:00PM") << "the first step writes it over the art's own";
  EXPECT_EQ(hours.back(), "07:00AM");
  EXPECT_EQ(driver.get("digiDate").text, "Morning");
  EXPECT_EQ(frame("btnLight"), 1);
  EXPECT_EQ(frame("btnLamp"), 1);
  EXPECT_EQ(frame("wClock"), 2);
}

TEST_F(PartyNight, PressesDuringAGlideHomeAreDroppedThePauseButtonsToo) {
  firstPetWish();
  dropWrongly("ball");
  driver.press("dish");
  driver.press("btnPause");
  EXPECT_FALSE(driver.record().Paused);
  driver.tick(kGlideTicks + 1);
  EXPECT_EQ(inHand(), "") << "the dish was not taken while the ball glided";
  EXPECT_TRUE(seen("dish"));
}

TEST_F(PartyNight, NextAnswersOnlyOnceThePanelHasComeToRest) {
  ASSERT_EQ(driver.play().end, PlayResult::End::Panel);
  driver.stage().run([&] { driver.clip("levelUp").gotoAndStop(14); });
  driver.press("btnNext");
  EXPECT_TRUE(driver.runningLevel());
  driver.stage().run([&] { driver.clip("levelUp").gotoAndStop(15); });
  driver.press("btnNext");
  EXPECT_FALSE(driver.runningLevel());
}

TEST_F(PartyNight, APauseInTheNightHoldsItsClockWhereItWas) {
  playSteps(kPressesToTheDoor);
  driver.tickUntil([this] { return seen("digiTime"); }, "the night");
  constexpr int kBeforePause = 10;
  driver.tick(kBeforePause);
  const std::string hour = driver.get("digiTime").text;
  driver.press("btnPause");
  ASSERT_TRUE(driver.record().Paused);
  driver.tick(200);
  EXPECT_EQ(driver.get("digiTime").text, hour);
  driver.press("btnPlay");
  ASSERT_FALSE(driver.record().Paused);
  EXPECT_EQ(ticksUntil([this] { return !seen("digiBox"); }), 65 - kBeforePause);
}

// The last press hands over to the clips, and the stars go by the time left when the panel comes.
struct Ending {
  int ticksLeftAtWin;  // counted at the press, so that the win comes then
  int star, bonus;
};

class PartyEnding : public PartyNight, public testing::WithParamInterface<Ending> {};

TEST_P(PartyEnding, TheStarAndTheBonusGoByTheSecondsLeft) {
  // The clips' lengths, measured on a level of their own.
  int toTheLaugh = 0, toThePanel = 0;
  {
    Driver measure;
    measure.level("Romparoo", 1);
    ASSERT_EQ(measure.play({.steps = kPressesBeforeTheBird}).end, PlayResult::End::StepsDone);
    measure.tickUntil([&] { return measure.get("hintH").label == "canAct"; }, "the bird's wish");
    measure.press("bird");
    for (; measure.get("levelUp").frame < 2; ++toThePanel) {
      if (measure.get("baby3").label != "laugh_bird") ++toTheLaugh;
      measure.tick();
    }
  }
  ASSERT_EQ(toThePanel - toTheLaugh, kHoldTicks) << "the laugh is held";

  playSteps(kPressesBeforeTheBird);
  driver.tickUntil([this] { return pose("hintH") == "canAct"; }, "the bird's wish");
  // Waits for a second to begin, then for the tick that leaves the wanted time after the clips.
  const int wantedAtPress = GetParam().ticksLeftAtWin + toThePanel;
  const int second = wantedAtPress / kTicksPerSecond + 1;
  driver.tickUntil([&] { return driver.get("txtTime").text == clockAt(second); }, "the second", 8000);
  driver.tick(second * kTicksPerSecond - wantedAtPress);
  driver.press("bird");
  driver.tickUntil([this] { return panelUp() || !driver.runningLevel(); }, "the end", 400);

  ASSERT_TRUE(driver.runningLevel());
  EXPECT_EQ(driver.record().star, GetParam().star);
  EXPECT_EQ(bonus(), GetParam().bonus);
  EXPECT_EQ(driver.record().totalScore(1), points() + GetParam().bonus);
}

INSTANTIATE_TEST_SUITE_P(Night, PartyEnding,
                         testing::Values(Ending{31 * kTicksPerSecond, 1, 279},
                                         Ending{30 * kTicksPerSecond, 2, 270},
                                         Ending{15 * kTicksPerSecond, 3, 135}));

// A child who carries Lumi to her place beside the crib, the door or the cage lets go of her over the crib,
// the door or the cage itself; she comes down in her place all the same. She hangs at the finger, so the
// finger is anywhere on the crib, the door or the cage, or on the floor below it.
struct LumiLetGo {
  int presses;  // of the walkthrough, the last taking her up
  Point at;
  std::string_view lands;
};

class LumiCarriedToHerPlace : public PartyNight, public testing::WithParamInterface<LumiLetGo> {};

TEST_P(LumiCarriedToHerPlace, ComesDownThereWhenLetGoOnTheThingBesideIt) {
  playSteps(GetParam().presses);
  ASSERT_EQ(inHand(), "Dbaby");
  const Point at = GetParam().at;
  driver.press(at);
  driver.tick();
  EXPECT_EQ(inHand(), "") << "let go at " << at.x << "," << at.y;
  EXPECT_TRUE(seen(GetParam().lands)) << "let go at " << at.x << "," << at.y;
}

INSTANTIATE_TEST_SUITE_P(Night, LumiCarriedToHerPlace,
                         testing::Values(
                             // The crib: the bunny in it, its far post, the floor under its middle.
                             LumiLetGo{kPressesToTheCrib, {692, 270}, "baby2"},
                             LumiLetGo{kPressesToTheCrib, {780, 330}, "baby2"},
                             LumiLetGo{kPressesToTheCrib, {690, 430}, "baby2"},
                             // The open door: its middle, its foot at the hinge, the floor under its edge.
                             LumiLetGo{kPressesToTheDoorAgain, {80, 210}, "baby1"},
                             LumiLetGo{kPressesToTheDoorAgain, {8, 300}, "baby1"},
                             LumiLetGo{kPressesToTheDoorAgain, {150, 430}, "baby1"},
                             // The door's upper half, the bell above its edge.
                             LumiLetGo{kPressesToTheDoorAgain, {90, 150}, "baby1"},
                             LumiLetGo{kPressesToTheDoorAgain, {172, 110}, "baby1"},
                             // The cage: the bird in it, its top, its floor over the stand.
                             LumiLetGo{kPressesToTheCage, {640, 150}, "baby3"},
                             LumiLetGo{kPressesToTheCage, {630, 80}, "baby3"},
                             LumiLetGo{kPressesToTheCage, {675, 220}, "baby3"},
                             LumiLetGo{kPressesToTheCage, {560, 320}, "baby3"}));

// A child brings the milk, the dish and the cat as their pictures show them going: the tipped carton over the
// kitten's bowl, the finger below it; the dish to the kitten beside her bowl; the cat hung over Lumi's arms,
// her bowl or her bed, the finger on the mat before it.
struct BroughtThere {
  int presses;  // of the walkthrough, the last taking it up
  std::string_view copy;
  Point at;
};

class BroughtWhereItsPictureShows : public PartyNight, public testing::WithParamInterface<BroughtThere> {};

TEST_P(BroughtWhereItsPictureShows, IsARightDrop) {
  playSteps(GetParam().presses);
  ASSERT_EQ(inHand(), GetParam().copy);
  driver.tick(kHoldTicks);
  const int before = points();
  const Point at = GetParam().at;
  driver.press(at);
  driver.tick();
  EXPECT_EQ(points(), before + 100) << "let go at " << at.x << "," << at.y;
}

INSTANTIATE_TEST_SUITE_P(Night, BroughtWhereItsPictureShows,
                         testing::Values(
                             // The kitten's bowl.
                             BroughtThere{8, "Dmilk", {270, 408}}, BroughtThere{8, "Dmilk", {226, 330}},
                             BroughtThere{26, "Ddish", {362, 352}}, BroughtThere{26, "Ddish", {330, 322}},
                             BroughtThere{10, "Dcat1", {292, 450}}, BroughtThere{10, "Dcat1", {262, 470}},
                             // Lumi's arms, and her bed.
                             BroughtThere{6, "Dcat1", {215, 426}}, BroughtThere{6, "Dcat1", {240, 414}},
                             BroughtThere{36, "Dcat1", {445, 430}}, BroughtThere{36, "Dcat1", {390, 410}}));

}  // namespace
}  // namespace glowbox
