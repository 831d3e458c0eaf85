/*
 * Sets up a real game on a stage, with recordings for devices and probes for the levels and the
 * host. Rig reads a module's profile, blanks its screens, lets the test change it, then makes the
 * record, the host and the flow the profile asks for, and starts the game with Main(). From there
 * a test drives `stage` or `game` and reads back scene(), volumes(), the level's `heard` and the
 * host's `calls`.
 */
#pragma once

#include <gmock/gmock.h>

#include "art/library.h"
#include "core/overlay_flow.h"
#include "core/swap_flow.h"
#include "driver/driver.h"
#include "shell/module_file.h"

namespace glowbox {

// Notes its input, and does what the test tells it to.
struct ProbeLevel : Step {
  using Step::Step;

  void onDown(Event& event) override { hear("down " + event.target.name()); }
  void onUp(Event&) override { hear("up"); }
  void onMove(Event&) override { hear("move"); }
  void onRoll(Event&) override { hear("roll"); }
  void onOut(Event& event) override { hear("out " + event.target.name()); }
  void onEnter(Event&) override { hear("tick"); }

  // Notes first and reacts second, so the input is on the list even when the reaction ends the
  // level.
  void hear(std::string input) {
    heard.push_back(std::move(input));
    if (reaction) reaction();
  }

  std::vector<std::string> heard;
  std::function<void()> reaction;
};

// A Clip as well as a host, so that it can stand on the stage as the game's parent.
struct ProbeHost : Clip, GameHost {
  void showPopup() override { calls.push_back("popup"); }
  void trackScreen(std::string_view name) override { calls.emplace_back(name); }
  void backBtn_Press() override {}

  std::vector<std::string> calls;
};

// A game with its real profile, but blank screens and probes for levels, started under a host of its own.
class Rig {
 public:
  // The profile may be changed before the game starts.
  explicit Rig(const std::string& module, const std::function<void(Profile&)>& change = {})
      : profile(readModuleFile(programFolder() / (module + ".so"))) {
    profile.screens = {.welcome = screenOf<Screen>("Welcome"),
                       .instruction = screenOf<Screen>("Instruction"),
                       .creditScreen = screenOf<Screen>("Credits"),
                       .setting = screenOf<Screen>("Settings"),
                       .tutorial = screenOf<Screen>("Card"),
                       .pauseScreen = screenOf<Screen>("Pause"),
                       .youWin = screenOf<Screen>("Win"),
                       .youLose = screenOf<Screen>("Lose")};
    profile.levels.assign(4, levelOf<ProbeLevel>("Level"));
    // Comes after the blank screens and the four probes, so that a change can override those too,
    // and before the record, which is made from the finished profile.
    if (change) change(profile);
    record = profile.createRecord();

    host = stage.create<ProbeHost>(art(), "");
    // The host is under the root before the game is added to it, so the game is already on the
    // stage when Main() runs.
    stage.root().addChild(host);
    const GameContext context{profile, *record, art(), links, device.device()};
    if (profile.flow == Profile::Flow::Overlays) {
      game = stage.create<OverlayFlow>(art(), "", context);
    } else {
      game = stage.create<SwapFlow>(art(), "", context);
    }
    host->addChild(game);
    game->Main();
  }
  ~Rig() { EXPECT_THAT(stage.takeComplaints(), testing::IsEmpty()); }

  // Goes by way of the card, as a player does. The number is not checked here; tests pass 0 or 5
  // to end up without a level.
  void startLevel(int number) {
    record->currentLevel = number;
    game->createTutorial();
    game->startGame();
  }
  // The cast is unchecked: call this only while a level made with levelOf<ProbeLevel> is running,
  // as level() is null otherwise.
  std::shared_ptr<ProbeLevel> level() const {
    return std::static_pointer_cast<ProbeLevel>(game->level()->shared_from_this());
  }

  // The game's children, bottom first, then all that sounds: "Card MUSIC_INGAME1".
  std::string scene() const {
    std::string words;
    for (const auto& child : game->children())
      words += (child->hasName() ? child->name() : child->className()) + " ";
    for (const Playback& playback : device.audio.sounding()) words += playback.id + " ";
    // Cuts the last space. With nothing on show, 0 - 1 wraps to the largest size and substr still
    // gives an empty string.
    return words.substr(0, words.size() - 1);
  }
  std::pair<int, int> volumes() const { return {game->sound().musicVolume(), game->sound().soundVolume()}; }
  // Both games have a looping cry under this number.
  void cry() const { game->sound().playSound({2, "SOUND_CRY"}); }

  // The order of these members matters. `links` is built with the browser of `device`, and
  // destruction runs from the bottom up, so the rig lets go of the game before the stage, record
  // and profile it works with.
  Recordings device{1};
  URLHandler links{device.browser, {}};
  Profile profile;
  std::unique_ptr<Record> record;
  Stage stage;
  std::shared_ptr<ProbeHost> host;
  std::shared_ptr<Game> game;

 private:
  static const Library& art() {
    // Static, so the art is loaded once for all tests. `common` comes first because `standIns`
    // keeps to it by address and has to be destroyed before it.
    static const Library common({programFolder() / "assets/cast", programFolder() / "assets/common"});
    static const Library standIns({TEST_ART}, &common);
    return standIns;
  }
};

}  // namespace glowbox
