/*
 * Scripts the lawn's clips so that one animation's end starts the next. The gate sends Lumi
 * walking, the walk's end saddens the bunny, and her "sad" face puts up the wish and the hand that
 * attachDragObject waits for. Once seated she pats the bunny until it is pressed, and the bar's
 * last frame brings the arrow that followArrow answers.
 */
#include "lawn.h"

namespace glowbox::furlow {
namespace {

constexpr Point kBunnyBubble{401, 219};

}  // namespace

void Step1_Furlow::scriptClips(LevelScripts clips) {
  Step_Furlow::scriptClips(clips);
  scriptLumi(clips);
  scriptBunnyAndBar(clips);
}

void Step1_Furlow::scriptLumi(LevelScripts clips) {
  // Frame 9 of the opening gate starts her walk at 2, past the stop on frame 1 where she waits.
  clips["Mc_maingeat_162"].stopsAt(1).at(9, [this](Clip&) { child("babywalk").gotoAndPlay(2); }).stopsAt(22);

  // Each standing face stops the others' sounds; "sad" leaves a fret that was heard on the way to it.
  const SoundGroup notSad{SOUND_CRY, SOUND_WATCH, SOUND_SOB, SOUND_CLAP, SOUND_LAUGH};
  clips["Babyfrontwalk_147"]
      .stopsAt(1)
      .playsAt(2, "walk")
      .endsAt(24,
              [this](Clip&) {
                stopSound(SOUND_WALK);
                pose("bunny", "mudsad");
              })
      .endsAt("sad",
              [this](Clip&) {
                hint.showHint("h_lumi");
                show("pickHandCursor");
              })
      .silencesAt("sad", notSad)
      .stopsAt("tense")
      .silencesAt("tense", notSad)
      .stopsAt("sob")
      .silencesAt("sob", {SOUND_CRY, SOUND_WATCH, SOUND_TENSED, SOUND_CLAP, SOUND_LAUGH})
      .stopsAt("cry")
      .silencesAt("cry", {SOUND_WATCH, SOUND_SOB, SOUND_TENSED, SOUND_CLAP, SOUND_LAUGH})
      .stopsAt(29)
      .silencesAt(29, kLumiSounds)
      .pressesAt({"sad", "tense", "sob", "cry", 29}, true, false);
  // After a shock she returns to "sad" with her mood timer started afresh; reaching that label
  // puts up her wish and the hand again.
  clips["BabyShocked_149"].actsDownTo(2).playsAt(10, "shocking").endsAt(28, [this](Clip&) {
    stopSound(SOUND_SHOCK);
    lumiMood.reset();
    pose("babywalk", "sad");
  });

  clips["Mc_baby3_4sittingin01_166"]
      .stopsAt(1)
      .silencesAt("rubbing", kLumiSounds)
      .at("pickbunny", [this](Clip&) { show("bunny"); })
      .silencesAt("pickbunny", kLumiSounds)
      .silencesAt("normal", {SOUND_CRY, SOUND_WATCH, SOUND_SOB, SOUND_TENSED, SOUND_CLAP});
  clips["baby3_4sitting_Pattingrabbit_2_168"]
      .actsDownTo(2)
      .at(1,
          [this](Clip&) {
            hide("bunny");
            // Counts the pats. On the first pass it goes from 0 to 1, and frame 13 finds pickBunny
            // hidden, so it places and shows the bubble; later passes leave the bubble alone.
            ++rubCount;
          })
      .at(13, [this](Clip&) {
        if (rubCount < 1) return;
        // The hand on her comes with her wish, never alone.
        if (rubCount == 1 && !showing("pickBunny")) {
          hint.moveTo(kBunnyBubble, true);
          hint.showHint("h_bunny");
        }
        show("pickBunny");
      });
  // The "pickbunny" pose brought back the lawn bunny that patting had hidden; frame 6 blanks it
  // again as she takes it up.
  clips["baby3_4sitting_pickingrabbit_175"]
      .actsDownTo(2)
      .at(6, [this](Clip&) { pose("bunny", "blank"); })
      .endsAt(17, [this](Clip&) {
        playEffects("bsobbing");
        playEffects("laugh");
        pose("baby", "normal");
      });
}

void Step1_Furlow::scriptBunnyAndBar(LevelScripts clips) {
  const SoundGroup bunnySounds{SOUND_BSOB, SOUND_BHAPPY};
  clips["Mc_Rabbitlawn01_188"]
      .stopsAt(1)
      .silencesAt(1, bunnySounds)
      .silencesAt(2, bunnySounds)
      .silencesAt(3, bunnySounds)
      .silencesAt(4, bunnySounds)
      .silencesAt(5, bunnySounds)
      .silencesAt("sob", {SOUND_BHAPPY})
      .silencesAt(7, bunnySounds)
      .pressesAt({7}, false, false);

  // The stop on 50 holds the bar at half until the second wish plays it on from 51, so the arrow
  // cannot come after the first wish alone.
  clips["Happinessstep1_200"].stopsAt(1).stopsAt(50).endsAt(100, [this](Clip&) {
    show({"hintArrow", "hintHandCursor"});
  });
  clips["bathroombtn_180"].pressesAt({19}, true, false);
}

}  // namespace glowbox::furlow
