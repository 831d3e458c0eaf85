// The clinic's wards, through the bunny's: the stethoscope's beats and the torch that lights both eyes; and
// the doctor's wait in each ward.
#include "level_test.h"

namespace glowbox {
namespace {

constexpr int kPressesToTheTorch = 8, kBeatTicks = 15;
constexpr Point kWhereTheFirstRollLay{592, 390};

class BunnyWard : public LevelTest {
 protected:
  BunnyWard() : LevelTest("Vetmend", 2) {}

  void torchInHand() {
    playSteps(kPressesToTheTorch);
    ASSERT_EQ(inHand(), "Dtorch");
    waitFor("bunnyZoom", "activity");
  }
  // Plays until the doctor's bubble holds that wish, and then so many presses more.
  void playUntilDoctor(std::string_view wish, int thenPresses) {
    for (int step = 0; step < 80 && pose("dhint.hint") != wish; ++step) driver.play({.steps = 1});
    ASSERT_EQ(pose("dhint.hint"), wish);
    playSteps(thenPresses);
  }
  void waitForDoctor(std::string_view wish) {
    driver.tickUntil([&] { return seen("dhint") && pose("dhint") == "end" && pose("dhint.hint") == wish; },
                     wish, 1000);
  }
  // Moves to and fro within an eye, each move one stroke.
  void stroke(const std::string& eye, int strokes) {
    const Rect box = driver.get("bunnyZoom." + eye).box;
    for (int i = 0; i < strokes; ++i) driver.move(box.centre() + Point{i % 2 ? 6.f : -6.f, 0});
  }
};

TEST_F(BunnyWard, TheStethoscopeListensFourTimesAndComesBackToTheHandBetween) {
  playSteps(3);
  ASSERT_EQ(inHand(), "Dstethoscope");
  for (int beat = 1; beat <= 4; ++beat) {
    const int before = points();
    driver.press(driver.get("hitfloor").box.centre());
    EXPECT_EQ(inHand(), "") << beat;
    driver.tick(kBeatTicks);
    EXPECT_EQ(points(), before + 100) << beat;
    EXPECT_EQ(inHand(), beat < 4 ? "Dstethoscope" : "") << beat;
  }
  EXPECT_EQ(pose("stethoscope"), "here");
  waitForDoctor("h_torch");
}

struct Rub {
  int first, second;  // strokes on each eye, in turn
  int bar;            // the torch bar's frame after them
  bool done;          // the torch is put away and the eyes are seen to
};

// One step of the bar for two strokes, at most seven steps on one eye; eleven steps light both.
TEST_F(BunnyWard, TheTorchBarCountsTwoStrokesAStepAndWantsBothEyes) {
  for (const Rub rub : {Rub{1, 0, 1, false}, Rub{2, 0, 2, false}, Rub{7, 0, 4, false}, Rub{40, 0, 8, false},
                        Rub{0, 40, 8, false}, Rub{14, 6, 11, false}, Rub{14, 8, 12, true},
                        Rub{8, 14, 12, true}, Rub{1, 1, 2, false}}) {
    SCOPED_TRACE(testing::Message() << rub.first << " then " << rub.second);
    driver.level("Vetmend", 2);
    torchInHand();
    const int before = points();
    stroke("hiteye1", rub.first);
    stroke("hiteye2", rub.second);
    EXPECT_EQ(frame("bunnyZoom.torchBar"), rub.bar);
    driver.tick();
    EXPECT_EQ(inHand(), rub.done ? "" : "Dtorch");
    driver.tick();  // the points show on the tick after
    EXPECT_EQ(points(), before + (rub.done ? 100 : 0));
    if (rub.done) waitForDoctor("h_cotton");
  }
}

// The bunny wears its graze until the cream, then the cream, then a plaster; the second bandage goes about
// its middle. Back in Lumi's arms at the end it wears both bandages.
TEST_F(BunnyWard, TheBunnyShowsItsGrazeCreamAndBandagesWhereverItIs) {
  std::vector<int> onBed, bodyOnBed;
  const auto note = [](std::vector<int>& seenSoFar, int now) {
    if (seenSoFar.empty() || seenSoFar.back() != now) seenSoFar.push_back(now);
  };
  PlayResult step;
  do {
    step = driver.play({.steps = 1});
    if (seen("bunny.bunny.face")) note(onBed, frame("bunny.bunny.face"));
    if (seen("bunny.bunny.body")) note(bodyOnBed, frame("bunny.bunny.body"));
  } while (step.end == PlayResult::End::StepsDone);
  EXPECT_EQ(step.end, PlayResult::End::Panel);
  EXPECT_THAT(onBed, testing::ElementsAre(2, 3, 4));
  EXPECT_THAT(bodyOnBed, testing::ElementsAre(1, 2));
  EXPECT_EQ(pose("baby1.inbunny.face"), "bandage");
  EXPECT_EQ(pose("baby1.inbunny.body"), "bandage");
}

// Each roll bandages once: the first is gone for good, and the second waits for the second bandage.
TEST_F(BunnyWard, EachBandageRollServesOnce) {
  playUntilDoctor("h_cream", 1);  // the cream is in hand by then
  waitForDoctor("h_bandage");
  driver.press("bandage");
  ASSERT_EQ(inHand(), "Dbandage");
  driver.press(driver.get("bunny.bunnyhit").box.centre());
  EXPECT_EQ(inHand(), "");
  EXPECT_FALSE(seen("bandage"));
  playUntilDoctor("h_injection2", 2);
  waitForDoctor("h_bandage1");
  driver.press(kWhereTheFirstRollLay);
  EXPECT_EQ(inHand(), "");
  driver.press("bandage1");
  EXPECT_EQ(inHand(), "Dbandage");
}

// The doctor's wait for the stethoscope starts as his bubble opens (the bunny's and the bird's wards) or as
// it comes to rest (the cat's and the dog's): he frets on the 61st tick after.
class Wards : public LevelTest {
 protected:
  Wards() : LevelTest("Vetmend", 2) {}
};

TEST_F(Wards, TheDoctorsWaitStartsAsHisBubbleOpensOrRests) {
  struct Ward {
    int level, presses;
    bool fromRest;
  };
  for (const Ward ward : {Ward{2, 2, false}, {3, 3, true}, {4, 2, false}, {5, 0, true}}) {
    SCOPED_TRACE(ward.level);
    driver.level("Vetmend", ward.level);
    if (ward.presses) playSteps(ward.presses);
    ASSERT_EQ(pose("dhint.hint"), "h_sscope");
    const auto started = [&] {
      const Driver::Object bubble = driver.get("dhint");
      return bubble.visible && (!ward.fromRest || bubble.label == "end");
    };
    driver.tickUntil(started, "the doctor's bubble", 10);
    int ticks = 0;
    while (pose("doctor") == "normal" && ticks < 100) {
      driver.tick();
      ++ticks;
    }
    EXPECT_EQ(pose("doctor"), "tense");
    EXPECT_EQ(ticks, 61);
  }
}

}  // namespace
}  // namespace glowbox
