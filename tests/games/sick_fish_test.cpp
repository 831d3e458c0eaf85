/*
 * Plays the fourth level of "Bublin" through the driver and reads poses, frames, points and
 * running sounds. A test usually lets the walkthrough play up to a chosen press, waits for the
 * wish that follows and then presses, drops or rubs by itself.
 */
#include "level_test.h"

namespace glowbox {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

// The walkthrough's presses up to each of these.
constexpr int kBallGiven = 2, kBallThrown = 3, kFoodGiven = 5, kMedicinePoured = 8, kBallThrownAgain = 11;

class SickFish : public LevelTest {
 protected:
  SickFish() : LevelTest("Bublin", 4) {}

  // Looks the box up anew for each move and goes one unit further right each time, starting at the
  // centre, so that no two moves in a row aim at the same offset.
  void rub(std::string_view who, int moves) {
    for (int i = 0; i < moves; ++i) driver.move(driver.get(who).box.centre() + Point{float(i), 0});
  }
};

TEST_F(SickFish, ADropThatLiesOverTheTankAlsoPressesIt) {
  waitForWish("hint", "h_ball");
  driver.press("tank");
  EXPECT_EQ(pose("baby"), "normal") << "she holds nothing yet";

  driver.press("ball");
  driver.tick();
  const Rect lumi = driver.get("baby.babyhit").box;
  // This point is 20 to the right of Lumi's hit box, so the press names the tank, yet the ball in
  // hand still reaches her.
  ASSERT_EQ(driver.press(Point{lumi.right() + 20, lumi.bottom() - 30}), "tank");
  driver.tick();
  EXPECT_EQ(pose("baby"), "ball");
  EXPECT_EQ(points(), 200);
}

TEST_F(SickFish, EachWrongPressCostsWhileLumiHoldsAThing) {
  playSteps(kBallGiven);
  driver.tick(30);
  const int happiness = frame("gameBar");
  // The losses are counted from one reading taken before the loop, so 2 and then 4 mean that each
  // drop costs 2.
  for (const int lost : {2, 4}) {
    dropWrongly("camera");
    driver.tick(kGlideTicks);
    EXPECT_EQ(pose("baby"), "Expsobbingball");
    EXPECT_EQ(pose("boy"), "tense");
    EXPECT_EQ(frame("gameBar"), happiness - lost);
  }
  EXPECT_THAT(sounding(), Contains("SOUND_SOB"));
  driver.press("tank");
  EXPECT_THAT(sounding(), Not(Contains("SOUND_SOB")));
}

TEST_F(SickFish, TheBoysWishLeavesLumiAndTheBarAlone) {
  playSteps(kBallThrown);
  waitForWish("hint1", "h_wfood");
  const int happiness = frame("gameBar");
  dropWrongly("camera");
  EXPECT_EQ(pose("boy"), "tense");
  EXPECT_EQ(pose("baby"), "normal");
  EXPECT_EQ(frame("gameBar"), happiness);

  waitFor("baby", "watch");
  driver.tick(70);
  EXPECT_EQ(pose("baby"), "normal");
}

TEST_F(SickFish, LumiCriesUntilFiveBareHandedMovesOverHerHaveAddedUp) {
  playSteps(kFoodGiven);
  waitForWish("hint", "h_move");
  // Only these 3 moves and the single one after the medicine has gone home count, which makes 4.
  // The long wait takes nothing away, and the moves over the boy or with the medicine in hand add
  // nothing.
  rub("baby.babyhit", 3);
  driver.tick(200);
  rub("boy.babyhit", 5);
  driver.press("medicine");
  rub("baby.babyhit", 5);
  driver.press(kBareScenery);
  driver.tick(kGlideTicks);
  rub("baby.babyhit", 1);
  EXPECT_EQ(pose("baby"), "cry");

  // The last one as a finger makes it.
  pressOver("baby.babyhit");
  rub("baby.babyhit", 1);
  EXPECT_EQ(pose("baby"), "sobbing");
  EXPECT_EQ(pose("hint.hint"), "h_medicine");
  EXPECT_THAT(sounding(), Not(Contains("SOUND_CRY")));
}

TEST_F(SickFish, TheFishIsSickUntilItsMedicineAndThenJumps) {
  playSteps(kMedicinePoured);
  EXPECT_EQ(pose("baby.tfish"), "sicked");
  EXPECT_FALSE(driver.findPoint("medicine"));
  waitFor("baby.tfish", "jump");
  EXPECT_THAT(sounding(), IsSupersetOf({"SOUND_JUMP", "SOUND_CLAP"}));
  waitForWish("hint", "h_ball");
  EXPECT_EQ(frame("medicine"), 1);
  EXPECT_THAT(sounding(), Not(testing::AnyOf(Contains("SOUND_JUMP"), Contains("SOUND_CLAP"))));
}

TEST_F(SickFish, TheSecondGameGoesOnInStepAndItsTakenBallStaysPressable) {
  playSteps(kBallThrownAgain);
  waitForWish("hint", "h_camera");
  driver.tickUntil([&] { return frame("ballplayani_564") == 20; }, "the ball's flight");
  // Five rounds of 64 ticks must bring the ball back to frame 20 and the fish to 21. A loop one
  // tick too long would show here as five frames of drift.
  driver.tick(5 * 64);
  EXPECT_EQ(frame("ballplayani_564"), 20);
  EXPECT_EQ(frame("fishplay"), 21);
  EXPECT_FALSE(seen("hint1"));

  EXPECT_EQ(frame("ball"), 2);
  dropWrongly("ball");
  driver.tick(kGlideTicks);
  EXPECT_EQ(frame("ball"), 1);
}

}  // namespace
}  // namespace glowbox
