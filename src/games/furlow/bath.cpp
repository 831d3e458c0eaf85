#include "bath.h"

namespace glowbox::furlow {

Step2_Furlow::Step2_Furlow(Game& game)
    : Step_Furlow(game, {.number = 2,
                         .seconds = 240,
                         .bar = {.window = 20, .interval = 3},
                         .firstWishTick = 8,
                         .bonusPerSecond = 5}) {}

}  // namespace glowbox::furlow
