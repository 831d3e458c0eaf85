#pragma once

#include <string_view>
#include <vector>

#include "sound/sound_id.h"

namespace glowbox {

enum class Repeat { kOnce, kLoop };

template <typename Id>
struct SoundRow {
  Id id;
  std::string_view asset;  // a name in the game's sound list, assets/<game>/sounds.txt
  double factor = 1;       // multiplies every volume given to the sound
  Repeat repeat = Repeat::kOnce;
};

// A game's music and effects. An id without a row is silent.
struct SoundTable {
  std::string_view game;
  std::vector<SoundRow<MusicId>> musics;
  std::vector<SoundRow<SoundId>> sounds;
  bool fractionalMusicVolume = false;  // otherwise a music volume is cut to a whole number
};

}  // namespace glowbox
