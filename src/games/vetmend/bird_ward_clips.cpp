/*
 * Drives the bird's level from its animations: when a clip reaches a given frame, its script poses
 * the other clips, starts or stops sounds and puts up the next wish, so one clip's end sets off
 * the next part of the story. The talks share talkCount and loop until it says they have been said
 * twice, so two of them must not run at once. In the close-up, the finishing clips set a progress
 * flag and then call afterZoomOut, which picks the next step from what is done.
 */
#include "bird_ward.h"

namespace glowbox::vetmend {
namespace {

// A talk that says its piece twice: passes are counted at `count`, and below two the talk goes back to its
// "continuetalk"; the count is shared with the other talks of the level.
Script talkTwice(int& passes) {
  // Holds a reference, not a copy, so the counter must outlive the script; the callers here pass
  // the level's own talkCount.
  return [&passes](Clip& talk) {
    // In a talk counted at frame 4 and tested at 23, the first test finds 1 and loops; the second
    // finds 2, zeroes the count for the next talk and lets the clip run on to its end.
    if (passes >= 2) {
      passes = 0;
      return;
    }
    talk.gotoAndPlay(Frame("continuetalk"));
  };
}

}  // namespace

void Step5_Vetmend::scriptClips(LevelScripts clips) {
  Step_Ward::scriptClips(clips);
  clips["hintbubbleJake2_985"].stopsAt(1).endsAt("end", [this](Clip&) { actJHint(); });
  // The doctor stands on the left here; his bubble points back at him.
  clips["hintbubbleDoctorLeft_1086"].stopsAt(1).endsAt("end", [this](Clip&) { actDHint(); });
  clips["charliehiont_993"].stopsAt(1).endsAt("end", [this](Clip&) { actCHint(); });
  scriptCharlie(clips);
  scriptJake(clips);
  scriptCloseUps(clips);
}

void Step5_Vetmend::scriptCharlie(LevelScripts& clips) {
  // His tense sound lasts only while he is tense.
  clips["Mc_Charliestep2_893"].posesSilence(
      {SOUND_CHARLIETENSE},
      {{Frame("tense"), SOUND_CHARLIETENSE}, {Frame("ExptenseCharlie"), SOUND_CHARLIETENSE}});
  // The look moves the clip that holds it, reached through parent(), instead of naming a clip of
  // the level.
  clips["Charlienormallookdroper_241"].endsAt(
      11, [](Clip& look) { look.parent().gotoAndStop(Frame("Stand back side")); });
  clips["Flyinggotobathtub_896"].actsDownTo(2).playsAt(3, "CharlieFlying").endsAt(25, [this](Clip&) {
    stopSound(SOUND_FLYING);
    pose("jack", Frame("come"));
    pose("charlie2", Frame("ExpnormalCharlie"));
  });
  clips["Charlielegbrakecryingcopy_895"].actsDownTo(2).countsAt(1, cryingCount).at(11, [this](Clip& cry) {
    // Passes one to three go back to frame 1 and the fourth brings up Jake's wish. The count is
    // not zeroed here and the test is for exactly four, so further passes go on crying without
    // asking again.
    if (cryingCount != 4) return cry.gotoAndPlay(1);
    showJHint("h_charlie1");
    setJHintPos(kJakeAsksAt);
  });
  clips["Charlielegbrakesayno_244"].actsDownTo(2).endsAt(22, [this](Clip&) {
    stopSound(SOUND_CHARLIENO);
    pose("jack", Frame("normal"));
    showJHint("h_chilli");
    setJHintPos(kJakeAsksAt);
    // setJHintPos has just placed the bubble with the old mirroring; this clears the flag and
    // places it once more on the same spot, unmirrored. Later calls to setJHintPos then keep that
    // side.
    mirrorJHint(false);
    pose("charlie2", Frame("ExpnormalCharlie"));
  });
  clips["Charliemouthinjectiondrop_246"]
      .actsDownTo(2)
      .at(21, [this](Clip&) { pose("dropper", 1); })
      .endsAt(25, [this](Clip&) {
        pose("doctor", Frame("normal"));
        pose("jack", Frame("normal"));
        showDHint("h_charlieclick");
        pose("charlie2", Frame("normalleg"));
      });
  clips["Charlielegcottonjumping_254"].actsDownTo(2).countsAt(1, jumpCount).at(11, [this](Clip& jump) {
    // One repeat: the first pass counts 1 and starts over, the second counts 2 and hands the scene
    // to the doctor and Jake.
    if (jumpCount != 2) return jump.gotoAndPlay(1);
    pose("doctor", Frame("lookroxy"));
    pose("jack", Frame("dailog3"));
  });
  clips["Mc_DoctorAnormaldialog_690"]
      .actsDownTo(2)
      .countsAt(4, talkCount)
      .at(19, talkTwice(talkCount))
      .endsAt(21, [this](Clip&) {
        playEffects("JackTense");
        pose("jack", Frame("Shock expression"));
        pose("doctor", Frame("normal"));
      });
  clips["Mc_DoctorAlaughingldjsljfg_685"]
      .actsDownTo(2)
      .countsAt(1, laughCount)
      .endsAt(11, [this](Clip& laugh) {
        // Counted at frame 1 and tested at the end: the first laugh leaves 1 and replays, the
        // second leaves 2, zeroes the count and lets Charlie jump.
        if (laughCount < 2) return laugh.gotoAndPlay(1);
        laughCount = 0;
        pose("jack", Frame("normal"));
        playEffects("CharlieEntry");
        pose("charlie2", Frame("jumping"));
        pose("doctor", Frame("normal"));
      });
  clips["Mc_Injectionbottle_942"].stopsAt(1);
  clips["Dettolbottlecopy3_945"].actsDownTo(2).endsAt(13, [this](Clip&) {
    dropFlag = true;
    child("drop").nextFrame();
  });
}

void Step5_Vetmend::scriptJake(LevelScripts& clips) {
  // Each pose keeps only the mood sound that fits it.
  clips["Mc_Jakestand3_4hospitalforcharlie_902"].posesSilence(
      {SOUND_JACKLAUGH, SOUND_JAKETENSE, SOUND_JAKESOB}, {{Frame("laugh"), SOUND_JACKLAUGH},
                                                          {Frame("laugh2"), SOUND_JACKLAUGH},
                                                          {Frame("happy"), SOUND_JACKLAUGH},
                                                          {Frame("tense"), SOUND_JAKETENSE},
                                                          {Frame("tense1"), SOUND_JAKETENSE},
                                                          {Frame("ExptenseCharlieleg"), SOUND_JAKETENSE},
                                                          {Frame("sobbing"), SOUND_JAKESOB},
                                                          {Frame("ExpsobbingCharlieleg"), SOUND_JAKESOB}});
  // Registers a two-pass talk. A pass is counted at frame `count`, the loop is decided at `test`,
  // and `then` runs at `end`, so the three must rise in that order, as in 4, 17, 19.
  const auto talk = [&clips, this](const std::string& name, int count, int test, int end, Script then) {
    clips[name].actsDownTo(2).countsAt(count, talkCount).at(test, talkTwice(talkCount)).endsAt(end, then);
  };
  const auto backToJake = [this](std::string_view wish) {
    // The wish is copied into a string of its own, because the script runs long after the view
    // passed in here may have gone.
    return [this, wish = std::string(wish)](Clip&) {
      showJHint(wish);
      setJHintPos(kJakeAsksAt);
      pose("jack", Frame("ExpnormalCharlieleg"));
    };
  };
  talk("Mc_Jackmovehandcharlieheadcopy_923", 4, 17, 19, [this, backToJake](Clip& clip) {
    pose("doctor", Frame("normal"));
    backToJake("h_charlie2")(clip);
  });
  talk("Mc_Jacksaycomehere_916", 4, 23, 25, [this](Clip&) {
    playEffects("charlieno");
    pose("charlie2", Frame("sayno"));
  });
  // talk returns nothing to chain on, so the voice is added by looking the same clip up again.
  clips["Mc_Jacksaycomehere_916"].playsAt(3, "jakeHarley");
  talk("Mc_Jackwithcharlietaketreatment_928", 3, 23, 25, backToJake("h_charlie3"));
  talk("Mc_Jacknomalcopy3_910", 4, 22, 25, [this](Clip&) {
    stopSound(SOUND_CHARLIEENTRY);
    pose("doctor", Frame("normal"));
    showJHint("h_charlie4");
    setJHintPos(kJakeAsksAt);
    pose("jack", Frame("normal"));
  });
  talk("Mc_Jackwithcharliedialogcopy_912", 5, 22, 25, [this](Clip&) {
    pose("doctor", Frame("laugh"));
    playEffects("DocLaugh");
    playEffects("JackLaugh");
    pose("jack", Frame("happy"));
  });
  clips["Mc_Jackwithcharliedialogcopy_912"].playsAt(4, "jakethanks");
  clips["Mc_Jackshockexpression_913"].actsDownTo(2).endsAt(21, [this](Clip&) {
    pose("charlie2", Frame("leg break crying1"));
    playEffects("CharlieCrying");
    pose("jack", Frame("tense1"));
  });
  clips["Mc_Jackchillicharlieeat_921"].actsDownTo(2).playsAt(13, "charlieeat").endsAt(41, [this](Clip&) {
    stopSound(SOUND_CHARLIEEAT);
    pose("jack", Frame("dailog2"));
  });
}

void Step5_Vetmend::scriptCloseUps(LevelScripts& clips) {
  clips["Charli_legzoom_956"]
      .stopsAt(1)
      .endsAt(5,
              [this](Clip& zoom) {
                zoom.child("xrayanim").gotoAndStop(2);
                playEffects("SoundScanning");
              })
      .endsAt(10, [this](Clip& zoom) {
        // This part is reached after the xrey_962 script sends xrayzoom to "zoomout"; it brings
        // the doctor and Jake back into talk and steps the close-up past the frame it has ended
        // on.
        pose("doctor", Frame("Doctordialog1"));
        pose("jack", Frame("looktodoc"));
        pose("xray", 1);
        zoom.nextFrame();
      });
  clips["csab_967"].endsAt(11, [this](Clip&) {
    stopSound(SOUND_SCANNING);
    playEffects("AfterScan");
    pose("xrayzoom.leganim", 2);
  });
  clips["xrey_962"].countsAt(1, actionCount).at(15, [this](Clip& picture) {
    // The picture runs through twice before the close-up leaves: 1 at the first test replays it, 2
    // stops it and zeroes actionCount for its next use.
    if (actionCount < 2) return picture.gotoAndPlay(1);
    picture.stop();
    stopSound(SOUND_AFTERSCAN);
    actionCount = 0;
    child("xrayzoom").gotoAndPlay(Frame("zoomout"));
  });
  clips["Charli_legzoomcopy_969"]
      .endsAt(1, [this](Clip&) { doctorAsks.bubble.hide(); })
      .endsAt("activity",
              [this](Clip&) {
                stopSound(SOUND_TALK);
                // This frame can be reached more than once, since the cotton's script poses
                // legZoom here again. afterZoomOut therefore runs on each arrival, while the
                // antiseptic wish below is set just while isDettol holds.
                afterZoomOut();
                if (!isDettol) return;
                doctorAsks.bubble.hide();
                setDLabel("h_dettol");
                SetHand();
              })
      .at("zoomout",
          [this](Clip& zoom) {
            // The leg is switched to its bandaged look as the view draws back, and the loose rolls
            // go with the close-up.
            zoom.child("leg").gotoAndStop(Frame("bandaged"));
            hide({"cottonroll", "gauzeband"});
          })
      .at(7,
          [this](Clip& zoom) {
            charlieDone();
            zoom.nextFrame();
          })
      .stopsAt(9);
  clips["Dettolbottle_952"].stopsAt(1).endsAt(4, [this](Clip&) {
    setDLabel("h_cotton");
    enable("hitcotton");
    SetHand();
  });
  // The pour ends on the poured bottle.
  clips["Mc_Dettolpouring_953"].endsAt(20, [](Clip& pour) { pour.parent().nextFrame(); });
  clips["Cottonanimation_982"].stopsAt(1).at(14, [this](Clip& rub) {
    // Counts by itself at the test frame. It replays from frame 2 because frame 1 is where the
    // clip rests: the first rub makes 1 and repeats, the second makes 2 and finishes.
    if (++talkCount < 2) return rub.gotoAndPlay(2);
    talkCount = 0;
    rub.stop();
    rub.child("cotton").hide();
    // Set before afterZoomOut, which picks the next step by what has been done; the other way
    // round it would still find the leg uncleaned.
    isClean = true;
    afterZoomOut();
    pose("legZoom", Frame("activity"));
  });
  clips["Mc_nailclippercopy2_977"]
      .stopsAt(1)
      .playsAt(3, "Cutting")
      .silencesAt(5, {SOUND_CUTTING})
      .endsAt(13, [this](Clip&) {
        // With fewer than four nails cut, the clippers go back to the hand for another; at four
        // they are taken away and the next step is chosen.
        if (nailCount < 4) return attachCutter();
        removeDragObject();
        afterZoomOut();
        pose("legZoom.leg", 3);
      });
  clips["Symbol17copy2_950"].playsAt(7, "dip").endsAt(18, [this](Clip&) {
    stopSound(SOUND_DIP);
    attachPlaster();
  });
  clips["cottonrollffff_971"].endsAt(19, [this](Clip&) {
    resetDHint();
    // The flag goes up before the next step is picked, as with the cotton above and the gauze
    // below.
    isPlaster = true;
    afterZoomOut();
  });
  clips["cottonrollffffcopy2_972"].endsAt(18, [this](Clip&) {
    isGauze = true;
    glow("legZoom.gauzeband", false);
    afterZoomOut();
  });
  clips["cottonrolloverbandage_974"].endsAt(19, [this](Clip&) {
    pose("cottonroll", 1);
    glow("cottonroll", false);
    // The padding is the last step, so it sets no flag and asks for no next one: the zoom out
    // leads on to charlieDone.
    child("legZoom").gotoAndPlay(Frame("zoomout"));
  });
}

}  // namespace glowbox::vetmend
