// A toddler presses everything. GLOWBOX_RANDOM_TICKS makes each test longer, and GLOWBOX_RANDOM_SEED starts
// it elsewhere: see docs/driving.md.
#include <gmock/gmock.h>

#include "core/game.h"
#include "driver/driver.h"
#include "driver/walkthrough.h"
#include "every_level.h"
#include "shell/swc_class.h"

namespace glowbox {
namespace {

using ::testing::IsEmpty;

constexpr int kDefaultTicks = 6000;
constexpr int kLongestStretch = 600, kMostStretches = 4, kMostSteps = 12, kRoamingTicks = 1000;

long setting(const char* name, long otherwise) {
  const char* value = std::getenv(name);
  return value ? std::atol(value) : otherwise;
}

// Plays a round from a fresh start with one seed after another, until the ticks are spent.
void playRounds(const std::function<void(Driver&, SeededRandom&)>& round,
                unsigned firstSeed = setting("GLOWBOX_RANDOM_SEED", 1),
                long wanted = setting("GLOWBOX_RANDOM_TICKS", kDefaultTicks)) {
  long ticks = 0;
  for (unsigned seed = firstSeed; ticks < wanted && !testing::Test::HasFailure(); ++seed) {
    // Said beforehand, since a crash or a hang leaves no time to.
    std::cout << "GLOWBOX_RANDOM_SEED=" << seed << std::endl;
    Driver driver({.seed = seed});
    SeededRandom dice(seed);
    driver.menu();
    const size_t listeners = driver.stage().listenerCount();

    round(driver, dice);
    driver.monkey(kRoamingTicks);

    driver.menu();
    EXPECT_EQ(driver.stage().listenerCount(), listeners);
    EXPECT_FALSE(driver.recordings().application.hasQuit);
    const Driver::Log log = driver.log();
    EXPECT_THAT(log.sounding, IsEmpty());
    EXPECT_THAT(log.complaints, IsEmpty());
    ticks += driver.stage().ticks();
  }
  std::cout << ticks << " ticks played" << std::endl;
}

TEST(RandomPlay, LeavesTheShellInOrder) {
  playRounds([](Driver& driver, SeededRandom&) { driver.monkey(kRoamingTicks); });
}

class RandomPlayIn : public ::testing::TestWithParam<const Walkthrough*> {};

// A toddler's round in one level: the walkthrough takes turns with random presses.
void roamLevel(const Walkthrough& level, Driver& driver, SeededRandom& dice) {
  driver.level(level.module, level.level);
  const ClipRef entered(*driver.runningLevel());
  const auto running = [&] { return driver.runningLevel() && entered.is(*driver.runningLevel()); };
  const auto playOn = [&](std::optional<int> steps) {
    const PlayResult result = driver.play({.steps = steps, .touch = dice.oneIn(2)});
    const bool outOfTime = showsScreen(driver, &Screens::youLose);
    EXPECT_TRUE(result.trouble.empty() || outOfTime) << result.trouble;
  };

  // The walkthrough takes turns with the toddler, who would seldom reach the later wishes alone.
  for (int stretches = 1 + dice.below(kMostStretches); stretches > 0 && running(); --stretches) {
    playOn(dice.below(kMostSteps));
    if (running()) driver.monkey(dice.below(kLongestStretch), Roaming::WithinLevel);
  }
  // Now and then the roaming begins in the middle of the story.
  if (running() && !dice.oneIn(4)) playOn(std::nullopt);
}

TEST_P(RandomPlayIn, MeetsNoDeadEnd) {
  playRounds([&level = *GetParam()](Driver& driver, SeededRandom& dice) { roamLevel(level, driver, dice); });
}

INSTANTIATE_TEST_SUITE_P(Pack, RandomPlayIn, ::testing::ValuesIn(allLevels()), nameOfLevel);

// Rounds that once left the walkthrough stuck where a child could go on: a stroke tried with something in
// hand, a second squirt aimed at a used spot, the turtle left waiting, the cloth gone home before its rub.
struct StuckOnce {
  const char* module;
  int level;
  unsigned seed;
};

class RandomPlayStuckOnce : public ::testing::TestWithParam<StuckOnce> {};

TEST_P(RandomPlayStuckOnce, GoesOn) {
  const Walkthrough& level = *findWalkthrough(GetParam().module, GetParam().level);
  playRounds([&](Driver& driver, SeededRandom& dice) { roamLevel(level, driver, dice); }, GetParam().seed, 1);
}

INSTANTIATE_TEST_SUITE_P(Rounds, RandomPlayStuckOnce,
                         ::testing::Values(StuckOnce{"Jinglet", 5, 14}, StuckOnce{"Jinglet", 5, 50072},
                                           StuckOnce{"Lorikin", 4, 50074}, StuckOnce{"Jinglet", 4, 50039},
                                           StuckOnce{"Jinglet", 4, 100071}, StuckOnce{"Furlow", 2, 100011}),
                         [](const ::testing::TestParamInfo<StuckOnce>& test) {
                           return std::string(test.param.module) + "_" + std::to_string(test.param.level) +
                                  "_" + std::to_string(test.param.seed);
                         });

}  // namespace
}  // namespace glowbox
