#include "levels.h"

#include "beach.h"
#include "pet_shop.h"

namespace glowbox::bublin {

Levels levels() {
  return {
      levelOf<Step1_Bublin>("Step1_Bublin"),
      levelOf<Step2_Bublin>("Step2_Bublin"),
      {},
      {},
  };
}

}  // namespace glowbox::bublin
