#include "levels.h"

namespace glowbox::romparoo {

Levels levels() { return {}; }

}  // namespace glowbox::romparoo
