/*
 * Drives the two looping animations of the welcome screen: placed() starts them, frame hooks play
 * and stop their sounds, and remove() rests them and silences the sounds.
 */
#include "welcome.h"

#include "sound/sound_controller.h"
#include "sounds.h"

namespace glowbox::lorikin {
namespace {

constexpr const char* kAnimations[] = {"animBaby", "animDog"};
constexpr int kRestFrame = 1, kStartFrame = 2;
constexpr int kChirpFrame = 9, kLaughFrame = 28, kLumiEndFrame = 58, kDogEndFrame = 20;

}  // namespace

void Welcome_Lorikin::script(Scripts& clips) {
  Welcome::script(clips);
  clips["wlcomelumokisstop_1025"]
      .stopsAt(kRestFrame)
      .at(kRestFrame, [this](Clip&) { sound().stopSound(SOUND_LAUGH); })
      .at(kChirpFrame, [this](Clip&) { sound().playSound(SOUND_CHIRP); })
      .at(kLaughFrame, [this](Clip&) { sound().playSound(SOUND_LAUGH); })
      .at(kLumiEndFrame, [this](Clip& lumi) {
        sound().stopSound(SOUND_LAUGH);
        // Back to frame 2, since frame 1 is the rest frame and stops the clip; frames 2 to 58 thus
        // repeat.
        lumi.gotoAndPlay(kStartFrame);
      });
  // Each pass barks once, from the start of the bark.
  clips["dogbarkwelcome_1027"]
      .stopsAt(kRestFrame)
      .at(kStartFrame,
          [this](Clip&) {
            sound().stopSound(SOUND_BARK);
            sound().playSound(SOUND_BARK);
          })
      .at(kDogEndFrame, [](Clip& dog) { dog.gotoAndPlay(kStartFrame); });
}

void Welcome_Lorikin::placed() {
  for (const char* path : kAnimations)
    if (Clip* clip = find(path)) clip->gotoAndPlay(kStartFrame);
}

void Welcome_Lorikin::remove() {
  Welcome::remove();
  // The clips are rested before the sounds are stopped, so that no later frame starts a sound
  // again.
  for (const char* path : kAnimations)
    if (Clip* clip = find(path)) clip->gotoAndStop(kRestFrame);
  for (const SoundId id : {SOUND_LAUGH, SOUND_BARK, SOUND_CHIRP}) sound().stopSound(id);
}

}  // namespace glowbox::lorikin
