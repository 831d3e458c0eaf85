#include "driver/walkthrough.h"

#include <gmock/gmock.h>

#include <set>

#include "core/game.h"
#include "driver/driver.h"
#include "driver/paths.h"
#include "every_level.h"
#include "picture_rules.h"
#include "shell/swc_class.h"

namespace glowbox {
namespace {

using End = PlayResult::End;
using ::testing::IsEmpty;

constexpr int kSecondAndAHalf = 38;
constexpr int kMonkeyTicks = 250;
constexpr int kNeverLostTicks = 20 * 60 * 25;

End expectedEnd(const Walkthrough& walkthrough) { return walkthrough.hasPanel ? End::Panel : End::NextLevel; }

class EveryLevel : public ::testing::TestWithParam<const Walkthrough*> {
 protected:
  void enter(Driver& driver) const { driver.level(GetParam()->module, GetParam()->level); }

  using Watch = std::function<void(Driver&, const Move&)>;

  void expectFinishes(unsigned seed, PlayOptions options, int monkeyTicks = 0,
                      const Watch& watch = {}) const {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Driver driver({.seed = seed});
    enter(driver);
    driver.monkey(monkeyTicks, Roaming::WithinLevel);
    // Random presses can finish a short level that has no panel to stop them.
    if (driver.record().currentLevel != GetParam()->level) return;

    if (watch) options.observer = [&](const Move& move) { watch(driver, move); };
    const PlayResult result = driver.play(options);
    ASSERT_TRUE(result.end == expectedEnd(*GetParam())) << result.trouble;
    EXPECT_GE(result.points, GetParam()->points);
    EXPECT_LE(result.points, GetParam()->points + GetParam()->extraPoints);
    EXPECT_THAT(driver.log().complaints, IsEmpty());
  }
};

TEST_P(EveryLevel, IsFinishedWithItsPoints) {
  for (const unsigned seed : {2, 3}) expectFinishes(seed, {});
}

// On the play of seed 1, which the preview's pictures show too.
TEST_P(EveryLevel, KeepsItsPicturesReadable) {
  PictureRules rules;
  expectFinishes(1, {}, 0, [&](Driver& driver, const Move& move) { rules.look(driver, move); });
  rules.finish();
  EXPECT_THAT(rules.unread(), IsEmpty()) << "a bubble is a clip whose cloud holds its picture `hint`";

  const std::string level = GetParam()->module + " " + std::to_string(GetParam()->level);
  std::vector<KnownBlemish> known;
  for (const KnownBlemish& each : knownBlemishes()) {
    if (each.level == level) known.push_back(each);
  }
  for (const Blemish& found : rules.blemishes()) {
    const auto listed = std::ranges::find_if(known, [&](const KnownBlemish& each) {
      return each.subject == found.subject && each.flaw == found.flaw;
    });
    if (listed != known.end()) {
      known.erase(listed);
      continue;
    }
    ADD_FAILURE() << level << ", " << found.words << "\n  (" << nameOf(found.flaw) << "; if it must wait: {\""
                  << level << "\", \"" << found.subject << "\", Flaw::" << spelling(found.flaw) << "},)";
  }
  for (const KnownBlemish& mended : known) {
    ADD_FAILURE() << level << ", " << mended.subject << ": " << nameOf(mended.flaw)
                  << " no more. Mended: remove its entry from known_picture_flaws.cpp";
  }
}

TEST_P(EveryLevel, IsFinishedByTouch) { expectFinishes(4, {.touch = true}); }

// Apart, by mouse and by touch, since a clumsy play of a long level takes minutes under the sanitizers.
TEST_P(EveryLevel, IsFinishedDespiteWrongPressesAndPauses) {
  for (const unsigned seed : {5, 7}) expectFinishes(seed, {.clumsy = true});
}

TEST_P(EveryLevel, IsFinishedByTouchDespiteWrongPressesAndPauses) {
  for (const unsigned seed : {6, 8}) expectFinishes(seed, {.clumsy = true, .touch = true});
}

TEST_P(EveryLevel, IsFinishedAfterRandomPresses) {
  for (const unsigned seed : {9, 10}) expectFinishes(seed, {}, kMonkeyTicks);
}

TEST_P(EveryLevel, LeavesTimeToThinkBeforeEachPress) { expectFinishes(11, {.thought = kSecondAndAHalf}); }

// A press that is not taken is made again at the same point, until the level is stuck.
TEST_P(EveryLevel, TakesEachStepWhereItsHandPoints) {
  std::set<std::string> hidden;
  expectFinishes(12, {.aim = Aim::AtTheHand}, 0, [&](Driver& driver, const Move& move) {
    if (move.kind == Move::Kind::Wait) return;
    for (const Clip* hand : seekAll(*driver.runningLevel(), "Hand")) {
      const Rect box = hand->box(), shown = box.intersection(kStageRect);
      if (hand->seen() && shown.width * shown.height < box.width * box.height / 2)
        hidden.insert(hand->path() + " in frame " + std::to_string(hand->parent().currentFrame()));
    }
  });
  EXPECT_THAT(hidden, IsEmpty()) << "hands mostly off the stage";
}

TEST_P(EveryLevel, TakesEachStepAtTheMiddleOfWhatIsDrawn) { expectFinishes(13, {.aim = Aim::AtTheMiddle}); }

TEST_P(EveryLevel, IsLostOnTheRightTickWhenLeftAlone) {
  Driver driver;
  enter(driver);
  if (GetParam()->lostOnTick == 0) {
    // Its clock stands still: it waits for ever.
    const Clip* level = driver.runningLevel();
    driver.tick(kNeverLostTicks);
    EXPECT_EQ(driver.runningLevel(), level) << "it did not wait";
    EXPECT_THAT(driver.log().complaints, IsEmpty());
    return;
  }

  driver.tick(GetParam()->lostOnTick - 1);
  ASSERT_TRUE(driver.runningLevel()) << "lost too early";
  driver.tick();
  EXPECT_FALSE(driver.runningLevel()) << "not lost yet, at " << driver.get("txtTime").text;
  EXPECT_TRUE(showsScreen(driver, &Screens::youLose));
  EXPECT_THAT(driver.log().complaints, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Pack, EveryLevel, ::testing::ValuesIn(allLevels()), nameOfLevel);

class EveryGame : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryGame, PlaysFromTheMenuToTheWinScreenAndBack) {
  Driver driver;
  driver.menu();
  const size_t listeners = driver.stage().listenerCount();
  driver.game(GetParam());
  const int levels = driver.runningGame()->profile().maxLevel;
  for (int number = 1; number <= levels; ++number) {
    if (!findWalkthrough(GetParam(), number)) GTEST_SKIP() << "level " << number << " has no walkthrough";
  }

  // A screen may take a moment before its button answers.
  const auto pressUntil = [&](std::string_view button, const std::function<bool()>& done) {
    const auto pressOnce = [&] {
      if (const auto point = driver.findPoint(button); point && !done()) driver.click(*point);
      return done();
    };
    driver.tickUntil(pressOnce, std::string(button) + " to answer");
  };
  pressUntil("BtnPlay", [&] { return showsScreen(driver, &Screens::tutorial); });
  for (int played = 0; !showsScreen(driver, &Screens::youWin); ++played) {
    ASSERT_LT(played, 2 * levels) << "the levels go round in a circle";
    pressUntil("btnStart", [&] { return driver.runningLevel() != nullptr; });
    const int number = driver.record().currentLevel;
    const PlayResult result = driver.play();
    ASSERT_EQ(result.end, expectedEnd(*findWalkthrough(GetParam(), number)))
        << "level " << number << ": " << result.trouble;
    if (result.end == End::Panel) pressUntil("btnNext", [&] { return driver.runningLevel() == nullptr; });
  }

  driver.tickUntil([&] { return driver.shell().GameState() == SWCClass::State::Menu; }, "the menu");
  EXPECT_TRUE(driver.findPoint(GetParam()));
  EXPECT_EQ(driver.stage().listenerCount(), listeners);
  const Driver::Log log = driver.log();
  EXPECT_THAT(log.sounding, IsEmpty());
  EXPECT_THAT(log.complaints, IsEmpty());
}

std::vector<std::string> allGames() {
  std::vector<std::string> modules;
  for (const Walkthrough& walkthrough : walkthroughs()) {
    if (modules.empty() || modules.back() != walkthrough.module) modules.push_back(walkthrough.module);
  }
  return modules;
}

INSTANTIATE_TEST_SUITE_P(Pack, EveryGame, ::testing::ValuesIn(allGames()),
                         [](const auto& test) { return test.param; });

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EveryLevel);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EveryGame);

}  // namespace
}  // namespace glowbox
