// The party game's backyard.
#include <set>

#include "level_test.h"

namespace glowbox {
namespace {

constexpr int kTicksPerSecond = 31, kHoldTicks = 15, kPoints = 4500;
// Presses of the walkthrough: one to a press, two to each thing or friend that is carried.
constexpr int kPressesToTheLawn = 6, kPressesToTheBunnyOnTheTrampoline = 12, kPressesToTheCookie = 29,
              kPressesToTheSandHouse = 39, kPressesToTheGift = 41, kPressesBeforeTheRing = 84;

class PartyBackyard : public LevelTest {
 protected:
  PartyBackyard() : LevelTest("Romparoo", 3) {}

  static std::string clockAt(int seconds) {
    const auto twoDigits = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
  }
  bool panelUp() const { return frame("levelUp") > 1; }
  int bonus() const { return std::stoi(driver.get("levelUp.scoreBox.bonusScore").text); }
};

// Roxy's run reaches the sand house before Lumi has finished it: the house she then finishes stays wrecked.
TEST_F(PartyBackyard, RoxysWreckOutlastsTheFinishingOfTheSandHouse) {
  playSteps(kPressesToTheSandHouse);
  ASSERT_EQ(pose("baby4"), "normal") << "Lumi has just been set down in the sand pit";
  waitFor("baby4", "sand_making");
  EXPECT_FALSE(seen("baby4.sand")) << "the house is hidden while she builds";
  waitFor("roxy1", "destroySand");
  waitFor("baby4", "sob");
  EXPECT_TRUE(seen("baby4.sand"));
  EXPECT_EQ(frame("baby4.sand"), 3) << "she sobs beside the wreck";
  waitForWish("hintF", "j_jake3");
  EXPECT_EQ(frame("baby4.sand"), 3);
}

TEST_F(PartyBackyard, AWrongPressWithTheCookieCostsRoxyAndTheHandPointsAtItAgain) {
  playSteps(kPressesToTheCookie);
  waitForWish("hint", "rx_cookie");
  ASSERT_EQ(pose("hand"), "rx_cookie");
  driver.tick(kHoldTicks);
  const int bar = frame("gameBar");
  ASSERT_GT(bar, 2);
  dropWrongly("cookie");
  EXPECT_EQ(frame("gameBar"), bar - 2);
  EXPECT_EQ(pose("roxy1"), "tense");
  EXPECT_EQ(frame("hand"), 1) << "the hand has gone while the cookie was out";
  driver.tick(kGlideTicks + 1);
  EXPECT_EQ(inHand(), "");
  EXPECT_EQ(pose("hand"), "rx_cookie");
  EXPECT_TRUE(seen("cookie"));
}

// While Charlie asks nobody waits: a thing dropped wrongly glides home for nothing.
TEST_F(PartyBackyard, AWrongPressWhileNobodyWaitsCostsNothing) {
  playSteps(kPressesToTheCookie - 4);
  waitForWish("hint", "ch_bird21");
  driver.tick(kHoldTicks);
  const int bar = frame("gameBar");
  dropWrongly("hoop");
  driver.tick(kGlideTicks + 1);
  EXPECT_EQ(frame("gameBar"), bar);
  EXPECT_EQ(inHand(), "");
  EXPECT_TRUE(seen("hoop"));
}

// A child who reaches for the present that Jake holds out touches it anywhere on its box and bow, and Lumi
// takes it.
TEST_F(PartyBackyard, ThePresentJakeHoldsOutIsAPressOnItWhereverItIsTouched) {
  playSteps(kPressesToTheGift);
  waitForWish("hintH", "h_gift");
  for (const Point at : {Point{132, 362}, Point{164, 362}, Point{132, 400}, Point{164, 400}, Point{148, 380}})
    EXPECT_EQ(driver.stage().objectAt(at).name(), "hitGift") << "at " << at.x << "," << at.y;
  driver.press({132, 380});
  driver.tick();
  EXPECT_EQ(pose("baby4"), "pick_gift");
}

// Her cloud shows the perch beside her place on the lawn: a child who sets her down by its foot or its dish
// has put her there.
class PartyBackyardLawn : public PartyBackyard, public testing::WithParamInterface<Point> {};

TEST_P(PartyBackyardLawn, LumiSetDownByThePerchStandsOnHerPlace) {
  playSteps(kPressesToTheLawn);
  waitForWish("hintH", "h_baby7");
  ASSERT_FALSE(seen("baby5"));
  driver.press("baby2");
  driver.tick();
  driver.press(GetParam());
  driver.tick();
  EXPECT_TRUE(seen("baby5"));
  EXPECT_EQ(inHand(), "");
}

// The dish's left end, the perch's foot, its pole, and the middle of her ring.
INSTANTIATE_TEST_SUITE_P(Backyard, PartyBackyardLawn,
                         testing::Values(Point{438, 378}, Point{470, 372}, Point{470, 306}, Point{528, 400}));

// The bunny, then the cat, wants to be on the trampoline with Lumi: a child who lets it go over the mat's
// middle, where she jumps, or by its own side, has put it there.
struct OntoTheMat {
  const char* pet;
  const char* order;
  const char* landed;
  Point at;
};
class PartyBackyardTrampoline : public PartyBackyard, public testing::WithParamInterface<OntoTheMat> {};

TEST_P(PartyBackyardTrampoline, APetLetGoOverTheMatJoinsLumi) {
  const OntoTheMat& drop = GetParam();
  playSteps(kPressesToTheBunnyOnTheTrampoline);
  if (std::string_view(drop.order) == "c_tramp") {
    waitForWish("hint", "r_tramp");
    driver.press("bunny2");
    driver.tick();
    driver.press(Point{262, 262});
    driver.tick();
  }
  waitForWish("hint", drop.order);
  ASSERT_FALSE(seen(drop.landed));
  driver.press(drop.pet);
  driver.tick();
  driver.press(drop.at);
  driver.tick();
  EXPECT_TRUE(seen(drop.landed)) << drop.at.x << "," << drop.at.y;
  EXPECT_EQ(inHand(), "");
}

// The mat's middle, either side of it, and each pet's own spot.
INSTANTIATE_TEST_SUITE_P(Backyard, PartyBackyardTrampoline,
                         testing::Values(OntoTheMat{"bunny2", "r_tramp", "trampoline.t1.bunny", {330, 250}},
                                         OntoTheMat{"bunny2", "r_tramp", "trampoline.t1.bunny", {340, 240}},
                                         OntoTheMat{"bunny2", "r_tramp", "trampoline.t1.bunny", {262, 262}},
                                         OntoTheMat{"cat2", "c_tramp", "trampoline.t1.cat", {330, 250}},
                                         OntoTheMat{"cat2", "c_tramp", "trampoline.t1.cat", {312, 240}},
                                         OntoTheMat{"cat2", "c_tramp", "trampoline.t1.cat", {398, 262}}));

TEST(PartyBackyardStart, TheTwoFirstWishesComeInEitherOrderAndTheLevelEndsWithItsPoints) {
  std::set<std::string> firsts;
  for (unsigned seed = 1; seed <= 12 && (firsts.size() < 2 || seed <= 4); ++seed) {
    Driver driver({.seed = seed});
    driver.level("Romparoo", 3);
    driver.tickUntil(
        [&] { return driver.get("hintH").label == "canAct" || driver.get("hint").label == "canAct"; },
        "the first wish", 100);
    firsts.insert(driver.get("hintH").label == "canAct" ? "muffin" : "chilli");
    const PlayResult result = driver.play({});
    EXPECT_EQ(result.trouble, "") << "seed " << seed;
    EXPECT_EQ(driver.get("levelUp.scoreBox.levelScore").text, std::to_string(kPoints)) << "seed " << seed;
    EXPECT_TRUE(driver.log().complaints.empty());
  }
  EXPECT_EQ(firsts, (std::set<std::string>{"chilli", "muffin"}));
}

// The ring hands over to the clips, and the star goes by the time left when the panel comes.
struct Ending {
  int secondsAtPress;
  int star, bonus;
};

class PartyBackyardEnding : public PartyBackyard, public testing::WithParamInterface<Ending> {};

TEST_P(PartyBackyardEnding, TheStarAndTheBonusGoByTheSecondsLeft) {
  playSteps(kPressesBeforeTheRing);
  waitForWish("hintH", "h_hoop");
  driver.tickUntil([&] { return driver.get("txtTime").text == clockAt(GetParam().secondsAtPress); },
                   "the second", 10000);
  playSteps(2);
  EXPECT_EQ(pose("baby3"), "fish_jumping");
  driver.tickUntil([this] { return panelUp() || !driver.runningLevel(); }, "the end", 400);
  ASSERT_TRUE(driver.runningLevel());

  EXPECT_EQ(driver.record().star, GetParam().star);
  EXPECT_EQ(bonus(), GetParam().bonus);
  EXPECT_EQ(driver.record().totalScore(3), kPoints + GetParam().bonus);
}

// The fish's jumps and Lumi's speech take three seconds, and the laugh half a second more.
INSTANTIATE_TEST_SUITE_P(Backyard, PartyBackyardEnding,
                         testing::Values(Ending{34, 1, 310}, Ending{33, 2, 300}, Ending{19, 2, 160},
                                         Ending{18, 3, 150}));

}  // namespace
}  // namespace glowbox
