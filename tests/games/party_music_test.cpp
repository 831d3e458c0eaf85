// The party game's music stage.
#include "level_test.h"

namespace glowbox {
namespace {

using testing::Contains;
using testing::Not;

class PartyMusic : public LevelTest {
 protected:
  PartyMusic() : LevelTest("Romparoo", 4) {}

  // Two presses for each of the six wishes before Tommy's jump, whatever the pets' order.
  void playToTommysJump() {
    playSteps(kPressesBeforeTommy);
    waitForWish("hintF", "l_tommy1");
  }
  static constexpr int kPressesBeforeTommy = 12, kFillTicks = 18, kFlightTicks = 15;
};

// Each success opens a window of 18 ticks with a frame every other tick, whose count runs on from the last.
TEST_F(PartyMusic, SuccessesFillTheBarNineThenEightThenNineFrames) {
  int bar = frame("gameBar");
  for (const int frames : {9, 8, 9}) {
    playSteps(2);
    driver.tick(kFillTicks + 1);
    EXPECT_EQ(frame("gameBar"), bar + frames);
    bar = frame("gameBar");
  }
}

TEST_F(PartyMusic, CharlieSingsOnlyOnceHeHasFlownInAfterTheBirdsSong) {
  driver.tick(100);
  EXPECT_THAT(heard(), Not(Contains("SOUND_SINGCH")));
  EXPECT_THAT(sounding(), Not(Contains("SOUND_SINGCH")));
  for (int wish = 0; wish < 4 && !seen("charlie"); ++wish) playSteps(2);
  ASSERT_TRUE(seen("charlie"));
  EXPECT_EQ(pose("charlie"), "fly");
  EXPECT_THAT(heard(), Not(Contains("SOUND_SINGCH")));
  driver.tick(kFlightTicks);
  EXPECT_EQ(pose("charlie"), "sing");
  EXPECT_THAT(sounding(), Contains("SOUND_SINGCH"));
}

TEST_F(PartyMusic, AWrongPressAtTheDrumCostsLumiAStepOnceHerBubbleHasActed) {
  waitForWish("hintH", "h_stick");
  dropWrongly("flute");
  EXPECT_EQ(pose("baby7"), "watch");
  EXPECT_EQ(frame("gameBar"), 1) << "the bar stays at its first frame";
  driver.tick(kGlideTicks + 1);
  EXPECT_EQ(inHand(), "");
  EXPECT_TRUE(seen("flute"));
}

TEST_F(PartyMusic, TommyJumpsAtOnePressAndLumiWishesOnlyOnceLiamsJumpIsOver) {
  playToTommysJump();
  driver.press("tommy2");
  driver.tick();
  EXPECT_EQ(inHand(), "");
  EXPECT_EQ(pose("liam6"), "tommy_jump1");
  EXPECT_FALSE(seen("tommy2"));
  EXPECT_EQ(frame("hintH"), 1);
  waitForWish("hintH", "h_baby6");
  EXPECT_TRUE(seen("tommy2"));
  EXPECT_TRUE(seen("hoop"));
}

TEST_F(PartyMusic, LumiInHandStaysThereWhateverElseIsPressed) {
  playToTommysJump();
  driver.press("tommy2");
  waitForWish("hintH", "h_baby6");
  driver.press("baby7");
  driver.tick();
  ASSERT_EQ(inHand(), "Dbaby1");
  EXPECT_EQ(pose("baby7"), "no_baby") << "the drum stays where she stood";
  for (const char* elsewhere : {"stick", "hoop"}) {
    driver.press(elsewhere);
    driver.tick(kGlideTicks + 1);
    EXPECT_EQ(inHand(), "Dbaby1");
  }
}

// Roxy asks through the friends' bubble, which stays open while she is carried to her place; the pets'
// closes.
TEST_F(PartyMusic, RoxyInHandKeepsTheFriendsBubbleOpen) {
  for (int step = 0; step < 40 && inHand() != "Droxy1"; ++step) {
    if (seen("hintF") && pose("hintF.hint") == "rx_roxy3") {
      waitForWish("hintF", "rx_roxy3");
      driver.press("roxy3");
      driver.tick();
    } else {
      playSteps(1);
    }
  }
  ASSERT_EQ(inHand(), "Droxy1");
  EXPECT_TRUE(seen("hintF"));
  EXPECT_EQ(pose("hintF"), "canAct");
  EXPECT_EQ(pose("hintF.hint"), "rx_roxy3");
}

}  // namespace
}  // namespace glowbox
