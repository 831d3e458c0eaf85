#include "levels.h"

#include "tvroom.h"

namespace glowbox::jinglet {

// Five slots for four levels: the second is the first level's interlude.
Levels levels() {
  return {
      {}, {}, {}, {}, levelOf<JGStep4>("JGStep4"),
  };
}

}  // namespace glowbox::jinglet
