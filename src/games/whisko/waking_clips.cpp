/*
 * Hooks the story methods of level 1 to frames of its clips, so that an animation reaching its end
 * starts the next scene. The quarrel runs up to the bird's anger, the homecoming from the bell to
 * the bath arrow. Counters in the level tell the passes of looping clips apart.
 */
#include "waking.h"

namespace glowbox::whisko {

void Step1_Whisko::scriptClips(LevelScripts clips) {
  // The shared hooks come from the base class, including the one that leads to actHint().
  Step_Whisko::scriptClips(clips);
  scriptQuarrel(clips);
  scriptHomecoming(clips);
}

void Step1_Whisko::scriptQuarrel(LevelScripts clips) {
  clips["Bird_lipsing1_125"].endsAt(79, [this](Clip&) { birdTalkDone(); });
  clips["catbedlipsing1_190"].endsAt(78, [this](Clip&) { catAgainSleep(); });
  clips["catbedlipsing2angry_191"].endsAt(47, [this](Clip&) { catWannaTeach(); });
  // The angry clip comes round more than once; the wish to be picked up follows on the second pass
  // only.
  clips["catbedangry_188"].at(9, [this](Clip&) {
    if (++angerCnt == 2) takeCat();
  });

  clips["standjump_164"].playsAt(8, "jump").endsAt(32, [this](Clip&) { pose("cat1", "thinkAnim"); });
  // Frame 1 counts a pass and frame 11 checks it: passes one and two go round again, the third
  // calls stopJump().
  clips["standthinking_173"].countsAt(1, loopCnt).repeatsUntil(11, loopCnt, 3, [this](Clip&) { stopJump(); });
  clips["standthroughpillow_166"]
      .playsAt(4, "pThrow")
      .playsAt(15, "cShake")
      .at(15, [this](Clip&) { pose("bird", "shakeAnim"); })
      .endsAt(21, [this](Clip&) { startCatLaugh(); });
  clips["cage_119"].silencesAt(9, {SOUND_CSHAKE}).endsAt(9, [this](Clip&) { makeBirdAngry(); });
}

void Step1_Whisko::scriptHomecoming(LevelScripts clips) {
  // The bell swings until openDoor() poses it, but the cat runs off at the first ring only.
  clips["bell_60"].at(30, [this](Clip& bell) {
    bell.gotoAndPlay(2);
    if (++ringCnt == 1) hideCat();
  });
  clips["standrun_170"].endsAt(7, [this](Clip&) { makeDoorOpen(); });
  clips["dooropen__65"].endsAt(7, [this](Clip&) { lumiCanCome(); });
  clips["babylumiwalk_61"].endsAt(44, [this](Clip&) { askCat(); });

  // Returns the clip's script, so each caller can chain its own ending after the speech.
  const auto talks = [&](const std::string& clip, int from, int until) {
    return clips[clip].playsAt(from, "talk").silencesAt(until, {SOUND_TALK});
  };
  talks("Baby3_4lipsing_81", 6, 49).endsAt(63, [this](Clip&) { lookAtWatch(); });
  clips["Baby3_4speed_83"].endsAt(5, [this](Clip&) { babyCameNearBird(); });
  talks("Baby3_4lipsing2_90", 6, 97).endsAt(103, [this](Clip&) { birdSae(); });
  clips["Bird_lipsing2_127"].at(4, [this](Clip&) { pose("cat2", "doAnim"); }).endsAt(52, [this](Clip&) {
    birdTalkDone1();
  });
  clips["Baby3_4speedcatnear_91"].endsAt(5, [this](Clip&) { appearLumi(); });
  clips["Baby3_4pickcatcopy_193"].endsAt(13, [this](Clip&) { pose("baby2", "fr_d1"); });
  talks("Baby3_4normalLsittinglipsing3_196", 5, 36).endsAt(45, [this](Clip&) { laughWithCat(); });
  clips["Baby3_4pickcat_197"].at(5, [this](Clip&) { hide("cat2"); }).endsAt(19, [this](Clip&) {
    appearIcon();
  });

  // The clip halts at 16 until leaveForBath() restarts it at 17, and then runs on to 25.
  clips["bathroombtncopy_223"].endsAt(16, [this](Clip&) { gotoBathroom(); }).endsAt(25, [this](Clip&) {
    buttonGone();
  });
}

}  // namespace glowbox::whisko
