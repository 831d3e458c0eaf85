#include "levels.h"

#include "doorway.h"

namespace glowbox::jinglet {

// Five slots for four levels: the second is the first level's interlude.
Levels levels() {
  return {
      {}, {}, levelOf<JGStep2>("JGStep2"), {}, {},
  };
}

}  // namespace glowbox::jinglet
