// The rendered file of every id of every game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <set>
#include <sstream>
#include <string>

#include "host/sound_file.h"
#include "sound/sound_table.h"
#include "sounds/loudness.h"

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

constexpr std::size_t kSecond = kSampleRate * kSpeakers;

// What the renderer aims at for each level of a game's sound list: LUFS, how far from it a sound may lie, and
// the ceiling of its true peak in dBTP.
struct Level {
  std::string_view name;
  double loudness, tolerance, ceiling;
};
constexpr Level kLevels[] = {
    {"music", -24, 2, -9}, {"effect", -20, 3, -7}, {"soft", -24, 3, -9}, {"ambience", -28, 3, -12}};

// Each asset's level, from the game's sound list.
std::map<std::string, std::string> levelsOf(std::string_view game) {
  std::ifstream list(std::filesystem::path(ASSETS_FOLDER) / game / "sounds.txt");
  std::map<std::string, std::string> levels;
  std::string name, level, recipe;
  while (list >> name) {
    if (name.starts_with('#') || !(list >> level)) {
      std::getline(list, recipe);
      continue;
    }
    levels[name] = level;
    std::getline(list, recipe);
  }
  return levels;
}

// The tune of each asset that loops, from the game's sound list (`tune NAME`, not `tune NAME once`).
std::map<std::string, std::string> loopingTunesOf(std::string_view game) {
  std::ifstream list(std::filesystem::path(ASSETS_FOLDER) / game / "sounds.txt");
  std::map<std::string, std::string> tunes;
  std::string line;
  while (std::getline(list, line)) {
    std::istringstream words(line);
    std::string name, level, recipe, tune, more;
    if (words >> name >> level >> recipe >> tune && recipe == "tune" && !(words >> more)) tunes[name] = tune;
  }
  return tunes;
}

// The length of a tune's bar in seconds, from its metre and tempo (`M:3/4`, `Q:1/4=92`).
double barOf(const std::filesystem::path& score) {
  std::ifstream file(score);
  double metre = 0, beats = 0;
  std::string line;
  while (std::getline(file, line)) {
    int count, unit, perMinute;
    if (std::sscanf(line.c_str(), "M:%d/%d", &count, &unit) == 2) metre = static_cast<double>(count) / unit;
    if (std::sscanf(line.c_str(), "Q:%d/%d=%d", &count, &unit, &perMinute) == 3)
      beats = perMinute * static_cast<double>(count) / unit / 60;
  }
  return beats > 0 ? metre / beats : 0;
}

std::vector<float> asFloats(const Samples& samples) {
  std::vector<float> floats(samples.size());
  std::ranges::transform(samples, floats.begin(), [](std::int16_t sample) { return sample / 32768.0f; });
  return floats;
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

// The pitch of a voice: the median over its voiced 40 ms frames of the lag at which a frame best matches
// itself.
double pitchOf(const std::vector<float>& stereo) {
  std::vector<float> voice;
  for (std::size_t i = 0; i < stereo.size(); i += kSpeakers) voice.push_back(stereo[i]);
  constexpr int kFrame = kSampleRate / 25, kShortest = kSampleRate / 700, kLongest = kSampleRate / 60;
  const float loudest = std::ranges::max(voice, {}, [](float v) { return std::abs(v); });
  std::vector<double> pitches;
  for (std::size_t at = 0; at + kFrame + kLongest < voice.size(); at += kSampleRate / 100) {
    const auto power = [&](std::size_t from) {
      return std::inner_product(&voice[from], &voice[from + kFrame], &voice[from], 0.0);
    };
    if (std::sqrt(power(at) / kFrame) < std::abs(loudest) * 0.05) continue;
    std::vector<double> match(kLongest + 1);
    for (int lag = kShortest; lag <= kLongest; ++lag)
      match[lag] = std::inner_product(&voice[at], &voice[at + kFrame], &voice[at + lag], 0.0) /
                   std::sqrt(power(at) * power(at + lag) + 1e-20);
    const double best = *std::ranges::max_element(match);
    if (best < 0.7) continue;
    // The shortest lag that nearly matches as well, so that a pitch is not taken for the octave under it.
    for (int lag = kShortest + 1; lag < kLongest; ++lag) {
      if (match[lag] >= 0.9 * best && match[lag] >= match[lag - 1] && match[lag] >= match[lag + 1]) {
        pitches.push_back(static_cast<double>(kSampleRate) / lag);
        break;
      }
    }
  }
  if (pitches.empty()) return 0;
  std::ranges::nth_element(pitches, pitches.begin() + pitches.size() / 2);
  return pitches[pitches.size() / 2];
}

template <typename Row, typename Check>
void checkEach(std::string_view game, const std::vector<Row>& rows, Check check) {
  const std::map<std::string, std::string> levels = levelsOf(game);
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
    const auto level = std::ranges::find(
        kLevels, levels.contains(std::string(row.asset)) ? levels.at(std::string(row.asset)) : "",
        &Level::name);
    ASSERT_NE(level, std::end(kLevels)) << "its level is unknown";
    const std::vector<float> floats = asFloats(samples);
    const Loudness loudness = measureLoudness(floats, kSpeakers, kSampleRate);
    EXPECT_NEAR(loudness.integrated, level->loudness, level->tolerance);
    EXPECT_LE(loudness.truePeak, level->ceiling);
    if (row.repeat == Repeat::kLoop) {
      EXPECT_FALSE(clicksAtTheSeam(samples));
      // A loop that ends in a pause starts afresh each time round; any other moves no more at its seam than
      // it does elsewhere.
      const Seam seam = measureSeam(floats, kSpeakers, kSampleRate);
      if (!seam.afterPause) {
        EXPECT_LE(seam.step, std::max(seam.usualStep, 3.0) + 1) << "it jumps at its seam";
        EXPECT_LE(seam.dip, std::max(seam.usualDip, 3.0) + 1) << "it dips at its seam";
      }
    }
    check(row, samples);
  }
}

TEST(SoundFiles, EveryEffectDecodesAndIsLevelled) {
  for (const SoundTable& table : kTables)
    checkEach(table.game, table.sounds, [](const auto&, const Samples&) {});
}

// Each speaker is a voice of their own: the man speaks as a man, and the girl above the boy.
TEST(SoundFiles, EachSpeakerHasTheirOwnPitch) {
  const auto pitch = [](std::string_view asset) {
    return pitchOf(asFloats(
        decodeSoundFile(std::filesystem::path(SOUNDS_FOLDER) / "bublin" / (std::string(asset) + ".ogg"))));
  };
  const double man = pitch("ThanksSound"), lumi = pitch("WatchSound"), liam = pitch("BWatchSound");
  EXPECT_GT(man, 85);
  EXPECT_LT(man, 155);
  EXPECT_GT(liam, 220);
  EXPECT_GT(lumi, liam * std::pow(2, 1.5 / 12));
  EXPECT_LT(lumi, 450);
}

// At the dolphin show two girls, two men and two women speak side by side; each pair lies a semitone apart at
// least.
TEST(SoundFiles, TheShowsLikeSpeakersAreToldApart) {
  const auto pitch = [](std::string_view asset) {
    return pitchOf(asFloats(
        decodeSoundFile(std::filesystem::path(SOUNDS_FOLDER) / "splasha" / (std::string(asset) + ".ogg"))));
  };
  const struct {
    std::string_view lower, higher;
  } pairs[] = {{"AshleyYes", "YesPlain"}, {"GoInside", "DadOk"}, {"MomYes", "Welcome"}};
  for (const auto& pair : pairs) {
    SCOPED_TRACE(pair.lower);
    const double lower = pitch(pair.lower), higher = pitch(pair.higher);
    EXPECT_GT(lower, 60);
    EXPECT_GT(higher, lower * std::pow(2, 1.0 / 12));
  }
}

// A tune whose last bar dies away is heard to end and start again each time round: over the 200 ms on either
// side of its wrap, every looping tune keeps within 3 LU of its last bar.
TEST(SoundFiles, EveryLoopingTuneLeadsFromItsLastBarIntoItsFirst) {
  int tunes = 0;
  for (const SoundTable& table : kTables) {
    for (const auto& [asset, tune] : loopingTunesOf(table.game)) {
      SCOPED_TRACE(testing::Message() << table.game << " " << tune);
      const double bar = barOf(std::filesystem::path(ASSETS_FOLDER) / table.game / "tunes" / (tune + ".abc"));
      ASSERT_GT(bar, 0) << "its metre or tempo is not found";
      const Samples samples =
          decodeSoundFile(std::filesystem::path(SOUNDS_FOLDER) / table.game / (asset + ".ogg"));
      ASSERT_FALSE(samples.empty());
      const Wrap wrap =
          measureWrap(asFloats(samples), kSpeakers, kSampleRate, std::lround(bar * kSampleRate));
      EXPECT_GE(wrap.before, wrap.lastBar - 3) << "it fades before it wraps";
      EXPECT_GE(wrap.after, wrap.lastBar - 3) << "it starts softly after it wraps";
      ++tunes;
    }
  }
  EXPECT_GT(tunes, 0);
}

TEST(SoundFiles, EveryMusicIsLevelledLongEnoughAndItsOwn) {
  std::set<Samples> openings;
  for (const SoundTable& table : kTables) {
    checkEach(table.game, table.musics, [&](const auto& row, const Samples& samples) {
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
