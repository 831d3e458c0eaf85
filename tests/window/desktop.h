#pragma once

#include <sys/types.h>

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

// A virtual X screen as large as the stage, with a mouse and a keyboard.
class Desktop {
 public:
  Desktop();
  ~Desktop();

  // As DISPLAY names it.
  const std::string& name() const { return name_; }
  // The command, made to run on this screen.
  std::string here(const std::string& command) const { return "env DISPLAY=" + name_ + " " + command; }
  void click(Point point) const;
  void type(const std::string& key) const;
  Image look() const;
  bool showsAnIcon() const;

 private:
  void act(const std::string& words) const;

  Process server_;
  std::string name_;
  _XDisplay* connection_;
};

}  // namespace glowbox
