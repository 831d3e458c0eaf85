/*
 * Checks the sound table of vetmend, first as plain data and then by playing its ids through a
 * SoundController into a RecordingAudio. The recorder lists each start with its asset, gain and
 * repeats, and knows what is still sounding. takeStarted() empties the list of starts, so a test
 * that calls it between steps sees just the newest ones.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "sound/sound_controller.h"
#include "stage/recording_audio.h"
#include "vetmend/sounds.h"

namespace glowbox {
namespace {

using namespace vetmend;

// With both volumes at 100, a recorded gain equals the factor in the table's row. table and audio
// are declared before sound because members are built in that order and sound is built from both.
class ClinicTable : public testing::Test {
 protected:
  ClinicTable() {
    sound.setMusicVolume(100);
    sound.setSoundVolume(100);
  }

  // A sound muted to gain 0 still counts, since gainOf then holds a value.
  bool sounding(std::string_view id) const { return audio.gainOf(id).has_value(); }

  const SoundTable table = soundTable();
  RecordingAudio audio;
  SoundController sound{audio, table};
};

TEST_F(ClinicTable, HoldsNineTunesAndOneHundredAndTwoEffectsFromOneHundredAndTenRecordings) {
  std::set<int> musics;
  for (const auto& row : table.musics) musics.insert(row.id.number);
  // The numbers have gaps: 2, 3 and 6 have no row.
  EXPECT_EQ(musics, (std::set<int>{0, 1, 4, 5, 7, 8, 9, 10, 11}));
  EXPECT_TRUE(std::ranges::all_of(table.musics, [](const auto& row) { return row.repeat == Repeat::kLoop; }));
  EXPECT_EQ(table.sounds.size(), 102u);
  // The last argument picks the repeat field of each row, so this counts the looping effects; the
  // other 77 play once.
  EXPECT_EQ(std::ranges::count(table.sounds, Repeat::kLoop, &SoundRow<SoundId>::repeat), 25);
  std::set<std::string_view> assets;
  for (const auto& row : table.musics) assets.insert(row.asset);
  for (const auto& row : table.sounds) assets.insert(row.asset);
  // Nine tunes and 102 effects make 111 rows, so exactly one recording serves two of them.
  EXPECT_EQ(assets.size(), 110u);
}

// The welcome screen's tune is SelectionSound; WelcomeSound belongs to an id that nothing plays.
TEST_F(ClinicTable, TheWelcomeScreenPlaysTheSelectionTuneQuietlyOverTheParkAmbience) {
  sound.playMusic(MUSIC_WELCOME);
  sound.playSound(SOUND_AMBIENCE);
  const auto started = audio.takeStarted();
  ASSERT_EQ(started.size(), 2u);
  EXPECT_EQ(started[0].asset, "vetmend/SelectionSound");
  EXPECT_NEAR(started[0].gain, 0.3, 1e-9);
  EXPECT_EQ(started[1].asset, "vetmend/Ambience");
  EXPECT_NEAR(started[1].gain, 1.5, 1e-9);
  // repeats is above 0 for a loop and 0 for a sound that plays once.
  EXPECT_GT(started[1].repeats, 0);
  sound.playMusic(MUSIC_SELECTION);
  EXPECT_EQ(audio.takeStarted().at(0).asset, "vetmend/WelcomeSound");
}

// Level 3 is the cat and level 4 the bird, so the pet tunes are not in level order.
TEST_F(ClinicTable, EachPetTuneIsItsOwnRecording) {
  const std::pair<MusicId, std::string_view> pets[] = {{MUSIC_PET1, "vetmend/Petbg1"},
                                                       {MUSIC_PET2, "vetmend/Petbg2"},
                                                       {MUSIC_PET3, "vetmend/Petbg3"},
                                                       {MUSIC_PET4, "vetmend/Petbg4"}};
  for (const auto& [id, asset] : pets) {
    sound.playMusic(id);
    EXPECT_EQ(audio.takeStarted().at(0).asset, asset) << id.name;
  }
}

TEST_F(ClinicTable, IdsWithoutASoundPlayAndStopNothing) {
  sound.playMusic(MUSIC_INGAME1);
  sound.playSound(SOUND_LAUGH);
  // Drops the two starts above, so that an empty list at the end proves that no silent id started
  // anything.
  audio.takeStarted();
  for (const MusicId silent : {MUSIC_INGAME2, MUSIC_INGAME3, MUSIC_INGAME4}) sound.playMusic(silent);
  EXPECT_TRUE(sounding("MUSIC_INGAME1")) << "a silent music took the place of the one playing";
  // Number 3 has no named constant, so its id is made up here.
  for (const SoundId silent : {SoundId{3, "unnamed 3"}, SOUND_OK, SOUND_YES, SOUND_HURRAY, SOUND_RUBBING,
                               SOUND_SOAP, SOUND_INJECTION, SOUND_DOCWELCOME}) {
    sound.playSound(silent);
    sound.stopSound(silent);
    // This would end the laugh if playing a silent id had left the laugh as the current sound.
    sound.stopCurrentSound();
  }
  EXPECT_TRUE(audio.takeStarted().empty());
  EXPECT_TRUE(sounding("SOUND_LAUGH"));
}

// One recording, two objects: the highlight once and the highlight looping sound together and stop apart.
TEST_F(ClinicTable, TheTwoHighlightsShareARecordingButNothingElse) {
  sound.playSound(SOUND_HIGHLIGHT);
  sound.playSound(SOUND_HIGHLIGHTLOOP);
  const auto started = audio.takeStarted();
  ASSERT_EQ(started.size(), 2u);
  EXPECT_EQ(started[0].asset, started[1].asset);
  EXPECT_EQ(started[0].repeats, 0);
  EXPECT_GT(started[1].repeats, 0);
  sound.stopSound(SOUND_HIGHLIGHTLOOP);
  EXPECT_TRUE(sounding("SOUND_HIGHLIGHT"));
  // Starts the loop again so that the stop can be tried the other way round, on the single
  // highlight.
  sound.playSound(SOUND_HIGHLIGHTLOOP);
  sound.stopSound(SOUND_HIGHLIGHT);
  EXPECT_TRUE(sounding("SOUND_HIGHLIGHTLOOP"));
  // Five recording lengths outlast a single play many times over, so what still sounds must be
  // looping.
  audio.advance(5 * RecordingAudio::kLengthMs);
  EXPECT_TRUE(sounding("SOUND_HIGHLIGHTLOOP"));
}

// Factors are not capped at 1.
TEST_F(ClinicTable, EffectsPlayAtTheirFactorsAboveOneToo) {
  const std::pair<SoundId, double> gains[] = {{SOUND_BUNNYEATING, 4}, {SOUND_GERMATTACK, 3}, {SOUND_SWISH, 3},
                                              {SOUND_ROXYBUNNY, 2},   {SOUND_DOCHI, 1.2},    {SOUND_CLICK, 1},
                                              {SOUND_COMB, 0.7},      {SOUND_SWING, 0.3}};
  for (const auto& [id, gain] : gains) {
    sound.playSound(id);
    // Earlier effects may still be sounding, but the gain is looked up by id, so they do not
    // disturb the reading.
    EXPECT_NEAR(*audio.gainOf(id.name), gain, 1e-9) << id.name;
  }
}

}  // namespace
}  // namespace glowbox
