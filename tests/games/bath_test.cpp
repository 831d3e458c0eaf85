/*
 * Brings a level to a chosen wish of the bubble, then compares poses, frames and sounds with what
 * that moment should show. The walkthrough plays the way there, and a test presses or drops things
 * itself only at the point it examines. Each test is one continuous run, so its wishes must be
 * reached in the order the level brings them.
 */
#include "level_test.h"

namespace glowbox {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

class Bath : public LevelTest {
 protected:
  Bath() : LevelTest("Whisko", 2) {}

  // Plays until the bubble rests on that wish.
  void reach(std::string_view wish) {
    driver.tickUntil([&] { return playTowards(wish); }, wish, 3000);
  }
  bool playTowards(std::string_view wish) {
    // Looked at before any step is played, as the step would meet the wanted wish and carry the
    // level past it.
    if (pose("bubble") == "canAct" && pose("bubble.hint") == wish) return true;
    // Another open wish, or a hand off frame 1, means there is something to press; otherwise the
    // level only needs time.
    if (pose("bubble") == "canAct" || frame("hand1") != 1) playSteps(1);
    return false;
  }
};

TEST_F(Bath, LumiFretsWithAndWithoutTheKittenAndFallsSilentWhenLifted) {
  const auto expectMoods = [this](std::string_view lumi, std::initializer_list<const char*> moods) {
    for (const char* mood : moods) {
      driver.tick(60);
      EXPECT_EQ(pose(lumi), mood);
    }
  };
  reach("takeMe");
  expectMoods("baby", {"tenseUp", "sobbingUp", "tenseUp", "sobbingUp"});
  EXPECT_THAT(sounding(), Contains("SOUND_SOB"));
  driver.press("baby.hit");
  expectMoods("baby", {"normal1", "normal1"});
  EXPECT_THAT(sounding(), Not(Contains("SOUND_SOB")));

  reach("wantJug");
  expectMoods("baby1", {"watch", "tense", "sobbing"});
  reach("clickLumi");
  expectMoods("baby", {"tense", "sobbing"});
  reach("wantRat");
  expectMoods("baby1", {"tense2", "sobbing2"});
}

TEST_F(Bath, LumiAndTheKittenStayInHandAtNoCost) {
  for (const auto& [wish, copy] : {std::pair{"takeMe", "Dbaby"}, {"pickCat", "Dcat"}}) {
    reach(wish);
    playSteps(1);
    const int happiness = frame("gameBar");
    heard();
    driver.press(kBareScenery);
    EXPECT_EQ(inHand(), copy);
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_EQ(frame("gameBar"), happiness);
  }
}

TEST_F(Bath, AWrongThingCostsOnlyWhileLumiWaitsAndIsPutBackAsItWas) {
  reach("wantBottle");
  const int happiness = frame("gameBar");
  dropWrongly("water");
  EXPECT_EQ(pose("Dwater"), "empty");
  EXPECT_EQ(pose("baby1"), "tense");
  EXPECT_EQ(frame("gameBar"), happiness - 2);
  driver.tick(kGlideTicks);

  playSteps(2);
  driver.tick(45);
  const int later = frame("gameBar");
  // Soap comes twice to show that it can be taken again after gliding home.
  for (const char* thing : {"towel", "soap", "soap"}) {
    dropWrongly(thing);
    EXPECT_TRUE(seen(thing) && pose(thing) == "taken") << thing;
    driver.tick(kGlideTicks);
    EXPECT_EQ(pose(thing), "here") << thing;
  }
  EXPECT_EQ(frame("gameBar"), later);
}

TEST_F(Bath, TheHandLeavesTheBottleWhileItIsCarried) {
  reach("wantBottle");
  EXPECT_EQ(frame("hand1"), 8);
  dropWrongly("bottle");
  // Read before any tick, so the bottle is still gliding; the hand returns to frame 8 only when it
  // is home.
  EXPECT_EQ(frame("hand1"), 1);
  driver.tick(kGlideTicks);
  EXPECT_EQ(frame("hand1"), 8);
}

TEST_F(Bath, AMouseTakenEarlyIsOfferedTheTubOnceItIsWishedFor) {
  reach("clickLumi");
  playSteps(2);
  driver.press("rat");
  waitForWish("bubble", "wantRat");
  EXPECT_EQ(frame("hand1"), 9);
  EXPECT_TRUE(driver.findPoint("hitTub"));
  driver.press(kBareScenery);
  driver.tick(kGlideTicks);
  EXPECT_EQ(frame("hand1"), 1);
  EXPECT_FALSE(driver.findPoint("hitTub"));
}

TEST_F(Bath, TheFoamGrowsWithSoapAndBrushAndIsRinsedOff) {
  reach("wantSoap");
  playSteps(2);
  driver.tick(35);
  EXPECT_EQ(frame("baby1.f5.infoam"), 1);
  driver.tick(25);
  EXPECT_EQ(frame("baby1.f5.infoam"), 15);
  reach("wantShower");
  EXPECT_EQ(frame("tub.f5.infoam"), 30);

  // Low on its pipe, a finger's width to the side.
  EXPECT_EQ(driver.click({738, 290}), "shower");
  // The rinsing clip takes over at the foam frame where the tub's clip stood, so the foam does not
  // jump.
  EXPECT_EQ(frame("rinsing.f5.infoam"), 30);
  driver.tick(9);
  EXPECT_EQ(frame("rinsing.f5"), 2);
  reach("wantCat");
  EXPECT_FALSE(driver.get("tub.f5").found);
  // No effect may still be running; an empty list passes too.
  EXPECT_THAT(sounding(), testing::Each(testing::StartsWith("MUSIC")));
}

}  // namespace
}  // namespace glowbox
