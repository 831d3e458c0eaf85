/*
 * Pins down the rules of SoundController on a small invented table: what starts, what replaces
 * what, which stop reaches which sound, and how volume and factor make a gain. RecordingAudio
 * stands in for the device. The tests compare the ids started since the last look with the ids
 * still sounding, because a start that is ignored and a start that replaces another differ only in
 * the first list.
 */
#include <gmock/gmock.h>

#include "sound/sound_controller.h"
#include "stage/recording_audio.h"

namespace glowbox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr MusicId kMarch{0, "march"}, kWaltz{1, "waltz"}, kNoMusic{2, "no music"};
// kNoSound, like kNoMusic above, has no row in the table and so is silent. The two clicks are
// separate ids on one recording.
constexpr SoundId kClick{0, "click"}, kQuietClick{1, "quiet click"}, kCry{2, "cry"}, kNoSound{3, "no sound"};

// No volume is set here, so tests that leave it alone run at the controller's initial 60 for music
// and effects: a factor of 0.5 gives a gain of 0.3. The table is not const because one test
// changes a setting in it.
class Controller : public testing::Test {
 protected:
  static std::vector<std::string> ids(const std::vector<Playback>& playbacks) {
    std::vector<std::string> names;
    for (const Playback& playback : playbacks) names.push_back(playback.id);
    return names;
  }
  // Hands over the starts and forgets them, while sounding() merely looks.
  std::vector<std::string> started() { return ids(audio.takeStarted()); }
  std::vector<std::string> sounding() const { return ids(audio.sounding()); }

  SoundTable table{
      .game = "game",
      .musics = {{kMarch, "March", 1, Repeat::kLoop}, {kWaltz, "Waltz", 0.5, Repeat::kLoop}},
      .sounds = {{kClick, "Click", 2}, {kQuietClick, "Click", 0.5}, {kCry, "Cry", 8, Repeat::kLoop}},
  };
  RecordingAudio audio;
  SoundController sound{audio, table};
};

TEST_F(Controller, GivesEachAssetItsLargestFactorAsFullGain) {
  sound.playSound(kQuietClick);
  const Playback& click = audio.started().at(0);
  EXPECT_EQ(click.asset, "game/Click");
  EXPECT_EQ(click.gain, 0.3);
  // The full gain belongs to the recording: 2 is the larger factor of the two rows that use Click,
  // though this row's own is 0.5.
  EXPECT_EQ(click.fullGain, 2);
}

TEST_F(Controller, AOneShotStartsOverAndEndsWhileALoopGoesOnUntilStopped) {
  for (const SoundId id : {kClick, kCry, kQuietClick, kClick, kCry}) sound.playSound(id);
  // Five plays make four starts. The second click starts over and replaces the first, but the
  // second cry is ignored because its loop is already running.
  EXPECT_THAT(started(), ElementsAre("click", "cry", "quiet click", "click"));
  EXPECT_THAT(sounding(), UnorderedElementsAre("click", "cry", "quiet click"));

  audio.advance(60'000);
  EXPECT_THAT(sounding(), ElementsAre("cry"));
  sound.stopSound(kCry);
  EXPECT_THAT(sounding(), IsEmpty());
  sound.playSound(kCry);
  EXPECT_THAT(sounding(), ElementsAre("cry"));
}

TEST_F(Controller, AfterTheDevicesStopAllALoopNeedsItsOwnStopBeforeItSoundsAgain) {
  sound.playSound(kClick);
  sound.playSound(kCry);
  // This goes past the controller, which still takes the cry for running and therefore ignores the
  // next play of it.
  audio.stopAll();
  sound.playSound(kClick);
  sound.playSound(kCry);
  EXPECT_THAT(sounding(), ElementsAre("click"));

  // Clears what the controller remembers, so the loop can start again.
  sound.stopAllSoundEffects();
  sound.playSound(kCry);
  EXPECT_THAT(sounding(), ElementsAre("cry"));
}

TEST_F(Controller, AStartThatGotNoChannelIsTriedAgain) {
  // In the first round no start gets a channel. Had the controller noted the two loops as running
  // anyway, it would skip them in the second round.
  for (const bool available : {false, true}) {
    audio.setAvailable(available);
    sound.playMusic(kMarch);
    sound.playSound(kCry);
  }
  EXPECT_THAT(sounding(), ElementsAre("march", "cry"));
}

TEST_F(Controller, PlaysOneMusicAtATimeAndRestartsItOnlyAfterAStop) {
  // The repeated march is ignored, the waltz takes its place, and the silent id leaves the waltz
  // playing.
  for (const MusicId id : {kMarch, kMarch, kWaltz, kNoMusic}) sound.playMusic(id);
  EXPECT_THAT(started(), ElementsAre("march", "waltz"));
  EXPECT_THAT(sounding(), ElementsAre("waltz"));

  // Naming the march ends the waltz: this stop reaches whichever music is on.
  sound.stopMusic(kMarch);
  EXPECT_THAT(sounding(), IsEmpty());
  sound.playMusic(kWaltz);
  EXPECT_THAT(started(), ElementsAre("waltz"));
}

TEST_F(Controller, EachStopReachesOnlyItsOwnSounds) {
  // With nothing played yet, this stop must simply do nothing.
  sound.stopCurrentSound();
  sound.playMusic(kMarch);
  for (const SoundId id : {kCry, kClick, kNoSound}) sound.playSound(id);
  // The last id played was the silent one, so there is nothing for this stop to end.
  sound.stopCurrentSound();
  EXPECT_THAT(sounding(), ElementsAre("march", "cry", "click"));

  // The loop is already running and does not restart, but the call makes it the current sound,
  // which the next line then stops.
  sound.playSound(kCry);
  sound.stopCurrentSound();
  EXPECT_THAT(sounding(), ElementsAre("march", "click"));
  sound.stopAllSoundEffects();
  EXPECT_THAT(sounding(), ElementsAre("march"));
  sound.playSound(kCry);
  sound.stopAllMusics();
  EXPECT_THAT(sounding(), ElementsAre("cry"));
}

TEST_F(Controller, VolumesActAtOnceAndOnlyTheMusicsIsCapped) {
  sound.playMusic(kWaltz);
  sound.playSound(kCry);
  const struct {
    int volume;
    double music, effect;
  } cases[] = {{0, 0, 0}, {50, 0.25, 4}, {150, 0.5, 12}, {-5, 0, 0}};
  // The waltz has factor 0.5 and the cry 8. At 150 the music is held to 100 and gives 0.5, while
  // the effect goes on to 8 * 1.5 = 12; a volume below zero counts as 0.
  for (const auto& [volume, music, effect] : cases) {
    sound.setMusicVolume(volume);
    sound.setSoundVolume(volume);
    EXPECT_EQ(audio.gainOf("waltz"), music) << volume;
    EXPECT_EQ(audio.gainOf("cry"), effect) << volume;
  }
  // One start each: the volume changes reached the running sounds without restarting them.
  EXPECT_THAT(started(), ElementsAre("waltz", "cry"));
}

TEST_F(Controller, AMusicVolumeKeepsItsFractionOnlyWhereTheTableSaysSo) {
  for (const bool fractional : {false, true}) {
    table.fractionalMusicVolume = fractional;
    // A new controller has no music running, so the march starts in both rounds and is the last
    // start recorded. Without the setting, 62.7 is cut to 62.
    SoundController controller(audio, table);
    controller.setMusicVolume(62.7);
    controller.playMusic(kMarch);
    EXPECT_DOUBLE_EQ(audio.started().back().gain, fractional ? 0.627 : 0.62);
  }
}

TEST_F(Controller, AMusicsOwnVolumeLastsUntilItsNextStart) {
  sound.playMusic(kMarch);
  sound.music(kMarch)->setVolume(10);
  // The march is already on, so this play is ignored and the volume of 10 stays.
  sound.playMusic(kMarch);
  EXPECT_EQ(audio.gainOf("march"), 0.1);

  sound.stopCurrentMusic();
  sound.playMusic(kMarch);
  EXPECT_EQ(audio.gainOf("march"), 0.6);
}

}  // namespace
}  // namespace glowbox
