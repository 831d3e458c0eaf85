/*
 * Builds the list of the game's four levels, pairing each class with its name, from 1 to 4.
 */
#include "levels.h"

#include "bath.h"
#include "cage.h"
#include "garden.h"
#include "room.h"

namespace glowbox::lorikin {

Levels levels() {
  return {
      levelOf<Step1_Lorikin>("Step1_Lorikin"),
      levelOf<Step2_Lorikin>("Step2_Lorikin"),
      levelOf<Step3_Lorikin>("Step3_Lorikin"),
      levelOf<Step4_Lorikin>("Step4_Lorikin"),
  };
}

}  // namespace glowbox::lorikin
