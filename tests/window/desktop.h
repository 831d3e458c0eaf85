#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>

#include "host/image.h"
#include "stage/geometry.h"

struct _XDisplay;

namespace glowbox {

// A shell command that runs beside the test, and no longer.
class Process {
 public:
  explicit Process(const std::string& command);
  Process(const Process&) = delete;
  ~Process();

  pid_t id() const { return id_; }
  // Of its output and errors together. Waits for it; empty at the end.
  std::string readLine();
  std::string readRest();
  // None while it runs.
  std::optional<int> status();

 private:
  pid_t id_;
  int output_;
  std::optional<int> status_;
};

// A new folder, removed with all in it at the end.
class TemporaryFolder {
 public:
  explicit TemporaryFolder(const std::string& prefix);
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A virtual X screen as large as the stage, with a mouse and a keyboard. What runs on it keeps its cache in a
// folder of the screen's own, which goes with it, so that tests keep nothing in the user's.
class Desktop {
 public:
  Desktop();
  ~Desktop();

  // As DISPLAY names it.
  const std::string& name() const { return name_; }
  // The command, made to run on this screen.
  std::string here(const std::string& command) const;
  void click(Point point) const;
  void type(const std::string& key) const;
  Image look() const;
  bool showsAnIcon() const;

 private:
  void act(const std::string& words) const;

  TemporaryFolder cache_;
  Process server_;
  std::string name_;
  _XDisplay* connection_;
};

}  // namespace glowbox
