#pragma once

#include <functional>
#include <string>

#include "stage/drawing.h"
#include "stage/event.h"

// The world outside the stage. Each interface has a real side in host/ and a recording side in the driver.
namespace glowbox {

class Audio;

struct DeviceFacts {
  int screenWidth = 800, screenHeight = 480;
  std::string processor = "x86";  // or "ARM"
  Orientation held = Orientation::Landscape;
};

class Application {
 public:
  virtual ~Application() = default;
  virtual DeviceFacts facts() const = 0;
  virtual void setKeepAwake(bool awake) = 0;
  virtual void quit() = 0;
  // One line on standard error.
  virtual void report(const std::string& message) = 0;
};

class Browser {
 public:
  virtual ~Browser() = default;
  // False if the request was refused.
  virtual bool open(const std::string& address, bool newWindow) = 0;
};

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual bool available() const = 0;
  virtual void createTracker(const std::string& propertyId) = 0;
  virtual void screenView(const std::string& name) = 0;
};

struct Question {
  std::string title, message, yes, no;
};

class Dialog {
 public:
  virtual ~Dialog() = default;
  // Returns at once. The answer comes later, as an event of the stage.
  virtual void ask(const Question& question, std::function<void(bool yes)> answer) = 0;
};

class Random {
 public:
  virtual ~Random() = default;
  // From 0 to count - 1.
  virtual int below(int count) = 0;
};

class Background {
 public:
  virtual ~Background() = default;
  // Does `work` off the main thread, and afterwards `done` as an event of the stage; never inside this call.
  virtual void run(std::function<void()> work, std::function<void()> done) = 0;
  // Measures and rasterises drawings ahead of their first showing. Earlier requests are served first.
  virtual void prepare(Needs needs) = 0;
  // What has been asked for so far is no longer expected to show, unless it is asked for again.
  virtual void changeScene() = 0;
  // The drawings for which `ending` holds are about to end. Afterwards nothing keeps or touches them.
  virtual void forget(const std::function<bool(const Drawing*)>& ending) = 0;
};

struct Device {
  Application& application;
  Audio& audio;
  Browser& browser;
  Analytics& analytics;
  Dialog& dialog;
  Random& random;
  Background& background;
};

}  // namespace glowbox
