/*
 * Ties frames of the pool level's animation clips to its story: at a given frame a handler plays
 * sounds, turns other characters to matching poses, or moves the clip's own holder on. Control
 * runs as a chain: a pose ends, its handler calls a method of the step or starts a wait, and that
 * leads to the next pose. Clips that serve more than one scene are told apart by turn counters and
 * one-shot flags in the step, which must be set before the frame that reads them. The handlers
 * keep a pointer to the step, so they must not run after it is gone.
 */
#include "pool.h"

namespace glowbox::splasha {
namespace {

// A pose sends the holder that shows it on.
void holderTo(Clip& pose, const char* label) { pose.parent().gotoAndStop(label); }

}  // namespace

void Step4_Splasha::scriptClips(LevelScripts clips) {
  ShowStep::scriptClips(clips);
  scriptDolphins(clips);
  scriptPeople(clips);
  scriptBanner(clips);

  // The hints rest on frame 1 and act at the label canAct rather than at a frame number, so the
  // label must stay in each hint clip.
  clips["hintlumi4_1044"].stopsAt(1).endsAt("canAct", [this](Clip&) { actHintH(); });
  clips["hintInstructor4_1046"].stopsAt(1).endsAt("canAct", [this](Clip&) { actHintI(); });
  clips["hintAshley4_1045"].stopsAt(1).endsAt("canAct", [this](Clip&) { actHintA(); });
  clips["hintmom4_1047"].stopsAt(1).endsAt("canAct", [this](Clip&) { actHintM(); });
}

void Step4_Splasha::scriptDolphins(LevelScripts clips) {
  // The greeting dolphin swims up to the edge, for Lumi and then for Ashley.
  clips["mOVE_1068"].playsAt(2, "goNearSound").endsAt(5, [this](Clip&) {
    // One swim serves both greetings, and goNearBabyTurn says whose it is. Neither branch moves
    // the holder here, so that is left to the method called.
    goNearBabyTurn == 1 ? goNearBabyTurn1Done() : goNearBabyDone();
  });
  clips["mc_dolphinshakehead_1073"].endsAt(19, [this](Clip& shake) {
    playEffects("laugh");
    pose("instructor4", "laughBabyAfterShakeHead");
    startHold();
    holderTo(shake, "normal");
  });
  clips["mc_dolphinforach_1074"].playsAt(10, "shout2").endsAt(18, [this](Clip& kiss) {
    // Both kisses end in goBack, but they lead to different scenes. On turn 0 goBackTurn is left
    // alone and the instructor returns to normal; on a later turn goBackTurn becomes 1, so the
    // swim back calls goBackTurn1Done instead of goBackDone. It has to be set before the holder
    // shows goBack.
    if (dolly5KissTurn == 0) {
      dolly5KissDone();
    } else {
      goBackTurn = 1;
    }
    holderTo(kiss, "goBack");
  });
  clips["mc_dolphingoBack_1078"].playsAt(2, "goNearSound").endsAt(3, [this](Clip&) {
    // The turn's method runs first, then dolly4 and dolly5 change over in the same handler, so the
    // dolphin passes from one holder to the other without a gap.
    goBackTurn == 1 ? goBackTurn1Done() : goBackDone();
    pose("dolly4", "normal");
    pose("dolly5", "blank");
  });
  clips["mc_dolphinEatfish_1076"].playsAt(19, "comeUpSound").endsAt(23, [this](Clip& eat) {
    takeFishDone();
    holderTo(eat, "normal");
  });
  clips["mc_dolphindown_1075"].playsAt(5, "comeUpSound").endsAt(8, [this](Clip& dive) {
    dolly5GoDownDone();
    holderTo(dive, "blank");
  });

  // Rises: the fourth goes on to its hoop jump while one is due.
  clips["mc_dolphinincopy_1070"].playsAt(3, "comeUpSound").endsAt(11, [this](Clip& rise) {
    // A one-shot flag picks the exit of the rise. It is cleared before the jump, so the next rise
    // ends in normal unless the flag is raised again; Lumi's hoop pose is set along with the jump
    // so that the two match.
    if (!isDolly4JumpFromBabyRing) return holderTo(rise, "normal");
    isDolly4JumpFromBabyRing = false;
    pose("baby2", "withHulahoopJump");
    holderTo(rise, "jumpFromRing");
  });
  clips["mc_dolphininstep4_1111"].playsAt(4, "comeUpSound").endsAt(12, [this](Clip& rise) {
    // Cleared ahead of the early return, so it drops on a plain rise as well as on one that leads
    // to the jump.
    isDolly3ComeUpAfterBothJump = false;
    if (!isDolly3JumpFromBabyRing) return holderTo(rise, "normal");
    isDolly3JumpFromBabyRing = false;
    pose("baby2", "withHulahoopJump");
    holderTo(rise, "jumpFromRing");
  });
  clips["mc_dolphincomeup6_1066"].playsAt(3, "comeUpSound").endsAt(10, [](Clip& rise) {
    holderTo(rise, "normal");
  });
  clips["mc_dolphincomeup7_1096"].playsAt(3, "comeUpSound").endsAt(10, [](Clip& rise) {
    holderTo(rise, "normal");
  });
  // Its first call after it has come up is a shout.
  clips["mc_dolphinopenMouth7_1097"].at(2, [this](Clip&) {
    // The frame comes round with each pass of the pose; spending the flag on the first one keeps
    // the later passes silent.
    if (!canDollyOpenMouthSound) return;
    canDollyOpenMouthSound = false;
    playEffects("shout2");
  });

  // The hoops.
  clips["MASKJUMPING_864"]
      .playsAt(1, "comeUpSound")
      .at(3,
          [this](Clip&) {
            everyone({"dad", "mom", "baby2", "ashley1"}, "lookHappily");
          })
      .playsAt(10, "ringJump")
      .endsAt(14, [this](Clip& jump) {
        jumpFromRingDone();
        holderTo(jump, "blank");
      });
  clips["mc_dolphindowncopy_1069"].playsAt(6, "comeUpSound").endsAt(9, [this](Clip& dive) {
    isWaitBeforeDolly4JumpBabyRing.start();
    holderTo(dive, "blank");
  });
  clips["mc_dolphindowncopy2_859"].playsAt(6, "comeUpSound").endsAt(10, [this](Clip& dive) {
    // The same dive is used more than once, and only on turn 1 does it start the wait that carries
    // the story on. On other turns the dolphin just disappears.
    if (dolly6GoDownTurn == 1) dolly6GoDownTurn1Done();
    holderTo(dive, "blank");
  });
  clips["jumping_1071"].playsAt(1, "comeUpSound").playsAt(9, "ringJump").endsAt(20, [this](Clip& jump) {
    // The hoop jumps are linked by waits: the end of this one starts the wait before the third
    // dolphin's jump, and the end of that jump starts the wait after both.
    dolly4JumpFromRingDone();
    holderTo(jump, "blank");
  });
  clips["jumpinring_1113"]
      .playsAt(10, "ringJump")
      .at(15,
          [this](Clip&) {
            // The cheer comes four frames before the jump ends, while the wait starts only at
            // frame 19. The instructor's holder name is read when the frame is reached, so the
            // clap goes to the holder she has at that moment.
            show("hulahoop");
            playEffects("groupClap");
            everyone({"baby2", "dad", "mom", instructor.holder.c_str()}, "clap");
            pose("ashley1", "clapAfterBothDollyJumpBabyRing");
            startHold();
          })
      .endsAt(19, [this](Clip& jump) {
        isWaitAfterBothDollyJumpBabyRing.start();
        holderTo(jump, "blank");
      });

  // The dance with Lumi: it goes round until she has stopped, and then ends its own pass.
  clips["mc_dolphindance2copy2_866"]
      .playsAt(4, "comeUpSound")
      .playsAt(13, "shakeSplash")
      .playsAt(20, "stopShakeSplash")
      .playsAt(21, "shakeSplash")
      .playsAt(28, "stopShakeSplash")
      .playsAt(29, "shakeSplash")
      .playsAt(37, "stopPlayRing1")
      .playsAt(41, "comeUpSound")
      .at(44, [this](Clip& dance) {
        // The flag is raised by Lumi's shakeBody clip when she finishes. It is looked at only
        // here, so a flag raised at frame 10 lets the dolphin dance on to frame 44 before it
        // rests.
        if (!dolly6CanStopDance) return;
        dolly6CanStopDance = false;
        dance.stop();
        holderTo(dance, "normal");
      });

  // The fin, the seat and the ride.
  clips["mc_dolphinholdfin_1098"]
      .at(1, [this](Clip&) { holdFinPasses = 0; })
      .playsAt(3, "comeUpSound")
      .at(4,
          [this](Clip&) {
            playEffects("groupClap");
            pose("baby2", "clap");
            takePhotoTurn = 1;
            pose("mom", "takePhoto");
            everyone({"dad", "ashley1"}, "clapAtHoldFinAct");
            startHold();
          })
      .at(8,
          [this](Clip&) {
            // The count is still 0 only on the first pass, so the sound is started once and not
            // again if the loop comes back over this frame.
            if (holdFinPasses == 0) playEffects("playRing1");
          })
      .at(19,
          [this](Clip& hold) {
            // The first arrival makes the count 1 and jumps back to loop; the second makes it 2,
            // stops the ring sound and goes on to the label play, towards the end at frame 26.
            // Frame 1 zeroes the count, so entering the pose past that frame would keep the old
            // one.
            if (++holdFinPasses < 2) return hold.gotoAndPlay("loop");
            playEffects("stopPlayRing1");
            hold.gotoAndPlay("play");
          })
      .playsAt(23, "comeUpSound")
      .endsAt(26, [this](Clip&) { dollyHoldFinDone(); });
  clips["mc_dolphinSittingposecopy2_1120"].endsAt(11, [this](Clip& sit) {
    makeSitPoseDone();
    holderTo(sit, "sitPose");
  });
  clips["sittinganimation_1112"]
      .at(4,
          [this](Clip&) {
            for (const char* cheer : {"groupClap", "laughDad", "laughMom"}) playEffects(cheer);
            everyone({"mom", "dad"}, "laugh");
            everyone({"ashley1", "baby2"}, "clapForDollyRide");
            // The onlookers' laughter has its own wait, started while the ride is still moving, so
            // it runs beside the stage that begins at frame 7.
            isLaughAtRide.start();
          })
      .endsAt(7, [this](Clip&) { moveOutDone(); });
  // Like moveOutDone, this only starts a stage and leaves the holder as it is; the next pose is up
  // to that stage.
  clips["sittinganimationcopy_918"].endsAt(7, [this](Clip&) { dolly1ComeInDone(); });
  clips["sittinganimationcomingIn_1114"].endsAt(4, [this](Clip&) { dolly3ComingInDone(); });
  clips["mc_dolphinSittingposecopy7_1121"].endsAt(10, [this](Clip& sit) {
    // Raised before the holder turns to normal, so the resting clip finds it at frame 11 and
    // leaves for the last dive. Without it the rest simply plays past that frame.
    isDolly3FinalNormal = true;
    holderTo(sit, "normal");
  });
  // Once the rider is off, the rest ends in the last dive.
  clips["mc_dolphinrest3edge_1109"].at(11, [this](Clip& rest) {
    if (!isDolly3FinalNormal) return;
    isDolly3FinalNormal = false;
    rest.stop();
    holderTo(rest, "goDown");
  });
  clips["mc_dolphindowndolly3copy3_1110"].playsAt(7, "comeUpSound").endsAt(10, [this](Clip& dive) {
    isWaitAfterDolly3GoDown.start();
    holderTo(dive, "blank");
  });

  // The ball.
  clips["mc_dolphincatchball4_1015"].playsAt(11, "comeUpSound").playsAt(13, "ballTwo");
}

void Step4_Splasha::scriptPeople(LevelScripts clips) {
  // The instructor at the edge, with Lumi or Ashley beside her.
  clips["bodyBaby3_4hiDollyu_959"].playsAt(5, "dial_hiDolphy").endsAt(16, [this](Clip& hi) {
    // This is what sends dolly4 to goNearBaby, so the dolphin does not set off until the greeting
    // has been spoken.
    dial_HiDollyDone();
    holderTo(hi, "normal");
  });
  clips["bodyBaby3_4tenseLs3copy3_952"].playsAt(9, "babyScared").endsAt(16, [this](Clip&) {
    for (const char* laugh : {"laughAshley", "laughMom", "laughDad"}) playEffects(laugh);
    everyone({"dad", "mom"}, "laughAtBabyScare");
    pose("ashley1", "laughAtBabyScareFirstTime");
    startHold();
  });
  clips["bodyBaby3_4dial_dontScare_961"].playsAt(27, "babyNo").endsAt(41, [this](Clip& no) {
    dial_dontScareDone();
    holderTo(no, "babySad");
  });
  clips["Ashleydial_ashleyHiDolly_979"].playsAt(7, "ashHi").endsAt(18, [this](Clip& hi) {
    dial_ashleyHiDollyDone();
    holderTo(hi, "normalAshley");
  });
  // The end of this clip only puts the holder back; the story moves on from the dolphin's own kiss
  // clip.
  clips["Ashleynormalkiss_977"].playsAt(9, "kiss").endsAt(14,
                                                          [](Clip& kiss) { holderTo(kiss, "normalAshley"); });
  clips["Ashleydial_ashleyDollyFriend_980"]
      .at(4, [this](Clip&) { pose("baby2", "lookAshleyKissing"); })
      .endsAt(27, [this](Clip& talk) {
        dial_ashleyDollyFriendDone();
        holderTo(talk, "normalAshley");
      });
  clips["bodyBabyfish_973"].endsAt(18, [this](Clip& feed) {
    // Feeding settles the instructor: her timer starts afresh and she is marked content. Her next
    // pose, rubDolly, is set separately when the dolphin's eating clip ends.
    instructor.timer.reset(), instructor.content = true;
    holderTo(feed, "normal");
  });
  clips["bodyBabyrubanimation_969"]
      .at(4,
          [this](Clip&) {
            takePhotoTurn = 1;
            pose("mom", "takePhoto");
          })
      .endsAt(20, [this](Clip&) { rubDollyDone(); });
  clips["instrac_1copy2_970"].endsAt(29, [this](Clip&) { dial_BannerDone(); });

  // Lumi on the deck.
  clips["bodyBaby3_4lookHappily_1020"].endsAt(11, [this](Clip& look) {
    playEffects("groupClap");
    startHold();
    holderTo(look, "clapAfterDollyJumpThroughMamRing");
  });
  clips["bodyBaby3_4twoFingerAnim_1024"].playsAt(13, "chutki").endsAt(17, [this](Clip&) {
    // The snap is shown in two scenes. The first ends in twoFingerAnimDone; later yeahAnim leads
    // to dial_mLoving, which sets the turn to 1 before showing the snap again, and this end then
    // calls twoFingerAnimTurn1Done.
    twoFingerAnimTurn == 1 ? twoFingerAnimTurn1Done() : twoFingerAnimDone();
  });
  clips["bodyBaby3_4yeahAnim_1019"].playsAt(1, "babyHurray").endsAt(11, [](Clip& yeah) {
    holderTo(yeah, "dial_mLoving");
  });
  clips["bodyBaby3_4dial_mLoving_1018"].playsAt(7, "dial_lovable").endsAt(28, [this](Clip& love) {
    twoFingerAnimTurn = 1;
    holderTo(love, "twoFingerAnim");
  });
  clips["bodyBaby3_4shakeBody_1017"]
      .at(1, [this](Clip&) { shakePasses = 0; })
      .at(11,
          [this](Clip& dance) {
            // Lumi dances four passes. At the first arrival the count is 1 and dolly6 joins in; at
            // 1, 2 and 3 the clip goes back to loop; at 4 it runs on to the end at frame 14.
            if (++shakePasses == 1) pose("dolly6", "shakeBody");
            if (shakePasses < 4) dance.gotoAndPlay("loop");
          })
      .endsAt(14, [this](Clip& dance) {
        playEffects("stopShakeSplash");
        // Lumi stops now, but the dolphin reads this flag only at the end of its own pass, so the
        // two need not stop together.
        dolly6CanStopDance = true;
        babyShakeBodyDone();
        heroine.timer.reset(), heroine.content = true;
        holderTo(dance, "normal");
      });
  clips["bodyBaby3_4dial_mLovingcopy_1037"].playsAt(6, "babyYesPlain").endsAt(21, [this](Clip& yes) {
    dial_yesDone();
    holderTo(yes, "normal");
  });
  clips["Ashleynormalcopy18_1057"].playsAt(8, "ashYes").endsAt(22, [](Clip& yes) {
    holderTo(yes, "normal");
  });

  // The two balls, thrown twice to the dolphins.
  clips["bodyBabywithball_1033"]
      .playsAt(8, "ballTwo")
      .at(11,
          [this](Clip&) {
            // The laughter and the photo belong to the first throw only. The count goes up later,
            // at frame 20, so it is still 0 here on that throw and 1 on the second.
            if (babyThrowBalllCnt != 0) return;
            takePhotoTurn = 1;
            playEffects("laughDad");
            playEffects("laughMom");
            everyone({instructor.holder.c_str(), "dad"}, "laughWhilePlayBall");
            pose("mom", "takePhoto");
            startHold();
          })
      .at(20, [this](Clip& throwing) {
        // After the first throw the count is 1 and the clip plays on for another; after the second
        // it is 2 and the game is wound up. The clip is stopped before the holders change, so that
        // no third throw begins.
        if (++babyThrowBalllCnt < 2) return;
        throwing.stop();
        pose("dolly4", "normal");
        pose("dolly9", "blank");
        pose("dolly6", "normal");
        pose("ashley3", "blank");
        for (const char* cheer : {"groupClap", "laugh", "laughAshley"}) playEffects(cheer);
        pose("ashley1", "laughWithBall");
        everyone({"dad", "mom", instructor.holder.c_str()}, "clapAfterPlayBall");
        startHold();
        holderTo(throwing, "laughWithBall");
      });

  // The instructor's words and her ride.
  clips["mc_instructorlookatmomd1copy_1062"].endsAt(24, [this](Clip&) { dial_IWillShowDone(); });
  clips["mc_instructorgonearEdge_1064"].endsAt(3, [this](Clip&) { goNearEdgeDone(); });
  clips["mc_instructord1_1084"].endsAt(23, [this](Clip& come) {
    dial_comeLumiDone();
    holderTo(come, "normal");
  });
  clips["mc_instructorlaughpose_1091"].at(8, [this](Clip&) {
    // Testing for exactly 2 makes happyDone run once, on the second laugh; a third pass gives 3
    // and does nothing.
    if (++laughPasses == 2) happyDone();
  });

  // Mom's camera.
  clips["momtakephoto4_1010"].playsAt(3, "camera").endsAt(10, [this](Clip& photo) {
    // Lowers the mark that the rubbing, the fin and the ball scenes raise just before they send
    // mom to takePhoto, so it lasts as long as her photo.
    takePhotoTurn = 0;
    holderTo(photo, "lookAtBallPlay");
  });
  // The closing photo has its own clip, which reports to the step and leaves takePhotoTurn and the
  // holder alone.
  clips["momnormallumianddolphinphoto_1012"].playsAt(8, "camera").endsAt(22, [this](Clip&) {
    takeFinalPhotoDone();
  });
}

// The banner opens, types while open, and when it has closed the story goes on.
void Step4_Splasha::scriptBanner(LevelScripts clips) {
  // Only the open banner takes presses, so its back button pays once.
  for (int frame : {1, 2, 3})
    clips["baneer_1123"].at(frame, [frame](Clip& banner) { banner.setPresses(false, frame == 2); });
  // Typing starts only when the zoom has finished: the sound and isType begin together, and the
  // banner is sent to frame 2 by number, where other poses go by label.
  clips["zoom_1124"].endsAt(3, [this](Clip&) {
    playEffects("typing");
    isType = true;
    pose("bigBanner", 2);
  });
  // The step hears of the banner's end from this closing zoom, not from the press, so the story
  // waits until the animation is over.
  clips["zoomcopy2_1131"].endsAt(4, [this](Clip&) { bannerDone(); });
}

}  // namespace glowbox::splasha
