/*
 * Fills in the profile by which the core runs this game: the record it creates, its screens and
 * levels, and its sounds, volumes, overlay rules and policies. The values are plain data except
 * createRecord, which is called to make a record.
 */
#include "core/profile.h"

#include "levels.h"
#include "record.h"
#include "screens.h"
#include "sounds.h"

void glowboxProfile(glowbox::Profile& profile) {
  using namespace glowbox::vetmend;
  // Assigns the whole profile at once, so a field left out here gets its default and keeps nothing
  // set before. createRecord has to build a VetmendRecord, because the levels ask the game for
  // that type. levelMusic has five entries to match maxLevel, in an order that does not follow the
  // pet numbers.
  profile = {
      .assets = "vetmend",
      .flow = glowbox::Profile::Flow::Overlays,
      .createRecord = [] { return std::make_unique<VetmendRecord>(); },
      .screens = screens(),
      .levels = levels(),
      .maxLevel = 5,
      .sounds = soundTable(),
      .welcomeMusic = MUSIC_WELCOME,
      .winMusic = MUSIC_YOUWIN,
      .loseMusic = MUSIC_GAMEOVER,
      .levelMusic = {MUSIC_INGAME1, MUSIC_PET1, MUSIC_PET3, MUSIC_PET2, MUSIC_PET4},
      .clickSound = SOUND_CLICK,
      .resumeSound = SOUND_CLICK,
      .resumeVolumes = {.music = 80, .effects = 80},
      .activationVolumes = {.music = 80, .effects = 80},
      .welcomeVolumes = {.music = 80, .effects = 80},
      // An overlay closed arms the welcome anew; only a replay asks for the level's music again.
      .overlays = {.welcomeStaysArmed = false,
                   .welcomeSetsMusic = false,
                   .everyStartAsksMusic = false,
                   .cardStopsEffects = false,
                   .winStopsEffects = false,
                   .settingsLeaveWithWelcome = true,
                   .levelTakesItsSounds = false,
                   .resultsArePlay = true,
                   .welcomeLaugh = SOUND_LAUGH,
                   .winSounds = {SOUND_STAR1, SOUND_STAR2, SOUND_STAR3}},
      .policies = {.nextLevel = glowbox::Policies::NextLevel::RaisedByLevel,
                   .pauseOverPanel = glowbox::Policies::PauseOverPanel::Allowed,
                   .outgoingLinks = glowbox::Policies::OutgoingLinks::Off},
  };
}
