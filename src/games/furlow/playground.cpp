#include "playground.h"

namespace glowbox::furlow {

Step5_Furlow::Step5_Furlow(Game& game)
    : Step_Furlow(game,
                  {.number = 5, .seconds = 240, .bar = {.window = 35, .interval = 4}, .bonusPerSecond = 3}) {}

}  // namespace glowbox::furlow
