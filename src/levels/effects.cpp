/*
 * Turns the short names of the stories into calls on the sound controller, and merges the tables
 * that hold them.
 */
#include "levels/effects.h"

#include <algorithm>

namespace glowbox {

// A name found in both maps plays, and a silent name counts as known though nothing sounds.
bool playEffect(SoundController& sound, const EffectTable& table, std::string_view name) {
  if (table.plays.contains(name))
    sound.playSound(table.plays.at(name));
  else if (table.stops.contains(name))
    sound.stopSound(table.stops.at(name));
  else
    return std::ranges::count(table.silent, name) > 0;
  return true;
}

EffectTable joined(std::initializer_list<const EffectTable*> parts) {
  EffectTable whole;
  for (const EffectTable* part : parts) {
    // A map's insert skips keys it already has, so the order of `parts` decides.
    whole.plays.insert(part->plays.begin(), part->plays.end());
    whole.stops.insert(part->stops.begin(), part->stops.end());
    whole.silent.insert(whole.silent.end(), part->silent.begin(), part->silent.end());
  }
  return whole;
}

}  // namespace glowbox
