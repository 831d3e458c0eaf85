/*
 * Ties frames of this level's animation clips to sounds, pose changes and the step's story
 * callbacks, so that the story moves on as poses play out. scriptClips runs the base class's
 * scripts first, then Lumi's, then the pets'. Several looping poses count their passes on the
 * shared fields loopCnt1 and loopCnt2, so a count left standing by one must be set back before
 * another relies on it. The clips also act on each other through flags and poses: Lumi's speech
 * sets stopCap, and the cat's game reads it.
 */
#include "dressing.h"

namespace glowbox::romparoo {

void Step2_Romparoo::scriptClips(LevelScripts clips) {
  Step_Romparoo::scriptClips(clips);
  scriptLumi(clips);
  scriptPets(clips);
}

void Step2_Romparoo::scriptLumi(LevelScripts clips) {
  using Then = void (Step2_Romparoo::*)();
  // Her speeches: the talk sound from one frame to another, then the story goes on.
  struct Speech {
    // In each row talk comes before quiet and quiet before end, so the talk sound is stopped
    // before the callback runs. Babynodont_549, for one, talks from frame 6 to 26 and calls
    // dntMessDress at 29.
    const char* pose;
    int talk, quiet, end;
    Then then;
    bool stops = true;
  };
  for (const Speech& speech :
       {Speech{"Babynodont_549", 6, 26, 29, &Step2_Romparoo::dntMessDress},
        Speech{"Baby_i_thnk_budgie_z_angry_578", 7, 24, 29, &Step2_Romparoo::birdAngry},
        Speech{"Babystnd3_4come_661", 7, 23, 28, &Step2_Romparoo::comeBird},
        Speech{"Babystnd3_4yourturn_662", 7, 25, 30, &Step2_Romparoo::urTurn},
        Speech{"Babycapgive_593", 6, 36, 40, &Step2_Romparoo::giveBack, false},
        Speech{"Babyno_bunny_L4_594", 6, 35, 40, &Step2_Romparoo::veryNice}}) {
    auto script = clips[speech.pose];
    script.playsAt(speech.talk, "talk").playsAt(speech.quiet, "stopTalk");
    // The member pointer is copied into the lambda because the table of speeches is gone once this
    // function returns, while the clip calls the lambda much later. A reference to speech would
    // dangle by then.
    const auto then = [this, then = speech.then](Clip&) { (this->*then)(); };
    // Babycapgive_593 is the one row with stops set to false, so its callback hangs on frame 40
    // through at instead of endsAt.
    speech.stops ? script.endsAt(speech.end, then) : script.at(speech.end, then);
  }
  // stopCap goes up at frame 36 and noParty follows at 40. The cat's cap game looks at the flag at
  // its own frame 45, so these scripts don't fix whether noParty or stopPlayingCap runs first.
  clips["Babystop_592"]
      .playsAt(9, "talk")
      .at(36,
          [this](Clip&) {
            playEffects("stopTalk");
            stopCap = true;
          })
      .endsAt(40, [this](Clip&) { noParty(); });

  // Lumi says no.
  clips["Babyno_bunny_L2_566"].playsAt(5, "no").silencesAt(19, {SOUND_NO}).endsAt(23, [this](Clip&) {
    noBunny();
  });
  clips["BabynonoAndsay_472"]
      .playsAt(2, "no")
      .silencesAt(17, {SOUND_NO})
      .playsAt(20, "talk")
      .playsAt(51, "stopTalk")
      .at(54, [this](Clip&) { lumi1SaidNO(); });
  clips["Babynono_476"].playsAt(13, "no").at(49, [this](Clip&) { lumi1SaidNO(); });

  // Placing and dressing: one call at the last frame.
  struct Placing {
    const char* pose;
    int end;
    Then then;
  };
  for (const Placing& placing : {Placing{"Babyrabbitput_529", 10, &Step2_Romparoo::placedBunny},
                                 Placing{"Babydressdrop_550", 12, &Step2_Romparoo::bunnyDressDone},
                                 Placing{"Babywigdrop_552", 13, &Step2_Romparoo::bunnyWigDone},
                                 Placing{"Babycapdrop_555", 13, &Step2_Romparoo::bunnyHatDone},
                                 Placing{"Babycatdressdrop_557", 12, &Step2_Romparoo::catDressDone},
                                 Placing{"Babyscarfdressdrop_560", 12, &Step2_Romparoo::catScarfDone},
                                 Placing{"Babycatcaptry_562", 13, &Step2_Romparoo::tryCatHat},
                                 Placing{"Babycrowndrop_569", 13, &Step2_Romparoo::crownDone},
                                 Placing{"Babysunglassdrop_575", 12, &Step2_Romparoo::glassesCDone},
                                 Placing{"Babydroptbalelbudgie_582", 17, &Step2_Romparoo::putBird},
                                 Placing{"BabyBudgiedressdrop_585", 10, &Step2_Romparoo::birdDone},
                                 Placing{"Babybudgiecapdrop_587", 12, &Step2_Romparoo::birdCapDone},
                                 Placing{"BabyBudgiegivesunglass_589", 10, &Step2_Romparoo::glassesBDone}}) {
    // As with the speeches, the callback is captured by value because the table doesn't outlive
    // the loop.
    clips[placing.pose].endsAt(placing.end, [this, then = placing.then](Clip&) { (this->*then)(); });
  }
  // The comb has no call of its own: the follow-up that the drop started moves the story on.

  // Poses that loop until they have passed their counting frame so many times.
  clips["Babynormal_look_bunny1_L2_471"].afterPasses(10, loopCnt2, 1, [this](Clip&) { lookBunnyDone(); });
  clips["BabyKatycheek_554"].afterPasses(13, loopCnt1, 2, [this](Clip&) { catCheekDone(); });
  // It leaves its count standing; the perfume that follows sets it back.
  clips["Babynormal_thinkinganim_l2_570"].at(9, [this](Clip& think) {
    // Counting from 0, the first pass of frame 9 makes 1 and lets the pose loop; the second makes
    // 2, stops it and moves the story on.
    if (++loopCnt1 < 2) return;
    think.stop();
    thinkHDone();
  });

  // Both sprays bring the bottle back three frames before their callback: frame 11 of 14 for the
  // bunny, 18 of 21 for the cat.
  const auto perfume = [this](Clip&) { show("perfume"); };
  clips["Babyperfumebunny_571"]
      .playsAt(3, "spray")
      .at(4,
          [this](Clip&) {
            // The thinking pose left this at 2. Other clips count on the same field, so it is
            // zeroed before the cat and the bird get their new poses.
            loopCnt1 = 0;
            pose("cat4", "smell");
            pose("bird1", "smell");
          })
      .silencesAt(5, {SOUND_SPRAY})
      .playsAt(6, "spray")
      .silencesAt(8, {SOUND_SPRAY})
      .at(11, perfume)
      .endsAt(14, [this](Clip&) { perfumeRDone(); });
  clips["Babyperfumecat_577"]
      .playsAt(4, "spray")
      .silencesAt(7, {SOUND_SPRAY})
      .playsAt(8, "spray")
      .silencesAt(11, {SOUND_SPRAY})
      .at(18, perfume)
      .endsAt(21, [this](Clip&) { perfumeCDone(); });

  // At the cage: she reaches up for the bird, which shies, calls it, takes it out and cuddles it.
  clips["Babystnd3_4birdpick_try_anim_660"]
      .at(2,
          [this](Clip&) {
            // The bird shies while the count is still 0. Frame 34 then raises it to 1, stops the
            // reach and passes on to the call, so one reach is enough when the count starts at 0.
            if (loopCnt1 != 0) return;
            pose("bird1", "hold_cage");
            pose("bird1.doorB", 2);
          })
      .at(34, [this](Clip& reach) {
        if (++loopCnt1 != 1) return;
        reach.stop();
        pose("bird1.doorB", 2);
        pose("baby3", "come_bird");
      });
  clips["Babystnd3_4birdpickcopy_663"]
      .at(9,
          [this](Clip&) {
            // The door belongs to bird1, so it is set after the bird's own pose, in the same order
            // as when she reaches up.
            pose("bird1", "empty");
            pose("bird1.doorB", 2);
          })
      .endsAt(14, [this](Clip&) { pose("baby3", "pamper_bird"); });
  clips["Babystnd3_4loving_664"].playsAt(4, "birdLaugh").endsAt(19, [this](Clip&) { pamperBird(); });

  clips["babyin_216"].endsAt(8, [this](Clip&) { lumi1CameIn(); });
}

void Step2_Romparoo::scriptPets(LevelScripts clips) {
  // The bunny.
  clips["Mc_rabbitstnd_catthrow_505"]
      .at(13,
          [this](Clip&) {
            // At the hit cat1 takes over from cat0: it is shown, posC1 goes up with it, and the
            // sleeping sound stops before the angry one starts.
            pose("cat0", 1);
            show("cat1");
            posC1 = true;
            pose("cat1", "angry");
            stopSound(SOUND_CATSLEEP);
            playEffects("catAngry");
            playEffects("ball");
          })
      .endsAt(25, [this](Clip&) {
        stopSound(SOUND_BALL);
        bunny1HitCat();
      });
  clips["Mc_rabbitstnd_Let_sPlay_507"].endsAt(25, [this](Clip&) { letsPlay(); });
  // The sound is silenced one frame before it is played, so that a repeat doesn't start on top of
  // the last one. The jumps and the other ball games below keep the same order.
  clips["Mc_rabbitstnd_Playing_504"].silencesAt(1, {SOUND_BALL}).playsAt(2, "ball");
  clips["Mc_rabbitstnd_cageballthrow_511"]
      .silencesAt(7, {SOUND_BALL})
      .playsAt(8, "ball")
      .at(12,
          [this](Clip&) {
            pose("bird1", "shake");
            playEffects("cageShake");
          })
      .endsAt(25, [this](Clip&) {
        stopSound(SOUND_BALL);
        bunny1HitBird();
      });
  // The ball game leaves its count standing; the milk's order sets it back.
  clips["Mc_rabbitstnd_ballplaying_508"]
      .silencesAt(21, {SOUND_BALL})
      .playsAt(22, "ball")
      .at(36, [this](Clip& game) {
        // From a count of 0, two passes of frame 36 let the game go on; the third stops the clip,
        // cuts the ball's sound and calls playBallAlone.
        if (++loopCnt1 < 3) return;
        game.stop();
        stopSound(SOUND_BALL);
        playBallAlone();
      });
  clips["Mc_rabbitstnd_think_509"].afterPasses(9, loopCnt1, 2, [this](Clip&) { bunny1ThinkDone(); });
  clips["Mc_rabbitstnd_eatD_619"].silencesAt(5, {SOUND_EATR}).playsAt(6, "bunnyEat");
  clips["Mc_rabbitstnd_jumppickcrown_622"]
      .silencesAt(3, {SOUND_JUMP})
      .playsAt(4, "jump")
      .silencesAt(10, {SOUND_JUMP})
      .at(6, [this](Clip&) { hide("crown"); })
      .silencesAt(23, {SOUND_JUMP})
      .playsAt(24, "jump")
      .endsAt(30, [this](Clip&) {
        // Frame 24 has started the jump sound once more, so it is cut here before the story goes
        // on.
        stopSound(SOUND_JUMP);
        bunnyGotCrown();
      });

  // The cats.
  clips["catballcaught_491"].silencesAt(28, {SOUND_BALL}).playsAt(29, "ball");
  clips["catjumpin_601"]
      .silencesAt(2, {SOUND_JUMP})
      .playsAt(3, "jump")
      .silencesAt(11, {SOUND_JUMP})
      .playsAt(12, "jump")
      .endsAt(18, [this](Clip&) {
        stopSound(SOUND_JUMP);
        catOnTable();
      });
  clips["standcrownlook_609"].endsAt(16, [this](Clip&) { lookCrownC(); });
  clips["standthinking_191"].afterPasses(8, loopCnt1, 2, [this](Clip&) { cat4ThinkDone(); });
  clips["standsmell_without_crown_610"].afterPasses(20, loopCnt1, 1,
                                                    [this](Clip&) { pose("cat4", "normal_crown"); });
  // The bird turns angry at frame 11, in the middle of the jump, while catGotHatB waits for the
  // end at frame 26.
  clips["catjumpinfloorcopy_520"]
      .silencesAt(2, {SOUND_JUMP})
      .playsAt(3, "jump")
      .at(11, [this](Clip&) { pose("bird3", "angry_dress"); })
      .silencesAt(17, {SOUND_JUMP})
      .playsAt(18, "jump")
      .endsAt(26, [this](Clip&) { catGotHatB(); });
  clips["standthroughcap_522"]
      .silencesAt(3, {SOUND_JUMP})
      .playsAt(4, "jump")
      .silencesAt(31, {SOUND_JUMP})
      .playsAt(32, "jump")
      .at(45, [this](Clip& game) {
        // The game repeats until stopCap is up. The flag is read at this frame alone, so a round
        // that has begun is played through to frame 45 before the clip stops.
        if (!stopCap) return;
        game.stop();
        stopSound(SOUND_JUMP);
        stopPlayingCap();
      });
  // This jump has no story callback: at frame 13 it just stops the clip and its sound.
  clips["catjumpinfloor_602"].silencesAt(2, {SOUND_JUMP}).playsAt(3, "jump").at(13, [this](Clip& jump) {
    jump.stop();
    stopSound(SOUND_JUMP);
  });
  // The meows, each back to its cat's resting pose.
  clips["standmeow_603"].playsAt(6, "meow").endsAt(16, [this](Clip&) {
    stopSound(SOUND_MEOWC);
    pose("cat3", "normal");
  });
  clips["cat2tablemeow_490"].endsAt(60, [this](Clip&) { pose("cat4", "normal"); });
  clips["standnormal_meow_614"].endsAt(16, [this](Clip&) { pose("cat4", "normal"); });
  // This cat goes back to normal_glasses and not to normal, so its resting pose is the one with
  // the glasses.
  clips["standmeowcopy_516"].playsAt(6, "meow").endsAt(25, [this](Clip&) {
    stopSound(SOUND_MEOWC);
    pose("cat5", "normal_glasses");
  });

  // The birds.
  clips["Birdflypicdress_656"].at(7, [this](Clip&) { hide("dressR1"); }).endsAt(34, [this](Clip&) {
    bird2PickedDress();
  });
  clips["Birdonly_lips2_644"].endsAt(20, [this](Clip&) { birdTalk1Done(); });
  clips["Birdonly_lips3_645"].endsAt(25, [this](Clip&) { birdTalk2Done(); });
  clips["Bird_think_647"].afterPasses(13, loopCnt1, 2, [this](Clip&) { bird1ThinkDone(); });

  // The fish jumps without a sound here.
  clips["fishjumpcopy_469"].silencesAt(6, {SOUND_JUMP}).endsAt(13, [this](Clip&) {
    stopSound(SOUND_JUMP);
    pose("fish", "normal");
  });

  // The milk bottle stands as one thing; the crown's pearls are the crown.
  clips["Mc_milkbottlecopy3_596"]
      .pressesAt({1}, true, false)
      .stopsAt(1)
      .stopsAt(2)
      .pressesAt({2}, false, false);
  clips["crown_674"].pressesAt({1}, true, false);
}

}  // namespace glowbox::romparoo
