/*
 * Checks the sound table of jinglet by its counts and by playing it through a SoundController into
 * a RecordingAudio. The gains show how a fractional music volume combines with a row's factor, and
 * the remaining tests show which stop reaches which sound when an id is silent or two ids share a
 * recording.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "jinglet/sounds.h"
#include "sound/sound_controller.h"
#include "stage/recording_audio.h"

namespace glowbox {
namespace {

using namespace jinglet;

// sound comes last because it is built from the audio and the table before it. Volumes are left to
// the tests that read gains.
class ElfTable : public testing::Test {
 protected:
  bool sounding(std::string_view id) const { return audio.gainOf(id).has_value(); }

  const SoundTable table = soundTable();
  RecordingAudio audio;
  SoundController sound{audio, table};
};

TEST_F(ElfTable, HoldsEveryRecordingOnceWithItsLoops) {
  EXPECT_EQ(table.musics.size(), 7u);
  EXPECT_TRUE(std::ranges::all_of(table.musics, [](const auto& row) { return row.repeat == Repeat::kLoop; }));
  EXPECT_EQ(table.sounds.size(), 104u);
  EXPECT_EQ(std::ranges::count(table.sounds, Repeat::kLoop, &SoundRow<SoundId>::repeat), 20);
}

// The fireplace lowers its tune in fractions of a step; each music and effect plays at its own factor.
TEST_F(ElfTable, GainsFollowTheFactorsAndAFractionalMusicVolume) {
  sound.setMusicVolume(60);
  sound.setSoundVolume(100);
  sound.playMusic(MUSIC_INGAME4);
  // Volume 60 with a factor of 1.3 gives 0.6 * 1.3 = 0.78; the next tune has factor 0.7 and gives
  // 0.42.
  EXPECT_NEAR(*audio.gainOf("MUSIC_INGAME4"), 0.78, 1e-9);
  sound.playMusic(MUSIC_INGAME3);
  EXPECT_NEAR(*audio.gainOf("MUSIC_INGAME3"), 0.42, 1e-9);
  // The tune is already playing and follows at once, with the fraction kept: 0.687 * 0.7 = 0.4809.
  // Cut to 68 it would be 0.476.
  sound.setMusicVolume(68.7);
  EXPECT_DOUBLE_EQ(sound.musicVolume(), 68.7);
  EXPECT_NEAR(*audio.gainOf("MUSIC_INGAME3"), 0.4809, 1e-9);
  sound.playSound(SOUND_ELFEATSOUND);
  EXPECT_NEAR(*audio.gainOf("SOUND_ELFEATSOUND"), 8, 1e-9);
}

TEST_F(ElfTable, ASilentIdBecomesCurrentSoAStopOfTheCurrentOneSparesTheLaugh) {
  sound.playSound(SOUND_LAUGH);
  sound.playSound(SOUND_ASHLEYTENSE);
  EXPECT_FALSE(sounding("SOUND_ASHLEYTENSE"));
  // Were the laugh still the current sound, this call would end it.
  sound.stopCurrentSound();
  EXPECT_TRUE(sounding("SOUND_LAUGH"));
  // Two numbers without a sound; playing and stopping them must leave the laugh alone too.
  for (const SoundId unnamed : {SoundId{51, "unnamed 51"}, SoundId{71, "unnamed 71"}}) {
    sound.playSound(unnamed);
    sound.stopSound(unnamed);
    EXPECT_FALSE(sounding(unnamed.name));
  }
  EXPECT_TRUE(sounding("SOUND_LAUGH"));
}

// One recording, two objects: the looping laugh and the single one.
TEST_F(ElfTable, TheTwoLaughsShareARecordingButNothingElse) {
  sound.playSound(SOUND_LAUGH);
  sound.playSound(SOUND_LAUGH2);
  const auto started = audio.takeStarted();
  ASSERT_EQ(started.size(), 2u);
  EXPECT_EQ(started[0].asset, started[1].asset);
  // One loops and the other plays once, so their repeat counts differ.
  EXPECT_NE(started[0].repeats, started[1].repeats);
  sound.stopSound(SOUND_LAUGH2);
  EXPECT_TRUE(sounding("SOUND_LAUGH"));
  // Started again so that both are on when the next call has to stop them together.
  sound.playSound(SOUND_LAUGH2);
  sound.stopAllSoundEffects();
  EXPECT_FALSE(sounding("SOUND_LAUGH") || sounding("SOUND_LAUGH2"));
}

}  // namespace
}  // namespace glowbox
