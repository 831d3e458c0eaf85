// The bunny's cage: the hay and the four toys, each asked for once after its wait, Lumi holding what she is
// given, and the bunny that is caught.
#include <map>

#include "level_test.h"

namespace glowbox {
namespace {

using testing::Contains;
using testing::Not;

const std::vector<std::string> kToys{"home", "water", "pillow", "drum"};

class FurlowCage : public LevelTest {
 protected:
  FurlowCage() : LevelTest("Furlow", 4) {}

  bool wishOpen(std::string_view wish) const {
    return seen("hint") && pose("hint") == "canAct" && pose("hint.hint") == wish;
  }
  void giveToLumi(const std::string& thing) {
    waitForWish("hint", "h_" + thing);
    driver.press(thing);
    driver.tick();
    pressOver("baby.hit");
    driver.tick();
  }
};

// A player who serves every wish at once, and notes each bubble that opens and how long after Lumi's last
// action at the cage it came.
struct Served {
  std::vector<std::string> asked;
  std::map<std::string, int> waitAfter;  // by the thing that went into the cage before
};

Served serveUntilTheBunnyIsWanted(Driver& driver) {
  Served served;
  const auto get = [&](std::string_view path) { return driver.get(path); };
  std::string placing, lastPlaced;  // what went into the cage last; what went in before the wish came
  int sinceEnd = -1;
  for (int tick = 0; tick < 3000; ++tick) {
    driver.tick();
    if (sinceEnd >= 0) ++sinceEnd;
    const std::string action = placing == "hay" ? "baby.BabyfrontsittingHayspread_410" : "baby.baby1";
    if (!placing.empty() && get(action).found && get(action).frame == driver.clip(action).totalFrames()) {
      lastPlaced = placing;
      placing.clear();
      sinceEnd = 0;
    }
    const Driver::Object bubble = get("hint");
    const std::string wish = get("hint.hint").label;
    if (bubble.visible && bubble.frame == 2) {
      served.asked.push_back(wish);
      if (sinceEnd >= 0 && wish.starts_with("h_") && wish != "h_box" && wish != "h_box1")
        served.waitAfter[lastPlaced] = sinceEnd;
      sinceEnd = -1;
    }
    if (wish == "h_bunny") break;

    const bool carrying = driver.stage().dragged().exists();
    if (bubble.visible && bubble.label == "canAct" && !carrying && wish.size() > 2 && wish != "h_box" &&
        wish != "h_box1") {
      driver.press(wish.substr(2));
    } else if (carrying && get("giveHand").visible) {
      driver.press(get("baby.hit").box.centre());
    } else if (get("boxHand").visible && bubble.label == "canAct" && !carrying) {
      placing = wish == "h_box" ? "hay" : driver.clip("hint.hint.held").currentLabel();
      driver.press("hitbox");
    }
  }
  return served;
}

// One pass of the hay clip used to ask for a second toy over the first, so that only three were ever put in.
TEST_F(FurlowCage, AfterTheHayOneToyIsAskedForAndItStaysUntilItIsBrought) {
  playSteps(3);
  ASSERT_EQ(pose("baby"), "hay");
  int openings = 0;
  std::string first;
  for (int tick = 0; tick < 120; ++tick) {
    driver.tick();
    if (seen("hint") && frame("hint") == 2) {
      ++openings;
      if (first.empty()) first = pose("hint.hint");
    }
  }
  EXPECT_EQ(openings, 1);
  EXPECT_TRUE(wishOpen(first)) << first;
  EXPECT_EQ(frame("box.hay"), 28);
  EXPECT_THAT(sounding(), Not(Contains("SOUND_HAY"))) << "the hay falls quiet once it has settled";
  driver.press(Point{80, 420});
  driver.tick();
  EXPECT_EQ(inHand(), "") << "the hay on the rug is used up";
}

TEST_F(FurlowCage, EachToyIsAskedForOnceAfterItsWaitAndTheCageShowsThemAll) {
  bool drumTimed = false;
  for (unsigned seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Driver run({.seed = seed});
    run.level("Furlow", 4);
    const Served served = serveUntilTheBunnyIsWanted(run);

    std::vector<std::string> toys;
    for (const std::string& wish : served.asked)
      if (wish != "h_hay" && wish != "h_box" && wish != "h_box1" && wish != "h_bunny")
        toys.push_back(wish.substr(2));
    EXPECT_THAT(toys, testing::UnorderedElementsAreArray(kToys));
    EXPECT_EQ(served.asked.back(), "h_bunny");
    for (const std::string& toy : kToys) EXPECT_TRUE(run.get("box.arrange." + toy + "1").visible) << toy;

    for (const auto& [placed, wait] : served.waitAfter) {
      if (placed == "drum") drumTimed = true;
      const auto [fewest, most] = placed == "drum" ? std::pair{11, 20} : std::pair{3, 12};
      EXPECT_GE(wait, fewest) << placed;
      EXPECT_LE(wait, most) << placed;
    }
    EXPECT_THAT(run.log().complaints, testing::IsEmpty());
  }
  EXPECT_TRUE(drumTimed) << "no seed put the drum in before the last toy";
}

// Her picture of the cage, while the cage itself is hidden, holds the toys put in so far and the one going
// in.
TEST_F(FurlowCage, LumisOwnViewOfTheCageHoldsOnlyTheToysInIt) {
  playSteps(3);
  std::vector<std::string> placed;
  for (int toy = 0; toy < 4; ++toy) {
    driver.tickUntil(
        [&] {
          for (const std::string& name : kToys)
            if (wishOpen("h_" + name)) return true;
          return false;
        },
        "a toy wish", 400);
    const std::string name = pose("hint.hint").substr(2);
    giveToLumi(name);
    driver.tickUntil([&] { return wishOpen("h_box1"); }, "the cage", 100);
    driver.press("hitbox");
    placed.push_back(name);
    // The frame before her last, on which the cage comes back: on the last, the fourth toy sets her clapping.
    const int cageBack = driver.clip("baby.baby1").totalFrames() - 1;
    driver.tickUntil([&] { return frame("baby.baby1") == cageBack; }, name, 40);
    for (const std::string& other : kToys)
      EXPECT_EQ(seen("baby.baby1." + other + "11"), std::ranges::count(placed, other) > 0)
          << name << ", " << other;
    EXPECT_TRUE(seen("box"));
  }
}

TEST_F(FurlowCage, HoldingWhatSheWasGivenLumiFretsWithoutCostingHappiness) {
  giveToLumi("hay");
  ASSERT_EQ(pose("baby"), "Expnormalhay");
  driver.tick(30);  // the bar has done filling
  const int happiness = frame("gameBar");
  heard();
  driver.press("home");
  driver.tick();
  pressOver("baby.hit");
  EXPECT_EQ(pose("baby"), "Expsobbinghay") << "a wrong press takes her two faces on";
  EXPECT_THAT(heard(), Contains("SOUND_SOB"));
  driver.tick(kGlideTicks);
  EXPECT_EQ(frame("gameBar"), happiness);
  EXPECT_EQ(frame("home"), 1);

  // Left alone, from a fresh face: one face on after 60 ticks, one more after 70, and there she stays.
  driver.level("Furlow", 4);
  giveToLumi("hay");
  driver.press("home");
  driver.tick();
  driver.press(kBareScenery);  // only sends the house home, and starts her patience anew
  int ticks = 0;
  for (; pose("baby") == "Expnormalhay"; ++ticks) driver.tick();
  EXPECT_EQ(ticks, 61);
  EXPECT_EQ(pose("baby"), "Expwatchhay");
  for (ticks = 0; pose("baby") == "Expwatchhay"; ++ticks) driver.tick();
  EXPECT_EQ(ticks, 70);
  EXPECT_EQ(pose("baby"), "Expsobbinghay");
  driver.tick(300);
  EXPECT_EQ(pose("baby"), "Expsobbinghay");
}

// A child who reaches for the bale that Lumi set down against the cage touches the cage, and the hay goes in.
TEST_F(FurlowCage, TheBaleLumiWasGivenLiesWhereATouchOnItIsAPressOnTheCage) {
  giveToLumi("hay");
  ASSERT_EQ(pose("baby"), "Expnormalhay");
  waitForWish("hint", "h_box");
  const Driver::Object bale = driver.get("baby.set");
  ASSERT_TRUE(bale.visible);
  driver.press(bale.box.centre());
  driver.tick();
  EXPECT_EQ(pose("baby"), "hay");
}

TEST_F(FurlowCage, TheBunnyIsCaughtOnlyWhenWantedAndStaysInHand) {
  driver.tickUntil([&] { return frame("runbunny1") == 10; }, "the bunny running by", 100);
  driver.press(driver.get("runbunny1").box.centre());
  driver.tick();
  EXPECT_EQ(inHand(), "") << "it is not wanted yet";

  ASSERT_EQ(driver.play({.steps = 15}).end, PlayResult::End::StepsDone);
  driver.tickUntil([&] { return wishOpen("h_bunny"); }, "the bunny's wish", 800);
  EXPECT_EQ(frame("runbunny1"), 10);
  driver.press("runbunny1");
  driver.tick();
  ASSERT_EQ(inHand(), "Dbunny1");
  EXPECT_EQ(pose("runbunny1"), "blank");
  heard();
  driver.press(kBareScenery);
  driver.tick(kGlideTicks);
  EXPECT_EQ(inHand(), "Dbunny1") << "it has no home to glide to";
  EXPECT_THAT(heard(), Not(Contains("SOUND_DROP")));
  pressOver("baby.hit");
  driver.tick();
  EXPECT_EQ(pose("baby"), "Expnormalbunny");
  EXPECT_EQ(pose("hint.hint"), "h_box1");
}

}  // namespace
}  // namespace glowbox
