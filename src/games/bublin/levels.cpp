#include "levels.h"

namespace glowbox::bublin {

Levels levels() { return {}; }

}  // namespace glowbox::bublin
