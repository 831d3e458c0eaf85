#include "garden.h"

namespace glowbox::lorikin {
namespace {

const EffectTable kEffects{};

}  // namespace

Step3_Lorikin::Step3_Lorikin(Game& game)
    : Step_Lorikin(game, {.number = 3,
                          .effects = &kEffects,
                          .bubbleClass = "",
                          .bubble1Class = "",
                          .ticksPerSecond = 31,
                          .openingTicks = 7,
                          .bubbleDelay = 5,
                          .barWindow = 39,
                          .bonusPerSecond = 6,
                          .secondMoodTicks = 70,
                          .steppingSources = {"orange", "cherry"}}) {}

}  // namespace glowbox::lorikin
