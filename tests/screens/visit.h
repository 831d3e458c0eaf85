#pragma once

#include <gmock/gmock.h>

#include <map>

#include "core/game.h"
#include "driver/driver.h"

namespace glowbox {

// A visit to one game of the real pack, from its welcome screen on. Any complaint fails the test.
class Visit : public Driver {
 public:
  explicit Visit(std::string module) : module_(std::move(module)) {
    Driver::game(module_);
    const Screens& screens = game().profile().screens;
    for (const auto& [role, factory] : {std::pair{"Welcome", &screens.welcome},
                                        {"Instruction", &screens.instruction},
                                        {"CreditScreen", &screens.creditScreen},
                                        {"Setting", &screens.setting},
                                        {"Tutorial", &screens.tutorial},
                                        {"PauseScreen", &screens.pauseScreen},
                                        {"YouWin", &screens.youWin},
                                        {"YouLose", &screens.youLose}})
      classes_[role] = factory->className;
    heard();
  }
  ~Visit() { heard(); }

  Game& game() const { return *runningGame(); }
  // The class of a screen by its role: Tutorial_Bublin, or the elf game's JGTutorial.
  const std::string& screen(const std::string& role) const { return classes_.at(role); }
  bool shows(const std::string& role) const { return get(screen(role)).found; }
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
  std::map<std::string, std::string> classes_;
};

// Runs a suite for every game.
class EachGame : public testing::TestWithParam<const char*> {
 protected:
  bool is(const char* game) const { return GetParam() == std::string(game); }
  // What a button of a screen sounds like.
  const char* pressSound() const {
    return is("Lorikin") || is("Jinglet") || is("MainClass_Splasha") ? "SOUND_SELECTION" : "SOUND_CLICK";
  }
  // The elf's, the show's and the clinic's screens answer a click, the others' a press as it goes down.
  bool clicks() const { return is("Jinglet") || is("MainClass_Splasha") || is("Vetmend"); }
  std::string pressButton(std::string_view path) { return clicks() ? visit.click(path) : visit.press(path); }
  // Those three keep their toggles on their settings and pause screens.
  bool togglesOnTitle() const { return !clicks(); }
  // The ticks after which a result screen hands back to the menu.
  int handBackTicks() const { return is("MainClass_Splasha") ? 60 : 80; }
  // The party game's screens carry the effects toggle alone.
  bool hasMusicToggle() const { return !is("Romparoo"); }
  // Without the sounds that the title's own animations make.
  std::vector<std::string> heardOverTheTitle() {
    std::vector<std::string> heard = visit.heard();
    // The party game's Lumi laughs on the title; the show's family throws a ball and laughs.
    std::erase_if(heard, [this](const std::string& id) {
      return id == "SOUND_CHIRP" || id == "SOUND_BARK" || (is("Romparoo") && id == "SOUND_LAUGH") ||
             (is("MainClass_Splasha") && (id == "SOUND_BALLTWO" || id.starts_with("SOUND_LAUGH")));
    });
    return heard;
  }

  Visit visit{GetParam()};
};

#define FOR_EACH_GAME(Suite)                                                                               \
  INSTANTIATE_TEST_SUITE_P(Games, Suite,                                                                   \
                           testing::Values("Bublin", "Whisko", "Lorikin", "Furlow", "Jinglet", "Romparoo", \
                                           "MainClass_Splasha", "Vetmend"),                                \
                           [](const auto& test) { return test.param; })

}  // namespace glowbox
