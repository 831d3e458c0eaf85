#include "kitchen.h"

namespace glowbox::furlow {

Step3_Furlow::Step3_Furlow(Game& game)
    : Step_Furlow(game, {.number = 3,
                         .seconds = 240,
                         .bar = {.window = 30, .interval = 9},
                         .firstWishTick = 8,
                         .bonusPerSecond = 5,
                         .brandsPage = true}) {}

}  // namespace glowbox::furlow
