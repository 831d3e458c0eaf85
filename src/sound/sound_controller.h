#pragma once

#include <map>

#include "sound/custom_sound.h"
#include "sound/sound_table.h"

namespace glowbox {

// A game's sounds: one music at a time and any number of effects, each kind with a volume of 0 to 100.
// Volume 0 mutes and stops nothing.
class SoundController {
 public:
  SoundController(Audio& audio, const SoundTable& table);
  SoundController(const SoundController&) = delete;
  SoundController& operator=(const SoundController&) = delete;

  void playMusic(MusicId id);
  // Stops the current music, whichever the caller expects that to be.
  void stopMusic(MusicId /*expected*/) { stopCurrentMusic(); }
  void stopCurrentMusic();
  void stopAllMusics();

  void playSound(SoundId id);
  void stopSound(SoundId id);
  // Stops the effect that was asked for last.
  void stopCurrentSound() { stopSound(currentSound_); }
  void stopAllSoundEffects();

  void setMusicVolume(double volume);
  // Has no upper limit.
  void setSoundVolume(int volume);
  double musicVolume() const { return musicVolume_; }
  int soundVolume() const { return soundVolume_; }

  // For setting the volume of one music alone. Null if the id has no sound.
  CustomSound* music(MusicId id);

 private:
  static constexpr int kFirstVolume = 60;

  std::map<int, CustomSound> musics_;
  std::map<int, CustomSound> sounds_;
  MusicId currentMusic_;
  SoundId currentSound_;
  double musicVolume_ = kFirstVolume;
  int soundVolume_ = kFirstVolume;
  bool fractionalMusicVolume_;
};

}  // namespace glowbox
