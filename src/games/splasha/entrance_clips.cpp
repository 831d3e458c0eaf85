/*
 * Ties the story of the entrance to its animation by hanging sounds, jumps and callbacks on
 * numbered frames of named clips. A handler gets the clip that reached the frame, and may pose
 * another actor, call one of the step's public callbacks, or send the clip's parent to a new
 * label. The story so runs as a relay from clip to clip, without a central timeline here. Loops
 * are counted through passes_ or the step's public counters and flags, some of which two clips
 * share. The handlers capture this, so the step has to outlive the clips that run them.
 */
#include "entrance.h"

namespace glowbox::splasha {

void Step1_Splasha::scriptClips(LevelScripts clips) {
  Step_Splasha::scriptClips(clips);
  // The label is kept as a bare pointer and not copied, so pass a string literal or something else
  // that outlives the scripts. The inner lambda takes no argument, which lets it serve as the
  // first half of then or be wrapped by call.
  const auto heroineTo = [this](const char* label) { return [this, label] { poseNow(heroine, label); }; };
  const auto ashleyTo = [this](const char* label) { return [this, label] { poseNow(ashley, label); }; };
  const auto momTo = [this](const char* label) { return [this, label] { poseNow(mom, label); }; };
  // Jumps the parent of the clip that fired, not a named actor, so one helper serves people,
  // sellers and swings alike.
  const auto holderTo = [](const char* label) {
    return [label](Clip& pose) { pose.parent().gotoAndStop(label); };
  };
  // The holder's jump comes last and so has the final word: if first poses the same holder, the
  // label given to last replaces that pose.
  const auto then = [](std::function<void()> first, auto last) {
    return [first = std::move(first), last](Clip& pose) {
      first();
      last(pose);
    };
  };
  // Adapts a step without arguments to a frame handler. The holder gets no jump from it, so
  // leaving the finished pose is up to the step.
  const auto call = [](std::function<void()> step) { return [step = std::move(step)](Clip&) { step(); }; };

  // The heroine
  clips["bodyBaby3_4dialCounter_317"]
      .playsAt(3, "talk")
      .playsAt(21, "stopTalk")
      .endsAt(27, then([this] { dial_counterDone(); }, holderTo("normal")));
  // The thinking clip below ends in the same callback, so thinkOnListenDone is reached from two
  // poses.
  clips["bodyBaby3_4normalLstep03listen_290"].playsAt(5, "watch").endsAt(25, call([this] {
                                                                           thinkOnListenDone();
                                                                         }));
  clips["bodyBabythinkingcopy_293"]
      .at(9,
          [this](Clip& pose) {
            // Counts 1 and 2 go back to "loop"; from 3 on the clip continues at "play".
            if (passes_[0](pose) < 3)
              pose.gotoAndPlay("loop");
            else
              pose.gotoAndPlay("play");
          })
      .endsAt(13, then([this] { thinkOnListenDone(); }, holderTo("sad")));
  clips["bodyBaby3_4yesAnimstep03copy_297"]
      .playsAt(9, "yesLoud")
      .endsAt(16, then(momTo("normal"), holderTo("lookAshleySwing")));
  clips["bodyBaby3_4normallookatach_294"].at(11, [this](Clip& pose) {
    // Compared with 1 exactly, so that a clip passing frame 11 again with a count of 2 or more
    // does not ask Ashley a second time.
    if (passes_[1](pose) == 1) askAshleySwing();
  });
  clips["bodyBaby3_4wantPlaystep03copy_470"]
      .playsAt(16, "stopTalk")
      .endsAt(19, then(
                      [this] {
                        pose("ticketMan", "takeMoney");
                        poseNow(dad, "putMoney");
                        pose("swing", "noAnim");
                      },
                      holderTo("normal")));
  clips["bodyBaby3_4normalbitanimation_468"].endsAt(10, call([this] { bitAshleyDone(); }));
  clips["bodyBaby3_4lookatdad_469"].endsAt(11, then([this] { babySadDone(); }, holderTo("sad")));
  clips["bodyBaby3_4normalLstep03copy5_386"]
      .playsAt(19, "dial_popcorn")
      .endsAt(29, then([this] { dial_EatPopcornDone(); }, holderTo("normal")));
  clips["bodyBaby3_4normalLstep03copy9_331"].at(26, [this](Clip& pose) {
    // The flag is looked at only on frame 26, so setting it lets the current round of eating
    // finish before the heroine turns to Ashley.
    if (!babyCanStopEating) return;
    pose.stop();
    playEffects("tense");
    pose.parent().gotoAndStop("lookAshleySadly");
  });
  clips["mc_babysadlookashley_334"].at(11, [this](Clip& pose) {
    if (passes_[2](pose) == 2) lookAshleySadTwiceDone();
  });
  clips["bodyBaby3_4normalLstep03copy15_412"].playsAt(7, "babyNo").endsAt(18, holderTo("foldHands"));
  clips["bodyBaby3_4normalLstep03copy19_413"].endsAt(10, then(
                                                             [this] {
                                                               poseNow(ashley, "lookBaby");
                                                               callMom();
                                                             },
                                                             holderTo("normalFoldHands")));
  clips["bodyBaby3_4normalLstep03copy20_415"]
      .playsAt(6, "sorry")
      .endsAt(21, then(ashleyTo("dial_itsOk"), holderTo("lookAshley")));
  clips["bodyBaby3_4normalLstep03copy26_202"]
      .playsAt(7, "babyOk")
      .endsAt(20, then([this] { sayOkForPhotoDone(); }, holderTo("normal")));
  clips["bodyBaby3_4normalLstep03copy22_261"]
      .playsAt(4, "talk")
      .playsAt(20, "stopTalk")
      .endsAt(24, then([this] { dial_momPhotoDone(); }, holderTo("normal")));
  clips["bodyBaby3_4hurrayanimcopy2_265"].playsAt(3, "babyHurray").at(9, [this](Clip& pose) {
    // The end of the level. The test for 1 keeps a further pass from ending it twice.
    if (passes_[3](pose) != 1) return;
    pose.stop();
    // The cheer started on frame 3 is stopped before the family's laughter starts, so that they do
    // not overlap.
    for (const char* effect : {"stopBabyHurray", "laughAshley", "laughMom", "laughDad", "laugh"})
      playEffects(effect);
    poseNow(ashley, "laugh");
    poseNow(dad, "laugh");
    poseNow(mom, "laugh");
    gameBar().gotoAndStop(kFullBar);
    // Keeps popcorn_338 below in its idle loop, since that clip leaves for "lookHereThere" only
    // while this flag is true.
    canClickPopcornSeller = false;
    endFlag = true;
    startHold();
    pose.parent().gotoAndStop("happy");
  });

  // Ashley
  clips["Ashleycomingin_303"].endsAt(3, holderTo("normal"));
  clips["Ashleydialok_390"]
      .playsAt(7, "ashleyOk")
      .endsAt(19, then([this] { ashleyDial_okDone(); }, holderTo("normal")));
  clips["Ashleynormalcopy_422"].at(21, [this](Clip& pose) {
    // Ashley and dad say yummy together, and whoever is ready second starts both. If she gets here
    // first, her flag goes up, dad's is still down and she eats on; dad's handler on his frame 26
    // then finds both flags up and poses the two. Only the step from 0 to 1 raises the flag, so
    // another round needs the counter back at 0.
    if (++loopCntEatAshley == 1) ashleyCanSayYummy = true;
    if (!(ashleyCanSayYummy && dadCanSayYummy)) return;
    pose.stop();
    ashleyCanSayYummy = dadCanSayYummy = false;
    poseNow(dad, "yummyAnim");
    pose.parent().gotoAndStop("yummyAnim");
  });
  // Ashley's clip alone reports yummyAnimDone; dad's simply goes back to eating, so the pair moves
  // the story on once.
  clips["Ashleynormalcopy3_423"]
      .playsAt(8, "ashYummy")
      .endsAt(19, then([this] { yummyAnimDone(); }, holderTo("eatIceCream")));
  clips["AshleyHappycopy6_431"].endsAt(16, call(heroineTo("sayNo")));
  clips["Ashleynormalcopy6_432"]
      .playsAt(4, "ashleyOk")
      .endsAt(13, then(
                      [this] {
                        for (const char* effect : {"laugh", "laughAshley", "laughMom", "laughDad"})
                          playEffects(effect);
                        poseNow(mom, "laugh");
                        poseNow(dad, "laugh");
                        poseNow(heroine, "laugh");
                        startHold();
                      },
                      holderTo("laughWithIceCream")));
  clips["Ashleynormalcopy7_164"].at(17, [this](Clip& pose) {
    if (passes_[4](pose) != 2) return;
    pose.stop();
    poseNow(heroine, "lookAshley");
    pose.parent().gotoAndStop("dial_letsPhoto");
  });
  clips["Ashleynormalcopy14_167"].endsAt(39, then(heroineTo("sayOk"), holderTo("normal")));
  clips["Ashleyyeahanimcopy_247"].playsAt(5, "ashHurray");

  // The girls at play
  clips["playing_455"].playsAt(1, "chairSound");
  for (const int frame : {1, 11}) {
    // A look at mom can start at two points of the loop, which shortens the wait after babyCanLook
    // is raised. Clearing the flag makes one request give one look.
    clips["playing_455"].at(frame, [this](Clip& pose) {
      if (!babyCanLook) return;
      babyCanLook = false;
      // loopCnt is shared with the seesaw pull further down, so it is zeroed before the clip that
      // counts with it comes on.
      loopCnt = 0;
      pose.parent().gotoAndStop("lookMom");
    });
  }
  clips["playinglookatmom_456"].at(11, [this](Clip& pose) {
    // Frame 11 makes loopCnt 1 and the clip goes on; the second time it becomes 2 and lookMomDone
    // runs.
    if (++loopCnt < 2) return;
    pose.stop();
    lookMomDone();
  });
  clips["ashleysittingonseasawnoAnim_482"].playsAt(1, "ashNegative").endsAt(15, [this](Clip& pose) {
    // This pose is played twice. The first time the turn is not yet 1, so Ashley goes on to
    // "pullAshley"; that clip sets the turn to 1 and returns to "noAnim", and the second ending
    // takes this branch and leaves for "normal".
    if (ashleyNoAnimTurn == 1) {
      onceAngryDone();
      return pose.parent().gotoAndStop("normal");
    }
    poseNow(heroine, "blank");
    loopCnt = 0;
    // Her mood is reset and put to rest before the pull begins, so no earlier fretting carries
    // over into it.
    ashley.mood.reset();
    ashley.mood.rest();
    pose.parent().gotoAndStop("pullAshley");
  });
  clips["ashleyplyaonseasawcopy3_486"].at(11, [this](Clip& pose) {
    // Two passes of pulling, then the heroine turns angry. The turn has to be set before the jump
    // to "noAnim", whose ending reads it.
    if (++loopCnt < 2) return;
    pose.stop();
    loopCnt = 0;
    poseNow(heroine, "angry");
    ashleyNoAnimTurn = 1;
    pose.parent().gotoAndStop("noAnim");
  });

  // Dad's arrival
  clips["in_271"]
      .playsAt(1, "comingIn")
      .endsAt(3, then(
                     [this] {
                       playEffects("stopComingIn");
                       dadComingInDone();
                     },
                     holderTo("normal")));
  // goNearCounterDone only forwards to sliderDone, which DOOROPNE_64 calls too on its last frame.
  clips["incopy2_272"].endsAt(3, call([this] { goNearCounterDone(); }));

  // Dad at the counter, at the swing and at the ice cream
  clips["dadnormald1_279"].at(9, [this](Clip& pose) {
    // loopCntDadTalk is shared with dadtalksteady_280: whichever clip gets to its frame first
    // raises babyCanLook, and the other finds the count past 1.
    if (++loopCntDadTalk == 1) talkAnimOnceDone();
    if (passes_[5](pose) != 3) return;
    ++dadTalkAnimCnt;
    // The ticket man's answers alternate: dadTalkAnimCnt 1 gives "doComputer", 2 gives "talking",
    // 3 "doComputer" again. The this-> is needed because the Clip parameter hides the member
    // function pose.
    this->pose("ticketMan", dadTalkAnimCnt % 2 == 0 ? "talking" : "doComputer");
    pose.parent().gotoAndStop("talkSteady");
  });
  clips["dadtalksteady_280"].at(11, [this](Clip&) {
    if (++loopCntDadTalk == 1) talkAnimOnceDone();
  });
  clips["dadnormald1copy_281"]
      .at(5, call(heroineTo("listenNShock")))
      .at(13,
          [this](Clip& pose) {
            // One repeat only: count 1 returns to "loop", a later count continues at "play".
            if (passes_[6](pose) == 1)
              pose.gotoAndPlay("loop");
            else
              pose.gotoAndPlay("play");
          })
      .endsAt(16, call([this] { askTicketDone(); }));
  clips["dadputmony_277"].endsAt(22, holderTo("normal"));
  clips["dadTAKETICKET2_278"].endsAt(21, then([this] { askSwingD(); }, holderTo("normal")));
  clips["dadwithach_374"].at(11, [this](Clip& pose) {
    if (passes_[7](pose) != 2) return;
    poseNow(heroine, "lookDadAngrily");
    poseNow(ashley, "normal");
    pose.parent().gotoAndStop("normal");
  });
  clips["daddial_letsIcecream_372"]
      .playsAt(6, "dial_letsEat")
      .endsAt(26, then(
                      [this] {
                        poseNow(mom, "normal");
                        poseNow(heroine, "sad");
                        poseNow(ashley, "dial_ok");
                      },
                      holderTo("lookAshley")));
  clips["dadlipslookaticecreamvendor_395"].at(9, [this](Clip& pose) {
    // The third pass hands the talk to the counter; man_talkdad_234 hands it back to dad after
    // three passes of its own.
    if (passes_[8](pose) != 3) return;
    pose.stop();
    this->pose("iceCreamCounter", "talk");
    pose.parent().gotoAndStop("lookIceCreamVendor");
  });
  clips["dadnormalcopy2_396"].at(26, [this](Clip& pose) {
    // The other half of the yummy pair: the same test as in Ashley's clip, with dad's own counter
    // and flag. Both flags are cleared before either pose changes, so the partner's handler cannot
    // start it again.
    if (++loopCntEatDad == 1) dadCanSayYummy = true;
    if (!(ashleyCanSayYummy && dadCanSayYummy)) return;
    pose.stop();
    ashleyCanSayYummy = dadCanSayYummy = false;
    poseNow(ashley, "yummyAnim");
    pose.parent().gotoAndStop("yummyAnim");
  });
  clips["mc_dadyummyanim_397"].playsAt(5, "dadYummy").endsAt(15, holderTo("eatIceCream"));
  // Starts a chain of replies in which each ending poses the next speaker: dad sets mom to
  // "dial_yesDear", and mom's reply sets the heroine to "dial_sorry".
  clips["dadnormalcopy5_400"]
      .playsAt(6, "dial_comeOn")
      .endsAt(24, then(momTo("dial_yesDear"), holderTo("lookBaby")));
  clips["dadTAKETICKET2copy_140"].endsAt(12, call([this] { removeTicketDone(); }));
  clips["dadnormalcopy6_138"]
      .playsAt(6, "dadOk")
      .endsAt(18, then([this] { dadSayOkDone(); }, holderTo("normal")));

  // Mom
  clips["momnormalcopy2_308"].endsAt(9, holderTo("dial_askMom"));
  // Mom's holder is not moved here, so dial_askMomDone has to take her out of this pose.
  clips["momnormalcopy3_312"].playsAt(5, "dial_ticket").endsAt(52, call([this] { dial_askMomDone(); }));
  clips["momnormalcopy4_402"]
      .playsAt(4, "dial_momYes")
      .endsAt(15, then(heroineTo("dial_sorry"), holderTo("normal")));
  clips["momnormaleat_325"].at(25, [this](Clip& pose) {
    // Mom chews on until the flag is up at frame 25, then stops at the end of that round.
    if (!momCanFinishPopcorn) return;
    pose.stop();
    pose.parent().gotoAndStop("normal");
  });
  clips["momnormalcopy6_133"]
      .playsAt(7, "camera")
      .endsAt(21, then(
                      [this] {
                        poseNow(heroine, "laughAfterFinalPhoto");
                        startHold();
                        for (const char* effect : {"laugh", "laughAshley", "laughMom", "laughDad"})
                          playEffects(effect);
                        poseNow(ashley, "laugh");
                        poseNow(dad, "laugh");
                      },
                      holderTo("laugh")));

  // The guard
  clips["ciclickanimation3_114"].endsAt(15, holderTo("normal"));
  clips["cicopy_108"].playsAt(4, "sNo").endsAt(9, holderTo("dial_notAllowed"));
  // The guard's ending runs the same callback as dad's "dadOk" line, so the two share what
  // follows.
  clips["cicopy2_112"].endsAt(39, then([this] { dadSayOkDone(); }, holderTo("normal")));
  clips["cicopy3_113"]
      .playsAt(5, "dial_goInside")
      .endsAt(26, then([this] { dial_canGoInsideDone(); }, holderTo("normal")));

  // The ticket counter
  clips["mc_openclosecopy_89"].stopsAt(1).pressesAt({1, 2}, true, false);
  clips["DOOROPNE_64"].stopsAt(1).endsAt(3, call([this] { sliderDone(); }));
  clips["mc_giveticketmancopy_50"].endsAt(13, holderTo("normal"));
  clips["t_COUTALKWITHDADcopy_58"].actsDownTo(3).at(11, [this](Clip& pose) {
    // Three passes, then the word returns to dad, whose talking clip chooses the ticket man's next
    // pose.
    if (passes_[9](pose) != 3) return;
    pose.stop();
    poseNow(dad, "talkAnim");
    this->pose("ticketMan", "normal");
  });

  // The ice-cream seller
  clips["man_normal_212"].at(11, [this](Clip& pose) {
    // The test is "< 3" and not "!= 3" because the flag may be down when the count gets there:
    // with the flag down at 3 and 4 and up at 5, the seller looks around at 5. The count stands
    // first in the condition, so it also grows while the flag is down.
    if (passes_[10](pose) < 3 || !canClickIcecreamVendor) return;
    pose.stop();
    pose.parent().gotoAndStop("lookHereThere");
  });
  clips["man_icecreamhereandthere_240"].at(11, [this](Clip& pose) {
    if (passes_[11](pose) < 3) return;
    pose.stop();
    pose.parent().gotoAndStop("normal");
  });
  clips["man_lookFront_235"].at(11, [this](Clip& pose) {
    if (passes_[12](pose) != 2) return;
    pose.stop();
    pose.parent().gotoAndStop("normal");
  });
  clips["man_laugh_238"].at(12, [this](Clip& pose) {
    if (passes_[13](pose) != 3) return;
    pose.stop();
    pose.parent().gotoAndStop("normal");
  });
  clips["man_talkdad_234"].at(10, [this](Clip& pose) {
    if (passes_[14](pose) != 3) return;
    pose.stop();
    poseNow(dad, "talkWithIcecreamVendor");
    pose.parent().gotoAndStop("lookDad");
  });
  // giveIceCreamDone picks the next cone wish before the seller takes the "withIceCream" pose; the
  // popcorn seller's keepPopcornDone works in the same order.
  clips["man_normalcopy3_226"].endsAt(14, then([this] { giveIceCreamDone(); }, holderTo("withIceCream")));
  clips["man_pamicecream_230"].pressesAt({1}, true, false);
  clips["Mc_dad1aticecream_391"].stopsAt(1).pressesAt({1}, true, false);

  // The popcorn seller
  clips["popcorn_338"].at(11, [this](Clip& pose) {
    if (passes_[15](pose) < 3 || !canClickPopcornSeller) return;
    pose.stop();
    pose.parent().gotoAndStop("lookHereThere");
  });
  clips["popcorn_hereandthere_361"].at(7, [this](Clip& pose) {
    if (passes_[12](pose) < 3) return;
    pose.stop();
    pose.parent().gotoAndStop("normal");
  });
  clips["popcorndial_359"].endsAt(28, holderTo("normal"));
  clips["popcorncopy_354"].endsAt(15, then([this] { keepPopcornDone(); }, holderTo("withPopcorn")));
  clips["MC_popcorn_358"].pressesAt({1}, true, false);

  // The playground
  clips["SEESAWSHAKE_440"].endsAt(32, holderTo("empty"));
  clips["mc_dolphineswingshake_475"].endsAt(24, holderTo("empty"));
  clips["mc_dolphinestatue_248"].pressesAt({1}, false, false);
}

}  // namespace glowbox::splasha
