// The elf's fireside: the fire that dies in six layers and takes the music with it, the black-outs, the torch
// and the candles, and what the level puts back when it is left in the dark.
#include "level_test.h"
#include "stage/stage.h"

namespace glowbox {
namespace {

constexpr double kTuneGain = 0.7 / 100;  // the fireside tune's gain for each step of volume
constexpr Colour kWhite = Colour::rgb(0xFFFFFF), kBlack = Colour::rgb(0x000000);

class JingletFireside : public LevelTest {
 protected:
  JingletFireside() : LevelTest("Jinglet", 4) {}

  // The volume of the fireside tune, from what it sounds at.
  double music() {
    for (const Playback& sound : driver.log().sounding)
      if (sound.id == "MUSIC_INGAME3") return sound.gain / kTuneGain;
    return -1;
  }
  // The cup and the socks, and the bunny out of the sock: the room starts to darken.
  void toDarkening() {
    playSteps(2);
    driver.tickUntil([&] { return frame("floor") == 2; }, "the dark to begin", 200);
  }
  void toWishForWood() {
    toDarkening();
    driver.tickUntil([&] { return driver.get("bubbleH.hint").label == "fr_wood"; }, "the wish for wood", 400);
  }
  // The cup, the socks and the first log: the room then darkens again, faster, to its first black-out.
  void toFirstBlackOut() {
    playSteps(4);
    driver.tickUntil([&] { return frame("darkPatch") == 4; }, "the first black-out", 200);
  }
  // Santa's message in the dark, then a press anywhere.
  void lightTorch() {
    driver.tickUntil([&] { return frame("popUp") == 13; }, "Santa to go", 100);
    driver.press(Point{400, 300});
    driver.tick();
  }
  bool shellLit() { return driver.get("btn_back").visible && driver.stage().colour() == kWhite; }
};

// The timer of the dark lies in one of the six layers. The black-out that it calls takes two of them away and
// sets the room's veil back: the layers after it must not step on, nor on what is gone.
TEST_F(JingletFireside, TheBlackOutComesAfterAllSixLayersHaveStepped) {
  toFirstBlackOut();
  EXPECT_EQ(frame("fire"), 4);
  EXPECT_EQ(frame("floor"), 3);
  EXPECT_EQ(frame("fullDarkPatch"), 3);
  EXPECT_EQ(frame("flame.flame2"), driver.clip("flame.flame2").totalFrames());
  // The complaints of a layer stepped after it went away fail the test in TearDown.
}

TEST_F(JingletFireside, TheMusicFadesWithTheFireAndComesBackWithTheWood) {
  toDarkening();
  driver.tick(2);
  EXPECT_NEAR(music(), 70 - 1.3, 1e-6);
  driver.tickUntil([&] { return driver.get("bubbleH.hint").label == "fr_wood"; }, "the wish for wood", 400);
  EXPECT_TRUE(driver.record().musicFlag);
  EXPECT_EQ(music(), 0);

  playSteps(2);  // the log, into the fire, and a tick
  // One step a tick since the wood, and the fade starts again from the top.
  EXPECT_NEAR(music(), 70 - 1.2, 1e-6);
  driver.tick();
  EXPECT_NEAR(music(), 70 - 2 * 1.2, 1e-6);

  driver.tickUntil([&] { return frame("darkPatch") == 4; }, "the black-out", 200);
  EXPECT_EQ(music(), 0);
  lightTorch();
  pressOver("hitPlaceCandle1");
  driver.tick(10);
  EXPECT_EQ(music(), 0) << "the dark holds the music down until the fire burns again";
}

TEST_F(JingletFireside, WithTheMusicOffTheDarkLeavesItsVolumeAlone) {
  driver.record().musicOff = true;
  toWishForWood();
  EXPECT_FALSE(driver.record().musicFlag);
}

TEST_F(JingletFireside, TheTorchDarkensAllAroundItUntilTheCandleIsLit) {
  toFirstBlackOut();
  ASSERT_TRUE(shellLit());
  lightTorch();
  EXPECT_EQ(driver.stage().colour(), kBlack);
  EXPECT_FALSE(driver.get("btn_back").visible);
  EXPECT_EQ(driver.stage().cursor(), Cursor::Hidden);
  // The torch goes where the pointer goes, and the candle answers only under it.
  driver.move(driver.get("hitPlaceCandle1").box.centre());
  driver.tick();
  EXPECT_EQ(driver.get("m1").box.centre(), driver.get("hitPlaceCandle1").box.centre());
  pressOver("hitPlaceCandle1");
  driver.tick();
  EXPECT_TRUE(shellLit());
  EXPECT_EQ(frame("candle1"), 2);
  EXPECT_EQ(pose("lumi"), "foundYou");
}

// Nothing else is seen in a black-out, so the glowing torch must lie where the candle is to be found: the
// first press there lights the torch over it.
TEST_F(JingletFireside, InEachBlackOutTheTorchGlowsOverTheCandleToFind) {
  const auto cueCovers = [&](std::string_view place) {
    return driver.get("darkPatch.torchCue").box.contains(driver.get(place).box.centre());
  };
  toFirstBlackOut();
  EXPECT_TRUE(cueCovers("hitPlaceCandle1"));
  playSteps(2);  // the torch, and the first candle
  driver.tickUntil([&] { return frame("darkPatch") == 4; }, "the second black-out", 600);
  EXPECT_TRUE(cueCovers("hitPlaceCandle2"));
  EXPECT_FALSE(cueCovers("hitPlaceCandle1"));
}

// Whichever way the child leaves while the torch is on, the pack's buttons, its colour and the pointer
// return.
TEST_F(JingletFireside, LeavingInTheDarkPutsTheShellBack) {
  toFirstBlackOut();
  lightTorch();
  ASSERT_EQ(driver.stage().colour(), kBlack);
  driver.back();
  driver.tick();
  EXPECT_EQ(driver.runningLevel(), nullptr);
  EXPECT_TRUE(shellLit());
  EXPECT_NE(driver.stage().cursor(), Cursor::Hidden);
}

TEST_F(JingletFireside, LeftAloneItWaitsAtTheCupAndIsNeverLost) {
  driver.tick(25 * 60 * 10);
  ASSERT_NE(driver.runningLevel(), nullptr);
  EXPECT_TRUE(driver.findPoint("hitPlaceCup"));
  EXPECT_EQ(driver.get("txtTime").text, "05:00");
  EXPECT_EQ(points(), 0);
}

// The fade is kept for the whole game: a level left while the room darkens starts the next one lower.
TEST_F(JingletFireside, TheFadeOutlivesTheLevel) {
  toDarkening();
  driver.tickUntil([&] { return music() < 30; }, "the music to fade", 400);
  const double faded = music();
  driver.level("Jinglet", 4);
  toDarkening();
  driver.tick(2);
  EXPECT_NEAR(music(), faded - 1.3, 1e-6);
}

// Each thing in the room pays once, however often it is pressed; the turtle pays when it is given to Lumi.
TEST_F(JingletFireside, EveryThingInTheRoomPaysOnce) {
  toDarkening();
  driver.tick();
  int expected = points();
  driver.press("obj11");
  driver.tick();
  EXPECT_EQ(points(), expected += 100);
  EXPECT_FALSE(driver.findPoint("obj12")) << "the basket and the cushion take turns";
  driver.tickUntil([&] { return driver.findPoint("turtle2").has_value(); }, "the turtle", 100);
  driver.press("turtle2");
  driver.tick();
  pressOver("lumi");
  driver.tick();
  EXPECT_EQ(points(), expected += 100);
  EXPECT_EQ(pose("lumi"), "withTurtle");
  for (const char* thing :
       {"obj1", "obj3", "obj4", "obj5", "obj6", "obj7", "obj8", "shocks1", "shocks2", "bulb"}) {
    SCOPED_TRACE(thing);
    for (int press = 0; press < 2; ++press) {
      // The paper stays open, and the lamp switches at every press.
      const std::string_view name = thing;
      if (name != "obj7" && name != "bulb") driver.tickUntil([&] { return frame(thing) == 1; }, "rest", 100);
      if (!driver.findPoint(thing)) break;
      driver.press(thing);
      driver.tick();
      if (press == 0) expected += 100;
      EXPECT_EQ(points(), expected);
    }
  }
}

// Seven wishes met and nothing else: the bonus is cut below the points, and the total is kept for the win
// screen.
TEST_F(JingletFireside, ThePanelShowsThePointsTheCappedBonusAndTheTotal) {
  ASSERT_EQ(driver.play().end, PlayResult::End::Panel);
  EXPECT_EQ(driver.get("levelUp.scoreBox.levelScore").text, "700");
  EXPECT_EQ(driver.get("levelUp.scoreBox.bonusScore").text, "600");
  EXPECT_EQ(driver.record().totalScore3, 1300);
  EXPECT_EQ(driver.record().starCount, 1);
}

}  // namespace
}  // namespace glowbox
