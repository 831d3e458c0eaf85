#include "room.h"

namespace glowbox::lorikin {
namespace {

const EffectTable kEffects{};

}  // namespace

Step1_Lorikin::Step1_Lorikin(Game& game)
    : Step_Lorikin(game, {.number = 1,
                          .effects = &kEffects,
                          .bubbleClass = "Symbol24_465",
                          .bubble1Class = "",
                          .ticksPerSecond = 25,
                          .openingTicks = 10,
                          .bubbleDelay = 4,
                          .barWindow = 32,
                          .bonusPerSecond = 10,
                          .secondMoodTicks = 60,
                          .steppingSources = {"cotton", "cherry"}}) {}

}  // namespace glowbox::lorikin
