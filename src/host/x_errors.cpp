#include "host/x_errors.h"

#include <X11/Xlib.h>

#include <atomic>
#include <cstdio>

namespace glowbox {
namespace {

// The request is simply lost: the next event brings the window's news. Said once, since storms come.
int playOn(Display* connection, XErrorEvent* error) {
  static std::atomic<bool> said;
  if (!said.exchange(true)) {
    char text[160] = "";
    XGetErrorText(connection, error->error_code, text, sizeof text);
    std::fprintf(stderr, "An X request failed, and the game plays on: %s (request %d)\n", text,
                 error->request_code);
  }
  return 0;
}

}  // namespace

void outliveXErrors() { XSetErrorHandler(playOn); }

}  // namespace glowbox
