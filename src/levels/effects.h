#pragma once

#include <initializer_list>
#include <map>
#include <string_view>
#include <vector>

#include "sound/sound_controller.h"

namespace glowbox {

// The short names by which a game's stories ask for sounds.
struct EffectTable {
  std::map<std::string_view, SoundId> plays, stops;
  std::vector<std::string_view> silent;
};

// Sounds of which a character makes one at a time.
using SoundGroup = std::vector<SoundId>;

// The tables' names together; where two name the same, the earlier's stands.
EffectTable joined(std::initializer_list<const EffectTable*> parts);

// False if the table does not know the name.
bool playEffect(SoundController& sound, const EffectTable& table, std::string_view name);

}  // namespace glowbox
