// The bunny's bath: the two things that are rubbed rather than dropped, and the presses that carry nothing.
#include "level_test.h"

namespace glowbox {
namespace {

class FurlowBath : public LevelTest {
 protected:
  FurlowBath() : LevelTest("Furlow", 2) {}

  // The walkthrough's presses up to a wish, which it would meet at once.
  static constexpr int kPressesToCloth = 10, kPressesToSecondRinse = 6;
  void playUntilWish(int presses, std::string_view wish) {
    playSteps(presses);
    waitForWish("hint", wish);
  }
  // A stroke over it, then ticks for the spot to grow.
  void rub(std::string_view path, int ticks = 1) {
    driver.move(driver.get(path).box.centre());
    driver.tick(ticks);
  }
};

TEST_F(FurlowBath, SoapGrowsTheFoamOnlyWhileItMovesOverItAndBothSpotsMustBeFull) {
  waitForWish("hint", "h_mug1");
  driver.press("mug");
  driver.tick();
  pressOver("baby.babyhit");
  waitForWish("hint", "h_soap");
  driver.press("soap");
  waitForWish("hint", "h_movesoap");
  EXPECT_TRUE(seen("pickbunnyHand"));

  rub("bunny.foam1.hit", 30);
  EXPECT_EQ(pose("bunny.foam1"), "full");
  EXPECT_EQ(inHand(), "Dsoap") << "one spot is not enough";

  rub("bunny.foam2.hit");
  driver.move(kBareScenery);
  const int halted = frame("bunny.foam2");
  driver.tick(10);
  EXPECT_EQ(frame("bunny.foam2"), halted) << "leaving the bunny stops the foam";
  EXPECT_LT(halted, frame("bunny.foam1"));

  driver.press(kBareScenery);
  driver.tick(kGlideTicks);
  EXPECT_EQ(inHand(), "Dsoap") << "a press elsewhere keeps the soap in hand";
  EXPECT_EQ(points(), 100);

  rub("bunny.foam2.hit", 30);
  rub("bunny.foam2.hit");
  EXPECT_EQ(inHand(), "");
  EXPECT_EQ(pose("hint.hint"), "h_brush");
  EXPECT_EQ(frame("soap"), 1);
  EXPECT_EQ(points(), 200);
}

TEST_F(FurlowBath, TheClothWipesEachDropOnceAndBothMustGo) {
  playUntilWish(kPressesToCloth, "h_cloth");
  driver.press("cloth");
  waitForWish("hint", "h_movecloth");

  for (int stroke = 0; stroke < 6; ++stroke) rub("bunny1.wetbunny.drop1");
  EXPECT_FALSE(seen("bunny1.wetbunny.drop1"));
  EXPECT_EQ(inHand(), "Dcloth") << "a drop wiped again does not count twice";

  rub("bunny1.wetbunny.drop2");
  EXPECT_TRUE(seen("bunny1.wetbunny.drop2")) << "the first stroke only counts";
  rub("bunny1.wetbunny.drop2");
  EXPECT_EQ(inHand(), "");
  EXPECT_EQ(pose("bunny1"), "normal");
  EXPECT_EQ(frame("cloth"), 1);
}

TEST_F(FurlowBath, TheSyringeAndTheBandageStayInHandAndTheirPressesCountOnce) {
  playUntilWish(kPressesToCloth, "h_cloth");
  driver.press("cloth");
  waitForWish("hint", "h_movecloth");
  for (const char* drop : {"bunny1.wetbunny.drop1", "bunny1.wetbunny.drop2"}) rub(drop), rub(drop);
  waitForWish("hint", "h_injection");
  driver.press("injection1");
  driver.tick();
  EXPECT_EQ(pose("hint.hint"), "h_bunny");
  driver.press(kBareScenery);
  driver.tick(kGlideTicks);
  EXPECT_EQ(inHand(), "Dinjection") << "it has no home to go back to";

  playSteps(1);
  driver.tick();
  EXPECT_EQ(pose("bunny1"), "injection1");
  const int before = points();
  pressOver("bunny1.hit");
  driver.tick();
  pressOver("bunny1.hit");
  driver.tick();
  EXPECT_EQ(points(), before + 100) << "a second press during the needle does nothing";

  waitForWish("hint", "h_bandage");
  EXPECT_EQ(frame("injection1"), 3);
  driver.tick();
  driver.press("bandage");
  driver.tick();
  EXPECT_EQ(pose("hint.hint"), "h_lumi");
  EXPECT_FALSE(seen("bandage"));
}

// The pour plays the soaped spots on from their start; while it rinses, they must not be seen growing again.
TEST_F(FurlowBath, TheSecondRinseWashesTheFoamOffAndLeavesTheBunnyWet) {
  playSteps(kPressesToSecondRinse);
  ASSERT_EQ(inHand(), "Dmug");
  pressOver("baby.babyhit");
  waitFor("bunny", "foamwater");
  int foamSeen = 0;
  for (int tick = 0; tick < 24 && pose("bunny") == "foamwater"; ++tick, driver.tick())
    foamSeen += seen("bunny.foam1") || seen("bunny.foam2");
  EXPECT_EQ(foamSeen, 0) << "ticks on which the foam grew back";
  waitFor("bunny", "wet");
  EXPECT_EQ(frame("mug"), 3);
}

// A tool pressed on Lumi before she wants it goes home, upsets her and costs two bar frames.
TEST_F(FurlowBath, ABrushBeforeItsWishFretsLumiAndGoesHome) {
  waitForWish("hint", "h_mug1");
  driver.press("brush");
  driver.tick();
  pressOver("baby.babyhit");
  driver.tick(kGlideTicks + 1);
  EXPECT_EQ(inHand(), "");
  EXPECT_EQ(pose("baby"), "tense");
  EXPECT_EQ(frame("brush"), 1);
  EXPECT_EQ(frame("gameBar"), 1);
}

// The hand on Lumi comes with the mug however soon it is taken; the mug is hers once her bubble has opened.
TEST_F(FurlowBath, AMugTakenAsItsBubbleOpensIsGivenOnceTheBubbleRests) {
  driver.tickUntil([this] { return seen("hint") && frame("hint") == 2; }, "the bubble opening");
  driver.press("mug");
  driver.tick();
  EXPECT_TRUE(seen("pickLumiHand"));
  waitForWish("hint", "h_mug1");
  driver.move(driver.get("baby.babyhit").box.centre());
  pressOver("baby.babyhit");
  driver.tick();
  EXPECT_EQ(pose("baby"), "pourwater");
  EXPECT_EQ(points(), 100);
}

}  // namespace
}  // namespace glowbox
