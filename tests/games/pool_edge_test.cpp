// The pool edge: its banner, its carries that never glide home, and the dolphin that comes for Lumi.
#include "level_test.h"
#include "splasha/banner_facts.h"

namespace glowbox {
namespace {

constexpr std::string_view kModule = "MainClass_Splasha";
constexpr int kPool = 4;
// The walkthrough's presses before Lumi asks for the banner, and before the instructor asks for Lumi's
// dolphin.
constexpr int kPressesToTheBucket = 10, kPressesToBanner = 13, kPressesToLumisDolphin = 34,
              kPressesToThePhoto = 38, kPressesToAshleysBall = 17, kPressesToLumisHoopInHand = 25,
              kPressesToTheDance = 26, kPressesToTheRideBack = 32;

class PoolEdge : public LevelTest {
 protected:
  PoolEdge() : LevelTest(kModule, kPool) {}

  void openTheBanner() {
    playSteps(kPressesToBanner);
    waitForWish("bubbleH", "wantBanner");
    driver.press("banner");
    driver.tick();
    driver.tickUntil([&] { return frame("bigBanner") == 2; }, "the open banner");
  }
};

TEST_F(PoolEdge, TheBannerTypesEveryFactAndClosesByItselfOnItsHundredAndFiftySixthTickForNoPoints) {
  openTheBanner();
  const int before = points();
  int ticks = 0;
  std::string typed;
  for (; frame("bigBanner") == 2; ++ticks) {
    ASSERT_LT(ticks, 400) << "the banner never closed";
    typed = driver.get("myT").text;
    driver.tick();
  }
  EXPECT_EQ(ticks, 156);
  std::string all;
  for (std::string_view line : splasha::kBannerLines)
    all += std::string(line.substr(line.starts_with(':'))) + "\n";
  EXPECT_EQ(typed, all);
  EXPECT_EQ(points(), before);
  driver.tickUntil([&] { return frame("hand1") == 6; }, "the hand at the instructor and Lumi");
}

TEST_F(PoolEdge, TheBackButtonPaysOnceAndTheStoryGoesOnAsAfterAFullTyping) {
  openTheBanner();
  const int before = points();
  const Point back = driver.get("backBtn").box.centre();
  driver.press(back);
  driver.tick();
  EXPECT_EQ(points(), before + 100);
  EXPECT_EQ(frame("bigBanner"), 3);
  driver.press(back);
  driver.tick(20);
  EXPECT_EQ(points(), before + 100) << "a second press on the closing banner";
  driver.tickUntil([&] { return frame("hand1") == 6; }, "the hand at the instructor and Lumi");
}

// Carrying the instructor with Lumi, a child or the bucket, a wrong press keeps it in hand and costs nothing.
TEST_F(PoolEdge, AWrongPressKeepsTheCarriedFriendInHandAndCostsNothing) {
  playSteps(1);
  ASSERT_EQ(inHand(), "DinstructorBaby");
  const int bar = frame("gameBar");
  driver.press(kBareScenery);
  driver.tick(10);
  EXPECT_EQ(inHand(), "DinstructorBaby");
  EXPECT_EQ(frame("gameBar"), bar);
  EXPECT_EQ(points(), 0);
}

// The towel on the lip marks the seat before anyone sits there: it lies inside the place the two are carried
// to, and a drop on it sits them down over it.
TEST_F(PoolEdge, TheTowelOnTheLipIsTheSeatTheTwoAreSetDownOn) {
  const Driver::Object towel = driver.get("seatTowel");
  ASSERT_TRUE(towel.visible);
  const Rect place = driver.get("hitPlaceToSitNearEdge").box;
  EXPECT_TRUE(place.contains({towel.box.x, towel.box.y}) &&
              place.contains({towel.box.right(), towel.box.bottom()}));
  playSteps(1);
  ASSERT_EQ(inHand(), "DinstructorBaby");
  driver.press(towel.box.centre());
  driver.tick();
  ASSERT_EQ(pose("instructor4"), "dial_HiDolly");
  const Rect seated = driver.get("instructor4").box;
  EXPECT_TRUE(seated.contains(towel.box.centre()));
}

// A child who reaches into the bucket that Lumi set down beside the instructor, for a fish, touches the two
// of them, and Lumi feeds the dolphin.
TEST_F(PoolEdge, TheBucketLumiSetDownLiesWhereATouchOnItIsAPressOnTheInstructor) {
  playSteps(kPressesToTheBucket + 2);
  waitForWish("bubbleH", "clickMeToFeedDolphin");
  const Driver::Object bucket = driver.get("babyBucket");
  ASSERT_TRUE(bucket.visible);
  const Rect box = bucket.box;
  for (const Point at : {Point{box.x + 3, box.y + 3}, Point{box.right() - 3, box.y + 3},
                         Point{box.x + 3, box.bottom() - 3}, Point{box.right() - 3, box.bottom() - 3}})
    EXPECT_EQ(driver.stage().objectAt(at).name(), "hitAshleyInstructor") << "at " << at.x << "," << at.y;
  driver.press(box.centre());
  driver.tick();
  EXPECT_EQ(pose("instructor4"), "feedFish");
}

// Waiting in the instructor's arms, Lumi frets there, and is heard while she does.
TEST_F(PoolEdge, LumiFretsInTheInstructorsArmsWhileSheWaitsForTheBucket) {
  playSteps(kPressesToTheBucket);
  waitForWish("bubbleH", "wantBucket");
  ASSERT_EQ(pose("instructor4"), "babyNormal");
  EXPECT_EQ(pose("instructor4.baby"), "normal");
  driver.tickUntil([&] { return pose("instructor4.baby") == "watch"; }, "her first fret", 60);
  driver.tick(2);
  EXPECT_THAT(sounding(), testing::Contains("SOUND_WATCH"));
  driver.tickUntil([&] { return pose("instructor4.baby") == "tense"; }, "her second fret", 60);
  driver.tick(2);
  EXPECT_THAT(sounding(), testing::Contains("SOUND_TENSED"));
}

// Her first fret is a silent look; only then is she heard.
TEST_F(PoolEdge, AshleyWatchesSilentlyBeforeSheFretsAloud) {
  playSteps(kPressesToAshleysBall);
  waitForWish("bubbleA", "wantBallA");
  heard();
  driver.tickUntil([&] { return pose("ashley1") != "normal"; }, "her first fret", 42);
  EXPECT_EQ(pose("ashley1"), "watch");
  EXPECT_THAT(heard(), testing::Not(testing::Contains(testing::HasSubstr("ASHLEY"))));
  driver.tickUntil([&] { return pose("ashley1") == "tense"; }, "her second fret", 42);
  EXPECT_THAT(heard(), testing::Contains("SOUND_TENSEASHLEY"));
  driver.tickUntil([&] { return pose("ashley1") == "sobbing"; }, "her third fret", 42);
  EXPECT_THAT(heard(), testing::Contains("SOUND_SOBASHLEY"));
}

// The grown-ups grow tense once and stay so until they are served. Seated on her dolphin, the instructor's
// patience shows in the dolphin's pose.
TEST_F(PoolEdge, TheGrownUpsGrowTenseOnceAndStaySo) {
  const struct {
    int presses;
    const char *bubble, *wish, *who, *calm, *tense;
  } rows[]{
      {0, "bubbleI", "wantToSitNearEdge", "instructor1", "normal", "tense"},
      {kPressesToTheRideBack, "bubbleI", "wantToComeOut", "dolly3", "ExpNormalSitPose", "ExpTenseSitPose"},
      {kPressesToThePhoto, "bubbleM", "clickMeForPhoto", "mom", "normal", "tense"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.wish);
    driver.level(kModule, kPool);
    if (row.presses > 0) playSteps(row.presses);
    waitForWish(row.bubble, row.wish);
    EXPECT_EQ(pose(row.who), row.calm);
    driver.tickUntil([&] { return pose(row.who) == row.tense; }, row.tense, 62);
    for (int tick = 0; tick < 150; ++tick, driver.tick()) ASSERT_EQ(pose(row.who), row.tense) << tick;
  }
}

// Each dolphin at rest calls now and then at its own pace: the third after 70 ticks for 130, the fourth after
// 60 for 130, the sixth after 100 for 130, the seventh after 80 for 120.
TEST_F(PoolEdge, TheDolphinsOpenTheirMouthsAtTheirOwnPace) {
  for (const char* later : {"dolly3", "dolly7"}) driver.clip(later).gotoAndStop("normal");
  std::map<std::string, std::string> label{
      {"dolly3", "normal"}, {"dolly4", "normal"}, {"dolly6", "normal"}, {"dolly7", "normal"}};
  std::map<std::string, std::vector<int>> changes;
  for (int tick = 1; tick <= 240; ++tick) {
    driver.tick();
    for (auto& [dolphin, was] : label)
      if (pose(dolphin) != was) was = pose(dolphin), changes[dolphin].push_back(tick);
  }
  EXPECT_THAT(changes["dolly3"], testing::ElementsAre(71, 201));
  EXPECT_THAT(changes["dolly4"], testing::ElementsAre(61, 191));
  EXPECT_THAT(changes["dolly6"], testing::ElementsAre(101, 231));
  EXPECT_THAT(changes["dolly7"], testing::ElementsAre(81, 201));
}

// The frames on which the dance, the dive after it and Ashley's yes are heard.
TEST_F(PoolEdge, TheDolphinsDanceAndAshleysYesSoundOnTheirOwnFrames) {
  playSteps(kPressesToTheDance);
  waitForWish("bubbleH", "clickMeForDance");
  driver.press("baby2");
  heard();
  std::vector<int> rises, splashes, dives, yes;
  int lastNod = 0;
  for (int tick = 0; tick < 300 && !(seen("bubbleI") && pose("bubbleI.hint") == "wantToGoNearEdge"); ++tick) {
    driver.tick();
    const std::vector<std::string> sounds = heard();
    const auto on = [&sounds](std::string_view id) { return std::ranges::find(sounds, id) != sounds.end(); };
    if (pose("dolly6") == "shakeBody") {
      const int at = frame("dolly6.mc_dolphindance2copy2_866");
      if (on("SOUND_COMEUP")) rises.push_back(at);
      if (on("SOUND_SHAKESPLASH")) splashes.push_back(at);
    }
    if (pose("dolly6") == "goDown" && on("SOUND_COMEUP"))
      dives.push_back(frame("dolly6.mc_dolphindowncopy2_859"));
    if (pose("ashley1") == "dial_yes") {
      lastNod = frame("ashley1.Ashleynormalcopy18_1057");
      if (on("SOUND_ASHYES")) yes.push_back(lastNod);
    }
  }
  EXPECT_THAT(rises, testing::ElementsAre(4));
  EXPECT_THAT(splashes, testing::ElementsAre(13, 21, 29));
  EXPECT_THAT(dives, testing::ElementsAre(6));
  EXPECT_THAT(yes, testing::ElementsAre(8));
  EXPECT_EQ(lastNod, 21) << "she turns back on the nod's twenty-second frame";
}

// Once the instructor has had her hoop she wants no other: Lumi's, carried past her, is still Lumi's.
TEST_F(PoolEdge, LumisHoopDroppedOnTheInstructorStaysInHandForNothing) {
  playSteps(kPressesToLumisHoopInHand);
  ASSERT_EQ(inHand(), "Dhulahoop");
  const int before = points();
  pressOver("instructor1");
  driver.tick();
  EXPECT_EQ(inHand(), "Dhulahoop");
  EXPECT_EQ(points(), before);
  EXPECT_NE(pose("dolly6"), "jumpFromRing");
  pressOver("baby2");
  driver.tick();
  EXPECT_EQ(points(), before + 100);
  EXPECT_EQ(pose("baby2"), "withHulahoop");
}

// Whoever is carried is lifted without a click; things are picked up with one.
TEST_F(PoolEdge, PeopleAreLiftedSilentlyAndThingsWithAClick) {
  std::map<std::string, bool> clicked;
  for (int press = 0; press < kPressesToThePhoto; ++press) {
    heard();
    playSteps(1);
    const std::string copy = inHand();
    if (!copy.empty()) clicked[copy] = clicked[copy] || std::ranges::count(heard(), "SOUND_CLICK") > 0;
  }
  const std::map<std::string, bool> expected{
      {"DinstructorBaby", false}, {"DbabySad", false},    {"Dashley", false},
      {"Dbaby", false},           {"Dinstructor", false}, {"Dbucket", true},
      {"DballH", true},           {"DballA", true},       {"Dhulahoop", true}};
  EXPECT_EQ(clicked, expected);
}

// Once the instructor is off her dolphin no dolphin calls any more, and the one that comes for Lumi is the
// bow dolphin, whatever the wish's name says.
TEST_F(PoolEdge, TheDolphinForLumiIsTheBowDolphinAndNoneIdlesAfterTheRide) {
  playSteps(kPressesToLumisDolphin);
  waitForWish("bubbleI", "wantDolly3NearEdge");
  const std::string resting = pose("dolly7");
  for (int tick = 0; tick < 200; ++tick, driver.tick()) ASSERT_EQ(pose("dolly7"), resting) << tick;
  const int before = points();
  pressOver("dolly4");
  driver.tick();
  EXPECT_EQ(points(), before);
  driver.press("dolly7");
  driver.tick();
  EXPECT_EQ(points(), before + 100);
  EXPECT_EQ(pose("dolly8"), "sitPose");
  EXPECT_FALSE(seen("dolly7.mc_dolphin7edge_1095"));
}

}  // namespace
}  // namespace glowbox
