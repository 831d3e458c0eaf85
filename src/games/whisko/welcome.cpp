/*
 * Runs the welcome screen's animations, Lumi and her reflection, each looping from frame 2 to 89.
 * placed() starts them and remove() puts them back to rest.
 */
#include "welcome.h"

#include "sound/sound_controller.h"
#include "sounds.h"

namespace glowbox::whisko {
namespace {

constexpr const char* kAnimations[] = {"animBaby", "mirror1.cat.cat1"};
constexpr int kRestFrame = 1, kStartFrame = 2, kLaughFrame = 29, kEndFrame = 89;

}  // namespace

void Welcome_Whisko::script(Scripts& clips) {
  Welcome::script(clips);
  clips["Babycombwelcome_746"]
      .stopsAt(kRestFrame)
      .at(kLaughFrame,
          [this](Clip&) {
            // The flag lets the laugh sound on the first pass only; it loops from frame 29 until
            // frame 89 stops it.
            if (!sndFlag_) sound().playSound(SOUND_LAUGH);
            sndFlag_ = true;
          })
      .at(kEndFrame, [this](Clip& lumi) {
        sound().stopSound(SOUND_LAUGH);
        lumi.gotoAndPlay(kStartFrame);
      });
  // The same loop frames as Lumi's keep the reflection in step with her.
  clips["WelcomeReflection"].at(kEndFrame, [](Clip& reflection) { reflection.gotoAndPlay(kStartFrame); });
}

void Welcome_Whisko::placed() {
  for (const char* path : kAnimations) child(path).gotoAndPlay(kStartFrame);
}

void Welcome_Whisko::remove() {
  Welcome::remove();
  for (const char* path : kAnimations) child(path).gotoAndStop(kRestFrame);
  // Cleared so that she laughs again the next time the screen is placed.
  sndFlag_ = false;
  sound().stopSound(SOUND_LAUGH);
}

}  // namespace glowbox::whisko
