/*
 * Holds what this game's levels share on top of CareStep: the effect names, the timing, the second
 * bar channel and the reactions of Lumi, the boy and the pet. The constructor turns the level's
 * rules into CareStep's and adds constants that are the same for each level. fillBar() advances
 * both channels in one call, and react() runs the three reactions in a fixed order.
 */
#include "step.h"

#include "core/game.h"
#include "record.h"

namespace glowbox::bublin {
namespace {

constexpr int kWonHoldTicks = 15;
constexpr int kBonusPerSecond = 5;
constexpr int kPetRestTicks = 40, kPetStirTicks = 60;
// The pace is fixed here, not taken from the level's rules, so a level whose own bar runs at 15
// and 2 still has its second channel at 30 and 3.
constexpr BarPace kSecondChannel{.window = 30, .interval = 3};

const EffectTable kEffects{
    .plays = {{"cry", SOUND_CRY},       {"watch", SOUND_WATCH},   {"laugh", SOUND_LAUGH},
              {"tense", SOUND_TENSED},  {"sobbing", SOUND_SOB},   {"clap", SOUND_CLAP},
              {"drop", SOUND_DROP},     {"bhappy", SOUND_BHAPPY}, {"bwatch", SOUND_BWATCH},
              {"btense", SOUND_BTENSE}, {"eat", SOUND_EAT},       {"lolly", SOUND_LOLLY},
              {"dig", SOUND_DIG},       {"glow", SOUND_GLOW},     {"splash", SOUND_SPLASH},
              {"shock", SOUND_SHOCK},   {"bird", SOUND_BIRD},     {"jump", SOUND_JUMP},
              {"bshock", SOUND_BSHOCK}, {"cuckoo", SOUND_CUCKOO}, {"drive", SOUND_DRIVE},
              {"car", SOUND_CAR},       {"card", SOUND_CARD},     {"cat", SOUND_CAT},
              {"money", SOUND_MONEY},   {"thanks", SOUND_THANKS}, {"write", SOUND_WRITE},
              {"water", SOUND_WATER},   {"bubble", SOUND_BUBBLE}, {"photo", SOUND_PHOTO},
              {"ball", SOUND_BALL},     {"bunny", SOUND_BUNNY}},
    .silent = {"sayno", "bsobbing"},
};

CareStep::Rules careRules(const Step_Bublin::Rules& rules) {
  return {.seconds = rules.seconds,
          .bar = rules.bar,
          .firstWishTick = rules.firstWishTick,
          .togglesFreezeWhenWon = rules.togglesFreezeWhenWon,
          .holdTicks = kWonHoldTicks,
          .bonusPerSecond = kBonusPerSecond};
}

}  // namespace

Step_Bublin::Step_Bublin(Game& game, const Rules& rules)
    : CareStep(game, kEffects, careRules(rules)),
      secondFill_(kSecondChannel, game.record<BublinRecord>().babyHappy1) {
  hushedWhileCarried = {{{"Dlumi"}, kLumiSounds}, {{"Dboy", "Dboy2"}, kBoySounds}};
}

void Step_Bublin::scriptClips(LevelScripts clips) {
  CareStep::scriptClips(clips);
  // The panel takes no press while it opens; frame 15 makes it pressable, and frame 23 puts it
  // back to frame 1 for its next use.
  clips["Levelup_231"]
      .pressesAt({1}, false, true)
      .endsAt(15,
              [this](Clip& panel) {
                showMouse();
                panel.setPressable(true);
              })
      .at(23, [](Clip& panel) { panel.gotoAndStop(1); });
}

void Step_Bublin::fillBar() {
  CareStep::fillBar();
  secondFill_.tick(gameBar());
}

void Step_Bublin::react() {
  BabyReaction();
  BoyReaction();
  PetReaction();
}

void Step_Bublin::setPetMoods(const std::string& catEffect) {
  // The pet rests for 40 ticks, then the cat turns happy or the bunny watches; after 60 more,
  // either goes back to normal. The only field keeps each row to its own animal.
  petMood.first = {kPetRestTicks,
                   {{.from = "normal", .to = "happy", .effect = catEffect, .only = "cat"},
                    {.from = "normal", .to = "watch", .only = "bunny"}}};
  petMood.later = {
      kPetStirTicks,
      {{.from = "happy", .to = "normal", .only = "cat"}, {.from = "watch", .to = "normal", .only = "bunny"}}};
}

}  // namespace glowbox::bublin
