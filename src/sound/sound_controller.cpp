/*
 * Builds the sounds from the table's rows and passes each request on by id number, while the two
 * volumes are kept here and handed over at every start. Starting a music stops the one before it,
 * whereas different effects overlap. A volume change goes to the current music alone but to all
 * effects; a sound that holds no channel picks it up at its next start.
 */
#include "sound/sound_controller.h"

#include <algorithm>
#include <cmath>

namespace glowbox {
namespace {

constexpr double kMaxMusicVolume = 100;

using Sounds = std::map<int, CustomSound>;

template <typename Row>
std::string assetPath(std::string_view game, const Row& row) {
  return std::string(game).append("/").append(row.asset);
}

// Rows that share an asset get the same result: factors 0.5 and 2 give both of them 2.
template <typename Row>
double largestFactor(const std::vector<Row>& rows, std::string_view asset) {
  double largest = 0;
  for (const Row& row : rows) {
    if (row.asset == asset) largest = std::max(largest, row.factor);
  }
  return largest;
}

template <typename Row>
Sounds createSounds(Audio& audio, std::string_view game, const std::vector<Row>& rows) {
  Sounds sounds;
  for (const Row& row : rows) {
    CustomSound sound(audio, assetPath(game, row), std::string(row.id.name), largestFactor(rows, row.asset));
    sound.setCustomVolume(row.factor);
    sound.setLoop(row.repeat == Repeat::kLoop);
    // emplace() keeps the first of two rows with the same number.
    sounds.emplace(row.id.number, std::move(sound));
  }
  return sounds;
}

CustomSound* find(Sounds& sounds, int number) {
  const auto found = sounds.find(number);
  return found == sounds.end() ? nullptr : &found->second;
}

}  // namespace

SoundController::SoundController(Audio& audio, const SoundTable& table)
    : musics_(createSounds(audio, table.game, table.musics)),
      sounds_(createSounds(audio, table.game, table.sounds)),
      fractionalMusicVolume_(table.fractionalMusicVolume) {}

CustomSound* SoundController::music(MusicId id) { return find(musics_, id.number); }

void SoundController::playMusic(MusicId id) {
  CustomSound* next = music(id);
  // An id without a row leaves the current music playing.
  if (!next) return;
  if (id != currentMusic_) stopCurrentMusic();
  // Asking again for the music that holds its channel changes nothing, so a one-shot that has run
  // out plays again only after a stop.
  if (id != currentMusic_ || !next->holdsChannel()) next->playSound(musicVolume_);
  currentMusic_ = id;
}

void SoundController::stopCurrentMusic() {
  if (CustomSound* current = music(currentMusic_)) current->stopSound();
}

void SoundController::stopAllMusics() {
  for (auto& [number, sound] : musics_) sound.stopSound();
}

void SoundController::playSound(SoundId id) {
  currentSound_ = id;
  if (CustomSound* sound = find(sounds_, id.number)) sound->playSound(soundVolume_);
}

void SoundController::stopSound(SoundId id) {
  if (CustomSound* sound = find(sounds_, id.number)) sound->stopSound();
}

void SoundController::stopAllSoundEffects() {
  for (auto& [number, sound] : sounds_) sound.stopSound();
}

void SoundController::setMusicVolume(double volume) {
  // Unless fractions are allowed, 59.9 becomes 59; 120 becomes 100 and -5 becomes 0.
  musicVolume_ = std::clamp(fractionalMusicVolume_ ? volume : std::trunc(volume), 0.0, kMaxMusicVolume);
  if (CustomSound* current = music(currentMusic_)) current->setVolume(musicVolume_);
}

void SoundController::setSoundVolume(int volume) {
  soundVolume_ = std::max(volume, 0);
  for (auto& [number, sound] : sounds_) sound.setVolume(soundVolume_);
}

}  // namespace glowbox
