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
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kSecondAndAHalf = 38;
constexpr int kMonkeyTicks = 250;
constexpr int kNeverLostTicks = 20 * 60 * 25;

End expectedEnd(const Walkthrough& walkthrough) { return walkthrough.hasPanel ? End::Panel : End::NextLevel; }

// Ticks since the level was entered.
struct Ending {
  int lastPress = 0, panel = 0;
};

bool panelShows(const Driver& driver) {
  return driver.get("levelUp").frame > 1 || driver.get("LevelUp").frame > 1;
}

std::string bonusShown(const Driver& driver) {
  const Driver::Object bonus = driver.get("bonusScore");
  return bonus.found ? bonus.text : driver.get("happyScore").text;
}

// Plays on, noting when the last press is made and when the panel comes.
PlayResult playNoting(Driver& driver, int entered, Ending& ending, PlayOptions options = {}) {
  const auto now = [&] { return driver.stage().ticks() - entered; };
  options.observer = [&](const Move& move) {
    if (move.kind != Move::Kind::Wait) ending.lastPress = now();
    if (!ending.panel && panelShows(driver)) ending.panel = now();
  };
  return driver.play(options);
}

// A screen may take a moment before its button answers.
void pressUntil(Driver& driver, std::string_view button, const std::function<bool()>& done) {
  const auto pressOnce = [&] {
    if (const auto point = driver.findPoint(button); point && !done()) driver.click(*point);
    return done();
  };
  driver.tickUntil(pressOnce, std::string(button) + " to answer");
}

// Plays the level's walkthrough, but makes the last of its presses with only so many ticks left on the clock.
PlayResult finishWith(Driver& driver, const Walkthrough& level, int presses, int ticksLeft) {
  driver.level(level.module, level.level);
  const int entered = driver.stage().ticks();
  const auto now = [&] { return driver.stage().ticks() - entered; };
  PlayResult result = driver.play({.steps = presses - 1});
  if (result.end != End::StepsDone) return result;
  // The last wish stands open, or what it wants is in hand: the next turn makes the last press.
  driver.tickUntil([&] { return level.next(View(*driver.runningLevel())).kind != Move::Kind::Wait; },
                   "the last wish");
  const int wait = level.lostOnTick - ticksLeft - now();
  if (wait < 0) {
    ADD_FAILURE() << "the last press comes with only " << level.lostOnTick - now() << " ticks left";
    return result;
  }
  driver.tick(wait);
  Ending ending;
  result = playNoting(driver, entered, ending);
  EXPECT_EQ(ending.lastPress, level.lostOnTick - ticksLeft) << "the last press was not made at once";
  return result;
}

std::vector<std::string> seenPaths(const Driver& driver) {
  std::vector<std::string> paths;
  for (const Clip* clip : seenObjects(*driver.runningLevel())) paths.push_back(clip->path());
  return paths;
}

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

// Replay sets the level up anew, asks for its music again and counts its star again; Home goes to the welcome
// screen, with the first level next.
TEST_P(EveryLevel, ItsPanelReplaysItOrGoesHome) {
  const Walkthrough& level = *GetParam();
  Driver driver;
  enter(driver);
  if (!driver.get("btnReplay").found) return;  // its panel only goes on
  driver.tick();
  const std::string clock = driver.get("txtTime").text;
  const std::vector<std::string> scene = seenPaths(driver);
  const MusicId music = driver.runningGame()->profile().levelMusic.at(level.level - 1);
  ASSERT_EQ(driver.play().end, End::Panel);
  const int stars = driver.record().starCount;

  const ClipRef played(*driver.runningLevel());
  driver.log();
  pressUntil(driver, "btnReplay",
             [&] { return driver.runningLevel() && !played.is(*driver.runningLevel()); });
  driver.tick();
  EXPECT_EQ(driver.record().currentLevel, level.level);
  EXPECT_EQ(driver.get("scoreText").text, "0");
  EXPECT_EQ(driver.get("txtTime").text, clock);
  EXPECT_EQ(seenPaths(driver), scene);
  EXPECT_FALSE(driver.record().isReplayCalled);
  std::vector<std::string> heard;
  for (const Playback& sound : driver.log().sounds) heard.push_back(sound.id);
  EXPECT_THAT(heard, Contains(std::string(music.name)));
  ASSERT_EQ(driver.play().end, End::Panel);
  EXPECT_EQ(driver.record().starCount, 2 * stars);

  pressUntil(driver, "btnHome", [&] { return driver.runningLevel() == nullptr; });
  EXPECT_TRUE(showsScreen(driver, &Screens::welcome));
  EXPECT_EQ(driver.record().currentLevel, 1);
  EXPECT_THAT(driver.log().complaints, IsEmpty());
}

// The clock may run out `winPose` ticks before the panel comes, and the level is won with no bonus and the
// least rating. A tick earlier, and it is lost with its points.
TEST_P(EveryLevel, OutlastsItsClockInTheWinPoseButNoLonger) {
  const Walkthrough& level = *GetParam();
  if (level.lostOnTick == 0 || !level.hasPanel) return;
  Driver probe;
  enter(probe);
  Ending planned;
  const PlayResult played = playNoting(probe, probe.stage().ticks(), planned);
  ASSERT_EQ(played.end, End::Panel) << played.trouble;
  const int pose = planned.panel - planned.lastPress;
  // Where the panel comes on the tick after the last press, there is no pose for the clock to run out in.
  if (pose <= 1) return;

  Driver won;
  const PlayResult result = finishWith(won, level, played.presses, pose - level.winPose);
  ASSERT_EQ(result.end, End::Panel) << result.trouble;
  EXPECT_EQ(won.get("txtTime").text, "00:00") << "the clock has not run out";
  EXPECT_EQ(bonusShown(won), "0");
  EXPECT_EQ(result.points, played.points);
  // The best rating is 1 in some games and 3 in others.
  EXPECT_EQ(won.record().star, 4 - probe.record().star) << "not the least rating";
  EXPECT_EQ(won.record().starCount, won.record().star) << "not counted once";
  EXPECT_THAT(won.log().complaints, IsEmpty());

  if (pose - level.winPose - 1 <= 0) return;
  Driver lost;
  const PlayResult unfinished = finishWith(lost, level, played.presses, pose - level.winPose - 1);
  ASSERT_EQ(unfinished.end, End::Left) << "won with the clock run out before the win pose";
  EXPECT_TRUE(showsScreen(lost, &Screens::youLose));
  EXPECT_EQ(lost.get("finalScore").text, std::to_string(played.points));
  EXPECT_EQ(lost.record().starCount, 0);
  EXPECT_THAT(lost.log().complaints, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Pack, EveryLevel, ::testing::ValuesIn(allLevels()), nameOfLevel);

class EveryGame : public ::testing::TestWithParam<std::string> {};

// Each panel's Next leads to the next level's card, or to the win screen, which shows what the panels
// counted.
TEST_P(EveryGame, PlaysFromTheMenuToTheWinScreenAndBack) {
  Driver driver;
  driver.menu();
  const size_t listeners = driver.stage().listenerCount();
  driver.game(GetParam());
  const int levels = driver.runningGame()->profile().maxLevel;
  for (int number = 1; number <= levels; ++number) {
    if (!findWalkthrough(GetParam(), number)) GTEST_SKIP() << "level " << number << " has no walkthrough";
  }

  pressUntil(driver, "BtnPlay", [&] { return showsScreen(driver, &Screens::tutorial); });
  int kept = 0;  // the points and bonuses of the panels
  std::optional<bool> reportsScreens;
  for (int played = 0; !showsScreen(driver, &Screens::youWin); ++played) {
    ASSERT_LT(played, 2 * levels) << "the levels go round in a circle";
    pressUntil(driver, "btnStart", [&] { return driver.runningLevel() != nullptr; });
    const int number = driver.record().currentLevel;
    const PlayResult result = driver.play();
    ASSERT_EQ(result.end, expectedEnd(*findWalkthrough(GetParam(), number)))
        << "level " << number << ": " << result.trouble;
    if (result.end != End::Panel) continue;

    SCOPED_TRACE("Next on the panel of level " + std::to_string(number));
    kept += std::stoi(driver.get("levelScore").text) + std::stoi(bonusShown(driver));
    driver.log();
    pressUntil(driver, "btnNext", [&] { return driver.runningLevel() == nullptr; });
    const std::vector<std::string> views = driver.log().views;
    // Games that report their screens at all report each level's card, and the win screen.
    if (!reportsScreens) reportsScreens = !views.empty();
    const bool won = showsScreen(driver, &Screens::youWin);
    EXPECT_TRUE(won || showsScreen(driver, &Screens::tutorial));
    if (*reportsScreens) {
      const std::string next = won ? "GameWin" : std::to_string(driver.record().currentLevel);
      EXPECT_THAT(views, ElementsAre("Zoobox" + next));
    }
  }
  EXPECT_EQ(driver.get("finalScore").text, std::to_string(kept));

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
