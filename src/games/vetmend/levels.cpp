#include "levels.h"

#include "park.h"

namespace glowbox::vetmend {

// In play order: the park, then the bunny, the cat, the bird and the dog, whose classes run 4, 6, 5, 7.
Levels levels() { return {levelOf<Step1_Vetmend>("Step1_Vetmend"), {}, {}, {}, {}}; }

}  // namespace glowbox::vetmend
