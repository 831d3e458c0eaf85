/*
 * Implements the device's interfaces in memory, so that a run can be inspected afterwards and
 * repeated exactly. Calls are noted in public lists, which grow until their reader empties them.
 * Two things are held back for the driver to release: the answer to a dialog and the background
 * jobs.
 */
#pragma once

#include <deque>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "stage/device.h"
#include "stage/recording_audio.h"
#include "stage/stage.h"

// The device of a run without a window: each part notes what was asked of it, and waits for nothing.
namespace glowbox {

struct RecordingApplication : Application {
  DeviceFacts facts() const override { return reported; }
  void setKeepAwake(bool awake) override { keptAwake = awake; }
  void quit() override { hasQuit = true; }
  void report(const std::string& message) override { reports.push_back(message); }

  // Returned by facts as it stands, so changes made before the shell starts are what the shell
  // gets to see.
  DeviceFacts reported;
  bool keptAwake = false, hasQuit = false;
  std::vector<std::string> reports;
};

struct RecordingBrowser : Browser {
  struct Page {
    std::string address;
    bool newWindow;
  };

  bool open(const std::string& address, bool newWindow) override {
    pages.push_back({address, newWindow});
    // Each page counts as opened.
    return true;
  }

  std::vector<Page> pages;
};

struct RecordingAnalytics : Analytics {
  bool available() const override { return present; }
  void createTracker(const std::string& propertyId) override { tracker = propertyId; }
  void screenView(const std::string& name) override { views.push_back(name); }

  // Can be switched off to play on a device without analytics. The tracker stays empty until one
  // is created.
  bool present = true;
  std::optional<std::string> tracker;
  std::vector<std::string> views;
};

struct RecordingDialog : Dialog {
  void ask(const Question& question, std::function<void(bool yes)> answer) override {
    questions.push_back(question);
    // A second question replaces the handler of the first, while both stay in the list.
    awaited = std::move(answer);
  }

  std::vector<Question> questions;
  std::function<void(bool yes)> awaited;
};

// A seed gives the same draws with every standard library, which the standard distributions do not promise.
class SeededRandom : public Random {
 public:
  explicit SeededRandom(unsigned seed) : engine_(seed) {}

  // The engine's sequence is fixed by the standard and the remainder is plain arithmetic: a draw
  // of 12 below 5 gives 2. A count of zero or less gives 0 without using up a draw.
  int below(int count) override { return count > 0 ? static_cast<int>(engine_() % count) : 0; }
  // One in 1 is always true, one in 0 never.
  bool oneIn(int count) { return count > 0 && below(count) == 0; }

 private:
  std::mt19937 engine_;
};

// Holds work back until the driver's next tick.
struct QueuedBackground : Background {
  struct Job {
    std::function<void()> work, done;
  };

  void run(std::function<void()> work, std::function<void()> done) override {
    jobs.push_back({std::move(work), std::move(done)});
  }
  void prepare(Needs needs) override { prepared.insert(prepared.end(), needs.begin(), needs.end()); }
  void changeScene() override { prepared.clear(); }
  // Drops the needs whose drawings are ending, so that no pointer to them is kept.
  void forget(const std::function<bool(const Drawing*)>& ending) override {
    std::erase_if(prepared, [&](const Need& need) { return ending(need.drawing); });
  }
  void finish(Stage& stage) {
    // The queue is emptied before the jobs run, so one that queues another neither disturbs this
    // loop nor gets it run before the next call.
    for (const Job& job : std::exchange(jobs, {})) {
      job.work();
      stage.run(job.done);
    }
  }

  std::deque<Job> jobs;
  Needs prepared;  // since the scene last changed
};

// The seed reaches only the random source; everything else starts out the same in each run.
struct Recordings {
  explicit Recordings(unsigned seed) : random(seed) {}

  Device device() { return {application, audio, browser, analytics, dialog, random, background}; }

  RecordingApplication application;
  RecordingAudio audio;
  RecordingBrowser browser;
  RecordingAnalytics analytics;
  RecordingDialog dialog;
  SeededRandom random;
  QueuedBackground background;
};

}  // namespace glowbox
