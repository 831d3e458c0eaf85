// The dolphin show's first level, the entrance; and through it the base that its first two levels run on.
#include "core/game.h"
#include "level_test.h"
#include "splasha/record.h"

namespace glowbox {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

constexpr int kTicksPerSecond = 31, kRevealTicks = 20;

class Entrance : public LevelTest {
 protected:
  Entrance() : LevelTest("MainClass_Splasha", 1) {}

  splasha::SplashaRecord& show() { return driver.runningGame()->record<splasha::SplashaRecord>(); }
  void playToThePanel() { ASSERT_EQ(driver.play().end, PlayResult::End::Panel); }
  std::string panelText(std::string_view field) const {
    return driver.get("levelUp.scoreBox." + std::string(field)).text;
  }
  std::string runningClass() const {
    const Clip* level = driver.runningLevel();
    return level ? level->className() : "";
  }
  // Lets the clock run down to that many seconds left.
  void waitUntil(std::string_view time) {
    driver.tickUntil([&] { return driver.get("txtTime").text == time; }, time, 130 * kTicksPerSecond);
  }
  // Those that the panel's reveal sounds, after the level-up tune.
  int starsHeard() {
    const std::vector<std::string> ids = heard();
    const auto levelUp = std::ranges::find(ids, "SOUND_LEVELUP");
    return int(std::count_if(levelUp, ids.end(),
                             [](const std::string& id) { return id.starts_with("SOUND_STAR"); }));
  }
};

// With more than thirty seconds left, three stars; with 16 to 30, two; else one. Ten points a second left.
TEST_F(Entrance, EndsWithItsPointsTheBonusOfTheSecondsLeftAndTheirStars) {
  const struct {
    const char* waitFor;
    int star;
  } rows[]{{"02:00", 1}, {"00:58", 2}, {"00:45", 3}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.waitFor);
    driver.level("MainClass_Splasha", 1);
    show().starCount = 4;
    waitUntil(row.waitFor);
    heard();
    playToThePanel();
    const int secondsLeft = [&] {
      const std::string time = driver.get("txtTime").text;
      return std::stoi(time.substr(0, 2)) * 60 + std::stoi(time.substr(3));
    }();
    EXPECT_EQ(panelText("levelScore"), "2800");
    EXPECT_EQ(panelText("happyScore"), std::to_string(secondsLeft * 10));
    EXPECT_EQ(show().totalScore1, 2800 + secondsLeft * 10);
    EXPECT_EQ(show().star, row.star);
    EXPECT_EQ(show().starCount, 4 + row.star);
    EXPECT_EQ(frame("gameBar"), 100);
    driver.tick(kRevealTicks);
    // The reveal stands on frame 2 already when it is two stars: it must still sound the first.
    EXPECT_EQ(starsHeard(), 4 - row.star);
    EXPECT_TRUE(show().clickLevelup);
  }
}

// A reveal that was left stopped, when the pause screen's home button took the player away from a panel, does
// not arm the next panel before its own stars have come.
TEST_F(Entrance, APanelLeftByThePauseScreenDoesNotArmTheNextOneEarly) {
  show().clickLevelup = true;
  waitUntil("00:45");
  playToThePanel();
  ASSERT_EQ(pose("levelUp"), "end");
  pressOver("levelUp.scoreBox.btnNext");
  EXPECT_EQ(runningClass(), "Step1_Splasha") << "Next answers only once the star has shown";
  driver.tick(kRevealTicks);
  pressOver("levelUp.scoreBox.btnNext");
  EXPECT_EQ(runningClass(), "");
  EXPECT_FALSE(show().clickLevelup);
}

// The last second drops the level there and then: nothing of that tick runs on in it.
TEST_F(Entrance, ATimeOutLeavesForTheLoseScreenAtOnceWithThePointsAlone) {
  playSteps(3);
  const int points = this->points();
  waitUntil("00:01");
  driver.tickUntil([&] { return runningClass().empty(); }, "the time-out", kTicksPerSecond + 1);
  EXPECT_TRUE(driver.get("YouLose_Splasha").found);
  EXPECT_EQ(show().totalScore1, points);
  EXPECT_EQ(driver.get("finalScore").text, std::to_string(points));
  EXPECT_THAT(heard(), Not(Contains("SOUND_LEVELUP")));
}

// A wish's bubble pops up three ticks after it is asked, and its patience starts there: the first mood step
// comes sixty-one ticks on.
TEST_F(Entrance, PatienceTakesItsFirstStepOnTheSixtyFirstTickAfterTheBubble) {
  playSteps(1);
  const auto opened = [this](const char* bubble) { return seen(bubble) && pose(bubble) == "canAct"; };
  driver.tickUntil([&] { return opened("bubbleH") || opened("bubbleA"); }, "the seesaw's first wish", 200);
  const char* who = opened("bubbleH") ? "baby" : "ashley";
  driver.tick(60);
  EXPECT_EQ(pose(who), "normal");
  driver.tick();
  EXPECT_EQ(pose(who), "watch");
}

// Nothing carried in this level ever glides home: a wrong press leaves it in hand at no cost.
TEST_F(Entrance, AWrongPressLeavesTheCarriedInHand) {
  waitForWish("bubbleH", "clickMeForStartingDial");
  playSteps(2);
  const std::string carried = inHand();
  ASSERT_FALSE(carried.empty());
  const int bar = frame("gameBar");
  driver.press(kBareScenery);
  driver.tick(kGlideTicks);
  EXPECT_EQ(inHand(), carried);
  EXPECT_EQ(frame("gameBar"), bar);
}

// With nothing asked of them, the sellers, the guard and the empty seesaw each turn once when pressed.
TEST_F(Entrance, TheSellersTheGuardAndTheEmptySeesawTurnWhenPressed) {
  waitForWish("bubbleH", "clickMeForStartingDial");
  const struct {
    const char *press, *prop, *turn;
  } rows[]{{"hitIceCreamSeller", "iceCreamCounter", "lookFront"},
           {"security", "security", "lookLeftRight"},
           {"hitSeller", "counter", "dial_wantSomething"},
           {"hitSeaSawForShake", "seeSaw", "shake"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.press);
    driver.press(row.press);
    EXPECT_EQ(pose(row.prop), row.turn);
  }
  EXPECT_EQ(points(), 0);
}

// The seller's own area stops above the cups, so a press on either cup reaches it.
TEST_F(Entrance, ThePopcornCupOnTheLeftIsTakenWhereItIsDrawn) {
  constexpr int kPressesToTheSeller = 24;
  playSteps(kPressesToTheSeller);
  waitForWish("bubbleH", "wantPopcornCup");
  EXPECT_EQ(driver.press(driver.get("counter.popcorn.p1").box.centre()), "popcorn");
  driver.tick();
  EXPECT_EQ(inHand(), "Dpopcorn");
}

// Lumi's bubble shows the popcorn seller at work behind the cups on his counter: a press on either cup is one
// on him.
TEST_F(Entrance, APressOnAPopcornCupWhileLumiWantsTheSellerIsOneOnHim) {
  constexpr int kPressesToTheSellerWish = 23;
  for (const char* cup : {"counter.popcorn.p1", "counter.popcorn.p2"}) {
    SCOPED_TRACE(cup);
    driver.level("MainClass_Splasha", 1);
    playSteps(kPressesToTheSellerWish);
    waitForWish("bubbleH", "wantSeller");
    const int before = points();
    pressOver(cup);
    driver.tick();
    EXPECT_EQ(pose("counter"), "keepPopcorn");
    EXPECT_GT(points(), before);
  }
}

// Ashley's bubble shows the ice cream man at his cart: a touch on his face, his parasol or his cart is one on
// him.
TEST_F(Entrance, ATouchOnTheIceCreamMansFaceParasolOrCartIsAPressOnHim) {
  constexpr int kPressesToTheIceCreamMan = 28;
  playSteps(kPressesToTheIceCreamMan);
  waitForWish("bubbleA", "wantIceCreamSeller");
  const Point face{170, 160}, parasol{124, 130}, cartLeft{120, 290}, cartRight{236, 262};
  for (const Point at : {face, parasol, cartLeft, cartRight})
    EXPECT_EQ(driver.stage().objectAt(at).name(), "hitIceCreamSeller") << "at " << at.x << "," << at.y;
  driver.press(cartLeft);
  driver.tick();
  EXPECT_EQ(pose("iceCreamCounter"), "giveIceCream");
}

// Sad Lumi goes to dad to stare: her place takes in dad and Ashley, so a drop on dad himself is taken.
TEST_F(Entrance, LumiDroppedOnDadIsTakenWhenSheWantsToStareAtHim) {
  constexpr int kStepsToTheStare = 33;
  playSteps(kStepsToTheStare);
  waitForWish("bubbleH", "wantDadForStare");
  const int before = points();
  driver.press("baby3");
  driver.tick();
  ASSERT_EQ(inHand(), "DbabySad");
  pressOver("hitDadForIceCream");  // where dad stands, given his cone
  driver.tick(kGlideTicks);
  EXPECT_GT(points(), before);
}

// Dad's bubble shows the parents beside Lumi at the statue: a child who brings them onto Lumi herself,
// or between her and the statue, sets them down there.
TEST_F(Entrance, TheParentsAreSetDownByTheSwingWhenDroppedOnLumiBesideIt) {
  constexpr int kPressesToTheParents = 13;
  playSteps(kPressesToTheParents);
  waitForWish("bubbleD", "wantSwingD");
  const Rect lumi = driver.get("baby1").box;
  const int before = points();
  driver.press("hitMomDad");
  driver.tick();
  ASSERT_EQ(inHand(), "DmomDad");
  const Rect place = driver.get("hitPlaceMomDad").box;
  const Point onLumi = lumi.centre();
  for (const Point at : {onLumi, Point{onLumi.x, lumi.y + 12}, Point{lumi.right() + 8, onLumi.y}})
    EXPECT_TRUE(place.contains(at)) << "at " << at.x << "," << at.y;
  driver.press(onLumi);
  driver.tick(kGlideTicks);
  EXPECT_GT(points(), before);
  EXPECT_EQ(pose("dad1"), "lookKids");
}

// Dad's bubble shows him walking to the cart: a child who takes him by his face, or brings him onto the
// cart itself, takes him and Ashley there.
TEST_F(Entrance, DadIsTakenByHisFaceAndSetDownOnTheIceCreamCart) {
  constexpr int kPressesToTheCart = 19;
  playSteps(kPressesToTheCart);
  waitForWish("bubbleD", "wantIceCream");
  const Rect dad = driver.get("dad1").box;
  const float middle = dad.centre().x;
  const Point nose{middle, dad.y + 24}, cheekLeft{middle - 14, dad.y + 28},
      cheekRight{middle + 14, dad.y + 28}, chin{middle, dad.y + 42};
  for (const Point at : {nose, cheekLeft, cheekRight, chin})
    EXPECT_EQ(driver.stage().objectAt(at).name(), "hitDadAshley") << "at " << at.x << "," << at.y;
  const int before = points();
  driver.press(cheekLeft);
  driver.tick();
  ASSERT_EQ(inHand(), "DashleyDad");
  const Point cartTop{170, 244}, cartFront{180, 270}, cartLeft{124, 290}, cartRight{236, 262};
  for (const Point at : {cartTop, cartFront, cartLeft, cartRight})
    EXPECT_EQ(driver.stage().objectAt(at).name(), "hitPlaceAshleyDad") << "at " << at.x << "," << at.y;
  driver.press(cartFront);
  driver.tick(kGlideTicks);
  EXPECT_GT(points(), before);
  EXPECT_TRUE(driver.get("dad2").visible);
}

// Lumi's bubble shows mom's hand taking hers as they walk: a child who presses mom, her face or her body,
// starts it as one who presses Lumi.
TEST_F(Entrance, APressOnMomWhileLumiWantsHerHandIsOneOnLumi) {
  constexpr int kPressesToTheHandHold = 10;
  const Rect mom = [&] {
    playSteps(kPressesToTheHandHold);
    waitForWish("bubbleH", "wantHoldMomHand");
    return driver.get("mom").box;
  }();
  const float middle = mom.centre().x;
  const Point face{middle, mom.y + 30}, chest{middle, mom.y + 80}, skirt{middle, mom.y + 120};
  for (const Point at : {face, chest, skirt}) {
    SCOPED_TRACE(testing::Message() << "at " << at.x << "," << at.y);
    driver.level("MainClass_Splasha", 1);
    playSteps(kPressesToTheHandHold);
    waitForWish("bubbleH", "wantHoldMomHand");
    ASSERT_EQ(driver.stage().objectAt(at).name(), "mom");
    const int before = points();
    driver.press(at);
    driver.tick();
    EXPECT_GT(points(), before);
    EXPECT_EQ(pose("mom"), "pullHand");
  }
}

}  // namespace
}  // namespace glowbox
