#include "levels.h"

#include "bird_ward.h"
#include "bunny_ward.h"
#include "cat_ward.h"
#include "dog_ward.h"
#include "park.h"

namespace glowbox::vetmend {

// In play order: the park, then the bunny, the cat, the bird and the dog, whose classes run 4, 6, 5, 7.
Levels levels() {
  return {levelOf<Step1_Vetmend>("Step1_Vetmend"), levelOf<Step4_Vetmend>("Step4_Vetmend"),
          levelOf<Step6_Vetmend>("Step6_Vetmend"), levelOf<Step5_Vetmend>("Step5_Vetmend"),
          levelOf<Step7_Vetmend>("Step7_Vetmend")};
}

}  // namespace glowbox::vetmend
