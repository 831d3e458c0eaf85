/*
 * Builds the game's list of five levels, in order, each class paired with its own name as a
 * string.
 */
#include "levels.h"

#include "bath.h"
#include "cage.h"
#include "kitchen.h"
#include "lawn.h"
#include "playground.h"

namespace glowbox::furlow {

Levels levels() {
  return {
      levelOf<Step1_Furlow>("Step1_Furlow"), levelOf<Step2_Furlow>("Step2_Furlow"),
      levelOf<Step3_Furlow>("Step3_Furlow"), levelOf<Step4_Furlow>("Step4_Furlow"),
      levelOf<Step5_Furlow>("Step5_Furlow"),
  };
}

}  // namespace glowbox::furlow
