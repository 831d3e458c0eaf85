#pragma once

#include <string_view>

namespace glowbox {

// Names a sound of one game. Made without a number it names none, and playing or stopping it does nothing.
template <typename Kind>
struct AudioId {
  int number = -1;
  std::string_view name;

  constexpr bool operator==(const AudioId& other) const { return number == other.number; }
};

// Effects and music are numbered apart.
using SoundId = AudioId<struct EffectKind>;
using MusicId = AudioId<struct MusicKind>;

}  // namespace glowbox
