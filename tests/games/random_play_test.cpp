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
void playRounds(const std::function<void(Driver&, SeededRandom&)>& round) {
  const long wanted = setting("GLOWBOX_RANDOM_TICKS", kDefaultTicks);
  long ticks = 0;
  for (unsigned seed = setting("GLOWBOX_RANDOM_SEED", 1); ticks < wanted && !testing::Test::HasFailure();
       ++seed) {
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

TEST_P(RandomPlayIn, MeetsNoDeadEnd) {
  playRounds([&level = *GetParam()](Driver& driver, SeededRandom& dice) {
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
  });
}

INSTANTIATE_TEST_SUITE_P(Pack, RandomPlayIn, ::testing::ValuesIn(allLevels()), nameOfLevel);

}  // namespace
}  // namespace glowbox
