/*
 * Plays a level in which Lumi and Jerry each have their own bubble, and checks what wrong drops
 * cost, what stays in hand, where things may be set down and how moods and cherries run on. The
 * tests step through the walkthrough until a condition holds, then act by themselves. Cases within
 * a test share one run without a restart, so they must stand in the order in which the level
 * reaches them.
 */
#include "level_test.h"

namespace glowbox {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

class Cage : public LevelTest {
 protected:
  Cage() : LevelTest("Lorikin", 2) {}

  // Plays on until the sight holds, counting the ticks.
  void playUntil(const std::function<bool()>& sight, std::string_view what) {
    // The sight is tested before each press, so one that already holds plays nothing. A failed
    // ASSERT leaves only this helper, and the calling test goes on.
    for (int presses = 0; !sight(); ++presses) {
      ASSERT_LT(presses, 40) << "never saw " << what;
      const PlayResult result = driver.play({.steps = 1});
      ticks += result.ticks;
      ASSERT_EQ(result.end, PlayResult::End::StepsDone) << result.trouble;
      // Time passes until the sight holds or the next press is possible, so a sight that shows
      // only between two presses is not skipped. After 400 ticks the next press is tried anyway.
      for (int waited = 0; waited < 400 && !sight() && !wishOpen(); ++waited) tick();
    }
  }
  void tick(int count = 1) {
    driver.tick(count);
    ticks += count;
  }
  bool wishOpen() {
    // A thing in hand counts as well, because the walkthrough's next press is then the one that
    // sets it down.
    return pose("bubble") == "canAct" || pose("bubble1") == "canAct" || frame("hand1") != 1 ||
           !inHand().empty();
  }
  bool lumiWishes(std::string_view wish) const {
    return pose("bubble") == "canAct" && pose("bubble.hint") == wish;
  }
  bool handAt(int handFrame) const { return frame("hand1") == handFrame; }

  int ticks = 0;
};

TEST_F(Cage, AWrongDropCostsFourFramesWhileLumiWaitsTwoWhileJerryWaitsAndNoneBefore) {
  struct Case {
    const char* moment;
    std::function<bool()> sight;
    int cost;
    const char *who, *mood, *sound;
  };
  const std::vector<Case> cases{
      {"before the first wish acts", [] { return true; }, 0, "baby", "normal", nullptr},
      {"Lumi wants a cherry", [&] { return lumiWishes("wantFood"); }, 4, "baby", "tense", "SOUND_TENSED"},
      {"Jerry wants to come out", [&] { return handAt(12); }, 2, "cage1", "tense", "SOUND_BTENSE"},
      {"Jerry wants the cherry on the cage", [&] { return handAt(7) && pose("bubble1") == "canAct"; }, 2,
       "bird", "tense1", "SOUND_BTENSE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moment);
    playUntil(c.sight, c.moment);
    const int happiness = frame("gameBar");
    heard();
    dropWrongly("mug");
    // The bar stops at its first frame: with the bar at 3, a cost of 4 leaves 1 and not -1.
    EXPECT_EQ(frame("gameBar"), std::max(1, happiness - c.cost));
    EXPECT_EQ(pose(c.who), c.mood);
    const std::vector<std::string> sounds = heard();
    EXPECT_THAT(sounds, Contains("SOUND_DROP"));
    // A null sound marks the case where nobody is waiting, so only the drop itself is checked for.
    if (c.sound) {
      EXPECT_THAT(sounds, Contains(c.sound));
    }
    // The mug must be home again before the next case can take it.
    tick(kGlideTicks);
    EXPECT_TRUE(seen("mug"));
  }
}

TEST_F(Cage, TheCageAndTheBandageStayInHandAtNoCostAndKeepThePauseAway) {
  driver.press("cage");
  EXPECT_EQ(inHand(), "") << "taken before Lumi asks for it";

  for (const auto& [wish, copy] : {std::pair{"wantCage", "Dcage"}, {"throwTap", "Dtap"}}) {
    SCOPED_TRACE(wish);
    playUntil([&] { return inHand() == copy; }, copy);
    // Longer than the 60 ticks between two of Jerry's moods, so the thing has been held for a
    // while before the readings are taken.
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

// Where a child sets the cage on its stand, or a cherry on the cage's roof or the little table, beside the
// middle of the place, it is taken.
TEST_F(Cage, EachPlaceTakesItsThingWhereverOnItAChildSetsItDown) {
  struct Case {
    const char *wish, *thing;
    Point at;
    std::function<bool()> taken;
  };
  const std::vector<Case> cases{
      {"wantCage", "cage", {472, 366}, [&] { return pose("cage1") == "sleeping"; }},
      {"wantFood1", "cherry", {428, 176}, [&] { return seen("cherry2"); }},
      {"wantFood2", "cherry", {652, 300}, [&] { return seen("cherry1"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wish);
    // playUntil presses at once if its sight does not hold yet. Waiting here for the next wish
    // keeps it from playing past the very wish this case needs.
    for (int waited = 0; waited < 400 && !wishOpen(); ++waited) tick();
    playUntil([&] { return lumiWishes(c.wish); }, c.wish);
    driver.press(c.thing);
    tick();
    // Without this, the empty hand expected below would also pass if the thing had never been
    // taken.
    ASSERT_NE(inHand(), "");
    driver.press(c.at);
    tick();
    EXPECT_EQ(inHand(), "");
    EXPECT_TRUE(c.taken());
  }
}

TEST_F(Cage, JerryFretsOnHisOwnClockWhileLumisStands) {
  playUntil([&] { return handAt(12); }, "Jerry's first wish");
  const std::string lumi = pose("baby");
  heard();
  tick(60);
  EXPECT_EQ(pose("cage1"), "normal");
  // The first change falls on tick 61, the next two on 121 and 181. Each call of heard covers only
  // the sounds since the last one, so every mood must bring its own.
  for (const auto& [wait, mood, sound] : {std::tuple{1, "tense", "SOUND_BTENSE"},
                                          {60, "sobbing", "SOUND_BSOB"},
                                          {60, "tense", "SOUND_BTENSE"}}) {
    tick(wait);
    EXPECT_EQ(pose("cage1"), mood);
    EXPECT_THAT(heard(), Contains(sound));
  }
  EXPECT_EQ(pose("baby"), lumi);

  // Met, his sounds stop at once.
  driver.press("hitCherry2");
  // No tick lies between the press and this check, so the sound has to end with the press itself.
  EXPECT_THAT(sounding(), Not(Contains("SOUND_BTENSE")));
}

TEST_F(Cage, TheBowlCountsTheCherriesDownGivesOneBackForAFailedDropAndNoneOnceEmpty) {
  dropWrongly("cherry");
  // The frame is one more than the number of cherries taken: 1 is the full bowl, 4 the empty one
  // after three.
  EXPECT_EQ(frame("cherry"), 2);
  tick(kGlideTicks);
  EXPECT_EQ(frame("cherry"), 1);

  playUntil([&] { return handAt(8) && pose("bubble1") == "canAct"; }, "the third cherry on the table");
  EXPECT_EQ(frame("cherry"), 4);
  driver.press("cherry");
  EXPECT_EQ(inHand(), "") << "a cherry from the empty bowl";

  const PlayResult result = driver.play();
  ASSERT_EQ(result.end, PlayResult::End::Panel) << result.trouble;
  EXPECT_EQ(frame("cherry"), 4);
}

}  // namespace
}  // namespace glowbox
