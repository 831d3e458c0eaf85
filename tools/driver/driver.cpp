/*
 * Drives the shell and its games by the same presses a player would make, on a clock that moves
 * only when tick is called. A constructor call sets up the device first and then the pack that
 * runs on it. Commands look up clips by path, turn them into points, and press there; longer ones
 * such as menu and game repeat this through tickUntil until the wanted state is reached. Presses
 * alone let no time pass, so a caller has to tick to see what follows from them over time. With a
 * venue, its stage, device and tick take the place of the driver's own.
 */
#include "driver/driver.h"

#include <algorithm>

#include "core/game.h"
#include "driver/monkey.h"
#include "driver/paths.h"
#include "driver/walkthrough.h"
#include "host/camera.h"
#include "shell/pack.h"
#include "shell/swc_class.h"

namespace glowbox {

// Names under .test are reserved, so no public site can ever answer to them.
Settings testSettings() {
  return {.analyticsPropertyId = "test-property",
          .links = {.makerSite = "https://maker.test",
                    .makerPortal = "https://maker-portal.test",
                    .brandPortal = "https://brand-portal.test",
                    .googlePlay = "https://gp-store.test",
                    .appStore = "https://apps-store.test",
                    .amazonStore = "https://azs-store.test",
                    .socialNetwork = "https://social.test",
                    .makerSocialPage = "maker",
                    .brandSocialPage = "brand",
                    .developerName = "Developer",
                    .developerSlug = "developer",
                    .developerNumber = "1"}};
}

// The player's draws start from the complement of the seed, so the player and the game do not
// share one sequence. stage_ is a reference, to the venue's stage or to ownStage_, which must
// therefore be declared before it.
Driver::Driver(const DriverOptions& options)
    : options_(options),
      recordings_(options.seed),
      whim_(~options.seed),
      stage_(options.venue ? options.venue->stage : ownStage_) {
  // The screen size is set before setUpDevice, which may thus override it, and both come before
  // the pack, so that the shell finds the finished device when it starts.
  recordings_.application.reported.screenWidth = options.width;
  recordings_.application.reported.screenHeight = options.height;
  if (options.setUpDevice) options.setUpDevice(recordings_);
  const Device device = options.venue ? options.venue->device : recordings_.device();
  pack_ = std::make_unique<Pack>(stage_, device, options.folder, options.settings);
}

// Defined here because the header only declares Pack and Camera, and unique_ptr needs their full
// types to delete them.
Driver::~Driver() = default;

// Zero or a negative count does nothing.
void Driver::tick(int count) {
  for (; count > 0; --count) {
    if (options_.venue) {
      options_.venue->tick();
      continue;
    }
    // Finished background work is handed over first, so that this tick's stage already sees its
    // results. The clock moves on before the stage ticks.
    recordings_.background.finish(stage_);
    recordings_.audio.advance(kTickMs);
    stage_.advanceClock(kTickMs);
    stage_.tick();
  }
}

// The condition is tested before the first tick and again after the last one: a limit of 2 allows
// two ticks and three tests. A condition that already holds costs no tick.
void Driver::tickUntil(const std::function<bool()>& done, std::string_view what, int limit) {
  for (; !done(); tick()) {
    if (limit-- == 0) throw DriverError("waited in vain for " + std::string(what));
  }
}

std::string Driver::click(Point point) {
  std::string hit = press(point);
  release(point);
  return hit;
}

// The stage tells by its result whether the press on back should end the application; the driver
// then only notes the quit and can go on.
void Driver::back() {
  if (stage_.back()) recordings_.application.quit();
}

void Driver::answer(bool yes) {
  // The handler is taken out before it is called, so that a new question asked from inside it
  // stays open and is not wiped afterwards.
  const auto awaited = std::exchange(recordings_.dialog.awaited, nullptr);
  if (!awaited) throw DriverError("no question is open");
  stage_.run([&] { awaited(yes); });
}

Clip& Driver::clip(std::string_view path) const {
  Clip* clip = seek(stage_.root(), path);
  if (!clip) throw DriverError("there is no " + std::string(path));
  return *clip;
}

// A hidden or covered match does not settle the matter: later matches are tried until one can be
// pressed.
std::optional<Point> Driver::findPoint(std::string_view path) const {
  for (const Clip* match : seekAll(stage_.root(), path)) {
    if (const std::optional<Point> point = pressPoint(*match)) return point;
  }
  return std::nullopt;
}

Point Driver::pointOn(std::string_view path) const {
  if (const std::optional<Point> point = findPoint(path)) return *point;
  // If nothing matches the path, clip throws its own error first, so the message tells a missing
  // object from one that is there but cannot be pressed.
  throw DriverError("no press names " + clip(path).path());
}

Driver::Object Driver::get(std::string_view path) const {
  const Clip* clip = seek(stage_.root(), path);
  if (!clip) return {};
  return {true,         clip->seen(), clip->currentFrame(), std::string(clip->currentLabel()),
          clip->text(), clip->box()};
}

// Objects that are seen but covered are listed too, with pressable false.
std::vector<Driver::TreeEntry> Driver::tree() const {
  std::vector<TreeEntry> entries;
  for (const Clip* clip : seenObjects(stage_.root())) {
    entries.push_back({clip->path(), clip->box(), pressPoint(*clip).has_value()});
  }
  return entries;
}

// Each list is emptied as it is read, so an event shows up in one log only. What is sounding is a
// state and is not taken.
Driver::Log Driver::log() {
  Log log{.sounds = recordings_.audio.takeStarted(),
          .sounding = recordings_.audio.sounding(),
          .views = std::exchange(recordings_.analytics.views, {}),
          .complaints = stage_.takeComplaints(),
          .reports = std::exchange(recordings_.application.reports, {}),
          .questions = std::exchange(recordings_.dialog.questions, {})};
  for (const auto& page : std::exchange(recordings_.browser.pages, {})) log.pages.push_back(page.address);
  return log;
}

// Made on first use, so a run without shots never builds one.
Camera& Driver::camera() {
  if (!camera_) camera_ = std::make_unique<Camera>();
  return *camera_;
}

void Driver::shot(const std::filesystem::path& file) {
  camera().shoot(stage_, {options_.width, options_.height}).savePng(file);
}

void Driver::menu() {
  // An open question is declined before any button is tried.
  if (recordings_.dialog.awaited) answer(false);
  // A button may not answer yet, so each is tried once a tick until the menu stands clear.
  const auto pressOn = [this] {
    const SWCClass::State state = shell().GameState();
    if (state == SWCClass::State::Preloader) {
      if (const auto start = findPoint("start2")) click(*start);
    } else if (state == SWCClass::State::Play) {
      const auto button = findPoint("btn_back");
      // Where the back button cannot be pressed, the device's own back does the work.
      button ? void(click(*button)) : back();
    } else if (const auto no = findPoint("btnNo")) {
      click(*no);
    }
    return shell().GameState() == SWCClass::State::Menu && !shell().isLoaded() && !get("btnNo").found;
  };
  tickUntil(pressOn, "the menu");
}

void Driver::game(std::string_view module) {
  // An unknown name is refused before anything is pressed, so the running game is left as it was.
  if (std::ranges::count(SWCClass::gamelist, module) == 0) {
    throw DriverError("there is no game " + std::string(module));
  }
  menu();
  click("btn_Games." + std::string(module));
  // The wait also ends when the shell gives the module up, so that a failed load is reported at
  // once with the shell's text and the latest report.
  tickUntil([this] { return runningGame() || !shell().isLoaded(); }, module);
  if (runningGame()) return;

  std::string failure = std::string(module) + ": " + shell().gtext();
  if (const auto& reports = recordings_.application.reports; !reports.empty())
    failure += ": " + reports.back();
  throw DriverError(failure);
}

void Driver::level(std::string_view module, int number) {
  game(module);
  Game& game = *runningGame();
  const Levels& levels = game.profile().levels;
  // Levels count from 1 and the list from 0: with five entries, 5 reads levels[4], while 0 and 6
  // are refused. An empty entry counts as no level.
  if (number < 1 || number > std::ssize(levels) || !levels[number - 1]) {
    throw DriverError(std::string(module) + " has no level " + std::to_string(number));
  }
  // The number must be in the record before startGame. The tutorial is created first, except for
  // the one level that the profile names as having no card.
  stage_.run([&] {
    game.record().currentLevel = number;
    if (game.profile().levelWithoutCard != number) game.createTutorial();
    game.startGame();
  });
}

PlayResult Driver::play(const PlayOptions& options) {
  // This test comes first because a running level implies a running game, without which record
  // would throw a less fitting error.
  if (!runningLevel()) throw DriverError("no level is running");
  const int number = record().currentLevel;
  const std::string module = shell().classname();
  const Walkthrough* walkthrough = findWalkthrough(module, number);
  if (!walkthrough) throw DriverError(module + " has no walkthrough for level " + std::to_string(number));
  // whim_ is shared with monkey and carries on from call to call, so a second play does not repeat
  // the first one's slips.
  return playLevel(*this, *walkthrough, options, whim_);
}

void Driver::monkey(int ticks, Roaming roaming) {
  Monkey monkey(*this, whim_, roaming);
  // The act comes before the tick, so each round's presses take effect in that same tick.
  for (; ticks > 0; --ticks) {
    monkey.act();
    tick();
  }
}

SWCClass& Driver::shell() const { return pack_->shell(); }

Game* Driver::runningGame() const { return pack_->game(); }

Clip* Driver::runningLevel() const { return runningGame() ? runningGame()->level() : nullptr; }

// Throws where runningGame would give null, so callers need no check of their own.
Record& Driver::record() const {
  if (!runningGame()) throw DriverError("no game is running");
  return runningGame()->record();
}

}  // namespace glowbox
