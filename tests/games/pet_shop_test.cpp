/*
 * Plays the level named by ("Bublin", 2) through a driver and checks poses, sounds, points and the
 * hand after chosen presses. Tests either run the scripted walkthrough to a known press count with
 * playSteps, or press things by hand to leave its path. Counts build on one another within a test,
 * so a press made by hand in the script's place has to be subtracted from the next playSteps.
 */
#include "level_test.h"

namespace glowbox {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// In presses of the walkthrough
constexpr int kTrip = 7, kToTheShop = 2 * kTrip, kToTheBag = kToTheShop + 16, kToPaid = kToTheBag + 3;

class PetShop : public LevelTest {
 protected:
  PetShop() : LevelTest("Bublin", 2) {}

  void waitForScene(std::string_view label) { waitFor("Step2_Bublin", label); }
  // Ticks until the hint is in view and ready, then returns the label inside it. For goods that
  // label is also the clip's name, so "tank" can be pressed as it is and shows up in the trolley
  // as "trolly.ttank"; the bag's order reads "h_bag" instead.
  std::string waitForOrder() {
    driver.tickUntil([&] { return seen("hint") && pose("hint") == "canAct"; }, "an order");
    return pose("hint.hint");
  }
  void bringToTrolley(const std::string& item) {
    driver.press(item);
    driver.tick();
    pressOver("trolly.thit");
  }
};

TEST_F(PetShop, ChildrenWaitForTheirDoorsAndStayInHandAtNoCost) {
  driver.tick(20);
  driver.press("baby");
  EXPECT_EQ(inHand(), "");
  EXPECT_FALSE(driver.findPoint("car.door2"));

  driver.press("car.door1");
  driver.press("car.door1");
  driver.press("boy");
  EXPECT_EQ(inHand(), "");
  driver.press("baby");
  driver.tick();
  // Discards the sounds so far, so the check below covers only the drop on bare scenery and the
  // glide back.
  heard();
  driver.press(kBareScenery);
  driver.tick(kGlideTicks);
  EXPECT_EQ(inHand(), "Dlumi");
  EXPECT_THAT(heard(), IsEmpty());
  EXPECT_EQ(points(), 100);
}

TEST_F(PetShop, ByTheCarLumiFretsOnlyWhileHerDoorIsOpen) {
  // The first pass uses up kTrip presses, the door by hand and kTrip - 1 by script, so the second
  // needs 33 - 7 = 26 more to reach kToPaid.
  for (const int pressesToTheCar : {0, kToPaid - kTrip}) {
    const bool withBag = pressesToTheCar > 0;
    // With the bag, "watch" becomes "Expwatchbag".
    const auto mood = [&](const std::string& name) { return withBag ? "Exp" + name + "bag" : name; };
    if (withBag) {
      playSteps(pressesToTheCar);
      waitForScene("f39");
    }
    waitFor("baby", mood("watch"));
    driver.tick(70);
    EXPECT_EQ(pose("baby"), mood("normal"));

    driver.press("car.door1");
    waitFor("baby", mood("sobbing"));
    driver.tick(75);
    EXPECT_EQ(pose("baby"), mood("sobbing"));
    EXPECT_THAT(sounding(), Contains("SOUND_SOB"));
    playSteps(kTrip - 1);
    EXPECT_THAT(sounding(), Not(Contains("SOUND_SOB")));
  }
}

TEST_F(PetShop, AThingNotOrderedGlidesHomeAndCostsOnlyLumisStep) {
  playSteps(kToTheShop);
  waitForScene("shopScreen");
  bringToTrolley("tank");
  driver.tick(kGlideTicks + 20);
  EXPECT_EQ(frame("tank"), 1) << "nothing was ordered yet";

  playSteps(2);
  const std::string order = waitForOrder();
  driver.tick(20);
  const int happiness = frame("gameBar");
  // Which thing is ordered isn't fixed here: if it is the tank, the tree is brought instead. Only
  // one wrong thing may be brought, as the gauge is checked for a single loss of 2.
  for (const char* other : {"tank", "tree", "stone"}) {
    if (other == order || frame(other) != 1) continue;
    bringToTrolley(other);
    break;
  }
  EXPECT_EQ(pose("baby"), "tense");
  EXPECT_EQ(pose("boy"), "tense");
  EXPECT_EQ(frame("gameBar"), happiness - 2);
  EXPECT_EQ(points(), 1100);
}

TEST_F(PetShop, EachThingIsBoughtOnceAndLumiCheersTheThirdSixthAndLast) {
  playSteps(kToTheShop);
  waitForScene("shopScreen");
  driver.press("bag");
  EXPECT_EQ(frame("bag"), 1) << "the bag is not due yet";

  std::vector<std::string> moods;
  // Eight purchases of two presses, thing and trolley, make up the 16 between kToTheShop and
  // kToTheBag.
  for (int bought = 0; bought < 8; ++bought) {
    const std::string item = waitForOrder();
    bringToTrolley(item);
    // Read before the next waitForOrder, whose ticks would let the mood move on.
    moods.push_back(pose("baby"));
    EXPECT_TRUE(seen("trolly.t" + item));
    EXPECT_FALSE(driver.findPoint(item));
  }
  EXPECT_THAT(moods, ElementsAre("put", "put", "laugh", "put", "put", "laugh", "put", "clap"));
  EXPECT_EQ(waitForOrder(), "h_bag");
  EXPECT_THAT(sounding(), Not(Contains("SOUND_CLAP")));
}

TEST_F(PetShop, ADroppedCardGoesBackIntoTheBagAndPaysOnlyOnce) {
  playSteps(kToTheBag + 1);
  driver.tick();
  driver.press("card");
  driver.tick();
  pressOver("baby");
  driver.tick(kGlideTicks);
  EXPECT_TRUE(seen("bagHand") && !seen("unkleHand"));

  // The failed drop leaves the script where it was, at kToTheBag + 1, so these two presses reach
  // kToPaid.
  playSteps(2);
  EXPECT_FALSE(driver.findPoint("card"));
  heard();
  waitFor("baby", "happy");
  std::vector<std::string> sounds = heard();
  // ElementsAre wants the exact sequence, so this sound is taken out wherever it fell.
  std::erase(sounds, "SOUND_CAT");
  EXPECT_THAT(sounds,
              ElementsAre("SOUND_CARD", "SOUND_MONEY", "SOUND_THANKS", "SOUND_LAUGH", "SOUND_BHAPPY"));

  driver.tick();
  // Pausing has no effect until the scene reaches "f39".
  driver.press("btnPause");
  EXPECT_FALSE(driver.record().Paused);
  waitForScene("f39");
  driver.press("btnPause");
  EXPECT_TRUE(driver.record().Paused);
}

TEST_F(PetShop, ATagNamesTheThingUnderThePointer) {
  playSteps(kToTheShop);
  waitForScene("shopScreen");
  driver.move("bed");
  EXPECT_EQ(pose("tool"), "bed");
  EXPECT_NEAR(driver.get("tool").box.centre().x, driver.get("bed").box.centre().x, 5);
  driver.move(kBareScenery);
  // Away from things the tag is parked left of the stage, so its position tells, not whether it is
  // seen.
  EXPECT_LT(driver.get("tool").box.centre().x, 0);
}

}  // namespace
}  // namespace glowbox
