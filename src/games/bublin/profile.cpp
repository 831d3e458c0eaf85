/*
 * Describes the game to the shared core by filling in one Profile, from its record type and
 * screens to its music and volumes.
 */
#include "core/profile.h"

#include "levels.h"
#include "record.h"
#include "screens.h"
#include "sounds.h"

void glowboxProfile(glowbox::Profile& profile) {
  using namespace glowbox::bublin;
  // The whole profile is replaced, so fields that are not named here fall back to their defaults
  // instead of keeping old values.
  profile = {
      .assets = "bublin",
      .createRecord = [] { return std::make_unique<BublinRecord>(); },
      .screens = screens(),
      .levels = levels(),
      .maxLevel = 4,
      .sounds = soundTable(),
      .welcomeMusic = MUSIC_WELCOME,
      .winMusic = MUSIC_YOUWIN,
      .loseMusic = MUSIC_GAMEOVER,
      .levelMusic = {MUSIC_INGAME1, MUSIC_INGAME2, MUSIC_INGAME3, MUSIC_INGAME4},
      .clickSound = SOUND_CLICK,
      .resumeSound = SOUND_CLICK,
      .levelVolume = 70,
      .resumeVolumes = {.music = 80, .effects = 80},
      .activationVolumes = {.music = 40, .effects = 100},
      .policies = {.nextLevel = glowbox::Policies::NextLevel::RaisedByLevel,
                   .orientation = glowbox::Policies::Orientation::Guarded},
  };
}
