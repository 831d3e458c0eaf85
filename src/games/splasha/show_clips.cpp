/*
 * Scripts the animation clips of the dolphin show: at chosen frames a clip plays a sound, poses
 * another actor, starts a wait or tells the level that its pose has ended. Control passes from
 * clip to clip this way, as when Lumi's question poses mom, whose refusal in turn poses Lumi or
 * the instructor. Looping poses count their passes in members of the level. Flags such as
 * dolphinCanJump, dolphinCanStopDance and isSadAfterNo are raised in one place and read by another
 * clip when it reaches its checking frame.
 */
#include "show.h"

namespace glowbox::splasha {
namespace {

// A pose sends the holder that shows it on.
void holderTo(Clip& pose, const char* label) { pose.parent().gotoAndStop(label); }

}  // namespace

void Step3_Splasha::scriptClips(LevelScripts clips) {
  ShowStep::scriptClips(clips);
  scriptDolphins(clips);
  scriptPeople(clips);

  // Reaching canAct makes a demand answerable: the call restarts the actor's patience, marks it as
  // waiting and lets the level point, while wants accepts a demand only with the bubble in this
  // pose.
  clips["hintlumi3_904"].stopsAt(1).endsAt("canAct", [this](Clip&) { actHintH(); });
  clips["hintInstructor_3_912"].stopsAt(1).endsAt("canAct", [this](Clip&) { actHintI(); });
  clips["hintAshley_3_908"].stopsAt(1).endsAt("canAct", [this](Clip&) { actHintA(); });
  clips["hintmom_3_890"].stopsAt(1).endsAt("canAct", [this](Clip&) { actHintM(); });

  // The flash rests on frame 1 until something plays it; frame 57 rewinds it and only then sets
  // cam2 going from frame 2.
  clips["mc_flash_805"].stopsAt(1).at(57, [this](Clip& flash) {
    flash.gotoAndStop(1);
    child("cam2").gotoAndPlay(2);
  });
  clips["mc_flashcopy_806"].stopsAt(1).at("done", [](Clip& flash) { flash.gotoAndStop(1); });
  clips["BALLininstructorstep3_804"].pressesAt({1}, true, false);
}

void Step3_Splasha::scriptDolphins(LevelScripts clips) {
  // The jumpers' rests end in a jump while the show asks for jumps, once after each rise.
  const auto jumpsAgain = [this](int& passes) {
    // The counter is held by reference and must be a member of the level: a local passed here
    // would be gone by the time the clip reaches its frame.
    return [this, &passes](Clip& rest) {
      // dolphinCanJump is tested first, so passes made while jumps are off are not counted. From 0
      // the first counted pass gives 1 and jumps; a counter set to 4 goes on to 5 and 6, misses
      // the 1, and the dolphin stays at rest until the count is put back.
      if (!dolphinCanJump || ++passes != 1) return;
      rest.stop();
      passes = 0;
      holderTo(rest, "jump");
    };
  };
  // The three rest poses share one counter, so a pass counted in one counts for the others too.
  clips["mc_dolphincopy2_845"].at(11, jumpsAgain(loopCountDolly3Normal));
  clips["mc_dolphinopenMouthAnim12_849"].at(11, jumpsAgain(loopCountDolly3Normal));
  clips["mc_dolphinopenMouthAnim1copy_1067"].at(10, jumpsAgain(loopCountDolly3Normal));
  clips["mc_dolphin4normal_856"].at(11, jumpsAgain(loopCountDolly4Normal));

  // The second jump starts a wait of its own: a count of 1 starts isDolly3JumpWaiting, 2 starts
  // isDolly3JumpWaiting1. The count is not reset here.
  clips["mc_dolphinjumpingcopy_850"].playsAt(1, "comeUpSound").playsAt(3, "jump").endsAt(11, [this](Clip&) {
    (++dolly3JumpCount == 2 ? isDolly3JumpWaiting1 : isDolly3JumpWaiting).start();
  });
  clips["mc_dolphincomeUpStep4copy_851"].playsAt(3, "comeUpSound").endsAt(10, [this](Clip& rise) {
    // Puts the counter past the 1 that sets off a jump, so after this rise the dolphin rests.
    if (dolly3ComeUpTurn == 1) loopCountDolly3Normal = 4;
    holderTo(rise, "normal");
  });
  clips["mc_dolphinjumpingstep4dolly6_858"]
      .playsAt(1, "comeUpSound")
      .at(6,
          [this](Clip&) {
            // Lowering the flag at once keeps the family's cheer, and the hold it starts, to a
            // single jump.
            if (!isFirstJump) return;
            isFirstJump = false;
            for (const char* cheer : {"crowdClap", "groupClap", "groupYeah"}) playEffects(cheer);
            pose("mom", "clap");
            pose("dad", "clapAfterDollyFirstJump");
            startHold();
            everyone({"baby", "ashley"}, "yeahAnim");
            clapAudience();
          })
      .playsAt(9, "jump")
      .endsAt(12, [this](Clip&) {
        (++dolphinJumpCount == 2 ? isDolly4JumpWaiting1 : isDolly4JumpWaiting).start();
      });
  clips["mc_dolphincomeUpStep4_860"].playsAt(5, "comeUpSound").endsAt(12, [this](Clip& rise) {
    // On turn 1 the level chooses what follows, and the holder is not sent to normal from here.
    if (dolly4ComeUpTurn == 1) return dolly4ComeUpTurn1Done();
    holderTo(rise, "normal");
  });

  clips["mc_dolphinjumpingcopy9_852"].playsAt(1, "comeUpSound").playsAt(5, "jump").stopsAt(14);
  clips["mc_dolphinjumpingcopy8_861"]
      .playsAt(1, "comeUpSound")
      .playsAt(5, "jump")
      .at(8, [this](Clip&) { hide("ringGW"); })
      .endsAt(15, [this](Clip&) { dolly4JumpOnRingDone(); });

  clips["mc_dolphincopy21_877"]
      .playsAt(3, "comeUpSound")
      .at(5,
          [this](Clip&) {
            playEffects("groupClap");
            everyone({"mom", "dad", "ashley", "baby"}, "clapLookAtDolly1");
            startHold();
          })
      .endsAt(11, [this](Clip& ring) {
        playEffects("playRing1");
        pose("instructor", "dial_awesome");
        holderTo(ring, "rotateRing");
      });
  clips["mc_dolphincopy7_869"].playsAt(3, "comeUpSound").endsAt(7, [this](Clip& ring) {
    playEffects("playRing2");
    holderTo(ring, "rotateRing");
  });
  clips["Ringanimationcopy2_882"]
      .at(2, [this](Clip&) { pose("baby", "wowAnim"); })
      .endsAt(19, [](Clip& round) { holderTo(round, "rotateRing"); });
  // This round moves the show on, through randActionWantRingFromDolphin; the one above just
  // returns to its rotateRing pose.
  clips["Ringanimation_874"].endsAt(22, [this](Clip& round) {
    dolly2RoundWithRingDone();
    holderTo(round, "rotateRing");
  });

  // Frame 9 counts a pass and frame 16 goes back to loop on counts 1, 2 and 3; on 4, or once
  // dolphinCanStopDance is up, the clip goes on to play and reaches the flags at frame 21.
  clips["mc_dolphindanceshri_883"]
      .at(1, [this](Clip&) { dolly1Passes = 0; })
      .playsAt(4, "comeUpSound")
      .at(8,
          [this](Clip&) {
            // After the ball, excitedTurn lets the excited pose lead on to dial_wantToPlay. In
            // other dances she laughs only while dolly1DanceTurn is 0.
            if (isDanceAfterPlayBall) {
              excitedTurn = 1;
              pose("baby", "excited");
            } else if (dolly1DanceTurn == 0) {
              dolly1DanceTurn = 1;
              playEffects("laugh");
              pose("baby", "laughOnDollyDance");
              startHold();
            }
          })
      .at(9, [this](Clip&) { ++dolly1Passes; })
      .at(10,
          [this](Clip&) {
            if (dolly1Passes == 1) playEffects("playRing1");
          })
      .at(16,
          [this](Clip& dance) {
            if (dolly1Passes < 4 && !dolphinCanStopDance) return dance.gotoAndPlay("loop");
            dolly1Passes = 0;
            playEffects("stopPlayRing1");
            dance.gotoAndPlay("play");
          })
      .at(21, [this](Clip& dance) {
        // The dance after the ball is tested first; it ends without lowering dolphinCanStopDance
        // and without dolly1DanceDone, which would switch the idling on. With neither flag up the
        // clip runs on.
        if (isDanceAfterPlayBall) {
          isDanceAfterPlayBall = false;
          everyone({"dolly2", "dolly1"}, "normal");
        } else if (dolphinCanStopDance) {
          dance.stop();
          dolphinCanStopDance = false;
          dolly1DanceDone();
          everyone({"dolly2", "dolly1"}, "normal");
        }
      });
  // Counts its four passes at frame 16 itself. It reads dolphinCanStopDance but leaves it up:
  // dolly1's clip lowers it and sends both dolphins to normal, so either may reach frame 21 first.
  clips["mc_dolphindanceshricopy_875"]
      .at(1, [this](Clip&) { dolly2Passes = 0; })
      .at(16,
          [this](Clip& dance) {
            if (++dolly2Passes < 4 && !dolphinCanStopDance) return dance.gotoAndPlay("loop");
            dolly2Passes = 0;
            dance.gotoAndPlay("play");
          })
      .at(21, [this](Clip& dance) {
        if (!dolphinCanStopDance) return;
        dance.stop();
        holderTo(dance, "normal");
      });

  clips["mc_dolphineatjumping_885"]
      .playsAt(1, "comeUpSound")
      .playsAt(8, "jump")
      .endsAt(11, [this](Clip& jump) {
        pose("instructor", "dial_bravo");
        pose("ashley", "thumbsUpAnim");
        // One of three separate waits after the fish; the bravo and thumbs-up poses begun above
        // start the other two where they end.
        isWaitAfterCatchFish.start();
        holderTo(jump, "blank");
      });
  clips["mc_dolphincomeUpstep3_879"].playsAt(3, "comeUpSound").endsAt(11, [](Clip& rise) {
    holderTo(rise, "normal");
  });

  StoryScripts ball = clips["mc_dolphincatchFishcopy_884"];
  ball.at(1, [this](Clip&) { ballPasses = 0; });
  for (const int bounce : {9, 19, 27, 37, 43, 51, 59}) ball.playsAt(bounce, "ballOne");
  for (const int rise : {12, 22, 30, 40, 49, 57, 64}) ball.playsAt(rise, "comeUpSound");
  // The first arrival goes back to loop and the second on to play, so the looped bounces are heard
  // twice before playBallDone.
  ball.at(53, [this](Clip& play) { play.gotoAndPlay(++ballPasses == 2 ? "play" : "loop"); })
      .endsAt(68, [this](Clip&) {
        playEffects("ballOne");
        playBallDone();
      });
  clips["mc_dolphinplayBall_887"].endsAt(9, [this](Clip&) { playBallDone(); });
}

void Step3_Splasha::scriptPeople(LevelScripts clips) {
  clips["mc_instructordial_welcome_838"].playsAt(5, "dial_welcome").endsAt(17, [this](Clip&) {
    dial_welcomeDone();
  });
  clips["mc_instructordial_welcomecopy_840"].playsAt(8, "dial_awesome").endsAt(18, [](Clip& talk) {
    holderTo(talk, "lookDolphin");
  });
  clips["mc_instructordial_welcomecopy2_841"].playsAt(9, "dial_bravo").endsAt(16, [this](Clip& talk) {
    isClapAfterDialBravo.start();
    holderTo(talk, "clapAfterDialBravo");
  });
  clips["mc_instructordial_welcomecopy4_842"].playsAt(6, "dial_superb").endsAt(17, [](Clip& talk) {
    holderTo(talk, "normal");
  });
  clips["mc_instructordance_834"].at(9, [this](Clip&) {
    // Only the first count sends the dolphins dancing; later passes of frame 9 must not restart
    // them.
    if (++instructorDanceTurn == 1) everyone({"dolly1", "dolly2"}, "dance");
  });
  clips["mc_instructornormalcopy_832"]
      .playsAt(6, "throwRing")
      .playsAt(10, "ringSplash")
      .endsAt(22, [this](Clip&) {
        // The rings are on the water before the level hears that the throw is over.
        show({"ringGW", "ringYW"});
        throwRingsDone();
      });
  clips["mc_instructorthrowBall_828"].endsAt(9, [](Clip& throwing) { holderTo(throwing, "normal"); });
  clips["mc_instructorlookatmomd1_837"].endsAt(27, [this](Clip& plea) {
    pose("baby", "hurrayAnim");
    holderTo(plea, "lookMom");
  });

  clips["bodyBabytakePhoto_777"].playsAt(7, "camera").endsAt(15, [this](Clip&) { babyTakePhotoDone(); });
  clips["bodyBabywowAnim_774"].playsAt(6, "wow").endsAt(12, [this](Clip&) { wowAnimDone(); });
  clips["bodyBabydance_797"]
      .at(1, [this](Clip&) { lumiDancePasses = 0; })
      .at(11, [this](Clip& dance) { dance.gotoAndPlay(++lumiDancePasses == 4 ? "play" : "loop"); })
      .endsAt(13, [this](Clip& dance) {
        // Both dolphin dances read this at frames 16 and 21, so the end of Lumi's dance lets them
        // leave their loops before the fourth pass and stop.
        dolphinCanStopDance = true;
        pose("instructor", "dial_superb");
        playEffects("groupClap");
        everyone({"ashley", "mom", "dad"}, "clap");
        startHold();
        holderTo(dance, "clapAfterDance");
      });
  clips["bodyBabythrowFihs_771"].playsAt(4, "throwRing").endsAt(5, [this](Clip& toss) {
    throwFishDone();
    holderTo(toss, "lookDolly");
  });
  clips["bodycheering_790"].at(13, [this](Clip& cheer) {
    // Without the flag the cheer runs on past this frame. It is lowered before the call, so one
    // ball gives one yeahAfterBallPlayDone.
    if (!isYeahAfterBallPlay) return;
    isYeahAfterBallPlay = false;
    cheer.stop();
    yeahAfterBallPlayDone();
  });
  clips["bodyBabyexcited1copy5_785"].at(11, [this](Clip& excited) {
    if (excitedTurn != 1) return;
    excited.stop();
    holderTo(excited, "dial_wantToPlay");
  });
  clips["bodyBabynormal1copy_796"].playsAt(3, "talk").playsAt(21, "stopTalk").endsAt(26, [this](Clip& ask) {
    pose("mom", "dial_No");
    holderTo(ask, "lookMom");
  });
  clips["bodyBabynormal1copy4_798"]
      .at(6, [this](Clip&) { pose("instructor", "lookMom"); })
      .endsAt(22, [this](Clip& ask) {
        // Set before mom is posed, because her clip reads it at its end: 1 skips the sad pose and
        // brings the instructor's answer directly, while 0 goes by way of isSadAfterNo.
        dialNoTurn = 1;
        pose("mom", "dial_No");
        holderTo(ask, "lookMom");
      });
  clips["bodyBabywatchtense1_765"].at(11, [this](Clip& sad) {
    if (!isSadAfterNo) return;
    isSadAfterNo = false;
    pose("instructor", "dial_canMeet");
    holderTo(sad, "lookInstructor");
  });
  clips["bodyBabyhurrayanimation_799"].playsAt(1, "babyHurray").endsAt(11, [this](Clip& hurray) {
    // The bar is filled whatever it showed before, and endFlag is up before the closing hold
    // starts.
    gameBar().gotoAndStop(kFullBar);
    for (const char* joy : {"stopBabyHurray", "laugh", "laughAshley", "laughMom", "laughDad"})
      playEffects(joy);
    everyone({"mom", "dad", "ashley"}, "laugh");
    endFlag = true;
    startHold();
    holderTo(hurray, "happy");
  });

  clips["Ashleydancestep3_748"]
      .at(1, [this](Clip&) { ashleyDancePasses = 0; })
      .at(10, [this](Clip& dance) { dance.gotoAndPlay(++ashleyDancePasses == 4 ? "play" : "loop"); })
      .endsAt(13, [](Clip& dance) { holderTo(dance, "normal"); });
  clips["AshleythumbsUpAnim_746"].endsAt(14, [this](Clip& thumbs) {
    for (const char* joy : {"laughAshley", "laughDad"}) playEffects(joy);
    pose("dad", "laugh");
    playEffects("mamClap");
    playEffects("clap");
    pose("baby", "clapAfterFishEat");
    isClapAfterFishEat.start();
    holderTo(thumbs, "laugh");
  });

  clips["momcomenormalondofa_715"].at(1, [this](Clip& mom) {
    // The camera is looked up each time frame 1 comes round and may be absent from the pose;
    // hideCamera takes effect on that frame, not at the moment it changes.
    if (Clip* camera = mom.find("body.camera")) camera->setVisible(!hideCamera);
  });
  clips["momcomenormalondofacopy2_733"].playsAt(6, "momNo").endsAt(14, [this](Clip& no) {
    if (dialNoTurn == 1) {
      pose("instructor", "dial_canMeet");
      pose("baby", "lookInstructor");
      return holderTo(no, "lookInstructor");
    }
    isSadAfterNo = true;
    pose("baby", "sad");
    holderTo(no, "normal");
  });
}

}  // namespace glowbox::splasha
