#pragma once

#include <gmock/gmock.h>

#include "core/game.h"
#include "driver/driver.h"

namespace glowbox {

// A visit to one game of the real pack, from its welcome screen on. Any complaint fails the test.
class Visit : public Driver {
 public:
  explicit Visit(std::string module) : module_(std::move(module)) {
    Driver::game(module_);
    heard();
  }
  ~Visit() { heard(); }

  Game& game() const { return *runningGame(); }
  bool shows(const std::string& role) const { return get(role + "_" + module_).found; }
  bool sounding(std::string_view id) { return recordings().audio.gainOf(id).has_value(); }

  // The sounds started, and the pages opened, since the last call of either.
  std::vector<std::string> heard() {
    std::vector<std::string> ids;
    for (const Playback& sound : checkedLog().sounds) ids.push_back(sound.id);
    return ids;
  }
  std::vector<std::string> opened() { return checkedLog().pages; }

  // Changes screens as a level would: inside an event.
  void call(void (Game::*change)()) {
    stage().run([&] { (game().*change)(); });
  }

 private:
  Log checkedLog() {
    Log happened = log();
    EXPECT_THAT(happened.complaints, testing::IsEmpty());
    return happened;
  }

  std::string module_;
};

// Runs a suite for every game.
class EachGame : public testing::TestWithParam<const char*> {
 protected:
  bool is(const char* game) const { return GetParam() == std::string(game); }
  // What a button of a screen sounds like.
  const char* pressSound() const { return is("Lorikin") ? "SOUND_SELECTION" : "SOUND_CLICK"; }
  // The party game's screens carry the effects toggle alone.
  bool hasMusicToggle() const { return !is("Romparoo"); }
  // Without the sounds that the title's own animations make.
  std::vector<std::string> heardOverTheTitle() {
    std::vector<std::string> heard = visit.heard();
    // The party game's Lumi laughs on the title.
    std::erase_if(heard, [this](const std::string& id) {
      return id == "SOUND_CHIRP" || id == "SOUND_BARK" || (is("Romparoo") && id == "SOUND_LAUGH");
    });
    return heard;
  }

  Visit visit{GetParam()};
};

#define FOR_EACH_GAME(Suite)                                                                     \
  INSTANTIATE_TEST_SUITE_P(Games, Suite,                                                         \
                           testing::Values("Bublin", "Whisko", "Lorikin", "Furlow", "Romparoo"), \
                           [](const auto& test) { return test.param; })

}  // namespace glowbox
