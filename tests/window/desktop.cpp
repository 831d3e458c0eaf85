/*
 * Runs commands as child processes and, on top of that, a virtual X server that tests can click,
 * type into and photograph. The server is itself such a child: it writes its display number to the
 * pipe, the constructor reads that line and connects, and later commands get the number through
 * their environment. Input goes out through xdotool, while pictures and window properties are read
 * over the test's own X connection.
 */
#include "desktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

namespace glowbox {
namespace {

constexpr int kWidth = 800, kHeight = 480;

}  // namespace

Process::Process(const std::string& command) {
  // With exec the shell is replaced by the command, so id_ is the command's own process and
  // signals reach it directly.
  const std::string line = "exec " + command;
  int ends[2];
  // Close-on-exec keeps the pipe's original ends out of this child and of others started later;
  // the copies made by dup2 do not carry the flag and stay open.
  if (pipe2(ends, O_CLOEXEC) != 0 || (id_ = fork()) < 0) throw std::runtime_error("cannot start " + command);
  if (id_ == 0) {
    // Has the kernel kill the child if the test dies without running destructors.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(ends[1], STDOUT_FILENO);
    dup2(ends[1], STDERR_FILENO);
    execl("/bin/sh", "sh", "-c", line.c_str(), nullptr);
    // Reached only if execl fails. Unlike exit, it does not run the exit handlers or flush the
    // buffers inherited from the test.
    _exit(EXIT_FAILURE);
  }
  // While the parent held a write end, reading would never come to an end after the child had
  // gone.
  close(ends[1]);
  output_ = ends[0];
}

Process::~Process() {
  // A child that has been reaped is not signalled, as its number may belong to another process by
  // then.
  if (!status()) {
    kill(id_, SIGTERM);
    waitpid(id_, nullptr, 0);
  }
  close(output_);
}

std::string Process::readLine() {
  std::string line;
  // One byte at a time, so nothing past the newline is taken from the next reader. A last line
  // without a newline is returned as it is.
  for (char byte; !line.ends_with('\n') && read(output_, &byte, 1) == 1;) line += byte;
  return line;
}

std::string Process::readRest() {
  std::string rest;
  // A blank line still holds its newline, so only the end of the output stops the loop.
  for (std::string line; !(line = readLine()).empty();) rest += line;
  return rest;
}

std::optional<int> Process::status() {
  // A child can be reaped only once, so the result is kept. It is the raw wait status: exit code 1
  // reads as 256 until WEXITSTATUS unpacks it.
  if (int status; !status_ && waitpid(id_, &status, WNOHANG) == id_) status_ = status;
  return status_;
}

TemporaryFolder::TemporaryFolder(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
  // mkdtemp writes the chosen name over the X's in place.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code error;
  // The overload with an error code keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, error);
}

// The thread checker does not see shared memory detached, so once a window's shared pixels were given back,
// a library loaded where they lay looks written by the drawing threads. Without the extension the window's
// pixels are the program's own memory.
#if defined(__SANITIZE_THREAD__)
constexpr char kServerOptions[] = " -extension MIT-SHM";
#else
constexpr char kServerOptions[] = "";
#endif

// The server picks a free number, and tells it when it is ready.
Desktop::Desktop()
    : cache_("glowbox-cache-"),
      server_("env XDG_CACHE_HOME='" + cache_.path().string() + "' Xvfb -displayfd 1 -noreset" +
              kServerOptions + " -screen 0 " + std::to_string(kWidth) + "x" + std::to_string(kHeight) +
              "x24 2>/dev/null"),
      name_(":" + server_.readLine()) {
  // Cuts the newline: ":99\n" becomes ":99". If the server ended without a word, the lone ":"
  // becomes empty, which leads to the exception below.
  name_.pop_back();
  connection_ = name_.empty() ? nullptr : XOpenDisplay(name_.c_str());
  if (!connection_) throw std::runtime_error("Xvfb did not start");
}

// The body runs before the members are destroyed, so the connection closes while the server still
// lives.
Desktop::~Desktop() { XCloseDisplay(connection_); }

std::string Desktop::here(const std::string& command) const {
  return "env DISPLAY=" + name_ + " XDG_CACHE_HOME='" + cache_.path().string() + "' " + command;
}

void Desktop::click(Point point) const {
  act("mousemove " + std::to_string(std::lround(point.x)) + " " + std::to_string(std::lround(point.y)) +
      " click 1");
}

void Desktop::type(const std::string& key) const { act("key " + key); }

void Desktop::act(const std::string& words) const {
  if (std::system(here("xdotool " + words).c_str()) != 0) throw std::runtime_error("cannot " + words);
}

Image Desktop::look() const {
  XImage* screen =
      XGetImage(connection_, DefaultRootWindow(connection_), 0, 0, kWidth, kHeight, AllPlanes, ZPixmap);
  // Read as 800 * 480 = 384000 pixels of 32 bits, row after row without padding.
  const auto* pixels = reinterpret_cast<const std::uint32_t*>(screen->data);
  Image image{kWidth, kHeight, {pixels, pixels + kWidth * kHeight}};
  XDestroyImage(screen);
  return image;
}

bool Desktop::showsAnIcon() const {
  ::Window root, parent, *windows = nullptr;
  unsigned count = 0;
  // Lists the root's direct children only, not windows nested deeper.
  XQueryTree(connection_, DefaultRootWindow(connection_), &root, &parent, &windows, &count);
  const Atom icon = XInternAtom(connection_, "_NET_WM_ICON", False);
  const bool found = std::any_of(windows, windows + count, [&](::Window window) {
    int known = 0;
    Atom* properties = XListProperties(connection_, window, &known);
    const bool has = std::count(properties, properties + known, icon) > 0;
    XFree(properties);
    return has;
  });
  XFree(windows);
  return found;
}

}  // namespace glowbox
