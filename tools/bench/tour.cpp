/*
 * Plays walkthroughs in the real host and measures what frames, level starts, idling and a hidden
 * window cost. The driver is given a venue whose callback is tick(), so whatever the driver waits
 * for goes through tick() to pass(), which times one step of the host's loop. Those times gather
 * in framesMs_ and figures_, which play() empties and reads at set points, so its steps cannot
 * change places freely. hide() comes last on a tour, since it ends the host's loop. measureTick()
 * stands apart: it plays on a bare stage with recordings in place of the host.
 */
#include "tour.h"

#include <SDL.h>

#include "core/game.h"
#include "figures.h"
#include "host/clock.h"
#include "probes.h"
#include "shell/pack.h"
#include "shell/swc_class.h"

namespace glowbox {
namespace {

constexpr double kLookMs = 1000, kGlanceMs = 100, kHiddenMs = 5000;
// A share at rest is taken over a whole round of a resting figure's loop, 200 ticks, and so is nearly the
// same whatever point of its loops a scene has reached: a share over a shorter time rose and fell with the
// greetings and moods that it happened to hold.
constexpr double kIdleMs = 200 * kTickMs;
// The start screen's entrance, from the box's fall to the start button's arrival.
constexpr double kEntranceMs = 83 * kTickMs;
constexpr int kPanelTicks = 75;

std::string nameOf(const Walkthrough& level) { return level.module + " " + std::to_string(level.level); }

void finish(Driver& driver, const Walkthrough& level, std::function<void(const Move&)> observer) {
  const PlayResult result = driver.play({.observer = std::move(observer)});
  if (!result.trouble.empty()) throw DriverError(nameOf(level) + ": " + result.trouble);
}

// May be called off the main thread, as hide() does, because SDL_PushEvent is thread-safe and
// copies the event into its queue.
void quit() {
  SDL_Event event{.type = SDL_QUIT};
  SDL_PushEvent(&event);
}

}  // namespace

// The order of the members matters: the venue is built from host_, and the driver keeps to the
// venue's address.
Tour::Tour()
    : host_(Display::Mode::Fullscreen, programFolder() / "sounds"),
      venue_{host_.stage(), host_.device(), [this] { tick(); }},
      driver_({.settings = {}, .venue = &venue_}) {
  host_.stage().activate();
  awaitFrame();
}

Tour::~Tour() { host_.letGo(); }

// The times are taken first, so that reading them is not counted.
Tour::Mark Tour::mark() {
  const ThreadTimes times = threadTimes();
  return {clockMs(), times};
}

// Timing starts at pressed_ if a press was marked, so that handling the press counts as part of
// the pass that follows, and the mark is used up at once. Work is the pass less its presenting: 20
// ms with 12 ms of presenting is 8 ms of work.
Window::Shown Tour::pass() {
  const Probes before = probes();
  const Mark start = pressed_ ? *pressed_ : mark();
  pressed_.reset();
  const Window::Shown shown = host_.step(lastPassMs_ = clockMs() + aheadMs_);
  const double tookMs = clockMs() - start.atMs;

  if (shown == Window::Shown::Drawn) framesMs_.push_back(tookMs);
  const double presentingMs = probes().presentingMs - before.presentingMs, workMs = tookMs - presentingMs;
  if (workMs > figures_.longestWorkMs) {
    figures_.longestWorkMs = workMs;
    figures_.longestWorkTimes = threadTimes() - start.times;
    figures_.longestWorkPresentingMs = presentingMs;
  }
  return shown;
}

void Tour::tick() {
  for (const int ticks = host_.stage().ticks(); host_.stage().ticks() == ticks;) {
    if (racing_) {
      // Makes the next reading of the game's clock one tick later than the last, without waiting.
      // With the last pass at 1000 and the real clock at 700, this gives 300 + kTickMs, so the
      // step sees 1000 + kTickMs.
      aheadMs_ = lastPassMs_ + kTickMs - clockMs();
    } else {
      host_.rest(clockMs() + aheadMs_);
    }
    if (pass() != Window::Shown::Waiting) continue;
    // A waiting pass holds the story up; the hold is timed until a pass no longer waits.
    const double start = clockMs();
    awaitFrame();
    figures_.longestHoldMs = std::max(figures_.longestHoldMs, clockMs() - start);
  }
}

void Tour::settle() {
  // The one thread serves jobs in turn, so this one is done once those before it are.
  bool done = false;
  // `done` lives on this stack, so the loop below must not end before the job has set it.
  host_.device().background.run([] {}, [&done] { done = true; });
  while (!done || !host_.textures().idle()) tick();
}

void Tour::awaitFrame() {
  while (pass() == Window::Shown::Waiting) host_.rest(clockMs() + aheadMs_);
}

// The time counts from the first frame that does not wait, and runs over to the end of the last
// tick.
void Tour::watch(double ms) {
  awaitFrame();
  for (const double end = clockMs() + ms; clockMs() < end;) tick();
}

// Returns the time from the press on the start button to the level's first frame, or 0 for the
// level that has no card. A game that is already running is kept, so its welcome screen is watched
// only on arrival.
double Tour::enter(const Walkthrough& level, double lookMs) {
  if (!driver_.runningGame() || driver_.shell().classname() != level.module) {
    driver_.game(level.module);
    watch(lookMs);
  }
  Game& game = *driver_.runningGame();
  if (game.profile().levelWithoutCard == level.level) {
    if (!game.level() || game.record().currentLevel != level.level) driver_.level(level.module, level.level);
    awaitFrame();
    return 0;
  }

  // Marked before the card is made, so that the next pass is charged with making it.
  pressed_ = mark();
  host_.stage().run([&] {
    game.record().currentLevel = level.level;
    game.createTutorial();
  });
  watch(lookMs);
  driver_.tickUntil([&] { return driver_.findPoint("btnStart").has_value(); }, "the start button");
  // Looked up before the mark, so that finding the button is not part of the start time.
  const Point button = driver_.pointOn("btnStart");
  pressed_ = mark();
  const double start = pressed_->atMs;
  driver_.click(button);
  driver_.tickUntil([&] { return game.level() != nullptr; }, nameOf(level));
  awaitFrame();
  return clockMs() - start;
}

LevelFigures Tour::play(const Walkthrough& level) {
  const int slowCalls = probes().slowCalls;
  figures_ = {nameOf(level)};
  figures_.startMs = enter(level, kLookMs);
  // Holds met on the way in are dropped, while the longest work and the slow calls of the entry
  // still count.
  figures_.longestHoldMs = 0;
  figures_.idle = idleShare();

  racing_ = true;
  // Drops the frames of the entry and the wait, which were not drawn in play.
  framesMs_.clear();
  // The observer marks each move, so the next pass is timed from there.
  finish(driver_, level, [this](const Move&) { pressed_ = mark(); });
  // The exchange leaves the list empty, so the panel's median holds no frames of play.
  figures_.frameMs = median(std::exchange(framesMs_, {}));
  if (level.hasPanel) driver_.tick(kPanelTicks);
  figures_.panelFrameMs = median(framesMs_);
  // aheadMs_ stays as racing left it: putting it back to 0 could send the game's clock backwards.
  racing_ = false;

  figures_.slowCalls = probes().slowCalls - slowCalls;
  // The kernel's high-water mark for the whole process, so it does not fall from one level to the
  // next.
  figures_.peakMb = megabytes("VmHWM:");
  return figures_;
}

Idle Tour::idleIn(const Walkthrough& level) {
  enter(level, kLookMs);
  return idleShare();
}

Idle Tour::idleShare() { return idleShareAfter(kLookMs); }

Idle Tour::idleOnStart() { return idleShareAfter(kEntranceMs); }

Idle Tour::idleShareAfter(double lookMs) {
  watch(lookMs);
  // Pictures still in the making are the cost of arriving, not of staying.
  while (!host_.textures().idle()) tick();
  const double start = clockMs(), startProcessorMs = processorMs(), startServerMs = displayServerMs();
  // Steps the host directly, not through pass(), so that idling adds nothing to framesMs_ or
  // figures_. The shares divide by the time really taken, as the last step may run over: 30 ms of
  // processor time in 3000 ms is 0.01.
  while (clockMs() < start + kIdleMs) {
    host_.rest(clockMs() + aheadMs_);
    host_.step(clockMs() + aheadMs_);
  }
  const double tookMs = clockMs() - start;
  return {(processorMs() - startProcessorMs) / tookMs, (displayServerMs() - startServerMs) / tookMs};
}

void Tour::menu() {
  driver_.menu();
  awaitFrame();
}

double Tour::enterGame(const std::string& module) {
  menu();
  watch(kGlanceMs);
  const Point button = driver_.pointOn(module);
  pressed_ = mark();
  const double start = pressed_->atMs;
  driver_.click(button);
  // Pass by pass, since the game shows in the pass that starts it, not at the next tick.
  while (!driver_.runningGame()) {
    if (clockMs() - start > kHiddenMs) throw DriverError(module + " does not start");
    host_.rest(clockMs() + aheadMs_);
    pass();
  }
  awaitFrame();
  const double tookMs = clockMs() - start;
  watch(kGlanceMs);
  menu();
  return tookMs;
}

void Tour::visit(const Walkthrough& level) {
  driver_.menu();
  watch(kGlanceMs);
  enter(level, kGlanceMs);
  watch(kGlanceMs);
  driver_.menu();
  awaitFrame();
}

Tour::Hidden Tour::hide(const Walkthrough& level) {
  enter(level, kLookMs);
  watch(kLookMs);
  // The game's one window, as a desktop would minimise it.
  SDL_Window* window = nullptr;
  // SDL finds windows by number, so 1 to 15 are tried until one exists.
  for (Uint32 id = 1; !window && id < 16; ++id) window = SDL_GetWindowFromID(id);
  SDL_HideWindow(window);

  const int frames = probes().frames;
  const double start = clockMs(), startProcessorMs = processorMs();
  double shareOfCore = 0;
  // host_.run() below keeps this thread busy until the quit event, so another one has to wait and
  // send it. The share is taken before quitting, which keeps the shutdown out of it.
  std::thread timer([&] {
    SDL_Delay(kHiddenMs);
    shareOfCore = (processorMs() - startProcessorMs) / (clockMs() - start);
    quit();
  });
  host_.run(driver_.pack().commonArt(), driver_.pack().icon());
  timer.join();
  // Only after the join may shareOfCore be read, as the timer thread writes it.
  return {probes().frames - frames, shareOfCore};
}

double measureTick(const Walkthrough& level) {
  Recordings recordings(1);
  Stage stage;
  DrawList list;
  std::vector<double> ticksMs;
  const Venue venue{stage, recordings.device(), [&] {
                      // Background jobs are finished and the audio moved on before the clock is
                      // read, so that neither counts towards the tick.
                      recordings.background.finish(stage);
                      recordings.audio.advance(kTickMs);
                      const double start = clockMs();
                      stage.advanceClock(kTickMs);
                      stage.tick();
                      list.ops.clear();
                      stage.paint(list);
                      ticksMs.push_back(clockMs() - start);
                    }};
  Driver driver({.venue = &venue});
  driver.level(level.module, level.level);
  // Drops the ticks that led into the level.
  ticksMs.clear();
  finish(driver, level, nullptr);
  return median(ticksMs);
}

}  // namespace glowbox
