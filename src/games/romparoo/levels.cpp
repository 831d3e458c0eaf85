#include "levels.h"

#include "night.h"

namespace glowbox::romparoo {

Levels levels() { return {levelOf<Step1_Romparoo>("Step1_Romparoo")}; }

}  // namespace glowbox::romparoo
