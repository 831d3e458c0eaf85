/*
 * Turns a level's rules into the settings of the shared CareStep base and adds what the bunny game
 * needs on top. The constructor picks the level's effect table and care rules; after that react()
 * ticks two moods, Lumi's and the bunny's, each on its own timer.
 */
#include "step.h"

#include <algorithm>
#include <array>
#include <optional>

namespace glowbox::furlow {
namespace {

constexpr int kHoldTicks = 10;

// Each name with the levels that know it. A level that lists a name without a sound keeps it quiet.
struct Effect {
  std::string_view name;
  std::optional<SoundId> sound;
  int first = 1, last = 5;
};
// A name may have several rows as long as their level ranges don't overlap. "sayno" has no row for
// levels 1 and 2, is known but quiet in 3 and 4, and plays SOUND_NO in 5.
const Effect kJoinedEffects[]{
    {"cry", SOUND_CRY},
    {"watch", SOUND_WATCH},
    {"laugh", SOUND_LAUGH},
    {"tense", SOUND_TENSED},
    {"sobbing", SOUND_SOB},
    {"clap", SOUND_CLAP},
    {"drop", SOUND_DROP},
    {"bhappy", SOUND_BHAPPY},
    {"bsobbing", SOUND_BSOB},
    {"bsayno", SOUND_BNO, 2, 5},
    {"sayno", {}, 3, 4},
    {"sayno", SOUND_NO, 5, 5},
    {"shocking", SOUND_SHOCK, 1, 1},
    {"walk", SOUND_WALK, 1, 1},
    {"injection1", SOUND_INJECTION, 2, 2},
    {"brush", SOUND_BRUSH, 2, 2},
    {"water", SOUND_WATER, 2, 2},
    {"drink", SOUND_DRINK, 3, 4},
    {"jump", SOUND_JUMP, 3, 5},
    {"eat", SOUND_EAT, 3, 3},
    {"pour", SOUND_POUR, 3, 3},
    {"smell", SOUND_SMELL, 3, 4},
    {"hay", SOUND_HAY, 4, 4},
    {"tennis", SOUND_TENNIS, 5, 5},
    {"ball", SOUND_BALL, 5, 5},
    {"slide", SOUND_SLIDE, 5, 5},
    {"clean", SOUND_CLEAN, 5, 5},
    {"find", SOUND_FIND, 5, 5},
    {"potty", SOUND_POTTY, 5, 5},
    {"bunnywatch", {}, 5, 5},
};

// The tables are built once, on the first call, and live until the program ends, so the returned
// reference stays valid for a level that keeps it. A level outside 1 to 5 is pulled to the nearest
// end: 0 gets the first table, 9 the fifth.
const EffectTable& effectsOf(int level) {
  static const std::array<EffectTable, 5> tables = [] {
    std::array<EffectTable, 5> made;
    for (int number = 1; number <= 5; ++number)
      for (const Effect& effect : kJoinedEffects) {
        if (number < effect.first || number > effect.last) continue;
        // Level numbers start at 1 and the array at 0, so "eat", known to level 3 alone, lands in
        // made[2].
        EffectTable& table = made[number - 1];
        if (effect.sound)
          table.plays.emplace(effect.name, *effect.sound);
        else
          table.silent.push_back(effect.name);
      }
    return made;
  }();
  return tables.at(std::clamp(level, 1, 5) - 1);
}

CareStep::Rules careRules(const Step_Furlow::Rules& rules) {
  return {.seconds = rules.seconds,
          .bar = rules.bar,
          .firstWishTick = rules.firstWishTick,
          .holdTicks = kHoldTicks,
          .bonusPerSecond = rules.bonusPerSecond,
          .nestOpensMoreGames = false,
          .socialPage = rules.brandsPage ? &URLHandler::openLMLFBLogo : &URLHandler::openFBURL,
          .startsStarCount = rules.number == 1};
}

}  // namespace

// The base is built before this class's own members, so both arguments come from free functions
// that need nothing but the rules.
Step_Furlow::Step_Furlow(Game& game, const Rules& rules)
    : CareStep(game, effectsOf(rules.number), careRules(rules)) {}

void Step_Furlow::scriptClips(LevelScripts clips) {
  CareStep::scriptClips(clips);
  // Next answers at any frame, so the panel's buttons take presses while it plays in.
  clips["Levelup_205"]
      .pressesAt({1}, false, true)
      .endsAt(15,
              [this](Clip& panel) {
                showMouse();
                panel.setPressable(true);
              })
      .at(16, [](Clip& panel) { panel.setPresses(false, false); })
      .at(19, [](Clip& panel) { panel.gotoAndStop(1); });
}

void Step_Furlow::react() {
  BabyReaction();
  BunnyReaction();
}

// Without a "baby" clip on the stage the timer isn't ticked, so her mood waits where it was.
void Step_Furlow::BabyReaction() {
  if (Clip* baby = find("baby")) tickMood(lumiMood, {baby});
}

void Step_Furlow::BunnyReaction() {
  if (showing("bunny")) tickMood(bunnyMood, {&child("bunny")});
}

}  // namespace glowbox::furlow
