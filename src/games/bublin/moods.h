#pragma once

#include "levels/effects.h"
#include "levels/level_scripts.h"
#include "levels/mood.h"
#include "sounds.h"

// How Lumi, the boy and the pets take being kept waiting, as far as all four levels agree.
namespace glowbox::bublin {

inline const SoundGroup kLumiSounds{SOUND_CLAP, SOUND_CRY, SOUND_WATCH, SOUND_TENSED, SOUND_SOB, SOUND_LAUGH};
inline const SoundGroup kBoySounds{SOUND_BWATCH, SOUND_BTENSE, SOUND_BSOB, SOUND_BHAPPY};

// The sound that each pose lets run on.
using OwnSounds = std::vector<StoryScripts::OwnSound>;
inline OwnSounds lumisOwnSoundsAnd(OwnSounds more) {
  more.insert(more.end(), {{"cry", SOUND_CRY},
                           {"laugh", SOUND_LAUGH},
                           {"watch", SOUND_WATCH},
                           {"tense", SOUND_TENSED},
                           {"sobbing", SOUND_SOB},
                           {"clap", SOUND_CLAP},
                           {"happy", SOUND_LAUGH}});
  return more;
}
inline const OwnSounds kBoysOwnSounds{
    {"happy", SOUND_BHAPPY}, {"watch", SOUND_BWATCH}, {"tense", SOUND_BTENSE}};

// With time

inline const MoodTable kLumiWatches{{"normal", "watch", "watch"}};
inline const MoodTable kLumiFrets{
    {"watch", "tense", "tense"},
    {"tense", "sobbing", "sobbing"},
    {"sobbing", "tense", "tense"},
    {"cry", "sobbing", "sobbing"},
};
inline const MoodTable kBoyWatches{{"normal", "watch", "bwatch"}};
inline const MoodTable kBoyFrets{{"watch", "tense", "btense"}};

// After a wrong press

inline const MoodTable kLumiUpset{
    {"normal", "tense", "tense"},
    {"watch", "tense", "tense"},
    {"tense", "sobbing", "sobbing"},
    {"sobbing", kStays},
    {"cry", kStays},
};
inline const MoodTable kBoyUpset{{"normal", "tense", "btense"}, {"watch", "tense", "btense"}};

}  // namespace glowbox::bublin
