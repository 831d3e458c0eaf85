#include "screens.h"

namespace glowbox::whisko {

Screens screens() { return {}; }

}  // namespace glowbox::whisko
