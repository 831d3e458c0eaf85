/*
 * Ties actions to frames of the animation clips, so that the story moves on when a pose has
 * played. Near its end a clip calls one of the step's Done callbacks, sends the holder it sits in
 * to the next label, or does both; sounds and the family's glances hang on the frames before that.
 * Clips that loop ask a pass counter which round they are on, and clips used twice in the story
 * read a turn counter kept in the step.
 */
#include "glass.h"

namespace glowbox::splasha {

// The base class binds its clips first and this step adds its own to the same set. The handlers
// keep `this`, so they must not run once the step is gone.
void Step2_Splasha::scriptClips(LevelScripts clips) {
  Step_Splasha::scriptClips(clips);
  // A pose sits inside its actor's holder, so an actor changes pose by moving the parent. The
  // label is kept as a bare pointer: pass string literals only.
  const auto holderTo = [](const char* label) {
    return [label](Clip& pose) { pose.parent().gotoAndStop(label); };
  };
  // The callback runs before the holder moves. If both set a label on the same holder, the later
  // move wins, so a callback passed here cannot choose its own actor's next pose.
  const auto then = [](std::function<void()> first, auto last) {
    return [first = std::move(first), last](Clip& pose) {
      first();
      last(pose);
    };
  };
  const auto call = [](std::function<void()> step) { return [step = std::move(step)](Clip&) { step(); }; };

  // The bubbles
  for (const auto& [bubble, act, frame] : {std::tuple{"hintlumi2_699", &Step2_Splasha::actHintH, 3},
                                           {"hintAshley_2_703", &Step2_Splasha::actHintA, 3},
                                           {"hintmom_2_709", &Step2_Splasha::actHintM, 3},
                                           {"hintDad_2_706", &Step2_Splasha::actHintD, 10}}) {
    // Frame 1 halts the bubble and opens it to presses; the act runs only at the frame given in
    // the table, 10 for dad's and 3 for the others.
    clips[bubble]
        .at(1,
            [](Clip& clip) {
              clip.stop();
              clip.setPressable(true);
            })
        .endsAt(frame, [this, act](Clip&) { (this->*act)(); });
  }

  // The heroine
  clips["bodyBaby3_4normalLstep03flip_625"].playsAt(5, "dial_dolphyDolphy").endsAt(29, call([this] {
                                                                                     dial_dollyComeDone();
                                                                                   }));
  clips["bodyBaby3_4normalLstep03cflip_626"]
      .playsAt(8, "knockGlass")
      .playsAt(11, "knockGlass")
      .playsAt(17, "knockGlass")
      .endsAt(21, then([this] { knockDone(); }, holderTo("normal")));
  clips["bodyBaby3_4tenseLs3cflip1_619"].playsAt(6, "allScared").stopsAt(20);
  clips["bodyBaby3_4normalKISSflip_629"].playsAt(14, "kiss").endsAt(20, call([this] { kissDone(); }));
  clips["bodyBabywithlolipopthankYouflip_667"].playsAt(7, "thankYou").endsAt(16, call([this] {
                                                                               thankYouForLollipopDone();
                                                                             }));
  // The first pass over frame 30 changes nothing; the second stops the clip and reports the
  // lollipop eaten.
  clips["bodyBabywithlolipopflip_630"].at(30, [this](Clip& pose) {
    if (passes_[0](pose) != 2) return;
    pose.stop();
    eatLollipopBabyDone();
  });
  clips["bodyBaby3_4teasecopyflip_665"].playsAt(8, "tease").stopsAt(20);
  clips["bodyBaby3_4poseflip_646"].endsAt(4, call([this] { makePoseDone(); }));
  clips["bodyBaby3_4normalLstep03copy35flip_650"].endsAt(9, [this](Clip&) {
    // The same dance clip serves both turns, and the counter tells which callback is due. No
    // holder move follows, so the next pose is left to the callback.
    if (babyDanceTurn == 1)
      babyDanceTurn1Done();
    else
      danceDone();
  });
  clips["bodyBabyd2flip_662"].playsAt(13, "cute").endsAt(22, call([this] { dial_adorableDone(); }));
  clips["bodyBabyd3flip_663"]
      .at(3,
          [this](Clip&) {
            for (const char* who : {"dad", "ashley", "mom"}) pose(who, "lookBaby");
          })
      .playsAt(5, "talk")
      .playsAt(19, "stopTalk")
      .endsAt(24, then(
                      [this] {
                        pose("dad", "normal");
                        pose("ashley", "normal");
                        poseNow(mom, "dial_yesDear");
                      },
                      holderTo("lookMom")));
  clips["bodyBaby3_4hurrayanimflip_666"]
      .at(1,
          [this](Clip& pose) {
            // The clip may pass frame 1 again, but the cheer is started on the first pass alone,
            // so it is not laid over itself.
            if (passes_[1](pose) == 1) playEffects("babyHurray");
          })
      .endsAt(7, [this](Clip&) {
        playEffects("stopBabyHurray");
        hurrayAnimDone();
      });
  clips["bodyBaby3_4happyLs3flip_620"].at(9, [this](Clip& pose) {
    // The test is for exactly 2, so a clip that goes on looping does not open the end panel again
    // on the third pass.
    if (passes_[2](pose) == 2) happyDone();
  });
  clips["bodyBaby3_4normalLstep03flip31_627"].playsAt(6, "sorry").endsAt(17, holderTo("dial_dolly"));
  clips["bodyBaby3_4normalLstep03flip2_628"].playsAt(8, "dial_dolphyDolphy").stopsAt(28);

  // Ashley
  clips["Ashleynoanim_675"].endsAt(14, holderTo("dial_dontKnock"));
  clips["Ashleynormalcopy9_676"].endsAt(
      30, then([this] { poseNow(heroine, "dial_sorry"); }, holderTo("lookBaby")));
  clips["Ashleynormalnackmving_683"].endsAt(
      20, then(
              [this] {
                dolly().gotoAndStop("tease");
                for (const char* laugh : {"laugh", "laughAshley", "laughMom", "laughDad"}) playEffects(laugh);
                for (Actor* who : {&heroine, &dad, &mom}) poseNow(*who, "laugh");
                // The hold is started in the same handler that then moves Ashley's holder to her
                // laughing pose.
                startHold();
              },
              holderTo("laughAtDollyAfterTease")));
  clips["AshleywithlolipopthankYoudial_686"].playsAt(10, "ashThankYou").stopsAt(22);

  // Mom
  const auto showsHand = [this](Clip& pose) {
    // Some poses may have no hand clip, so it is looked up and may be null. The flag is read when
    // frame 1 runs, not when the script is bound.
    if (Clip* hand = pose.find("momHand"); hand && isHandAfterLollipop) hand->gotoAndStop(2);
  };
  clips["momnormallipswithdadcopyb_598"].at(1, showsHand).at(9, [this](Clip& pose) {
    if (passes_[3](pose) != 2) return;
    pose.stop();
    // Written with `this->` because the handler's parameter is also called pose and hides the
    // method.
    this->pose("dad", "talking");
    pose.parent().gotoAndStop("lookDad");
  });
  clips["momlaughcopy2b_597"].at(1, showsHand);
  clips["momnormalcopy7_602"].endsAt(23, holderTo("dial_takeLollipop"));
  clips["momnormallollipopcopyb_604"]
      .at(4,
          [this](Clip&) {
            for (const char* who : {"dad", "ashley", "baby"}) pose(who, "lookMom");
          })
      .endsAt(33, [this](Clip&) {
        for (const char* who : {"dad", "ashley", "baby"}) pose(who, "normal");
        dial_takeLollipopDone();
      });
  clips["momdialcopy12_608"]
      .playsAt(6, "dial_darling")
      .endsAt(28, then([this] { poseNow(heroine, "hurrayAnim"); }, holderTo("normal")));

  // Dad and mom talk by turns, and look at the dolphin between.
  clips["dadlipswithmom_84"].at(11, [this](Clip& pose) {
    if (passes_[4](pose) != 2) return;
    pose.stop();
    // Dad's talks are counted from 1. After the first, an odd one, mom takes over and dad looks at
    // her; after the second both look at the dolphin, and the handler below gives the word back to
    // mom after four passes.
    if (++dadTalkTurn % 2 == 0) {
      this->pose("mom", "lookDolphinAfterTalk");
      pose.parent().gotoAndStop("lookDolphinAfterTalk");
    } else {
      this->pose("mom", "talking");
      pose.parent().gotoAndStop("lookMom");
    }
  });
  clips["dadnormallookatdolphinaftertalk_87"].at(11, [this](Clip& pose) {
    if (passes_[5](pose) != 4) return;
    pose.stop();
    this->pose("mom", "talking");
    pose.parent().gotoAndStop("lookMom");
  });

  // The dolphin
  clips["mc_dolphinnoanim_574"]
      .actsDownTo(3)
      .playsAt(4, "shout2")
      .endsAt(18, then([this] { dollyNoAnimDone(); }, holderTo("normal")));
  clips["mc_dolphincopy_576"]
      .actsDownTo(3)
      .playsAt(2, "goNearSound")
      .at(3,
          [this](Clip&) {
            poseNow(heroine, "scared");
            poseNow(ashley, "scared");
          })
      .endsAt(8, [this](Clip& pose) {
        // Zeroed before the smile starts, so that its first loop counts as 1 and reports; later
        // loops only raise the count.
        loopCntSmile = 0;
        pose.parent().gotoAndStop("smile");
      });
  clips["mc_dolphinlaugh_578"].actsDownTo(3).at(11, [this](Clip&) {
    if (++loopCntSmile == 1) dollyOnceSmileDone();
  });
  clips["mc_dolphinkiss_585"].actsDownTo(3).playsAt(2, "goNearSound").endsAt(11, holderTo("normalBig"));
  clips["mc_dolphinwanttoeat_586"].actsDownTo(3).playsAt(3, "goNearSound").endsAt(19, [this](Clip& pose) {
    isWaitingDolphin = false;
    pose.parent().gotoAndStop("normalBig");
  });
  clips["mc_dolphinnackmoing_588"]
      .actsDownTo(3)
      .playsAt(4, "goNearSound")
      .playsAt(7, "dollyTease")
      .endsAt(20, then([this] { dollyTeasingDone(); }, holderTo("normalBig")));
  clips["mc_dolphinspin_581"].actsDownTo(3).playsAt(1, "spinNew").at(5, [this](Clip& pose) {
    // Frame 1 starts the spin sound on each pass, so it is silenced here before the pass test, on
    // the first round as well as the second.
    playEffects("stopSpinNew");
    if (passes_[6](pose) != 2) return;
    pose.stop();
    if (dollySpinTurn == 1)
      dollySpinTurn1Done();
    else
      dollySpinDone();
    pose.parent().gotoAndStop("normalBig");
  });
  clips["mc_mom1stepwithbaag_590"].stopsAt(1).pressesAt({1}, true, false);
}

}  // namespace glowbox::splasha
