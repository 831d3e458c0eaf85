#include "screens.h"

namespace glowbox::bublin {

Screens screens() { return {}; }

}  // namespace glowbox::bublin
