#include "levels.h"

namespace glowbox::jinglet {

// Five slots for four levels: the second is the first level's interlude.
Levels levels() { return {}; }

}  // namespace glowbox::jinglet
