// The grooming table, and on it the rules that all kitten levels share.
#include "level_test.h"

namespace glowbox {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

// 2500 ticks, which at 25 a second make 100 seconds.
constexpr int kLevelTicks = 100 * 25;
// The walkthrough's presses before each of these wishes.
constexpr int kBeforeMirror = 8, kBeforeComb = 11, kBeforeCutter = 13, kBeforeNecklace = 20, kBeforePin = 23;
// From the last drop to the final pose, and from there to the panel.
constexpr int kPinningTicks = 14, kHoldTicks = 40;

class Grooming : public LevelTest {
 protected:
  Grooming() : LevelTest("Whisko", 3) {}

  void playToWish(int presses, std::string_view wish) {
    playSteps(presses);
    waitForWish("bubble", wish);
  }
  void bring(std::string_view thing, std::string_view target) {
    driver.press(thing);
    pressOver(target);
  }
  // Loads the level afresh, so each call stands alone, and gives pin1 with this many ticks left on
  // the clock. Elapsed time is the difference from the tick count read at the start. With 829
  // ticks to leave, it gives the pin once 2500 - 829 = 1671 have passed; the wish must have come
  // by then, or the wait would be negative.
  void givePinWithTicksLeft(int ticks) {
    driver.level("Whisko", 3);
    const int start = driver.stage().ticks();
    playToWish(kBeforePin, "wantPins");
    driver.tick(kLevelTicks - ticks - (driver.stage().ticks() - start));
    bring("pin1", "baby.hit");
  }
};

TEST_F(Grooming, ThePillowAnswersOnceItsBubbleIsOpenAndLumiFretsUntilThen) {
  driver.tick(8);
  pressOver("hitPillow");
  EXPECT_EQ(pose("bubble.hint"), "dropCat");
  // Each number adds to the ticks before it: counting the 8 above, Lumi is still normal1 at 77,
  // tense1 at 78 and sobbing1 at 148.
  for (const auto& [ticks, mood] : {std::pair{69, "normal1"}, {1, "tense1"}, {70, "sobbing1"}}) {
    driver.tick(ticks);
    EXPECT_EQ(pose("baby"), mood);
  }
  EXPECT_THAT(sounding(), Contains("SOUND_SOB"));
  pressOver("hitPillow");
  driver.tick();
  EXPECT_EQ(points(), 100);
  EXPECT_THAT(sounding(), Not(Contains("SOUND_SOB")));
}

TEST_F(Grooming, AWrongPressCostsOnlyWhileLumiWaits) {
  playSteps(3);
  driver.tick(30);
  const int happiness = frame("gameBar");
  dropWrongly("comb");
  EXPECT_EQ(pose("baby"), "towelAnim");
  EXPECT_EQ(frame("gameBar"), happiness);

  waitFor("cat", "angry1");
  // Sobbing is as far as her mood goes, so the third press leaves it there but still costs two
  // frames, 3 * 2 = 6 in all. The glide brings the comb home before it is taken again.
  for (const char* mood : {"tense", "sobbing", "sobbing"}) {
    dropWrongly("comb");
    driver.tick(kGlideTicks);
    EXPECT_EQ(pose("baby"), mood);
  }
  EXPECT_EQ(frame("gameBar"), happiness - 6);
}

TEST_F(Grooming, WithACopyInHandThePauseButtonIsAWrongPressAndTheTogglesAreCovered) {
  // Found while the hand is empty, so that the very same spot can be pressed with the towel in
  // hand and again once it is home.
  const Point pause = driver.pointOn("btnPause");
  driver.press("towel");
  driver.tick();
  EXPECT_FALSE(driver.findPoint("soundBn") || driver.findPoint("soundBnEffects") || seen("bigHand"));
  driver.press(pause);
  EXPECT_FALSE(driver.record().Paused);
  EXPECT_EQ(pose("baby"), "tense1");

  driver.tick(kGlideTicks + 1);
  EXPECT_TRUE(seen("towel") && seen("bigHand") && driver.findPoint("soundBn"));
  driver.press(pause);
  EXPECT_TRUE(driver.record().Paused);
}

TEST_F(Grooming, APauseStopsTheHoldButNotTheStroking) {
  playSteps(4);
  driver.deactivate();
  const std::string time = driver.get("txtTime").text;
  driver.tick(300);
  EXPECT_EQ(pose("baby"), "laugh");
  EXPECT_EQ(driver.get("txtTime").text, time);

  driver.activate();
  driver.click("btnPlay");
  // None of the 300 paused ticks count towards the hold: she laughs through 39 more and stops on
  // the 40th.
  driver.tick(kHoldTicks - 1);
  EXPECT_EQ(pose("baby"), "laugh");
  driver.tick();
  EXPECT_EQ(pose("baby"), "normal");
}

TEST_F(Grooming, TheHandForAPlaceShowsOnlyWhileItsThingIsInHand) {
  playToWish(kBeforeMirror, "wantMirror");
  driver.press("mirror");
  EXPECT_EQ(frame("hand1"), 4);
  driver.press(kBareScenery);
  driver.tick(kGlideTicks);
  EXPECT_EQ(frame("hand1"), 1);

  // The mirror went home unused, so the walkthrough still has to give it, and 20 - 8 = 12 presses
  // remain.
  playToWish(kBeforeNecklace - kBeforeMirror, "wantNecklace");
  driver.press("necklace3");
  EXPECT_EQ(frame("hand1"), 5);
  driver.press(kBareScenery);
  driver.tick(kGlideTicks);
  EXPECT_EQ(frame("hand1"), 1);
}

// The hand that asks for a press on Lumi points at the kitten, which sits within her hit area.
TEST_F(Grooming, WhereTheHandAsksForLumiAPressOnTheKittenCounts) {
  for (const auto& [steps, act] : {std::pair{6, "drayerAnim"}, {kBeforePin - 1, "poniAnim"}}) {
    driver.level("Whisko", 3);
    playSteps(steps);
    driver.tickUntil([&] { return frame("hand1") == 6; }, "the hand at Lumi");
    // What lies under the middle of the hand is the kitten, not Lumi, yet the press must start
    // Lumi's act and clear the cue.
    EXPECT_EQ(driver.stage().objectAt(driver.get("hand1").box.centre()).name(), "cat") << act;
    driver.press("cat");
    EXPECT_EQ(pose("baby"), act);
    EXPECT_EQ(frame("hand1"), 1);
  }
}

TEST_F(Grooming, TheReflectionFollowsTheKittenButNeitherSoundsNorCounts) {
  playSteps(kBeforeMirror + 2);
  heard();
  std::map<std::string, int> ticksIn;
  while (frame("hand1") == 1) {
    driver.tick();
    ASSERT_EQ(pose("cat11"), pose("cat"));
    // Counts the ticks spent in each pose and also bounds the loop: if the cue never came, some
    // pose would reach 100 and fail.
    ASSERT_LT(++ticksIn[pose("cat")], 100);
  }
  EXPECT_EQ(ticksIn["noAnimLaugh"], 2 * 17 - 1);
  EXPECT_EQ(std::ranges::count(heard(), "SOUND_GRR"), 1);
  EXPECT_EQ(pose("cat.TousledKitten"), "dry");
}

TEST_F(Grooming, ACutterHeldReadyOpensTheCloseUpWhereItStaysInHandAndCutsEachNailOnce) {
  playSteps(kBeforeComb + 2);
  driver.press("nailCutter");
  driver.tickUntil([&] { return frame("hand1") == 8; }, "the close-up");
  const int before = points();
  heard();
  driver.press(kBareScenery);
  EXPECT_EQ(inHand(), "DnailCutter");
  EXPECT_THAT(heard(), IsEmpty());

  const Point nail = driver.get("nail4").box.centre();
  // The second press lands on a nail already cut and pays nothing, so both together bring 100 and
  // the whole level still ends on 1800.
  for (int twice = 0; twice < 2; ++twice) {
    driver.press(nail);
    driver.tick(13);
  }
  EXPECT_EQ(points(), before + 100);
  EXPECT_EQ(driver.clip("nail4").glow().radius, 0);
  EXPECT_EQ(driver.play().points, 1800);
}

TEST_F(Grooming, AfterAPauseTheSystemPointerStaysHiddenUntilTheLevelEnds) {
  playSteps(kBeforeComb + 2);
  driver.click("btnPause");
  driver.click("btnPlay");
  // Checked here right after Play, and again in the close-up once a nail is cut.
  ASSERT_EQ(driver.stage().cursor(), Cursor::Hidden);
  driver.press("nailCutter");
  driver.tickUntil([&] { return frame("hand1") == 8; }, "the close-up");
  driver.press(driver.get("nail4").box.centre());
  driver.tick(13);
  EXPECT_EQ(driver.stage().cursor(), Cursor::Hidden);
  ASSERT_EQ(driver.play().end, PlayResult::End::Panel);
  EXPECT_NE(driver.stage().cursor(), Cursor::Hidden);
}

TEST_F(Grooming, ACutterThatGlidesHomeDoesNotOpenTheCloseUp) {
  playSteps(kBeforeCutter);
  driver.press("nailCutter");
  driver.tickUntil([&] { return frame("bubble") == 2; }, "the bubble");
  // The bubble has only begun to open, so this press still sends the cutter home. The close-up
  // then stays shut on frame 1, and the level can be played to its panel all the same.
  driver.press(kBareScenery);
  driver.tick(kGlideTicks);
  EXPECT_EQ(frame("focusMc"), 1);
  EXPECT_EQ(driver.play().end, PlayResult::End::Panel);
}

TEST_F(Grooming, TheChosenNecklaceAndPinShowOnTheKittenInTheMirrorAndOnTheWinScreen) {
  // Frame 3 stands for necklace3 but also for pin2: innerPin is on frame 1 while there is no pin,
  // so pin2 shows one frame past its number.
  const auto expectDressed = [&](const std::string& kitten) {
    EXPECT_EQ(frame(kitten + ".innerNeck"), 3) << kitten;
    EXPECT_EQ(frame(kitten + ".innerPin"), 3) << kitten;
  };
  playToWish(kBeforeNecklace, "wantNecklace");
  bring("necklace3", "cat");
  // The 20 presses, the two made by hand and this one add up to the 23 of kBeforePin.
  playToWish(1, "wantPins");
  EXPECT_EQ(frame("cat.innerPin"), 1);
  bring("pin2", "cat");
  EXPECT_EQ(frame("baby.innerDrag"), 3);
  driver.tick(5);
  expectDressed("baby");
  driver.play();
  expectDressed("cat");
  expectDressed("cat11");

  driver.record().currentLevel = 4;  // as if this were the last level
  driver.press("btnNext");
  driver.tick();
  expectDressed("YouWin_Whisko.cat");
}

TEST_F(Grooming, ThePanelRatesTheSecondsLeftAndItsButtonWaitsUntilItRests) {
  // The seconds sit on both sides of each limit: 31 still rates 1, 30 and 16 rate 2, 15 and 0 rate
  // 3. Each second adds 10, so 31 gives 310 and a total of 2110.
  for (const auto& [seconds, star] : {std::pair{31, 1}, {30, 2}, {16, 2}, {15, 3}, {0, 3}}) {
    SCOPED_TRACE(seconds);
    // With no second left, the clock runs out one tick into the final pose.
    givePinWithTicksLeft(kPinningTicks + (seconds ? kHoldTicks + seconds * 25 : 1));
    driver.tick(kPinningTicks + kHoldTicks + 10);
    ASSERT_TRUE(driver.runningLevel());
    EXPECT_EQ(frame("gameBar"), 100);
    EXPECT_EQ(frame("mySmiley"), star);
    EXPECT_EQ(driver.get("happyScore").text, std::to_string(10 * seconds));
    EXPECT_EQ(driver.record().starCount, star);
    EXPECT_EQ(driver.record().totalScore3, 1800 + 10 * seconds);
    EXPECT_THAT(sounding(), Not(Contains("SOUND_LAUGH")));

    // The panel is still coming in, so this press leaves the level at 3; the same press after
    // "middle" moves it to 4.
    driver.press("btnNext");
    EXPECT_EQ(driver.record().currentLevel, 3);
    waitFor("levelUp", "middle");
    driver.press("btnNext");
    EXPECT_EQ(driver.record().currentLevel, 4);
  }
}

}  // namespace
}  // namespace glowbox
