/*
 * Sends text commands to a driver and compares the one-line JSON answers, then checks how text is
 * escaped and how the monkey roams. A Driver keeps its state between commands, so their order
 * within a test matters. A bad command comes back as an answer with `ok` false.
 */
#include "driver/commands.h"

#include <gmock/gmock.h>

#include "driver/driver.h"
#include "driver/json.h"

namespace glowbox {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::StartsWith;

TEST(Commands, ABadOneAnswersWithAnErrorAndLeavesTheDriverUsable) {
  // -1 can be read but is no count, while 99999999999 is too large to be read and is answered like
  // a malformed number.
  const std::pair<std::string, std::string> cases[] = {
      {"", "unknown command"},
      {"dance", "unknown command: dance"},
      {"tick", "tick takes N"},
      {"tick 1 2", "tick takes N"},
      {"tick -1", "not a count"},
      {"tick 3x", "not a number"},
      {"tick 99999999999", "not a number"},
      {"press 10 nan", "not a number"},
      {"click nothing.here", "there is no nothing.here"},
      {"click Bublin", "no press names"},  // it lies under the preloader
      {"answer yes", "no question"},
      {"play", "no level"},
      {"game Chess", "there is no game"},
      {"level Bublin 9", "has no level 9"},
  };
  // One driver for the whole table, so each case also runs after those before it, and the good
  // command at the end shows that it still works.
  Driver driver;
  for (const auto& [command, error] : cases) {
    EXPECT_THAT(runCommand(driver, command), AllOf(StartsWith(R"({"ok":false,"error":")"), HasSubstr(error)))
        << command;
  }
  EXPECT_EQ(runCommand(driver, "game Whisko"), R"({"ok":true})");
}

TEST(Commands, LookPressAndReport) {
  Driver driver;
  const auto run = [&](const std::string& line) { return runCommand(driver, line); };
  // Asking for something that is not there yet is no error: `ok` stays true and `found` is false.
  EXPECT_THAT(run("get start2"), StartsWith(R"({"ok":true,"found":false)"));
  run("tick 90");
  EXPECT_THAT(run("get bar.bar"), HasSubstr(R"("found":true,"visible":true,"frame":71)"));
  EXPECT_EQ(run("click start2"), R"({"ok":true,"hit":"start2"})");
  // 304 is the middle of the box that the tree gives below: 216 + 176 / 2.
  EXPECT_EQ(run("move 304 198"), R"({"ok":true,"hit":"Whisko"})");
  EXPECT_THAT(run("tree"), HasSubstr(R"(btn_Games.Whisko","box":[216,118,176,)"));

  run("click btn_back");
  run("answer yes");
  EXPECT_THAT(run("log"), AllOf(HasSubstr(R"("views":["Glowbox"])"), HasSubstr(R"("quit":true)")));
  // Reading the log empties it, so the view from the first reading is gone.
  EXPECT_THAT(run("log"), HasSubstr(R"("views":[])"));
}

TEST(Json, KeepsAnyTextOnOneLine) {
  EXPECT_EQ(Json(std::string("a \"b\"\\\n")).text(), R"("a \"b\"\\\u000a")");
}

TEST(Monkey, RepeatsWithItsSeedAndNeverQuits) {
  const auto roam = [](unsigned seed) {
    Driver driver({.seed = seed});
    driver.menu();
    driver.back();
    driver.monkey(1500);
    EXPECT_FALSE(driver.recordings().application.hasQuit) << "seed " << seed;
    // Taken before driver.game() below, which would change what the tree shows.
    const std::string state = runCommand(driver, "tree") + runCommand(driver, "log");
    // Wherever it has ended up, there is a way to a game.
    EXPECT_NO_THROW(driver.game("Bublin")) << "seed " << seed;
    return state;
  };
  const std::string first = roam(1);
  EXPECT_EQ(roam(1), first);
  EXPECT_NE(roam(2), first);
}

}  // namespace
}  // namespace glowbox
