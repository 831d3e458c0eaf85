#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "driver/play.h"
#include "driver/recordings.h"
#include "host/program_folder.h"
#include "shell/settings.h"
#include "stage/stage.h"

namespace glowbox {

class Camera;
class Game;
class Pack;
class SWCClass;
struct Record;

// A command that could not be carried out. The driver stays usable.
struct DriverError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Every link address and the analytics id, set to a value that leads nowhere.
Settings testSettings();

// A device of the caller's, on which a driver can play in place of its own recordings and clock.
struct Venue {
  Stage& stage;
  Device device;
  std::function<void()> tick;
};

struct DriverOptions {
  unsigned seed = 1;
  int width = 800, height = 480;                   // of the screen, and so of a shot
  std::filesystem::path folder = programFolder();  // where the modules and assets/ lie
  Settings settings = testSettings();
  std::function<void(Recordings&)> setUpDevice;  // runs before the shell starts
  const Venue* venue = nullptr;
};

// The real shell, modules and art on a virtual clock. Runs with equal seeds and commands are equal.
// Paths are those of paths.h. A command that fails throws DriverError.
class Driver {
 public:
  struct Object {
    bool found = false, visible = false;
    int frame = 0;
    std::string label, text;
    Rect box;
  };
  struct TreeEntry {
    std::string path;
    Rect box;
    bool pressable;
  };
  struct Log {
    std::vector<Playback> sounds, sounding;
    std::vector<std::string> pages, views, complaints, reports;
    std::vector<Question> questions;
  };

  // Throws ArtError.
  explicit Driver(const DriverOptions& options = {});
  ~Driver();

  // Background work that was asked for ends at the start of the next tick.
  void tick(int count = 1);

  // Pointer events, with no tick. Each returns the name of the object that the event named.
  std::string press(Point point) { return stage_.press(point).name(); }
  std::string release(Point point) { return stage_.release(point).name(); }
  std::string move(Point point) { return stage_.move(point).name(); }
  std::string click(Point point);
  std::string press(std::string_view path) { return press(pointOn(path)); }
  std::string release(std::string_view path) { return release(pointOn(path)); }
  std::string move(std::string_view path) { return move(pointOn(path)); }
  std::string click(std::string_view path) { return click(pointOn(path)); }

  void back();
  void deactivate() { stage_.deactivate(); }
  void activate() { stage_.activate(); }
  // Dismisses the device's yes/no dialog.
  void answer(bool yes);

  Object get(std::string_view path) const;
  std::vector<TreeEntry> tree() const;
  // What has happened since the last call, and what sounds now.
  Log log();
  void shot(const std::filesystem::path& file);

  // From anywhere to the menu, by presses.
  void menu();
  // From anywhere to that game's welcome screen, by presses.
  void game(std::string_view module);
  // To that level, just set up, before its first tick. The levels before it are not played.
  void level(std::string_view module, int number);
  // Follows the running level's walkthrough. Being stuck or out of time is a result, not an error.
  PlayResult play(const PlayOptions& options = {});
  // Random presses, moves and device events, none that quits.
  void monkey(int ticks, Roaming roaming = Roaming::Anywhere);

  Stage& stage() { return stage_; }
  Recordings& recordings() { return recordings_; }
  const Pack& pack() const { return *pack_; }
  SWCClass& shell() const;
  // Null while no game, or no level, runs.
  Game* runningGame() const;
  Clip* runningLevel() const;
  // Of the running game.
  Record& record() const;
  Camera& camera();

  // The first match of a path. It is an error if there is none.
  Clip& clip(std::string_view path) const;
  std::optional<Point> findPoint(std::string_view path) const;
  Point pointOn(std::string_view path) const;
  // It is an error if so many ticks do not bring it about.
  void tickUntil(const std::function<bool()>& done, std::string_view what, int limit = 500);

 private:
  DriverOptions options_;
  Recordings recordings_;
  SeededRandom whim_;  // the player's own, so that wrong presses leave the game's draws alone
  Stage ownStage_;
  Stage& stage_;
  std::unique_ptr<Pack> pack_;
  std::unique_ptr<Camera> camera_;
};

}  // namespace glowbox
