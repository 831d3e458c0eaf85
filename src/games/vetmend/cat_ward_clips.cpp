/*
 * Hangs the cat level's actions on frames of its named clips, so that the story moves on as clips
 * play. The base ward's scripts go in first, then Jake's and the doctor's talk, Roxy's poses and
 * the close-up. A clip that ends poses the next character, opens the next bubble or sends the
 * close-up on, and that pose starts the following clip. The talking clips share one counter,
 * talkCount, so a speech has to leave it ready for the next speaker. Frame numbers and labels here
 * must match the clips' own timelines.
 */
#include "cat_ward.h"

namespace glowbox::vetmend {

void Step6_Vetmend::scriptClips(LevelScripts clips) {
  Step_Ward::scriptClips(clips);
  // Jake's wish is acted on at the label "end" and not when the bubble is asked for, so the bubble
  // has finished opening by then.
  clips["hintbubbleJake3_1089"].stopsAt(1).endsAt("end", [this](Clip&) { actJHint(); });
  scriptJake(clips);
  scriptRoxy(clips);
  scriptZoom(clips);
}

void Step6_Vetmend::scriptJake(LevelScripts& clips) {
  // Each of Jake's poses stops his voice sounds that do not fit it.
  clips["Mc_Jakestand3_4hospital_1005"].posesSilence({SOUND_JACKLAUGH, SOUND_JAKETENSE, SOUND_JAKESOB},
                                                     {{Frame("tense"), SOUND_JAKETENSE},
                                                      {Frame("Exptenseroxy"), SOUND_JAKETENSE},
                                                      {Frame("sobbing"), SOUND_JAKESOB},
                                                      {Frame("Expsobbingroxy"), SOUND_JAKESOB},
                                                      {Frame("laugh"), SOUND_JACKLAUGH},
                                                      {Frame("laugh1"), SOUND_JACKLAUGH},
                                                      {Frame("happy1"), SOUND_JACKLAUGH}});
  // When this talk is over Jake's own bubble takes the picture h_jack, the hand points at him, and
  // his pose changes last.
  clips["Mc_Jacknomalroxyatbeginining_1018"].afterPasses(11, talkCount, 3, [this](Clip&) {
    jake.bubble.picture().gotoAndStop(Frame("h_jack"));
    pointAt("hand_jack");
    pose("jack", Frame("Expnormalroxy"));
  });
  // The turn passes to the doctor: his pose changes, and Jake only looks on.
  clips["Mc_Jacknomalsaypetunwell_1014"].endsAt(24, [this](Clip&) {
    pose("doctor", Frame("lets check"));
    pose("jack", Frame("lookdoc"));
  });
  // Jake refuses here, and the wish that follows is the toy, h_rat; his yes in the next clip leads
  // to h_opener5.
  clips["Mc_Jacknomalcopy4_1007"].playsAt(3, "jakeno").endsAt(25, [this](Clip&) {
    showDHint("h_rat");
    pose("jack", Frame("normal"));
  });
  clips["Mc_Jacknomalcopy5_911"].playsAt(4, "jakeok").endsAt(21, [this](Clip&) {
    showDHint("h_opener5");
    pose("jack", Frame("normal"));
  });
  clips["Mc_Jacknomalroxytydoc_1013"].playsAt(3, "jakethanks").endsAt(23, [this](Clip&) {
    pose("doctor", Frame("laugh"));
    playEffects("DocLaugh");
    playEffects("JackLaugh");
    playEffects("CatMeow");
    pose("jack", Frame("happy1"));
  });
  // The bubble is moved explicitly to kDoctorAsksAt, so the wish stands by the doctor's head
  // wherever an earlier one was put.
  clips["Mc_Jacklaughafterzoom_907"].afterPasses(9, talkCount, 3, [this](Clip&) {
    showDHint("h_opener6");
    setDHintPos(kDoctorAsksAt);
    both(Frame("normal"), Frame("normal"));
  });
  // The doctor says his piece twice, from "continuetalk", before he hands on.
  const auto talksTwice = [this](Clip& talk) {
    // With a count of 1 the clip jumps back; with 2 the count returns to 0 and the clip runs on to
    // its end action. The reset matters because the next speech counts in the same variable.
    if (talkCount >= 2)
      talkCount = 0;
    else
      talk.gotoAndPlay(Frame("continuetalk"));
  };
  // Frame 6 raises the count before frame 21 tests it. The end action then gives the turn to Jake,
  // with his bubble set at kJakeAsksAt.
  clips["Mc_DoctorAnormalletscheck_700"].countsAt(6, talkCount).at(21, talksTwice).endsAt(24, [this](Clip&) {
    pose("jack", Frame("Expnormalroxy"));
    showJHint("h_roxy");
    setJHintPos(kJakeAsksAt);
    pose("doctor", Frame("normal"));
  });
  clips["Mc_DoctorAnormaldialogcopy2_694"]
      .countsAt(7, talkCount)
      .at(26, talksTwice)
      .endsAt(28, [this](Clip&) {
        pose("jack", Frame("sayok"));
        pose("doctor", Frame("normal"));
      });
}

void Step6_Vetmend::scriptRoxy(LevelScripts& clips) {
  // Roxy's poses chain here: this end starts "Mouth opener play", and the end of that one starts
  // "Opener play", her scratching.
  clips["Roxy_normalmouthopener_268"].endsAt(29,
                                             [this](Clip&) { pose("roxy1", Frame("Mouth opener play")); });
  clips["Roxy_mouthopenerplay_270"]
      .at(12,
          [this](Clip&) {
            pose("doctor", Frame("lookroxy"));
            playEffects("RoxyAngry");
          })
      .endsAt(25, [this](Clip&) {
        playEffects("DocLaugh");
        pose("doctor", Frame("laugh"));
        playEffects("JackLaugh");
        pose("jack", Frame("laugh"));
        pose("roxy1", Frame("Opener play"));
      });
  // She scratches at the opener for as long as she has it; Jake says no once, after the second time.
  clips["Roxy_mouthopenerplaycopy_272"].countsAt(1, scratchCount).at(26, [this](Clip&) {
    // The test is for exactly 2, so a third or later scratch does not send Jake back to "noroxy".
    if (scratchCount == 2) both(Frame("normal"), Frame("noroxy"));
  });
  // Her play is counted in actionCount, apart from the talk. Once it is over the rat goes back to
  // frame 1 and the doctor asks for the opener again, as h_opener3.
  clips["Roxy_playrat_273"].countsAt(1, actionCount).repeatsUntil(29, actionCount, 3, [this](Clip&) {
    both(Frame("normal"), Frame("normal"));
    showDHint("h_opener3");
    pose("rat", 1);
    pose("roxy1", Frame("normal"));
  });
  // From here the close-up begins: it plays from frame 2, its tools and torch are blanked, and its
  // own Roxy goes to frame 3.
  clips["Roxy_normalmouthcamera_1024"].afterPasses(7, talkCount, 3, [this](Clip&) {
    both(Frame("normal"), Frame("normal"));
    child("roxyZoom").gotoAndPlay(2);
    zoomTools(Frame("blank"));
    pose("roxyZoom.torch", Frame("blank"));
    pose("roxyZoom.roxy1", 3);
  });
}

void Step6_Vetmend::scriptZoom(LevelScripts& clips) {
  // The close-up rests on frame 1 until it is sent on. Frame 2 sets it up, "activity" opens the
  // work, and frame 10 follows the way out.
  clips["Roxy_facezoom_1050"]
      .stopsAt(1)
      .at(2, [this](Clip&) { zoomFrame2(); })
      .endsAt(Frame("activity"), [this](Clip&) { zoomActivity(); })
      .endsAt(10, [this](Clip&) { zoomedOut(); });
  clips["Mc_Roxyinzoom_1051"].stopsAt(1).stopsAt(5);
  // Both germ sounds are cut before the zoom-out, or they would run on over the ward.
  clips["Roxy_mouthinzoomopener_1054"].afterPasses(10, talkCount, 5, [this](Clip&) {
    stopSound(SOUND_GERMATTACK);
    stopSound(SOUND_GERMDANCE);
    child("roxyZoom").gotoAndPlay(Frame("zoomout"));
  });
  // The spray starts with the clip and has to be stopped by hand at the end. Roxy's "water" pose
  // is set after chooseActivity, so it is the last one given to her here.
  clips["Roxy_mouthinzoomwashcopy_1069"].playsAt(1, "SpraySound").endsAt(31, [this](Clip&) {
    stopSound(SOUND_SPRAYSOUND);
    pose("roxyZoom.jet", 1);
    chooseActivity();
    pose("roxyZoom.roxy1", Frame("water"));
  });
  clips["Roxy_mouthinzoomwashsucker_1073"].playsAt(1, "SpraySound").endsAt(21, [this](Clip&) {
    stopSound(SOUND_SPRAYSOUND);
    chooseActivity();
    pose("roxyZoom.sucker", 1);
  });
  // The carried tool is dropped on frame 2, as soon as the clip leaves its rest, because the clip
  // itself shows the pulling from there on.
  clips["Roxy_normalteethremovezoom_1075"]
      .stopsAt(1)
      .at(2, [this](Clip&) { removeDragObject(); })
      .playsAt(27, "PluckingSound")
      .endsAt(37, [this](Clip&) {
        chooseActivity();
        pose("roxyZoom.cutter", 1);
        glow("roxyZoom.cutter", false);
      });
  // The flag is raised before the zoom-out starts, so it is already set for whatever runs at the
  // end of it. Both tooth clips below keep their own copy of this lambda, which outlives the
  // function.
  const auto toothSet = [this] {
    isTeethHint = true;
    child("roxyZoom").gotoAndPlay(Frame("zoomout"));
  };
  // The cutter is blanked while the tooth appears and comes back to frame 1 just before the
  // close-up is left.
  clips["Roxy_normalteethappear_1076"]
      .stopsAt(1)
      .at(2, [this](Clip&) { pose("roxyZoom.cutter", Frame("blank")); })
      .playsAt(14, "Indicator")
      .endsAt(21, [this, toothSet](Clip&) {
        pose("roxyZoom.cutter", 1);
        toothSet();
      });
  clips["Roxy_normalteethappearcopy_1077"].stopsAt(1).endsAt(51, [toothSet](Clip&) { toothSet(); });
  clips["Fillbarcopy_862"].stopsAt(1).endsAt(12, [this](Clip&) { afterTorch(); }).stopsAt(13);
  // The brush holder leaves its inner brush to play on: no kind of brush is chosen here.
  clips["Brushactivity_1037"].stopsAt(1).stopsAt(2).stopsAt(3);
  clips["Softyellowbrushcopy_1040"].endsAt(12, [this](Clip&) { chooseActivity(); });
  clips["Mc_Thoothpastebunchcopy_1033"]
      .stopsAt(1)
      .pressesAt({1}, true, false)
      .stopsAt(2)
      .pressesAt({2}, false, true);
  // The doctor's next wish, h_opener1, waits for the bin's clip to finish.
  clips["dustbin_1002"].stopsAt(1).playsAt(2, "Dustbin").endsAt(7, [this](Clip&) { showDHint("h_opener1"); });
  clips["mouse_1028"].stopsAt(1);
  clips["NewToothOnTray"].stopsAt(Frame("activity")).stopsAt(10);
}

}  // namespace glowbox::vetmend
