#pragma once

#include <random>

#include "stage/device.h"

// The real side of the small device interfaces.
namespace glowbox {

// From an SDL_DisplayOrientation.
Orientation orientationOf(int displayOrientation);

class SystemApplication : public Application {
 public:
  DeviceFacts facts() const override;
  void setKeepAwake(bool awake) override;
  void quit() override { quitting_ = true; }
  void report(const std::string& message) override;

  bool quitting() const { return quitting_; }

 private:
  bool quitting_ = false;
};

class SystemBrowser : public Browser {
 public:
  // Only an address with a scheme and a host is opened. The browser decides about the window.
  bool open(const std::string& address, bool newWindow) override;
};

// No analytics service is built in.
class NoAnalytics : public Analytics {
 public:
  bool available() const override { return false; }
  void createTracker(const std::string&) override {}
  void screenView(const std::string&) override {}
};

class SystemRandom : public Random {
 public:
  int below(int count) override { return std::uniform_int_distribution(0, std::max(count - 1, 0))(engine_); }

 private:
  std::mt19937 engine_{std::random_device()()};
};

}  // namespace glowbox
