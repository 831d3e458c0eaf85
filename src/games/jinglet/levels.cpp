#include "levels.h"

#include "fireside.h"

namespace glowbox::jinglet {

// Five slots for four levels: the second is the first level's interlude.
Levels levels() {
  return {
      {},
      {},
      {},
      levelOf<JGStep3>("JGStep3"),
      {},
  };
}

}  // namespace glowbox::jinglet
