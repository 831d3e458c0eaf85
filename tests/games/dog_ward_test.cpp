// The dog's ward: the bath's rubs count their moves, the conditioner's spots take drops in any order, and the
// jump is heard only while he jumps.
#include "level_test.h"

namespace glowbox {
namespace {

// Inside Tommy's body box but above the floor area, where the soap sets his pose and counts nothing.
constexpr Point kOverTommyOffTheFloor{400, 188};
constexpr Point kOffTommy{600, 420};
// The soap's wish opens again before the rub counts.
constexpr int kBubbleReopens = 4;
// The walkthrough's presses before each of these steps.
constexpr int kPressesToTheEars = 20, kPressesToTheSoap = 22, kPressesToTheConditioner = 24,
              kPressesToTheSpreading = 29, kPressesToTheDryer = 33;

class DogWard : public LevelTest {
 protected:
  DogWard() : LevelTest("Vetmend", 5) {}

  // Plays so many of the walkthrough's presses, then waits for the doctor's bubble to rest on that wish.
  void playUntilDoctor(int presses, std::string_view wish) {
    playSteps(presses);
    driver.tickUntil([&] { return doctorAsks(wish); }, wish, 1000);
  }
  bool doctorAsks(std::string_view wish) const {
    return seen("dhint") && pose("dhint") == "end" && pose("dhint.hint") == wish;
  }
  // To and fro about a point, each move one stroke.
  void strokes(Point at, int moves) {
    for (int i = 0; i < moves; ++i) driver.move(at + Point{i % 2 ? 5.f : -5.f, 0});
  }
  Point centre(std::string_view path) const { return driver.get(path).box.centre(); }
};

// Between listens the stethoscope waits by the table, away from the finger: a player who brings it back to
// his chest listens again with one press, by mouse and by touch alike.
TEST_F(DogWard, EachListenAfterTheFirstTakesOnePress) {
  for (const bool touch : {false, true}) {
    SCOPED_TRACE(touch ? "touch" : "mouse");
    driver.level("Vetmend", 5);
    driver.tickUntil([&] { return doctorAsks("h_sscope"); }, "h_sscope", 1000);
    ASSERT_EQ(driver.play({.steps = 2, .touch = touch}).end, PlayResult::End::StepsDone);
    for (int listen = 2; listen <= 4; ++listen) {
      driver.tickUntil([&] { return inHand() == "Dstethoscope"; }, "the stethoscope back", 100);
      const int before = points();
      ASSERT_EQ(driver.play({.steps = 1, .touch = touch}).end, PlayResult::End::StepsDone);
      EXPECT_EQ(points(), before + 100) << listen;
    }
  }
}

// He barks and jumps once his ears are clean; the jump's sound loops, and ends as he lands.
TEST_F(DogWard, TommysJumpAfterTheEarsIsHeardUntilHeLands) {
  playSteps(kPressesToTheEars);
  waitFor("tub.tommy3", "barking");
  driver.tick(16);
  EXPECT_THAT(sounding(), testing::Contains("SOUND_DOGJUMP"));
  waitFor("tub.tommy3", "normal_water");
  EXPECT_THAT(sounding(), testing::Not(testing::Contains("SOUND_DOGJUMP")));
}

struct SoapRub {
  int counted, uncounted;  // moves inside both Tommy and the floor; moves over Tommy off the floor
  int lather;              // the lather's frame after them
  bool done;
};

// Four counted moves a step of lather, done at its fifth frame: sixteen from the start.
TEST_F(DogWard, TheSoapCountsOnlyMovesOverTommyOnTheFloor) {
  for (const SoapRub rub : {SoapRub{3, 0, 1, false}, SoapRub{4, 0, 2, false}, SoapRub{15, 0, 4, false},
                            SoapRub{16, 0, 5, true}, SoapRub{0, 40, 1, false}, SoapRub{12, 40, 4, false}}) {
    SCOPED_TRACE(testing::Message() << rub.counted << " counted, " << rub.uncounted << " not");
    driver.level("Vetmend", 5);
    playUntilDoctor(kPressesToTheSoap, "h_soap");
    driver.press("soap");
    ASSERT_EQ(inHand(), "Dsoap");
    driver.tick(kBubbleReopens);
    const int before = points();
    strokes(kOverTommyOffTheFloor, rub.uncounted);
    if (rub.uncounted) {
      EXPECT_EQ(pose("tommy3"), "Soap rubbing");
    }
    strokes(centre("tommy3.thit"), rub.counted);
    if (!rub.done) {
      EXPECT_EQ(frame("tommy3.foam.mc"), rub.lather);
    }
    EXPECT_EQ(inHand(), rub.done ? "" : "Dsoap");
    driver.press(kOffTommy);  // the soap cannot be put down
    EXPECT_EQ(inHand(), rub.done ? "" : "Dsoap");
    driver.tick();
    EXPECT_EQ(points(), before + (rub.done ? 100 : 0));
  }
}

struct DryerRub {
  int on, off, onAgain;  // moves over Tommy, off him, over him again
  bool done;
};

// Five moves over Tommy dry him, and moves off him keep the count.
TEST_F(DogWard, TheDryerKeepsItsCountOffTommy) {
  for (const DryerRub rub : {DryerRub{4, 0, 0, false}, DryerRub{5, 0, 0, true}, DryerRub{4, 6, 1, true},
                             DryerRub{2, 9, 2, false}, DryerRub{0, 20, 0, false}}) {
    SCOPED_TRACE(testing::Message() << rub.on << ", " << rub.off << " off, " << rub.onAgain);
    driver.level("Vetmend", 5);
    playUntilDoctor(kPressesToTheDryer, "h_dryer");
    driver.press("dryer");
    ASSERT_EQ(inHand(), "Ddryer");
    strokes(centre("tommy3.thit"), rub.on);
    strokes(kOffTommy, rub.off);
    if (rub.off && rub.on < 5) {
      EXPECT_EQ(pose("tommy3"), "normalbelt1");
    }
    strokes(centre("tommy3.thit"), rub.onAgain);
    EXPECT_EQ(inHand(), rub.done ? "" : "Ddryer");
    if (rub.done) {
      EXPECT_EQ(pose("tommy3"), "Leg licking");
    }
  }
}

// The bottle comes back after each drop until all four spots have one, whatever their order; a press that
// meets no waiting spot keeps it in hand.
TEST_F(DogWard, TheConditionerSpotsFillInAnyOrder) {
  using Order = std::vector<std::string>;
  for (const Order& order :
       {Order{"c1", "c2", "c3", "c4"}, Order{"c4", "c3", "c2", "c1"}, Order{"c2", "c4", "c1", "c3"}}) {
    SCOPED_TRACE(order[0] + order[1] + order[2] + order[3]);
    driver.level("Vetmend", 5);
    playUntilDoctor(kPressesToTheConditioner, "h_conditioner");
    pressOver("hitconditioner");
    const int before = points();
    for (size_t drop = 0; drop < order.size(); ++drop) {
      ASSERT_EQ(inHand(), "Dconditioner") << drop;
      driver.press(kOffTommy);
      EXPECT_EQ(inHand(), "Dconditioner") << "a drop off Tommy";
      driver.press(centre("condAct." + order[drop]));
      EXPECT_EQ(inHand(), "") << order[drop];
      driver.tickUntil([&] { return inHand() == "Dconditioner" || doctorAsks("h_clean1"); }, "the bottle",
                       100);
    }
    EXPECT_TRUE(doctorAsks("h_clean1"));
    EXPECT_EQ(points(), before + 400);
  }
}

struct Spreading {
  std::vector<int> moves;  // on each zone in turn
  bool done;
};

// Each move over a zone spreads it three frames on; the spreading ends only when all four are spread.
TEST_F(DogWard, TheSpreadingWantsAllFourSpots) {
  for (const Spreading& rub : {Spreading{{2, 2, 2, 1}, false}, Spreading{{2, 2, 2, 2}, true},
                               Spreading{{6, 0, 6, 6}, false}, Spreading{{1, 1, 1, 1}, false}}) {
    SCOPED_TRACE(testing::Message() << rub.moves[0] << rub.moves[1] << rub.moves[2] << rub.moves[3]);
    driver.level("Vetmend", 5);
    playUntilDoctor(kPressesToTheSpreading, "h_clean1");
    const int before = points();
    for (int zone = 0; zone < 4; ++zone) {
      const Point at = centre("hitS" + std::to_string(zone + 1));
      strokes(at, rub.moves[zone]);
      if (rub.moves[zone] == 2 && !rub.done) {
        EXPECT_EQ(frame("mc" + std::to_string(zone + 1)), 7) << zone;
      }
    }
    driver.tick();
    EXPECT_EQ(points(), before + (rub.done ? 100 : 0));
    if (rub.done) driver.tickUntil([&] { return doctorAsks("h_shower3"); }, "h_shower3", 100);
  }
}

}  // namespace
}  // namespace glowbox
