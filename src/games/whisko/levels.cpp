#include "levels.h"

#include "grooming.h"

namespace glowbox::whisko {

Levels levels() {
  return {
      {},
      {},
      levelOf<Step3_Whisko>("Step3_Whisko"),
      {},
  };
}

}  // namespace glowbox::whisko
