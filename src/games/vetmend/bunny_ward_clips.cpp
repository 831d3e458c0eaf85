/*
 * Turns key frames of the bunny visit's animations into the next beat of the story. When a clip
 * reaches a given frame it plays or stops a sound, poses Lumi, the doctor or the bunny, and often
 * puts the next wish in a bubble. A new pose brings up another animation, so the scene moves on as
 * a chain from clip to clip, with the player's actions in between. Several talks count their
 * passes in the same talkCount, and where one clip serves two moments, the wish in the bubble
 * tells them apart.
 */
#include "bunny_ward.h"

namespace glowbox::vetmend {

void Step4_Vetmend::scriptClips(LevelScripts clips) {
  Step_Ward::scriptClips(clips);
  clips["hintbubblelumi2_864"].stopsAt(1).endsAt("end", [this](Clip&) { actHint(); });
  // Lumi's poses at the bed stop her mood sounds that do not fit them.
  clips["Mc_Babystand3_4hospital_722"].posesSilence(
      {SOUND_CRY, SOUND_SOB, SOUND_TENSED, SOUND_WATCH, SOUND_LAUGH},
      {{Frame("watch"), SOUND_WATCH},
       {Frame("tense"), SOUND_TENSED},
       {Frame("Exptensebunny"), SOUND_TENSED},
       {Frame("Exptensebunny1"), SOUND_TENSED},
       {Frame("tense look doctor"), SOUND_TENSED},
       {Frame("sobbing"), SOUND_SOB},
       {Frame("Expsobbingbunny"), SOUND_SOB},
       {Frame("Expsobbingbunny1"), SOUND_SOB},
       {Frame("lookbunnylaugh"), SOUND_LAUGH},
       {Frame("happy1"), SOUND_LAUGH}});
  scriptLumi(clips);
  scriptBunny(clips);
  scriptProps(clips);
}

void Step4_Vetmend::scriptLumi(LevelScripts& clips) {
  // The greeting is a chain: Lumi's "hidoc" pose leads to her hello, whose end poses the doctor
  // "sayhi", and the end of his reply shows her wish h_bunny4. If one link goes, that wish is
  // never asked from here.
  clips["Babystnd3_4normalwithbunnynormal_763"].afterPasses(11, talkCount, 3,
                                                            [this](Clip&) { pose("baby1", Frame("hidoc")); });
  clips["Babywithbunnysayhidoct_749"].playsAt(3, "hello").endsAt(15, [this](Clip&) {
    pose("doctor", Frame("sayhi"));
    pose("baby1", Frame("lookdoc"));
  });
  clips["Mc_DoctorAnormaldialoghitolumi_698"].playsAt(6, "dochi").endsAt(24, [this](Clip&) {
    stopSound(SOUND_DOCHI);
    showHint("h_bunny4");
    setHintPos(kLumiAsksAt);
    pose("baby1", Frame("Expnormalbunny1"));
    pose("doctor", Frame("normal"));
  });
  clips["Mc_DoctorAnormaleyesdamaged_695"]
      .at(4, [this](Clip&) { pose("baby1", Frame("look at jake")); })
      .countsAt(7, talkCount)
      .at(24,
          [this](Clip& talk) {
            // The talk jumps back to "continuetalk" until talkCount has reached 2. The count then
            // returns to zero because other talks use the same counter, and the clip runs on to
            // frame 26.
            if (talkCount >= 2)
              talkCount = 0;
            else
              talk.gotoAndPlay(Frame("continuetalk"));
          })
      .endsAt(26, [this](Clip&) {
        playEffects("tense");
        pose("baby1", Frame("tense look doctor"));
        pose("doctor", Frame("normal"));
      });
  clips["Babystnd3_4tenselookdoc1_746"].at(11, [this](Clip& pose) {
    // The pose plays twice: the first pass makes the count 1 and restarts at frame 1, the second
    // makes it 2, which silences Lumi and lets the doctor ask for the cotton.
    if (++tenseCount == 2) {
      stopSound(SOUND_TENSED);
      showDHint("h_cotton");
      setDHintPos(kDoctorAsksAt);
    } else {
      pose.gotoAndPlay(1);
    }
  });
  clips["Babylookbunny_747"].afterPasses(11, talkCount, 3, [this](Clip&) {
    enable("hitbunny");
    showHint("h_bunny2");
    pose("baby1", Frame("normal"));
  });
  clips["Babywithbunnymovehandcopy1_750"].afterPasses(11, talkCount, 3, [this](Clip&) {
    // The same movement serves two moments. With h_bunny2 in the bubble it leads on to h_bunny3;
    // with another wish Lumi goes on to comfort the bunny.
    if (lumi.bubble.wish() == "h_bunny2") {
      showHint("h_bunny3");
      pose("baby1", Frame("Expnormalbunny"));
    } else {
      pose("baby1", Frame("Say dont worry"));
    }
  });
  clips["Babywithbunnymovehandcopy21_753"]
      .playsAt(3, "talk")
      .playsAt(3, "bunnyno")
      .silencesAt(20, {SOUND_TALK})
      .endsAt(23, [this](Clip&) {
        showHint("h_bunny");
        pose("baby1", Frame("Expnormalbunny"));
      });
  clips["Babywithbunnymovehanddust_751"].afterPasses(11, talkCount, 3, [this](Clip&) {
    if (lumi.bubble.wish() == "h_bunny2") {
      showHint("h_bunny3");
      setHintPos(kLumiAsksAt);
    } else {
      pose("baby1", Frame("Say dont worry"));
    }
  });
  clips["Babywithbunnymovehandcopy_754"]
      .playsAt(3, "loveu")
      .silencesAt(19, {SOUND_TALK})
      .endsAt(22, [this](Clip&) {
        showHint("h_bunny");
        pose("baby1", Frame("Expnormalbunny"));
      });
  clips["Babywithbunnylumppick1_748"].playsAt(3, "loveu").endsAt(21, [this](Clip&) {
    pose("doctor", Frame("laugh"));
    playEffects("DocLaugh");
    playEffects("laugh");
    pose("baby1", Frame("happy1"));
  });
}

void Step4_Vetmend::scriptBunny(LevelScripts& clips) {
  clips["Mc_rabbit_cottonmove_769"].endsAt(34, [this](Clip&) {
    showDHint("h_edropper");
    both(Frame("normal"), Frame("normal"));
    // Restarting Lumi's mood timer keeps the length of the treatment from counting towards her
    // next change of mood.
    heroine.timer.reset();
    pose("bunny", Frame("normal"));
  });
  clips["Mc_rabbit_eyedrop_771"]
      .playsAt(4, "CreamDrop")
      .silencesAt(8, {SOUND_CREAMDROP})
      .playsAt(9, "CreamDrop")
      .endsAt(17, [this](Clip&) {
        stopSound(SOUND_CREAMDROP);
        both(Frame("normal"), Frame("normal"));
        heroine.timer.reset();
        pose("edropper", 1);
        pose("bunny", Frame("Eye over hand"));
      });
  // From the eye drops on, the bunny gets back to Lumi without the player: "Eye over hand" ends in
  // "Jump baby hand", and that jump ends with the bunny's own holder blank and Lumi speaking.
  clips["Mc_rabbit_eyeoverhand_772"].endsAt(17, [this](Clip&) { pose("bunny", Frame("Jump baby hand")); });
  clips["Jumpbabyhand_773"].playsAt(5, "Jump").endsAt(13, [this](Clip&) {
    stopSound(SOUND_DOGJUMP);
    playEffects("bunnyno");
    pose("baby1", Frame("Say dont worry"));
    pose("bunny", Frame("blank"));
  });
  clips["Mc_rabbit_eatingcarrot_774"].playsAt(6, "BunnyEating").endsAt(58, [this](Clip&) {
    stopSound(SOUND_BUNNYEATING);
    showDHint("h_dettol");
    both(Frame("normal"), Frame("normal"));
    heroine.timer.reset();
    pose("bunny", Frame("normal1"));
  });
  clips["Mc_rabbit_applycottonwound_775"].afterPasses(10, talkCount, 2, [this](Clip&) {
    pose("doctor", Frame("normal"));
    showDHint("h_cream");
    doctorMood.hintCalled = true;
    pose("bunny", Frame("normal1"));
  });
  clips["Mc_rabbit_creamapply_777"].endsAt(17, [this](Clip&) {
    both(Frame("normal"), Frame("normal"));
    heroine.timer.reset();
    showDHint("h_bandage");
    // The looks change from wound to cream at the end of the rubbing, not when the cream is
    // dropped, so both flags must be switched together here.
    isCream = true;
    isWound = false;
    pose("cream", 1);
    pose("bunny", Frame("normal1"));
  });
  clips["Mc_rabbit_sayno_768"].endsAt(32, [this](Clip&) {
    stopSound(SOUND_BUNNYNO);
    pose("bunny", Frame("looksobbing"));
  });
  clips["Mc_rabbit_playball_780"].playsAt(12, "Ball");
  clips["Mc_rabbit_playballcopy_784"].endsAt(20, [this](Clip&) {
    showDHint("h_bandage1");
    both(Frame("normal"), Frame("normal"));
    // The injection and the ball return to frame 1 before the bunny starts to sob and the second
    // bandage is asked for.
    pose("injection", 1);
    pose("ball1", 1);
    heroine.timer.reset();
    playEffects("BunnyTense");
    pose("bunny", Frame("sobbing"));
  });
}

void Step4_Vetmend::scriptProps(LevelScripts& clips) {
  clips["Mc_Bunnyzoomactivity_857"]
      .stopsAt(1)
      .endsAt(Frame("activity"),
              [this](Clip&) {
                // Other visits to the close-up pass this frame too, and just the torch visit has
                // something to rub. Its wish then becomes h_btorchmoving, which is also what frame
                // 28 looks for on the way out.
                if (!dhintShows("h_torch")) return;
                doctorAsks.bubble.clip().show();
                doctorAsks.bubble.picture().gotoAndStop(Frame("h_btorchmoving"));
                setDHintPos(kDoctorAsksAt);
              })
      .endsAt(28, [this](Clip& zoom) {
        if (dhintShows("h_btorchmoving")) pose("doctor", Frame("eyes infect"));
        zoom.gotoAndStop(Frame("blank"));
      });
  // The flag is raised on frame 12, one before the frame where the bar stops, so the bar counts as
  // full before it comes to rest.
  clips["Fillbarcopy_862"].stopsAt(1).endsAt(12, [this](Clip&) { flag1 = true; }).stopsAt(13);
  // The wet cotton comes into the hand when the bowl's animation ends, not at the press that
  // starts it; the first bottle clip below does the same with the dropper.
  clips["Mc_Emptybowlcopy2_837"].endsAt(9, [this](Clip&) { attachCotton(); });
  clips["Eyebottlecopy_820"].endsAt(13, [this](Clip&) { attachDropper(); });
  clips["Eyebottlecopy2_821"].endsAt(1, [this](Clip&) { attachDropper(); });
  clips["injectioncopy2_785"].pressesAt({1}, true, false).stopsAt(20);
  // A fresh ball waits on the tray, so the second cotton has somewhere to be taken from.
  clips["Dettolbottlestep4_839"].stopsAt(1).endsAt(4, [this](Clip&) {
    pose("cotton", 1);
    showDHint("h_cotton1");
  });
  clips["Droppingdettole_844"]
      .playsAt(6, "CreamDrop")
      .silencesAt(13, {SOUND_CREAMDROP})
      .endsAt(23, [this](Clip&) { pose("antiseptic", 4); });
  clips["injection_822"].stopsAt(1).endsAt(3, [this](Clip&) {
    pose("doctor", Frame("normal"));
    // The spot for the injection takes presses only from here, together with the wish that asks
    // for it.
    enable("hitInjection");
    showDHint("h_injection1");
  });
  // The hide on frame 2 and the show on frame 26 are a pair: the bottle is out of sight while the
  // syringe animation plays, and the injection moves to frame 3 once it is over.
  clips["syringe_animation_824"].at(2, [this](Clip&) { hide("bottle1"); }).endsAt(26, [this](Clip&) {
    show("bottle1");
    pose("injection", 3);
  });
}

}  // namespace glowbox::vetmend
