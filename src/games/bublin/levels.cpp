/*
 * Builds the table of the game's four levels, pairing each step class with its name as a string.
 */
#include "levels.h"

#include "beach.h"
#include "pet_shop.h"
#include "sick_fish.h"
#include "tank.h"

namespace glowbox::bublin {

Levels levels() {
  return {
      levelOf<Step1_Bublin>("Step1_Bublin"),
      levelOf<Step2_Bublin>("Step2_Bublin"),
      levelOf<Step3_Bublin>("Step3_Bublin"),
      levelOf<Step4_Bublin>("Step4_Bublin"),
  };
}

}  // namespace glowbox::bublin
