/*
 * Scripts the playground as a relay between Lumi, the bunny figures and the toys: the last frame
 * of one action poses whoever acts next or puts up the next wish. The drops in the level's other
 * methods start each chain, and the hints and hands shown here decide which drop or press is taken
 * next. Some clips play more than once in the story, so counters kept in the level tell the first
 * time from the second. Those counts must rise on frame 1, before the closing frame reads them.
 */
#include "playground.h"

namespace glowbox::furlow {
namespace {

const SoundGroup kBunnyVoice{SOUND_BNO, SOUND_BSOB, SOUND_BHAPPY};
// Her bubble, turned to her free side: for hide and seek away from the bunny on the lawn, and beside her
// where her search ends.
constexpr Point kHideBubble{327, 214}, kFoundBubble{508, 209};

}  // namespace

void Step5_Furlow::scriptClips(LevelScripts clips) {
  Step_Furlow::scriptClips(clips);
  scriptLumi(clips);
  scriptLumiActions(clips);
  scriptBunnies(clips);
  scriptBunnyActions(clips);
}

// Each face keeps its own voice; every action is quiet.
void Step5_Furlow::scriptLumi(LevelScripts clips) {
  const std::vector<StoryScripts::OwnSound> faces{{"cry", SOUND_CRY},      {"watch", SOUND_WATCH},
                                                  {"tense", SOUND_TENSED}, {"sobbing", SOUND_SOB},
                                                  {"happy", SOUND_LAUGH},  {"clap", SOUND_CLAP}};
  clips["Mc_baby3_4standingin5_500"].stopsAt(1).posesSilence(kLumiSounds, faces).pressesAt({1}, true, false);
  clips["Mc_baby3_4standingin5copy_530"]
      .stopsAt(1)
      .posesSilence(kLumiSounds, {{"cry", SOUND_CRY},
                                  {"watch", SOUND_WATCH},
                                  {"tense", SOUND_TENSED},
                                  {"sobbing", SOUND_SOB},
                                  {"slidehappy", SOUND_LAUGH}})
      .pressesAt({1}, true, false);

  // The search walk carries no face that the mood timer knows; where it stops, the bubble turns to face her.
  clips["lumiwalk_527"]
      .actsDownTo(2)
      .playsAt(1, "find")
      .silencesAt(11, {SOUND_FIND})
      .playsAt(38, "sayno")
      .silencesAt(57, {SOUND_NO})
      .playsAt(74, "find")
      .silencesAt(90, {SOUND_FIND})
      .playsAt(103, "watch")
      .silencesAt(137, {SOUND_WATCH})
      .playsAt(138, "laugh")
      .silencesAt(157, {SOUND_LAUGH})
      .endsAt("normal",
              [this](Clip&) {
                hint.moveTo(kFoundBubble, true);
                hint.showHint("h_bunny");
                // attachDragObject lets "hitbunny" be lifted only while this hand is up, so the
                // bunny cannot be taken before her search has ended.
                show("pickBunnyHand");
                stopSounds(kLumiSounds);
              })
      .stopsAt("cry")
      .silencesAt("cry", {SOUND_WATCH, SOUND_SOB, SOUND_TENSED, SOUND_CLAP, SOUND_LAUGH})
      .stopsAt("watch")
      .silencesAt("watch", {SOUND_CRY, SOUND_SOB, SOUND_TENSED, SOUND_CLAP, SOUND_LAUGH})
      .stopsAt("tense")
      .silencesAt("tense", {SOUND_CRY, SOUND_WATCH, SOUND_SOB, SOUND_CLAP, SOUND_LAUGH})
      .stopsAt("sobbing")
      .silencesAt("sobbing", {SOUND_CRY, SOUND_WATCH, SOUND_TENSED, SOUND_CLAP, SOUND_LAUGH})
      .stopsAt("withbunny")
      .silencesAt("withbunny", kLumiSounds)
      .stopsAt("withbunnysobbing")
      .silencesAt("withbunnysobbing", {SOUND_CRY, SOUND_WATCH, SOUND_TENSED, SOUND_CLAP, SOUND_LAUGH});
}

void Step5_Furlow::scriptLumiActions(LevelScripts clips) {
  // ballCount is also counted by Mc_rabbit_ballPlayingcopy_533 below, so a change to how it is
  // counted here touches that clip too.
  clips["baby3_4standBallthrowingcopy_520"]
      .actsDownTo(2)
      .countsAt(1, ballCount)
      .playsAt(1, "ball")
      .repeatsUntil(8, ballCount, 1, [this](Clip&) {
        stopSound(SOUND_BALL);
        pose("baby", "ballthrow");
      });
  clips["baby3_4standBallthrowing_521"].actsDownTo(2).playsAt(1, "ball").endsAt(14, [this](Clip&) {
    // The jump stopped here is the one giveBall started along with her throw.
    stopSounds({SOUND_BALL, SOUND_JUMP});
    // The ball is locked before it appears and stays so until the bunny has finished playing with
    // it; otherwise the child could carry it off in the middle of the chain.
    child("ball1").setPressable(false);
    showAt("ball1", 1);
    pose("bunny", "ballrun");
    pose("baby", "normal");
  });
  clips["baby3_4standBat_ball_522"]
      .actsDownTo(2)
      .countsAt(1, shotCount)
      .playsAt(1, "tennis")
      .repeatsUntil(34, shotCount, 1, [this](Clip&) {
        stopSound(SOUND_TENNIS);
        pose("baby", "ballshot");
      });
  clips["baby3_4standballshot_523"].actsDownTo(2).playsAt(1, "tennis").endsAt(23, [this](Clip&) {
    stopSound(SOUND_TENNIS);
    show("cock");
    // The shuttlecock is locked in the same way until the bunny's game with it is over.
    child("cock").setPressable(false);
    pose("bunny", "cockrun");
    pose("racket", 3);
    // Frame 2 of the carried copy is what onMotionFinish reads to know that the shot is done. It
    // then sends the racket home to frame 3 instead of 1.
    pose("Dracket", 2);
    pose("baby", "normal");
  });
  clips["baby3_4standpickingrabbitcopy_517"]
      .actsDownTo(2)
      .at(3, [this](Clip&) { pose("bunny", "blank"); })
      .endsAt(17, [this](Clip&) { hint.showHint("h_slide"); });
  // Hide and seek passes from clip to clip: her closed eyes send bunny2 running, the end of the
  // hole clip poses her "openeye", and her opened eyes start the search.
  clips["baby3_4standClosingeyes_518"].actsDownTo(2).endsAt(13, [this](Clip&) { pose("bunny2", "holerun"); });
  clips["baby3_4standOpeningeyes_519"].actsDownTo(2).endsAt(11, [this](Clip&) { pose("baby", "find"); });
  // She sweeps twice; the second stroke takes the mess away.
  clips["baby3_4standcleanarea_524"]
      .actsDownTo(2)
      .playsAt(1, "clean")
      .countsAt(1, cleanCount)
      .at(4,
          [this](Clip&) {
            // On the first stroke cleanCount is 1, so the mess stays and frame 13 sends her back
            // to frame 1. The second stroke makes it 2: the mess plays on from "clean", and frame
            // 13 finishes.
            if (cleanCount >= 2) child("bunny.clean").gotoAndPlay("clean");
          })
      .endsAt(13, [this](Clip& sweeping) {
        if (cleanCount < 2) return sweeping.gotoAndPlay(1);
        stopSound(SOUND_CLEAN);
        pose("bunny", "normal");
        pose("baby", "normal");
      });

  // At the foot of the slide
  clips["_3_4babyandrabbit_496"].actsDownTo(2).endsAt(20, [this](Clip&) {
    stopSound(SOUND_SLIDE);
    show("baby1");
    // The laugh can start before the pose because "slidehappy" is the face that keeps SOUND_LAUGH
    // when the other sounds are silenced.
    playEffects("laugh");
    pose("baby1", "slidehappy");
    // rideSlide put the slide on frame 2; this returns it to 1, ready for the second ride.
    pose("slide", 1);
  });
  clips["baby3_4standpickingrabbitcopy2_531"]
      .actsDownTo(2)
      .countsAt(1, slidehappyCount)
      .repeatsUntil(10, slidehappyCount, 1, [this](Clip&) {
        stopSound(SOUND_LAUGH);
        pose("baby1", "putbunny");
      });
  // The bunny sets off at frame 11, before she stands "normal" at 16, so its run overlaps the end
  // of her action. The wish to go back waits for that run and is not given here.
  clips["baby3_4standpickingrabbit_515"]
      .actsDownTo(2)
      .silencesAt(1, {SOUND_LAUGH})
      .at(11, [this](Clip&) { showAt("bunny", "gobackslide"); })
      .endsAt(16, [this](Clip&) { pose("baby1", "normal"); });
}

void Step5_Furlow::scriptBunnies(LevelScripts clips) {
  clips["Mc_Rabbitin5_482"]
      .stopsAt(1)
      .posesSilence(kBunnyVoice, {{"sad", SOUND_BSOB}, {"sayno", SOUND_BNO}, {"happy", SOUND_BHAPPY}})
      .pressesAt({1}, true, false);
  clips["Mc_Rabbitin5copy2_532"].stopsAt(1).silencesAt("normal", {SOUND_BNO, SOUND_BSOB});
  clips["Mc_rabbit_holegoing_542"].stopsAt(1).actsDownTo(1).endsAt(
      10, [this](Clip&) { pose("baby", "openeye"); });
  // Level 2's shake of the head: nothing else ends it.
  clips["Mc_rabbit_sayno_257"].actsDownTo(2).endsAt(22,
                                                    [](Clip& clip) { clip.parent().gotoAndStop("normal"); });
  // Frames 1 and 3 are the two that onMotionFinish leaves the racket on, so both take presses;
  // frame 2 takes none.
  clips["PlaygroundRacket"]
      .stopsAt(1)
      .stopsAt(2)
      .stopsAt(3)
      .pressesAt({1, 3}, true, false)
      .pressesAt({2}, false, false);
}

void Step5_Furlow::scriptBunnyActions(LevelScripts clips) {
  // Each hop has its own jump sound, silenced before the next one starts. The ball is locked again
  // on frame 1, so the run does not depend on how the ball was left.
  clips["Symbol23copy_484"]
      .actsDownTo(2)
      .at(1, [this](Clip&) { child("ball1").setPressable(false); })
      .playsAt(1, "jump")
      .silencesAt(12, {SOUND_JUMP})
      .playsAt(16, "jump")
      .silencesAt(27, {SOUND_JUMP})
      .playsAt(33, "jump")
      .endsAt(44, [this](Clip&) {
        stopSound(SOUND_JUMP);
        // This clapping goes on through the bunny's game and its way back; Symbol23copy3_490 stops
        // it on its last frame.
        playEffects("clap");
        pose("baby", "clap");
        pose("bunny", "playball");
      });
  // The loose ball is hidden while the bunny plays. At the end it is made pressable and shown on
  // frame 1, so it can be picked up for the next throw.
  clips["Mc_rabbit_ballPlaying_485"]
      .actsDownTo(2)
      .at(1, [this](Clip&) { hide("ball1"); })
      .countsAt(1, bunnyballCount)
      .playsAt(1, "ball")
      .repeatsUntil(14, bunnyballCount, 1, [this](Clip&) {
        stopSound(SOUND_BALL);
        child("ball1").setPressable(true);
        showAt("ball1", 1);
        pose("bunny", "gobackball");
      });
  clips["Symbol23copy3_490"]
      .actsDownTo(2)
      .playsAt(1, "jump")
      .silencesAt(12, {SOUND_JUMP})
      .playsAt(18, "jump")
      .silencesAt(28, {SOUND_JUMP})
      .playsAt(32, "jump")
      .silencesAt(43, {SOUND_JUMP})
      .endsAt(44, [this](Clip&) {
        stopSound(SOUND_CLAP);
        // prevOrd holds the last drawn wish, and "h_ball" is the only one in the draw, so the
        // story moves on only once the opening wish has been given. Wishes shown by the clips do
        // not change it.
        if (prevOrd != "h_ball") return;
        // The same run back ends both throws. After the first, giveballCount is 1 and she asks for
        // the bunny; after the throw asked for by "h_ball1" it is 2 and both end up happy.
        if (giveballCount == 1) {
          hint.showHint("h_bunny");
          pose("baby", "normal");
          pose("bunny", "normal");
        } else if (giveballCount == 2) {
          isClickable = true;
          playEffects("laugh");
          playEffects("bhappy");
          pose("baby", "happy");
          pose("bunny", "happy");
        }
      });
  clips["Symbol23copy2_489"]
      .actsDownTo(2)
      .playsAt(1, "jump")
      .silencesAt(13, {SOUND_JUMP})
      .playsAt(17, "jump")
      .silencesAt(30, {SOUND_JUMP})
      .endsAt(31, [this](Clip&) {
        pose("baby", "clap");
        playEffects("clap");
        // From here bunny2 plays the racket game in place of the lawn bunny, which goes blank so
        // that two are not seen.
        showAt("bunny2", "playtennis");
        pose("bunny", "blank");
      });
  clips["Symbol23bunnyruncopy_491"]
      .actsDownTo(2)
      .playsAt(1, "jump")
      .countsAt(1, bunnyrunCount)
      .endsAt(14, [this](Clip&) {
        stopSound(SOUND_JUMP);
        if (prevOrd != "h_ball") return;
        // The first ride makes the count 1, and she asks to go back at once. The second, with the
        // found bunny, makes it 2: the mess comes first, and its frame 19 does the asking.
        // putLumiBack then gives the racket wish after the first return and the broom wish after
        // the second.
        if (bunnyrunCount == 1) {
          askToGoBack();
          // The bunny's mood timer starts afresh, so time spent on the slide does not count
          // against it.
          bunnyMood.reset();
          pose("bunny", "normal");
        } else if (bunnyrunCount == 2) {
          pose("bunny", "potty");
        }
      });
  // The mess waits on frame 19 for the broom, which plays it on from "clean".
  clips["Mc_rabbit_dirty_487"]
      .actsDownTo(2)
      .playsAt(1, "potty")
      .endsAt(19,
              [this](Clip&) {
                stopSound(SOUND_POTTY);
                askToGoBack();
              })
      .endsAt(27, [this](Clip&) {
        hint.clip().setAlpha(1);
        // The ball drop takes "h_ball1" as well as "h_ball", so this wish leads to giveBall a
        // second time and to the closing scene.
        hint.showHint("h_ball1");
        pose("baby", "normal");
        pose("broom", 1);
        pose("bunny", "normal");
      });

  clips["Mc_rabbit_ballPlayingcopy_533"]
      .actsDownTo(2)
      .at(1, [this](Clip&) { hide("cock"); })
      .countsAt(1, ballCount)
      .playsAt(1, "ball")
      .repeatsUntil(14, ballCount, 1, [this](Clip&) {
        stopSounds({SOUND_CLAP, SOUND_BALL});
        showAt("cock", 1);
        child("cock").setPressable(true);
        pose("baby", "normal");
        // clickActivity needs both this hand and bunny2 on show before a press on Lumi starts the
        // hiding. It then hides the hand, which must be gone later, or the drop for the found
        // bunny would be refused.
        show("giveBunnyHand");
        hint.moveTo(kHideBubble, true);
        hint.showHint("h_hide");
        pose("bunny2", "normal");
      });
  clips["Symbol23copy4_534"]
      .actsDownTo(2)
      .playsAt(1, "jump")
      .silencesAt(6, {SOUND_JUMP})
      .playsAt(9, "jump")
      .endsAt(13, [this](Clip&) {
        stopSound(SOUND_JUMP);
        // With bunny1 on show, attachDragObject refuses the lawn "bunny" even when "h_bunny" is
        // asked again, so the wish can be met only with the bunny she finds.
        show("bunny1");
        child("bunny1").gotoAndPlay(2);
        pose("bunny2", "blank");
      });
}

}  // namespace glowbox::furlow
