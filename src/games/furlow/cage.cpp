#include "cage.h"

namespace glowbox::furlow {

Step4_Furlow::Step4_Furlow(Game& game)
    : Step_Furlow(game,
                  {.number = 4, .seconds = 240, .bar = {.window = 25, .interval = 3}, .bonusPerSecond = 5}) {}

}  // namespace glowbox::furlow
