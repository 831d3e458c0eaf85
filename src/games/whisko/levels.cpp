#include "levels.h"

#include "bath.h"
#include "grooming.h"

namespace glowbox::whisko {

Levels levels() {
  return {
      {},
      levelOf<Step2_Whisko>("Step2_Whisko"),
      levelOf<Step3_Whisko>("Step3_Whisko"),
      {},
  };
}

}  // namespace glowbox::whisko
