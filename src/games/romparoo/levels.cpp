/*
 * Lists the four step classes of the game in playing order, each paired with its name.
 */
#include "levels.h"

#include "backyard.h"
#include "dressing.h"
#include "music.h"
#include "night.h"

namespace glowbox::romparoo {

Levels levels() {
  return {levelOf<Step1_Romparoo>("Step1_Romparoo"), levelOf<Step2_Romparoo>("Step2_Romparoo"),
          levelOf<Step3_Romparoo>("Step3_Romparoo"), levelOf<Step4_Romparoo>("Step4_Romparoo")};
}

}  // namespace glowbox::romparoo
