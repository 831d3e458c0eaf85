#include "levels.h"

#include "beach.h"

namespace glowbox::bublin {

Levels levels() {
  return {
      levelOf<Step1_Bublin>("Step1_Bublin"),
      {},
      {},
      {},
  };
}

}  // namespace glowbox::bublin
