/*
 * Checks the sound table of splasha: that its ids fill both number ranges without a gap, that rows
 * sharing a recording still act as separate sounds, and that factors reach the device uncapped.
 * The ids are played through a SoundController, and the results are read back from a
 * RecordingAudio by id or from its list of new starts.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>

#include "sound/sound_controller.h"
#include "splasha/sounds.h"
#include "stage/recording_audio.h"

namespace glowbox {
namespace {

using namespace splasha;

// Sets no volume, so a test that checks gains must choose one first; at 100 the gain is the factor
// itself.
class DolphinTable : public testing::Test {
 protected:
  bool sounding(std::string_view id) const { return audio.gainOf(id).has_value(); }

  const SoundTable table = soundTable();
  RecordingAudio audio;
  SoundController sound{audio, table};
};

// Both number spaces are full from 0, so an id past either end is the only silent one.
TEST_F(DolphinTable, EveryNumberOfBothRangesSoundsAndNoneBeyond) {
  // Generic so that it serves both kinds of row. Sorting makes the order of rows irrelevant, while
  // a gap or a duplicate still breaks the comparison.
  const auto numbers = [](const auto& rows) {
    std::vector<int> numbers;
    for (const auto& row : rows) numbers.push_back(row.id.number);
    std::ranges::sort(numbers);
    return numbers;
  };
  std::vector<int> expected(94);
  std::iota(expected.begin(), expected.end(), 0);
  EXPECT_EQ(numbers(table.sounds), expected);
  // Cutting the list from 94 to 7 entries leaves 0 to 6.
  expected.resize(7);
  EXPECT_EQ(numbers(table.musics), expected);
  EXPECT_EQ(std::ranges::count(table.sounds, Repeat::kLoop, &SoundRow<SoundId>::repeat), 22);

  sound.playSound(SoundId{94, "past the end"});
  sound.playMusic(MusicId{7, "past the end"});
  EXPECT_TRUE(audio.takeStarted().empty());
  // The counterpart of the check above: real ids do start, so the empty list was not caused by a
  // controller that plays nothing.
  sound.playSound(SOUND_STAR3);
  sound.playMusic(MUSIC_INGAME4);
  EXPECT_EQ(audio.takeStarted().size(), 2u);
}

// Each of the two ring plays and the two eats has a channel of its own on the one recording.
TEST_F(DolphinTable, TheSharedRecordingsSoundTogetherAndStopApart) {
  // At 50 the gains are half the factors, so 0.75 and 1 below stand for factors of 1.5 and 2.
  sound.setSoundVolume(50);
  const struct {
    SoundId first, second;
    double firstGain, secondGain;
  } pairs[] = {{SOUND_PLAYRING1, SOUND_PLAYRING2, 0.75, 1}, {SOUND_EAT, SOUND_MOMEAT, 0.5, 0.5}};
  for (const auto& pair : pairs) {
    SCOPED_TRACE(pair.first.name);
    sound.playSound(pair.first);
    sound.playSound(pair.second);
    const auto started = audio.takeStarted();
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[0].asset, started[1].asset);
    // Both rows of a pair loop, so neither can end by itself before the stop below.
    EXPECT_GT(started[0].repeats, 0);
    EXPECT_GT(started[1].repeats, 0);
    EXPECT_DOUBLE_EQ(*audio.gainOf(pair.first.name), pair.firstGain);
    EXPECT_DOUBLE_EQ(*audio.gainOf(pair.second.name), pair.secondGain);
    sound.stopSound(pair.first);
    EXPECT_FALSE(sounding(pair.first.name));
    EXPECT_TRUE(sounding(pair.second.name));
  }
}

TEST_F(DolphinTable, FactorsAreNotCappedAndLevelFourHasTheLastMusic) {
  sound.setSoundVolume(100);
  sound.setMusicVolume(100);
  sound.playSound(SOUND_RIDESPLASH);
  sound.playSound(SOUND_SHAKESPLASH);
  EXPECT_DOUBLE_EQ(*audio.gainOf("SOUND_RIDESPLASH"), 6);
  EXPECT_DOUBLE_EQ(*audio.gainOf("SOUND_SHAKESPLASH"), 3);
  sound.playMusic(MUSIC_GAMEOVER);
  EXPECT_DOUBLE_EQ(*audio.gainOf("MUSIC_GAMEOVER"), 0.3);
  sound.playMusic(MUSIC_WELCOME);
  // A tune may exceed 1 as well: the cap on music applies to the volume, not to its product with
  // the factor.
  EXPECT_DOUBLE_EQ(*audio.gainOf("MUSIC_WELCOME"), 1.5);

  const auto assetOf = [&](MusicId id) {
    // Discards earlier starts so that at(0) is the music played next. That music must differ from
    // the one already on, or nothing would start and at(0) would throw.
    audio.takeStarted();
    sound.playMusic(id);
    return audio.takeStarted().at(0).asset;
  };
  EXPECT_EQ(MUSIC_INGAME4.number, 6);
  EXPECT_EQ(assetOf(MUSIC_INGAME4), "splasha/IngameSound4");
  // The name in this id is arbitrary; the row is found by number.
  EXPECT_EQ(assetOf(MusicId{4, "4"}), "splasha/WinSound");
  EXPECT_EQ(assetOf(MusicId{5, "5"}), "splasha/LoseSound");
}

}  // namespace
}  // namespace glowbox
