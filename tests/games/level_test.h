#pragma once

#include <gmock/gmock.h>

#include "core/record.h"
#include "driver/driver.h"

namespace glowbox {

// One level, for the rules that its walkthrough does not meet. Any complaint fails the test.
class LevelTest : public testing::Test {
 protected:
  static constexpr int kGlideTicks = 10;
  static constexpr Point kBareScenery{400, 66};

  LevelTest(std::string_view module, int number) { driver.level(module, number); }
  void TearDown() override { EXPECT_THAT(driver.log().complaints, testing::IsEmpty()); }

  // So many presses of the walkthrough: two to a thing that is brought.
  void playSteps(int presses) { ASSERT_EQ(driver.play({.steps = presses}).end, PlayResult::End::StepsDone); }
  void waitFor(std::string_view path, std::string_view label) {
    driver.tickUntil([&] { return pose(path) == label; }, label, 1000);
  }
  void waitForWish(const std::string& bubble, std::string_view wish) {
    driver.tickUntil(
        [&] { return seen(bubble) && pose(bubble) == "canAct" && pose(bubble + ".hint") == wish; }, wish,
        1000);
  }
  // Leaves its copy gliding home.
  void dropWrongly(std::string_view thing) {
    driver.press(thing);
    driver.tick();
    driver.press(kBareScenery);
  }
  void pressOver(std::string_view path) { driver.press(driver.get(path).box.centre()); }

  std::string pose(std::string_view path) const { return driver.get(path).label; }
  int frame(std::string_view path) const { return driver.get(path).frame; }
  bool seen(std::string_view path) const { return driver.get(path).visible; }
  std::string inHand() {
    const Clip& dragged = driver.stage().dragged();
    return dragged.exists() ? dragged.name() : "";
  }
  // As the HUD showed them on the last tick.
  int points() const { return std::stoi(driver.get("scoreText").text); }

  // The ids started since the last look, and those sounding now. Either look forgets what was started.
  std::vector<std::string> heard() { return ids(look().sounds); }
  std::vector<std::string> sounding() { return ids(look().sounding); }

  Driver driver;

 private:
  Driver::Log look() {
    Driver::Log log = driver.log();
    EXPECT_THAT(log.complaints, testing::IsEmpty());
    return log;
  }
  static std::vector<std::string> ids(const std::vector<Playback>& sounds) {
    std::vector<std::string> names;
    for (const Playback& sound : sounds) names.emplace_back(sound.id);
    return names;
  }
};

}  // namespace glowbox
