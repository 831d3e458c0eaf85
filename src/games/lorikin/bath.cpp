#include "bath.h"

namespace glowbox::lorikin {
namespace {

const EffectTable kEffects{};

}  // namespace

Step4_Lorikin::Step4_Lorikin(Game& game)
    : Step_Lorikin(game, {.number = 4,
                          .effects = &kEffects,
                          .bubbleClass = "",
                          .bubble1Class = "",
                          .ticksPerSecond = 31,
                          .openingTicks = 8,
                          .bubbleDelay = 5,
                          .barWindow = 28,
                          .bonusPerSecond = 10,
                          .secondMoodTicks = 60,
                          .steppingSources = {"cherry", "shampoo", "cleaner"}}) {}

}  // namespace glowbox::lorikin
