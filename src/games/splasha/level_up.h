#pragma once

#include <functional>
#include <string>

#include "levels/care_level.h"
#include "record.h"

namespace glowbox::splasha {

// The level-up panel of the dolphin show's levels. It rests on frame 1, plays in, and at "end" reveals its
// stars from the first, stopping at the rating; only then do its buttons answer.
void scriptLevelUp(LevelScripts clips, CareLevel& level, SplashaRecord& record);

// Next, Replay and Home, once the stars have shown. `next` leaves for the next level. False if the press was
// none of them, or came too early.
bool pressLevelUp(CareLevel& level, SplashaRecord& record, const std::string& name,
                  const std::function<void()>& next);

}  // namespace glowbox::splasha
