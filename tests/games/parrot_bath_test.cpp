/*
 * Checks the rules of a level in which Lumi and Jerry wish in turn. The tests play the walkthrough
 * one press at a time until a given sight holds, then step aside from it with wrong, early or
 * repeated presses. The fixture adds up the ticks it runs, because the time-out test has to reach
 * the tick on which the level is lost.
 */
#include "level_test.h"

namespace glowbox {
namespace {

using testing::Contains;
using testing::IsEmpty;

// 7440 ticks, counted from the start of the level.
constexpr int kLostOnTick = 240 * 31;

class ParrotBath : public LevelTest {
 protected:
  ParrotBath() : LevelTest("Lorikin", 4) {}

  // Plays on, a press at a time, until the sight holds.
  void playUntil(const std::function<bool()>& sight, std::string_view what) {
    // The sight is tested before the first press, so one that already holds plays nothing. After
    // each press the game ticks on until the sight or the next wish comes, for at most 400 ticks,
    // so that a brief sight between two presses is not missed. A failed ASSERT ends this helper
    // but not the test that called it.
    for (int presses = 0; !sight(); ++presses) {
      ASSERT_LT(presses, 60) << "never saw " << what;
      const PlayResult result = driver.play({.steps = 1});
      ticks += result.ticks;
      ASSERT_EQ(result.end, PlayResult::End::StepsDone) << result.trouble;
      for (int waited = 0; waited < 400 && !sight() && !wishOpen(); ++waited) tick();
    }
  }
  // Use this and not driver.tick() where the total matters. dropWrongly() ticks the driver
  // directly, so its tick is not counted.
  void tick(int count = 1) {
    driver.tick(count);
    ticks += count;
  }
  // True when the walkthrough has something to act on: an open bubble, a hand off its resting
  // frame 1, or a thing being carried.
  bool wishOpen() {
    return pose("bubble") == "canAct" || pose("bubble1") == "canAct" || frame("hand1") != 1 ||
           !inHand().empty();
  }
  bool lumiWishes(std::string_view wish) const {
    return pose("bubble") == "canAct" && pose("bubble.hint") == wish;
  }
  bool jerryWishes(std::string_view wish) const {
    return pose("bubble1") == "canAct" && pose("bubble1.hint") == wish;
  }

  int ticks = 0;
};

TEST_F(ParrotBath, TheWaterGoesInWithoutABubbleWhileLumiFretsWithTheMugInHand) {
  playUntil([&] { return lumiWishes("wantSpray"); }, "the bottle wished for");
  ASSERT_TRUE(seen("mug1"));
  // The mug can be seen but is not wished for yet, so the press must leave the hand empty.
  driver.press("mug1");
  EXPECT_EQ(inHand(), "") << "the mug by Lumi taken before she asks for it";

  playUntil([&] { return frame("hand1") == 3; }, "Lumi holding the water over the bottle");
  EXPECT_EQ(frame("bubble"), 1);
  EXPECT_EQ(pose("baby"), "ExpNormalTub");
  heard();
  tick(61);
  EXPECT_EQ(pose("baby"), "ExpTenseTub");
  EXPECT_THAT(heard(), Contains("SOUND_TENSED"));

  const int before = points();
  driver.press("spray1");
  tick();
  EXPECT_EQ(pose("baby"), "waterFillAnim");
  EXPECT_EQ(points(), before + 100);
}

TEST_F(ParrotBath, AWrongDropCostsTwoFramesAndFretsOnlyWhoeverWaits) {
  // One wrong drop: who changes to mood, while still keeps stillMood.
  struct Case {
    const char* moment;
    std::function<bool()> sight;
    int cost;
    const char *who, *mood, *still, *stillMood;
  };
  // All the cases share one run of the level, so they must stay in the order in which the level
  // reaches them. The first sight is true at once, which tests the drop before any press has been
  // played.
  const std::vector<Case> cases{
      {"before the first wish acts", [] { return true; }, 0, "baby", "normal", "bird", "normal"},
      {"Lumi wants the cleaner", [&] { return lumiWishes("wantCleaner"); }, 2, "baby", "tense", "bird",
       "normal"},
      {"Jerry wants out", [&] { return jerryWishes("wannaGo"); }, 2, "bird", "tense", "baby", "normal"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moment);
    playUntil(c.sight, c.moment);
    const int happiness = frame("gameBar");
    heard();
    dropWrongly("brush");
    // The bar stops at its first frame: from 2, a cost of 2 leaves 1 and not 0.
    EXPECT_EQ(frame("gameBar"), std::max(1, happiness - c.cost));
    EXPECT_EQ(pose(c.who), c.mood);
    EXPECT_EQ(pose(c.still), c.stillMood);
    EXPECT_THAT(heard(), Contains("SOUND_DROP"));
    tick(kGlideTicks);
    EXPECT_TRUE(seen("brush"));
    EXPECT_EQ(inHand(), "");
  }
}

// Jerry, the shaken bottle, the shampoo and the sponge are used where they are: a stray press keeps them.
TEST_F(ParrotBath, WhatIsUsedInPlaceStaysInHandAtNoCostAndKeepsThePauseAway) {
  const auto carrying = [&](const char* copy, const char* wish) {
    // Captures by value, since copy and wish are parameters that are gone by the time the returned
    // check is called.
    return [=, this] { return inHand() == copy && pose("bubble.hint") == wish; };
  };
  for (const auto& [moment, sight, copy] :
       {std::tuple{"the bottle to shake", carrying("Dspray", "wannaShake"), "Dspray"},
        {"Jerry to the stand", carrying("Dbird", "placeBird"), "Dbird"},
        {"the shampoo", carrying("Dshampoo", "wantShampoo"), "Dshampoo"},
        {"the sponge", carrying("Dsponge", "fr_move"), "Dsponge"}}) {
    SCOPED_TRACE(moment);
    playUntil(sight, moment);
    // Lets the carried thing wait a good while first, so that the bar and her face are read well
    // after the pick-up.
    tick(70);
    const int happiness = frame("gameBar");
    const std::string lumi = pose("baby");
    heard();
    driver.press(kBareScenery);
    driver.press("btnPause");
    tick();
    EXPECT_EQ(inHand(), copy);
    EXPECT_FALSE(driver.record().Paused);
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_EQ(frame("gameBar"), happiness);
    EXPECT_EQ(pose("baby"), lumi);
  }
}

TEST_F(ParrotBath, TheFirstSquirtGivesTheShampooBackAndTheSecondMeetsTheWish) {
  playUntil([&] { return lumiWishes("wantShampoo"); }, "the shampoo wished for");
  const int before = points();
  driver.press("shampoo");
  // Kept, so that the second squirt lands on exactly the same spot and shows that a repeat does
  // not count.
  const Point first = driver.get("hitS1").box.centre();
  driver.press(first);
  EXPECT_EQ(inHand(), "");
  tick(30);
  EXPECT_EQ(inHand(), "Dshampoo");
  EXPECT_EQ(points(), before);
  driver.press(first);
  tick(30);
  EXPECT_EQ(inHand(), "Dshampoo") << "the same spot twice";
  pressOver("hitS2");
  tick(30);
  EXPECT_EQ(inHand(), "");
  EXPECT_EQ(points(), before + 100);
}

TEST_F(ParrotBath, EachStrokeOverTheFoamTakesTwoFramesOffAndCalmsLumi) {
  playUntil([&] { return lumiWishes("wantSponge"); }, "the sponge wished for");
  driver.press("sponge");
  EXPECT_EQ(pose("bubble.hint"), "fr_move");
  tick(70);
  EXPECT_EQ(pose("baby"), "watch");
  const int before = points();
  const Rect foam = driver.get("hitS3").box;
  const Point strokes[]{{foam.x + 10, foam.centre().y}, {foam.right() - 10, foam.centre().y}};
  driver.move(strokes[0]);
  // The foam starts at frame 1, and the first stroke adds two.
  EXPECT_EQ(frame("foam.innerFoam"), 3);
  EXPECT_EQ(pose("baby"), "normal");
  tick(70);
  EXPECT_EQ(pose("baby"), "normal") << "her clock stopped with the scrub";
  // Leaving the foam is no stroke, so the frame must stay at 3.
  driver.move(kBareScenery);
  EXPECT_EQ(frame("foam.innerFoam"), 3);
  // Goes from one end of the foam to the other, right first, since the pointer last touched the
  // left. With the stroke above that makes six, and the wish is met.
  for (int stroke = 1; stroke <= 5; ++stroke) driver.move(strokes[stroke % 2]);
  tick();
  EXPECT_EQ(inHand(), "");
  EXPECT_EQ(points(), before + 100);
  EXPECT_EQ(frame("tub2"), 7);
}

// Her wish to feed Jerry stands on her side away from him, or it is read as his own.
TEST_F(ParrotBath, LumisCherryWishStandsOnHerFarSideFromJerryAtTheWindow) {
  playUntil([&] { return lumiWishes("wantCherry"); }, "the cherries wished for");
  const float lumi = driver.get("baby.hit").box.centre().x;
  EXPECT_LT(driver.get("bird1").box.centre().x, lumi);
  EXPECT_GT(driver.get("bubble").box.centre().x, lumi);

  playUntil([&] { return lumiWishes("placeBird"); }, "Jerry to go to his stand");
  EXPECT_LT(driver.get("bubble").box.centre().x, lumi) << "back at its usual place";
}

TEST_F(ParrotBath, JerryShiversSevenTicksBeforeLumiSeesIt) {
  playUntil([&] { return frame("tub2") == 4; }, "Jerry shivering after the spray");
  int shiver = 0;
  // The cap of 40 ends the loop if she never looks shocked, and the count then fails the check.
  while (pose("baby") != "shockAnim" && shiver < 40) {
    tick();
    ++shiver;
  }
  EXPECT_EQ(shiver, 7);
}

TEST_F(ParrotBath, ATimeOutWithSomethingInHandLosesWithoutTheBonus) {
  playUntil([&] { return inHand() == "Dbird"; }, "Jerry carried");
  const int earned = points();
  // Runs just the ticks that remain: after 5000, another 2440.
  tick(kLostOnTick - ticks);
  EXPECT_FALSE(driver.runningLevel());
  EXPECT_EQ(driver.record().totalScore4, earned);
}

}  // namespace
}  // namespace glowbox
