/*
 * Plays sounds through SDL's dummy audio driver and checks the samples that come out. SDL_mixer's
 * post-mix callback appends what was mixed to a buffer on the audio thread. The test thread waits
 * until that buffer satisfies a condition, then takes it, so successive calls of hear() join into
 * one unbroken stream. Waiting goes by samples received or by polling with a limit, as the moment
 * a change takes hold isn't fixed. One case goes without a device.
 */
#include "host/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <iterator>
#include <mutex>

#include "host/sound_file.h"

namespace glowbox {
namespace {

// Counts the samples of all speakers together: 44100 Hz on two speakers would give 8820.
constexpr std::size_t kTenthOfASecond = kSampleRate / 10 * kSpeakers;

bool audible(std::int16_t sample) { return sample != 0; }
bool silent(const Samples& samples) { return std::ranges::none_of(samples, audible); }

Samples withoutSilentEnds(Samples samples) {
  // If nothing is audible, this erases everything and the loop below has nothing to do.
  samples.erase(samples.begin(), std::ranges::find_if(samples, audible));
  while (!samples.empty() && !audible(samples.back())) samples.pop_back();
  return samples;
}

// Listens to what the mixer hands to a device without a speaker.
class MixerOutput : public testing::Test {
 protected:
  MixerOutput() {
    // SDL reads the variable when its audio starts, so it must be set before the Mixer is built.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    mixer.emplace(SOUNDS_FOLDER);
    Mix_SetPostMix(&MixerOutput::receive, this);
  }
  // Unhooks the callback first, because the lock and buffer it uses are destroyed before the mixer
  // is.
  ~MixerOutput() override { Mix_SetPostMix(nullptr, nullptr); }

  // All that was put out since the last call, once it satisfies `enough`.
  Samples hear(const std::function<bool(const Samples&)>& enough) {
    std::unique_lock lock(mutex_);
    // The condition is tested before the first wait, so samples already gathered count. After a
    // minute the test fails, but hear() still returns what there is.
    EXPECT_TRUE(arrived_.wait_for(lock, std::chrono::minutes(1), [&] { return enough(heard_); }));
    return std::exchange(heard_, {});
  }

  void hearSound() { hear(std::not_fn(silent)); }

  // Whether something is heard within a few seconds: a sound that starts is decoded first, which a slow or
  // busy machine may take longer over than any fixed wait.
  bool isHeard() {
    std::unique_lock lock(mutex_);
    heard_.clear();
    const bool heard = arrived_.wait_for(lock, std::chrono::seconds(10), [&] { return !silent(heard_); });
    heard_.clear();
    return heard;
  }

  // Whether it is silent once the last change has taken hold.
  bool fallsSilent() {
    // The first hear() drops the backlog, the second drops a tenth of a second in which the change
    // takes hold, and the third is judged.
    const auto aWhile = [](const Samples& heard) { return heard.size() >= kTenthOfASecond; };
    hear([](const Samples&) { return true; });
    hear(aWhile);
    return silent(hear(aWhile));
  }

  // Optional so that the constructor can choose the driver before building it.
  std::optional<Mixer> mixer;

 private:
  // Runs on the audio thread, hence the lock. The length comes in bytes: 4096 of them are 2048
  // samples.
  static void receive(void* data, Uint8* stream, int bytes) {
    auto& self = *static_cast<MixerOutput*>(data);
    const auto* samples = reinterpret_cast<const std::int16_t*>(stream);
    const std::lock_guard lock(self.mutex_);
    self.heard_.insert(self.heard_.end(), samples, samples + bytes / sizeof *samples);
    self.arrived_.notify_all();
  }

  std::mutex mutex_;
  std::condition_variable arrived_;
  Samples heard_;
};

TEST_F(MixerOutput, SamplesLeaveUntilMutedOrStopped) {
  const Playback music{.asset = "bublin/WelcomeSound"};
  const auto channel = mixer->play(music).value();
  hearSound();
  mixer->setGain(channel, 0);
  EXPECT_TRUE(fallsSilent());
  mixer->setGain(channel, 1);
  EXPECT_TRUE(isHeard());
  mixer->stop(channel);
  EXPECT_TRUE(fallsSilent());

  // The new sound may get the voice that the old channel had, yet stopping by the old channel must
  // leave it playing.
  mixer->play(music);
  mixer->stop(channel);
  EXPECT_TRUE(isHeard()) << "a stale channel stopped another sound";
  mixer->play({.asset = "bublin/WinSound"});
  mixer->stopAll();
  EXPECT_TRUE(fallsSilent());
}

TEST_F(MixerOutput, PlaysFromTheOffsetAsOftenAsAskedWithTheFactorDividedOut) {
  const Samples file = decodeSoundFile(SOUNDS_FOLDER "/bublin/ClickSound.ogg");
  Samples expected;
  for (int pass = 0; pass < 3; ++pass) {
    // A gain of 4 out of a full 8 halves each sample. Two repeats make three passes, and each of
    // them starts 100 ms into the file.
    for (std::size_t i = kTenthOfASecond; i < file.size(); ++i) expected.push_back(file[i] / 2);
  }

  mixer->play({.asset = "bublin/ClickSound", .gain = 4, .fullGain = 8, .startMs = 100, .repeats = 2});
  // Listens a tenth of a second beyond the expected length, so that a pass too many would show.
  // While all is silent the distance is 0 and the wait goes on.
  const Samples heard = hear([&](const Samples& soFar) {
    return std::cmp_greater(soFar.end() - std::ranges::find_if(soFar, audible),
                            expected.size() + kTenthOfASecond);
  });
  EXPECT_TRUE(withoutSilentEnds(heard) == withoutSilentEnds(expected));
}

// A muted voice is not decoded, yet a tune comes back where it would have been, and a sound still ends.
TEST_F(MixerOutput, WhatIsMutedKeepsItsTimeAndEnds) {
  const Samples file = decodeSoundFile(SOUNDS_FOLDER "/bublin/WelcomeSound.ogg");
  const auto atLeast = [](std::size_t samples) {
    return [samples](const Samples& heard) { return heard.size() >= samples; };
  };
  const auto channel = mixer->play({.asset = "bublin/WelcomeSound"}).value();
  // Nothing heard from here on is dropped, so a position in the stream differs from that in the
  // file by a constant shift.
  Samples stream = hear(std::not_fn(silent));
  mixer->setGain(channel, 0);
  std::ranges::copy(hear(atLeast(5 * kTenthOfASecond)), std::back_inserter(stream));
  mixer->setGain(channel, 1);
  std::ranges::copy(hear(atLeast(5 * kTenthOfASecond)), std::back_inserter(stream));

  const auto firstFrame = [](const Samples& samples) {
    // Rounds down to a whole frame, as the first audible sample may belong to the second speaker:
    // with two speakers, index 7 becomes 6.
    return (std::ranges::find_if(samples, audible) - samples.begin()) / kSpeakers * kSpeakers;
  };
  const std::ptrdiff_t shift = firstFrame(file) - firstFrame(stream);
  // Keeps the comparison below within the file.
  ASSERT_LT(stream.size() + shift, file.size());
  const auto quiet = std::ranges::search_n(stream, 3 * kTenthOfASecond, std::int16_t{0});
  EXPECT_FALSE(quiet.empty()) << "it was never muted";
  // Compares just the last two tenths of at least five heard since the gain came back, leaving
  // time for that change to take hold.
  for (std::size_t i = stream.size() - 2 * kTenthOfASecond; i < stream.size(); ++i)
    ASSERT_EQ(stream[i], file[i + shift]) << "out of time at sample " << i;

  mixer->stopAll();
  hear(atLeast(2 * kTenthOfASecond));
  const Playback click{.asset = "bublin/ClickSound", .gain = 0};
  // Takes all 64 voices with muted clicks. They are free again after a second only if silent
  // sounds run to their end.
  for (int voice = 0; voice < 64; ++voice) ASSERT_TRUE(mixer->play(click));
  EXPECT_FALSE(mixer->play(click)) << "all voices are taken";
  hear(atLeast(10 * kTenthOfASecond));
  EXPECT_TRUE(mixer->play(click)) << "a muted sound never ended";
}

// The sound library mixes every channel that plays, even in silence: one whose sound has ended must stop, and
// play again for the next sound.
TEST_F(MixerOutput, AVoiceWhoseSoundHasEndedIsNoLongerMixedAndSoundsAgain) {
  const auto playing = [](int expected) {
    // Polls for up to 3 seconds and returns the last count, so a failed expectation shows how many
    // channels still play.
    for (int wait = 0; wait < 300 && Mix_Playing(-1) != expected; ++wait) SDL_Delay(10);
    return Mix_Playing(-1);
  };
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    for (int voice = 0; voice < 3; ++voice) ASSERT_TRUE(mixer->play({.asset = "bublin/ClickSound"}));
    hearSound();
    EXPECT_EQ(playing(0), 0);
  }
  const auto tune = mixer->play({.asset = "bublin/WelcomeSound"}).value();
  hearSound();
  mixer->setGain(tune, 0);
  // Without this wait the count would be 1 at once, before a muted tune could be wrongly taken for
  // an ended one.
  SDL_Delay(1200);
  EXPECT_EQ(playing(1), 1) << "a muted tune is still playing";
  mixer->stop(tune);
  EXPECT_EQ(playing(0), 0);
}

TEST(MixerWithoutADevice, GivesNoChannels) {
  // SDL knows no driver of this name, so no device opens. The fixture overwrites the variable, so
  // the order of the tests doesn't matter.
  SDL_setenv("SDL_AUDIODRIVER", "no such driver", 1);
  Mixer mixer(SOUNDS_FOLDER);
  EXPECT_FALSE(mixer.play({.asset = "bublin/ClickSound"}));
  mixer.stopAll();
}

}  // namespace
}  // namespace glowbox
