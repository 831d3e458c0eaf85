/*
 * Builds the game's table of levels, pairing the four step classes with their names, from 1 to 4.
 */
#include "levels.h"

#include "bath.h"
#include "grooming.h"
#include "kitchen.h"
#include "waking.h"

namespace glowbox::whisko {

Levels levels() {
  return {
      levelOf<Step1_Whisko>("Step1_Whisko"),
      levelOf<Step2_Whisko>("Step2_Whisko"),
      levelOf<Step3_Whisko>("Step3_Whisko"),
      levelOf<Step4_Whisko>("Step4_Whisko"),
  };
}

}  // namespace glowbox::whisko
