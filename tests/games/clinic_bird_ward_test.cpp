// The bird's ward: the press on Charlie that opens the leg close-up, the glow on its next tool, and his four
// claws clipped in any order.
#include "level_test.h"

namespace glowbox {
namespace {

constexpr int kPressesToTheCloseUp = 23, kPressesToTheCottonsWipe = 27;

class BirdWard : public LevelTest {
 protected:
  BirdWard() : LevelTest("Vetmend", 4) {}

  void cutterInHand() {
    playSteps(kPressesToTheCottonsWipe);
    driver.tickUntil([&] { return doctorsLabel() == "h_nailcutter"; }, "h_nailcutter", 1000);
    pressOver("legZoom.nailcutter");
    driver.tick();
    ASSERT_EQ(inHand(), "Dcutter");
  }
  std::string doctorsLabel() const { return pose("dhint.hint"); }
};

// The doctor's label outlives the press that opens the close-up, so only the close-up itself can tell that it
// is open already; and a wish shown just before the press must not open over it.
TEST_F(BirdWard, CharlieOpensTheLegCloseUpOnceAndTheDoctorsBubbleStaysAway) {
  playSteps(kPressesToTheCloseUp);
  driver.tickUntil([&] { return doctorsLabel() == "h_charlieclick"; }, "h_charlieclick", 1000);
  const int before = points();
  pressOver("charlie2.charliehit");  // before the bubble has opened
  driver.tick();
  EXPECT_EQ(points(), before + 100);
  for (int press = 0; press < 3; ++press) {
    pressOver("charlie2.charliehit");
    driver.tick();
  }
  EXPECT_EQ(points(), before + 100);
  waitFor("legZoom", "activity");
  EXPECT_FALSE(seen("dhint"));
  EXPECT_EQ(doctorsLabel(), "h_dettol");
}

// The next tool glows only once it answers a press, not while the last one is still at work on the leg.
TEST_F(BirdWard, TheNextToolGlowsOnlyOnceItCanBeTaken) {
  struct Cue {
    const char* atWork;  // the close-up's clip of the last step
    int from;            // from this frame on
    const char *tool, *copy;
  };
  for (const Cue cue : {Cue{"legZoom.cottonanim", 2, "legZoom.nailcutter", "Dcutter"},
                        {"legZoom.leg", 4, "legZoom.gauzeband", "Dgauzeband"},
                        {"legZoom.leg", 5, "legZoom.cottonroll", "Dcottonroll"}}) {
    SCOPED_TRACE(cue.tool);
    driver.level("Vetmend", 4);
    for (int step = 0; step < 200 && frame(cue.atWork) < cue.from; ++step) driver.play({.steps = 1});
    ASSERT_EQ(inHand(), "");
    driver.tickUntil([&] { return driver.clip(cue.tool).glow().radius > 0; }, "the glow", 100);
    pressOver(cue.tool);
    driver.tick();
    EXPECT_EQ(inHand(), cue.copy);
  }
}

struct Clipping {
  std::vector<int> presses;  // claws by number; 0 presses the leg, which is no claw
  int clipped;
};

TEST_F(BirdWard, TheCutterClipsEachClawOnceInAnyOrderAndComesBackUntilTheFourth) {
  for (const Clipping& clipping :
       {Clipping{{1, 2, 3, 4}, 4}, Clipping{{4, 3, 2, 1}, 4}, Clipping{{2, 4, 1, 3}, 4},
        Clipping{{3, 3, 0, 1, 2}, 3}, Clipping{{0, 0}, 0}}) {
    SCOPED_TRACE(testing::PrintToString(clipping.presses));
    driver.level("Vetmend", 4);
    cutterInHand();
    const int before = points();
    int clipped = 0;
    for (const int claw : clipping.presses) {
      const std::string name = claw ? "legZoom.nail" + std::to_string(claw) : "legZoom.hitleg";
      const bool fresh = claw && frame(name) == 1;
      pressOver(name);
      driver.tick();
      if (!fresh) {
        EXPECT_EQ(inHand(), "Dcutter") << "a miss keeps the cutter in hand";
        continue;
      }
      ++clipped;
      EXPECT_EQ(frame(name), 2);
      if (clipped < 4) driver.tickUntil([&] { return inHand() == "Dcutter"; }, "the cutter back", 100);
    }
    driver.tick();
    EXPECT_EQ(points(), before + 100 * clipping.clipped);
    if (clipping.clipped == 4) {
      driver.tick(20);
      EXPECT_EQ(inHand(), "");
      EXPECT_EQ(doctorsLabel(), "h_plaster");
      EXPECT_EQ(frame("legZoom.nailcutter"), 1);
    } else {
      EXPECT_EQ(inHand(), "Dcutter");
      EXPECT_EQ(doctorsLabel(), "h_nailcutter");
    }
  }
}

}  // namespace
}  // namespace glowbox
