/*
 * Plays the garden level by its walkthrough and stops at chosen wishes to check moods, costs,
 * sounds and what is in hand. The fixture presses on from wherever the level stands, then ticks
 * until a bubble rests in canAct with the right hint, so a test's own tick counts start at that
 * moment. A later stop in the same test is therefore reached by the difference of two press
 * totals. A bare heard() throws away the sounds so far, and the next one returns only what
 * followed.
 */
#include "level_test.h"

namespace glowbox {
namespace {

using testing::Contains;
using testing::Not;

// The walkthrough's presses before each wish: two for a thing that is brought or someone carried.
enum Presses {
  kToWantDog = 0,
  kToWantFood = 4,
  kToPickMe = 6,
  kToTakeKiss = 11,
  kToWantLumi = 15,
  kToWantCherry = 22,
};

class Garden : public LevelTest {
 protected:
  Garden() : LevelTest("Lorikin", 3) {}

  void play(int presses) {
    const PlayResult result = driver.play({.steps = presses});
    ASSERT_EQ(result.end, PlayResult::End::StepsDone) << result.trouble;
  }
  void tick(int count = 1) { driver.tick(count); }
  // Looks before it ticks, so a sight already there costs no time; after 600 ticks in vain it
  // fails.
  void tickUntil(const std::function<bool()>& sight, std::string_view what) {
    for (int waited = 0; !sight(); ++waited) {
      ASSERT_LT(waited, 600) << "never saw " << what;
      tick();
    }
  }
  void playToWish(int presses, const char* bubble, std::string_view wish) {
    play(presses);
    tickUntil([&] { return pose(bubble) == "canAct" && pose(std::string(bubble) + ".hint") == wish; }, wish);
  }
};

TEST_F(Garden, AWrongPressCostsWhileEitherWaitsAndEachFretsInHerOwnWay) {
  struct Case {
    const char* moment;
    int presses;
    const char *bubble, *wish;
    int cost;
    const char *who, *mood;
    bool lumiTenses;
  };
  // The rows share one run of the level and depend on their order: the third adds 6 - 4 = 2
  // presses to the four already played. A null bubble plays nothing, and cost is in frames of
  // gameBar.
  const std::vector<Case> cases{
      {"before any wish", 0, nullptr, nullptr, 0, "mom", "normal", false},
      {"Lumi wants fish food", kToWantFood, "bubble", "wantFood", 2, "baby", "tense", true},
      {"Lumi wants to go to the cage", kToPickMe - kToWantFood, "bubble", "pickMe", 2, "baby", "tenseUp",
       true},
      {"mom wants to go to Lumi", kToWantLumi - kToPickMe, "bubble1", "wantLumi", 2, "mom", "tenseUp", false},
      {"Lumi waits for the cherry", kToWantCherry - kToWantLumi, "bubble", "wantCherry", 0, "baby2",
       "lookMom", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moment);
    if (c.bubble) playToWish(c.presses, c.bubble, c.wish);
    const int happiness = frame("gameBar"), oranges = frame("orange");
    heard();
    dropWrongly("orange");
    EXPECT_EQ(frame("gameBar"), happiness - c.cost);
    EXPECT_EQ(pose(c.who), c.mood);
    const std::vector<std::string> sounds = heard();
    EXPECT_THAT(sounds, Contains("SOUND_DROP"));
    EXPECT_EQ(std::ranges::count(sounds, "SOUND_TENSED"), c.lumiTenses ? 1 : 0);
    tick(kGlideTicks + 3);  // 0.4 seconds at 31 ticks a second
    EXPECT_EQ(frame("orange"), oranges) << "the orange is back in its basket";
  }
}

// From the brush in mom's hand until Bruno comes back after the kiss.
TEST_F(Garden, MomsBrushingSoundsUntilBrunoRunsOff) {
  // Three presses stop one short of the brush. The fourth starts brushAnim and its sound, and 11 -
  // 4 = 7 more reach takeKiss with the sound still going.
  play(kToWantFood - 1);
  EXPECT_THAT(sounding(), Not(Contains("SOUND_COMB")));
  play(1);
  EXPECT_EQ(pose("mom"), "brushAnim");
  EXPECT_THAT(sounding(), Contains("SOUND_COMB"));
  playToWish(kToTakeKiss - kToWantFood, "bubble", "takeKiss");
  EXPECT_THAT(sounding(), Contains("SOUND_COMB")) << "she brushes on while Lumi plays";
  play(1);
  tickUntil([&] { return pose("mom") == "normal"; }, "the brushing's end");
  EXPECT_THAT(sounding(), Not(Contains("SOUND_COMB")));
}

TEST_F(Garden, MomGrowsTenseOnceInSilenceWhileLumiStaysCalm) {
  playToWish(kToWantDog, "bubble1", "wantDog");
  heard();
  // Mom turns tense on the 71st tick of the wish. The 300 ticks after it bring no further step,
  // and the last heard() covers all 371.
  tick(70);
  EXPECT_EQ(pose("mom"), "normal");
  tick();
  EXPECT_EQ(pose("mom"), "tense");
  tick(300);
  EXPECT_EQ(pose("mom"), "tense");
  EXPECT_EQ(pose("baby"), "normal");
  EXPECT_THAT(heard(), Not(Contains("SOUND_TENSED")));
}

TEST_F(Garden, TheTreeTakesAPressOnlyTenTicksAfterBrunosFirstBark) {
  playToWish(kToTakeKiss, "bubble", "takeKiss");
  driver.press("baby1");
  tickUntil([&] { return pose("baby1") == "afraidAnim"; }, "Lumi afraid");
  const int before = points();
  // Nine rounds of press and tick bring no cue and, as the points below show, no pay. The tenth
  // tick sets hand1 to frame 12, and the next press pays 100.
  for (int early = 1; early < 10; ++early) {
    pressOver("hitTree");
    tick();
    ASSERT_NE(frame("hand1"), 12) << early;
  }
  tick();
  ASSERT_EQ(frame("hand1"), 12);
  EXPECT_EQ(points(), before);
  pressOver("hitTree");
  tick();
  EXPECT_EQ(points(), before + 100);
  EXPECT_EQ(frame("bird7"), 1) << "Jerry flies to the tree";
}

TEST_F(Garden, ThePlayerCarriesBrunoMomAndLumiUntilTheyArePutInTheirPlace) {
  playToWish(kToWantDog, "bubble1", "wantDog");
  driver.press("dog1");
  ASSERT_EQ(inHand(), "Ddog");
  tick(80);
  const int happiness = frame("gameBar");
  heard();
  // With Bruno in hand, neither of these presses drops him, pauses or costs happiness; the press
  // over mom is what empties the hand.
  driver.press(kBareScenery);
  driver.press("btnPause");
  tick();
  EXPECT_EQ(inHand(), "Ddog");
  EXPECT_FALSE(driver.record().Paused);
  EXPECT_THAT(heard(), Not(Contains("SOUND_DROP")));
  EXPECT_EQ(frame("gameBar"), happiness);
  pressOver("mom");
  EXPECT_EQ(inHand(), "");
  EXPECT_EQ(pose("mom"), "normal1");
}

// Nothing hurries her for the cherry, and nothing can be picked once it is given.
TEST_F(Garden, NothingHurriesHerForTheCherryAndNothingIsPickedOnceItIsGiven) {
  playToWish(kToWantCherry, "bubble", "wantCherry");
  const std::string lumi = pose("baby2");
  tick(200);
  EXPECT_EQ(pose("baby2"), lumi);
  EXPECT_EQ(frame("hand1"), 1);

  // Two presses bring her the cherry, and from then on a press on the orange puts nothing in the
  // hand.
  play(2);
  driver.press("orange");
  EXPECT_EQ(inHand(), "");
}

}  // namespace
}  // namespace glowbox
