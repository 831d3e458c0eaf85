#include "cage.h"

namespace glowbox::lorikin {
namespace {

const EffectTable kEffects{};

}  // namespace

Step2_Lorikin::Step2_Lorikin(Game& game)
    : Step_Lorikin(game, {.number = 2,
                          .effects = &kEffects,
                          .bubbleClass = "",
                          .bubble1Class = "",
                          .ticksPerSecond = 31,
                          .openingTicks = 8,
                          .bubbleDelay = 5,
                          .barWindow = 40,
                          .bonusPerSecond = 5,
                          .secondMoodTicks = 60,
                          .steppingSources = {"cherry"}}) {}

}  // namespace glowbox::lorikin
