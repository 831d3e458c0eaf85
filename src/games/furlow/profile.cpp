/*
 * Fills the caller's profile with one game's setup, taking screens, levels and sounds from this
 * folder's builders.
 */
#include "core/profile.h"

#include "levels.h"
#include "screens.h"
#include "sounds.h"

void glowboxProfile(glowbox::Profile& profile) {
  using namespace glowbox::furlow;
  // One assignment replaces the whole profile, so a value that the caller set beforehand is gone,
  // even for fields not listed.
  profile = {
      .assets = "furlow",
      .screens = screens(),
      .levels = levels(),
      .maxLevel = 5,
      .sounds = soundTable(),
      .welcomeMusic = MUSIC_WELCOME_FURLOW,
      .winMusic = MUSIC_YOUWIN,
      .loseMusic = MUSIC_GAMEOVER,
      .levelMusic = {MUSIC_INGAME1, MUSIC_INGAME2, MUSIC_INGAME3, MUSIC_INGAME4, MUSIC_INGAME5},
      .clickSound = SOUND_CLICK,
      .resumeSound = SOUND_CLICK,
      .levelVolume = 80,
      .resumeVolumes = {.music = 80, .effects = 80},
      .activationVolumes = {.music = 40, .effects = 100},
      .policies = {.nextLevel = glowbox::Policies::NextLevel::RaisedByLevel},
  };
}
