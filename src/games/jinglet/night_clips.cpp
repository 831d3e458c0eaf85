/*
 * Ties sounds, poses and hand-overs to frames of the first level's clips, so that the animations
 * themselves move the story on. Santa's pop-up ends in either the elf's bark or the dream. The
 * dream starts the dark patch, and the darkness silences the night before it calls addStep1_1().
 * Counters in the level object tell a clip's first pass from its later ones.
 */
#include "night.h"

namespace glowbox::jinglet {

void JGStep1::scriptClips(LevelScripts clips) {
  Step_Jinglet::scriptClips(clips);
  scriptScene(clips);
  scriptCast(clips);
}

// Santa's pop-up, the dream, the darkness, the window and the need bubble.
void JGStep1::scriptScene(LevelScripts clips) {
  clips["Mc_Santa_cum_Step1_875"]
      .stopsAt(1)
      .pressesAt({1}, true, false)
      .at(2,
          [this](Clip&) {
            // Counted on every rise, so that the "end" label can choose the voice: the first visit
            // says "hoho", the second "hoho2", and a later one neither.
            ++hohoCntr;
            playEffects("popup");
          })
      .endsAt("end",
              [this](Clip& popUp) {
                popUp.child("popup2.sIcon.sIcon2.lips").gotoAndPlay(2);
                // Starts the count in santaCount(), which sends him off by itself when nobody
                // presses him.
                canCntr = true;
                if (hohoCntr == 1) playEffects("hoho");
                if (hohoCntr == 2) playEffects("hoho2");
              })
      .playsAt(9, "popup")
      .endsAt(28, [this](Clip&) {
        // The elf's pose tells the two runs apart here: while it is still blank the dream begins,
        // otherwise the elf barks.
        if (!posed("elf", "blank"))
          barkActivity();
        else
          child("dreamBubble").gotoAndPlay(2);
      });
  clips["MC_Buble__873"]
      .endsAt(1, [](Clip& dream) { dream.setChildrenPressable(false); })
      .playsAt(4, "dreamBubble")
      .endsAt("end",
              [this](Clip& dream) {
                dream.setChildrenPressable(false);
                pose("lumi", "happy");
              })
      .endsAt(23, [this](Clip&) { child("darkPatch").gotoAndPlay(2); });
  clips["MC_Disapper_872"]
      .stopsAt(1)
      .playsAt(2, "swish")
      .at(6,
          [this](Clip&) {
            playEffects("stopDream");
            playEffects("stopNight");
            playEffects("stopSleep");
          })
      .endsAt(7, [this](Clip&) { addStep1_1(); })
      .at(15,
          [this](Clip&) {
            sound().stopMusic(MUSIC_INGAME1);
            sound().playSound(SOUND_MORNINGSOUND);
          })
      .stopsAt(20);
  clips["Mc_Window_824"].stopsAt(1).endsAt(15, [this](Clip&) {
    child("popUp.popup2").gotoAndStop(2);
    child("popUp").gotoAndPlay(2);
  });
  clips["hintlumiste01_806"].stopsAt(1).endsAt("canAct", [this](Clip&) { actHintH(); });
}

// Lumi in bed and the elf.
void JGStep1::scriptCast(LevelScripts clips) {
  // After the shock she laughs for a while, and then asks to be carried.
  const auto happyHoldStarts = [this](Clip&) {
    // Starts the happy hold. When it has run, the row in happyHold that fits her pose decides what
    // follows.
    isHappy = true;
    lumiMood.stop();
    playEffects("laugh");
    pose("lumi", "laugh");
  };
  clips["bodyBaby_Smiling_855"].endsAt(9, [this](Clip&) { clickOnDreamBubble(); });
  clips["bodyBabyShoking_up_854"].playsAt(8, "shock").endsAt(29, [this](Clip&) { pose("lumi", "wow"); });
  clips["bodyBaby_Shocking_851"].playsAt(9, "talk").playsAt(33, "stopTalk").endsAt(37, happyHoldStarts);

  clips["MC_Elf_Makesasoundcopy_858"].playsAt(3, "bell1").playsAt(5, "roar").at(21, [this](Clip& bark) {
    // The first pass makes the count 1 and lets the clip go on; the second makes it 2 and wakes
    // her. The count goes back to zero because the hug below counts with it too.
    if (++loopCnt < 2) return;
    bark.stop();
    loopCnt = 0;
    playEffects("stopSleep");
    pose("lumi", "shock");
    pose("elf", "normal");
  });
  clips["MC_Elf_hug_0_859"]
      .playsAt(2, "bell1")
      .playsAt(5, "laugh")
      .at(15, [this](Clip&) { gameBar().gotoAndStop(100); })
      .at(16,
          [this](Clip&) {
            // The laugh and the bell sound on the first pass only, however often the clip comes by
            // this frame.
            if (++loopCntD1 != 1) return;
            sound().playSound(SOUND_ELFLAUGHSOUND);
            playEffects("bell2");
          })
      .at(21, [this](Clip& hug) {
        hug.gotoAndPlay("secondAni");
        // Later rounds of the loop must not start the happy hold again.
        if (++loopCnt == 1) isHappy = true;
      });
}

}  // namespace glowbox::jinglet
