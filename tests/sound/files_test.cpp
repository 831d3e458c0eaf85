// The rendered file of every id of every game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <span>

#include "host/sound_file.h"
#include "sound/sound_table.h"

namespace glowbox {

#define GAME(name)         \
  namespace name {         \
  SoundTable soundTable(); \
  }
EACH_GAME
#undef GAME

namespace {

#define GAME(name) name::soundTable(),
const SoundTable kTables[] = {EACH_GAME};

// In dBFS. The limits are the renderer's, with room for what the encoding adds.
constexpr double kMaxPeak = -7.5;
constexpr double kMinMusic = -29, kMaxMusic = -25.5;
constexpr double kMaxEffect = -21.5, kMinEffectMoment = -31;
constexpr std::size_t kSecond = kSampleRate * kSpeakers;
constexpr std::size_t kMoment = kSecond / 10;

double decibels(double amplitude) { return 20 * std::log10(amplitude / 32768); }

double rms(std::span<const std::int16_t> samples) {
  double sum = 0;
  for (const double sample : samples) sum += sample * sample;
  return decibels(std::sqrt(sum / samples.size()));
}

double loudestMoment(std::span<const std::int16_t> samples) {
  double loudest = rms(samples);
  for (std::size_t at = 0; at + kMoment <= samples.size(); at += kMoment / 4)
    loudest = std::max(loudest, rms(samples.subspan(at, kMoment)));
  return loudest;
}

// A click is a step from the last sample to the first that stands out from the steps around it.
bool clicksAtTheSeam(const Samples& samples) {
  constexpr std::size_t kAround = 200 * kSpeakers;
  constexpr int kInaudibleStep = 160;
  const auto stepAt = [&](std::size_t i) {
    return std::abs(samples[i] - samples[(i + samples.size() - kSpeakers) % samples.size()]);
  };
  int usual = 0;
  for (std::size_t i = kSpeakers; i < kAround; ++i)
    usual = std::max({usual, stepAt(i), stepAt(samples.size() - i)});
  return std::max(stepAt(0), stepAt(1)) > usual + kInaudibleStep;
}

template <typename Row, typename Check>
void checkEach(std::string_view game, const std::vector<Row>& rows, Check check) {
  std::set<int> numbers;
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << game << " " << row.id.name);
    EXPECT_TRUE(numbers.insert(row.id.number).second) << "its number is taken";
    const Samples samples =
        decodeSoundFile(std::filesystem::path(SOUNDS_FOLDER) / game / (std::string(row.asset) + ".ogg"));
    if (samples.empty()) {
      ADD_FAILURE() << "does not decode";
      continue;
    }
    const auto [lowest, highest] = std::ranges::minmax(samples);
    EXPECT_LE(decibels(std::max<int>(-lowest, highest)), kMaxPeak);
    EXPECT_FALSE(row.repeat == Repeat::kLoop && clicksAtTheSeam(samples));
    check(row, samples);
  }
}

TEST(SoundFiles, EveryEffectIsAudibleAndGentle) {
  for (const SoundTable& table : kTables) {
    checkEach(table.game, table.sounds, [](const auto&, const Samples& samples) {
      EXPECT_LE(rms(samples), kMaxEffect);
      EXPECT_GE(loudestMoment(samples), kMinEffectMoment);
    });
  }
}

TEST(SoundFiles, EveryMusicIsLevelledLongEnoughAndItsOwn) {
  std::set<Samples> openings;
  for (const SoundTable& table : kTables) {
    checkEach(table.game, table.musics, [&](const auto& row, const Samples& samples) {
      EXPECT_GE(rms(samples), kMinMusic);
      EXPECT_LE(rms(samples), kMaxMusic);
      const bool brief =
          row.repeat == Repeat::kOnce || row.id.name == "MUSIC_YOUWIN" || row.id.name == "MUSIC_GAMEOVER";
      ASSERT_GE(samples.size(), (brief ? 1 : 20) * kSecond);
      EXPECT_TRUE(openings.emplace(samples.begin(), samples.begin() + kSecond).second)
          << "another id has this tune";
    });
  }
}

}  // namespace
}  // namespace glowbox
