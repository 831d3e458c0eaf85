#include "levels.h"

#include "entrance.h"
#include "glass.h"
#include "pool.h"
#include "show.h"

namespace glowbox::splasha {

// The entrance, the aquarium glass, the show and the ride.
Levels levels() {
  return {levelOf<Step1_Splasha>("Step1_Splasha"), levelOf<Step2_Splasha>("Step2_Splasha"),
          levelOf<Step3_Splasha>("Step3_Splasha"), levelOf<Step4_Splasha>("Step4_Splasha")};
}

}  // namespace glowbox::splasha
