#include "levels/effects.h"

#include <algorithm>

namespace glowbox {

bool playEffect(SoundController& sound, const EffectTable& table, std::string_view name) {
  if (table.plays.contains(name))
    sound.playSound(table.plays.at(name));
  else if (table.stops.contains(name))
    sound.stopSound(table.stops.at(name));
  else
    return std::ranges::count(table.silent, name) > 0;
  return true;
}

}  // namespace glowbox
