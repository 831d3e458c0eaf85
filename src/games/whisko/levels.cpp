#include "levels.h"

namespace glowbox::whisko {

Levels levels() {
  return {
      {},
      {},
      {},
      {},
  };
}

}  // namespace glowbox::whisko
