#include "levels.h"

#include "doorway.h"
#include "fireside.h"
#include "hall.h"
#include "night.h"
#include "tvroom.h"

namespace glowbox::jinglet {

// Five slots for four levels: the second is the first level's interlude.
Levels levels() {
  return {
      levelOf<JGStep1>("JGStep1"), levelOf<JGStep1_1>("JGStep1_1"), levelOf<JGStep2>("JGStep2"),
      levelOf<JGStep3>("JGStep3"), levelOf<JGStep4>("JGStep4"),
  };
}

}  // namespace glowbox::jinglet
