#pragma once

namespace glowbox {

// From now on a failed X request is said once and is no reason to end the program. A window manager may take
// away a window that SDL still asks about, and Xlib's own answer to that is to exit.
void outliveXErrors();

}  // namespace glowbox
