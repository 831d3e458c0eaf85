/*
 * Carries the bath's story between the player's moves. The end of an animation poses Lumi or the
 * bunny for the next step, opens the next wish or shows the hand that clickActivity looks for, so
 * these frame callbacks and the level's handlers take turns. Sounds are cut here as well when an
 * action ends or a face changes.
 */
#include "bath.h"

namespace glowbox::furlow {
namespace {

const SoundGroup kBunnyVoice{SOUND_BNO, SOUND_BSOB, SOUND_BHAPPY};
constexpr int kSyringeUsedFrame = 3;

}  // namespace

void Step2_Furlow::scriptClips(LevelScripts clips) {
  Step_Furlow::scriptClips(clips);
  scriptLumi(clips);
  scriptLumiActions(clips);
  scriptBunnies(clips);
}

// Each face keeps its own voice. While she lifts and carries the bunny, neither of them frets.
void Step2_Furlow::scriptLumi(LevelScripts clips) {
  // Her two sets of faces lie 14 frames apart: 4 and 18 keep the watching voice, 5 and 19 the
  // tense one, 6 and 20 the sob. Frames 11 to 14 quieten the bunny.
  clips["Mc_Babyfrontstandingin02_223"]
      .posesSilence(kLumiSounds,
                    {{2, SOUND_CRY},
                     {16, SOUND_CRY},
                     {3, SOUND_LAUGH},
                     {7, SOUND_LAUGH},
                     {21, SOUND_LAUGH},
                     {4, SOUND_WATCH},
                     {18, SOUND_WATCH},
                     {5, SOUND_TENSED},
                     {19, SOUND_TENSED},
                     {6, SOUND_SOB},
                     {20, SOUND_SOB},
                     {8, SOUND_CLAP},
                     {22, SOUND_CLAP}},
                    {17})
      .silencesAt(11, {SOUND_BNO, SOUND_BSOB})
      .silencesAt(12, {SOUND_BNO, SOUND_BSOB})
      .silencesAt(13, {SOUND_BNO, SOUND_BSOB})
      .silencesAt(14, {SOUND_BNO, SOUND_BSOB})
      .playsAt(8, "clap")
      // Only while she holds the bunny up does a press reach her hit area.
      .pressesAt({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, true, false)
      .pressesAt({11}, true, true);
}

void Step2_Furlow::scriptLumiActions(LevelScripts clips) {
  clips["Babymugpouring_229"]
      .actsDownTo(2)
      .playsAt(7, "water")
      .at(7,
          [this](Clip&) {
            // The first rinse finds the bunny without "afterfoam" and shows plain water. After
            // brushing has set that pose, the same clip washes the foam off, starting its parts
            // only once "foamwater" is set.
            if (!posed("bunny", "afterfoam")) return pose("bunny", "pourwater");
            pose("bunny", "foamwater");
            for (const char* part : {"bunny.foam1", "bunny.foam2", "bunny.foamwater"})
              child(part).gotoAndPlay(2);
          })
      .endsAt(24, [this](Clip&) {
        stopSound(SOUND_WATER);
        // giveMug has hidden the bubble, yet its last wish still tells the two rinses apart. The
        // second opens no wish: the clap that follows shows pickbunnyHand instead.
        if (hint.wish() == "h_mug1") {
          pose("mug", 1);
          hint.showHint("h_soap");
          pose("baby", "normal");
        } else if (hint.wish() == "h_mug2") {
          pose("mug", 3);
          pose("baby", "clap");
        }
      });
  clips["BabyFoambrushing_230"].actsDownTo(2).countsAt(1, brushCount).endsAt(25, [this](Clip& brushing) {
    if (brushCount < 1) return brushing.gotoAndPlay(1);
    stopSound(SOUND_BRUSH);
    pose("brush", 1);
    hint.showHint("h_mug2");
    show("table1");
    // This pose is what makes the next pouring take the foam branch.
    pose("bunny", "afterfoam");
    pose("baby", "normal");
  });
  clips["Babyclaping_228"].actsDownTo(2).countsAt(1, clapCount).endsAt(9, [this](Clip& clapping) {
    if (clapCount < 1) return clapping.gotoAndPlay(1);
    stopSound(SOUND_CLAP);
    clapCount = 0;
    show("pickbunnyHand");
    pose("baby", "normal");
  });
  clips["BabyPikingrabbit_233"].actsDownTo(2).endsAt(14, [this](Clip&) { show("pickLumiHand"); });
  clips["BabyPikingrabbitcopy_239"]
      .actsDownTo(2)
      .at(1, [this](Clip&) { hide("bunny"); })
      .endsAt(5, [this](Clip&) { pose("baby", "pillow"); });
  // Two ends: frame 1 waits for the press on the pillow, which plays on from 2, and frame 17
  // brings the bunny back as bunny1, the clip that the later steps use.
  clips["BabyPikingrabbitcopy2_240"]
      .actsDownTo(2)
      .endsAt(1,
              [this](Clip&) {
                showAt("bunny", "blanktub");
                show("placePillow");
              })
      .endsAt(17, [this](Clip&) {
        show({"table1", "pillow"});
        showAt("bunny1", "wetbunny");
        hint.showHint("h_cloth");
        pose("baby", "normal1");
      });
  clips["Babybandagecopy_243"]
      .actsDownTo(2)
      .at(1, [this](Clip&) { isClickable = true; })
      .endsAt(13, [this](Clip&) {
        showAt("bunny1", "happy");
        show({"table1", "pillow"});
        playEffects("laugh");
        playEffects("bhappy");
        pose("baby", "happy");
      });
}

void Step2_Furlow::scriptBunnies(LevelScripts clips) {
  clips["Mc_Rabbitinstep2_252"]
      .posesSilence(kBunnyVoice,
                    {{4, SOUND_BSOB},
                     {14, SOUND_BSOB},
                     {9, SOUND_BSOB},
                     {6, SOUND_BHAPPY},
                     {16, SOUND_BHAPPY},
                     {7, SOUND_BNO}},
                    {3, 5, 13, 15})
      .playsAt(9, "bsobbing")
      .pressesAt({1}, true, false);
  clips["Mc_Rabbitin02_280"]
      .posesSilence(kBunnyVoice,
                    {{2, SOUND_BNO}, {5, SOUND_BNO}, {8, SOUND_BNO}, {3, SOUND_BHAPPY}, {4, SOUND_BHAPPY}})
      .pressesAt({1, 2, 3, 4, 5, 6, 8}, true, false)
      // Only with the syringe at it does a press reach the spot for the needle.
      .pressesAt({"injection1"}, true, true);

  clips["Mc_rabbit_water_258"].actsDownTo(2).endsAt(19, [this](Clip&) { pose("bunny", "foam"); });
  clips["Mc_rabbit_watercopy_264"].stopsAt(1).actsDownTo(2).endsAt(23,
                                                                   [this](Clip&) { pose("bunny", "wet"); });
  // Back on "normal" the bunny can be upset again, and upsetBunny's count then makes the second
  // press a sob.
  for (const char* shake : {"Mc_rabbit_sayno_257", "Mc_rabbit_sayno_257b"})
    clips[shake].endsAt(22, [](Clip& clip) { clip.parent().gotoAndStop("normal"); });
  clips["BathFoam"].stopsAt(1).stopsAt("full");
  // The needle circles from 10 to 35 until the press sends it to "giveinjection"; from there it
  // runs to 49, where h_bandage opens.
  clips["Mc_rabbit_Injection_274"]
      .actsDownTo(2)
      .at(35, [](Clip& needle) { needle.gotoAndPlay(10); })
      .at("giveinjection", [this](Clip&) { stopSound(SOUND_BSOB); })
      .endsAt(49, [this](Clip&) {
        stopSound(SOUND_INJECTION);
        hint.showHint("h_bandage");
        pose("injection1", kSyringeUsedFrame);
        pose("bunny1", "sob");
      });
  // On frame 2 the mug takes no press; 1 and 3 are its frames before and after the second rinse.
  clips["Mc_mugcopy2_248"].stopsAt(1).stopsAt(3).pressesAt({1, 3}, true, false).pressesAt({2}, false, false);
}

}  // namespace glowbox::furlow
