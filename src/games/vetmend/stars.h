#pragma once

#include <functional>

#include "core/record.h"
#include "sounds.h"
#include "stage/clip.h"

namespace glowbox::vetmend {

// The star row of the level-up box and of the win screen: 4 − star stars, a sound each. It stops after the
// last one due, and then calls `stopped`. Either book of scripts will do.
template <class Scripts>
void scriptStarRow(Scripts&& row, SoundController& sound, const Record& record,
                   std::function<void(Clip&)> stopped) {
  // 0: the last frame, where every rating stops.
  const auto stopsFor = [&record, stopped](int rating) {
    return [&record, stopped, rating](Clip& stars) {
      if (rating && record.star != rating) return;
      stars.stop();
      stopped(stars);
    };
  };
  row.stopsAt(1)
      .at(2, [&sound](Clip&) { sound.playSound(SOUND_STAR1); })
      .at(7, stopsFor(3))
      .at(8, [&sound](Clip&) { sound.playSound(SOUND_STAR2); })
      .at(12, stopsFor(2))
      .at(13, [&sound](Clip&) { sound.playSound(SOUND_STAR3); })
      .at(18, stopsFor(0));
}

}  // namespace glowbox::vetmend
