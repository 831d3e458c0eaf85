#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "host/input.h"
#include "host/mixer.h"
#include "host/pacer.h"
#include "host/stage_dialog.h"
#include "host/system.h"
#include "host/window.h"
#include "host/worker.h"

namespace glowbox {

// The real device: a stage in a window, and the loop that keeps it going.
class Host {
 public:
  // Throws HostError.
  Host(Display::Mode mode, const std::filesystem::path& soundFolder);

  Stage& stage() { return stage_; }
  const TextureCache& textures() { return window_.textures(); }
  std::string_view drawing() const { return window_.drawing(); }
  Device device() { return {application_, mixer_, browser_, analytics_, dialog_, random_, worker_}; }

  // Runs until the application quits, and then lets go of all art. `art` holds the dialog's clip.
  void run(const ClipSource& art, const Drawing& icon);
  // One pass of the loop: events, time, picture. While minimised only the events.
  Window::Shown step(double nowMs);
  // Sleeps until the next pass is due.
  void rest(double nowMs);
  // Afterwards nothing of the host touches any art.
  void letGo();

 private:
  void handleEvents();
  void showIcon(const Drawing& icon);
  void back();

  Window window_;
  Mixer mixer_;
  SystemApplication application_;
  SystemBrowser browser_;
  NoAnalytics analytics_;
  SystemRandom random_;
  Worker worker_;
  Stage stage_;
  StageDialog dialog_;
  Input input_;
  Pacer pacer_;
  Window::Shown shown_ = Window::Shown::Waiting;
  std::set<std::string> told_;
};

}  // namespace glowbox
