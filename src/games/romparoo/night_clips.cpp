/*
 * Ties the night level's story to its animation frames: sounds start and stop at set frames, and a
 * clip's last scripted frame often calls back into Step1_Romparoo. scriptClips runs the base
 * scripts first, then those for Lumi and for the pets. Some clips need no callback and simply put
 * a character into its next pose. Several looping poses count their passes in loopCnt1, which they
 * share, so they have to run one after another and not at once.
 */
#include "night.h"

namespace glowbox::romparoo {

void Step1_Romparoo::scriptClips(LevelScripts clips) {
  // The base scripts cover the level-up panel and the bubbles' canAct frames; without them an
  // order's bubble would not report that it acts.
  Step_Romparoo::scriptClips(clips);
  scriptLumi(clips);
  scriptPets(clips);
}

void Step1_Romparoo::scriptLumi(LevelScripts clips) {
  // Her speeches: the talk sound from one frame to another, then the story goes on.
  struct Speech {
    const char* pose;
    int talk, quiet, end;
    void (Step1_Romparoo::*then)();
  };
  for (const Speech& speech : {Speech{"Baby_letmefeedthem_239", 5, 51, 54, &Step1_Romparoo::lumiSaidFeed},
                               Speech{"Baby_wakeupbudgie_240", 5, 47, 50, &Step1_Romparoo::lumiSaidWakeUp},
                               Speech{"Babystnd3_4lips1_380", 5, 31, 35, &Step1_Romparoo::watHappenedB},
                               Speech{"Babystnd3_4lips2py_389", 6, 35, 39, &Step1_Romparoo::dntWryBird}}) {
    // then is copied into the callback because speech refers to a list that is gone once the loop
    // ends. The first row talks from frame 5, goes quiet at 51 and calls lumiSaidFeed at 54.
    clips[speech.pose]
        .playsAt(speech.talk, "talk")
        .playsAt(speech.quiet, "stopTalk")
        .endsAt(speech.end, [this, then = speech.then](Clip&) { (this->*then)(); });
  }
  clips["BabyGM_238"]
      .playsAt(5, "talk")
      .at(9,
          [this](Clip&) {
            hint.close();
            pose("bunny2", "jump");
            // A looping sound, so it would go on after the cat has woken unless it is stopped
            // here.
            stopSound(SOUND_CATSLEEP);
            playEffects("meow");
            pose("cat2", "meow");
          })
      .playsAt(22, "stopTalk")
      .endsAt(25, [this](Clip&) { lumi1SaidGM(); });
  clips["BabyGN_233"].playsAt(7, "goodNight").silencesAt(27, {SOUND_GN}).endsAt(30, [this](Clip&) {
    lumi1SaidGN();
  });
  clips["Babysittingmotalk_269"]
      .playsAt(5, "talk")
      .at(39,
          [this](Clip&) {
            playEffects("stopTalk");
            allAnimalsHappy();
          })
      .playsAt(45, "talk")
      .playsAt(86, "stopTalk")
      .endsAt(97, [this](Clip&) { mobileDone(); });

  // Poses that loop until they have passed their counting frame so many times.
  clips["Babyshock_220"].afterPasses(9, loopCnt1, 1, [this](Clip&) {
    stopSound(SOUND_SHOCK);
    lumi1Shocked();
  });
  clips["Babymovinghand_231"].afterPasses(13, loopCnt1, 1, [this](Clip&) { pamperCatDone(); });
  clips["Babyhandrub_262"].afterPasses(9, loopCnt1, 1, [this](Clip&) { pamperBunnyDone(); });
  clips["Babycarrotwon_teat_264"].afterPasses(9, loopCnt1, 1, [this](Clip&) {
    stopSound(SOUND_NOR);
    carrot1Done();
  });
  clips["Babythink_267"].afterPasses(9, loopCnt1, 2, [this](Clip&) { lumi2ThinkDone(); });
  // It leaves its count standing, so that the carrot after it is eaten in one pass.
  clips["Babysittingnormalc_lookpets_284"].at(9, [this](Clip& look) {
    // The look has to be entered with the count at 0: the first pass makes it 1 and ends the look,
    // while a count already at 1 would let it loop on. The carrot clip then goes from 1 to its
    // limit of 2 on its first pass.
    if (++loopCnt1 != 1) return;
    look.stop();
    lookPets();
  });
  clips["Babycarroteat_281"]
      .silencesAt(3, {SOUND_EATR})
      .playsAt(4, "bunnyEat")
      .afterPasses(25, loopCnt1, 2, [this](Clip&) {
        stopSound(SOUND_EATR);
        bunnyAteCarrot();
      });
  clips["Babystnd3_4lips1copy_381"].afterPasses(8, loopCnt1, 2, [this](Clip&) { birdTalkDone(); });

  clips["Babystnd3_4birdpick_376"].at(8, [this](Clip&) { pose("bird", "blank"); }).endsAt(12, [this](Clip&) {
    pose("baby3", "pamper_bird");
  });
  clips["Babystnd3_4loving_l1_378"].playsAt(4, "birdLaugh").endsAt(19, [this](Clip&) {
    stopSound(SOUND_LAUGHB);
    lumi3PickedBird();
  });

  clips["babyin_216"].endsAt(8, [this](Clip&) { lumi1CameIn(); });
  clips["babygoingback_235"].endsAt(8, [this](Clip&) { lumi1Gone(); });
  clips["black_412"].stopsAt(1).endsAt(6, [this](Clip&) { itsMorning(); });
}

void Step1_Romparoo::scriptPets(LevelScripts clips) {
  clips["Bird_shock_340"].endsAt(21, [this](Clip&) { birdWokeUp(); });
  clips["Bird_nono_342"].endsAt(7, [this](Clip&) { pose("bird", "angry"); });
  clips["standno_175"].endsAt(7, [this](Clip&) {
    hide("milk1");
    stopSound(SOUND_NOC);
    pose("cat1", "throw_milk");
  });
  clips["standmilkthrow_180"].endsAt(9, [this](Clip&) { catMilkThrown(); });
  clips["standfisheat_182"].silencesAt(9, {SOUND_EATC}).playsAt(10, "catEat").at(21, [this](Clip&) {
    pose("cat1", "fish_loop");
  });
  clips["standfisheatloop_188"].silencesAt(6, {SOUND_EATC}).playsAt(7, "catEat");
  clips["catbedmeow_142"].endsAt(15, [this](Clip&) { pose("cat2", "normal"); });

  // The hops and the jumps sound only now and then.
  constexpr int kHopsPerSound = 8, kJumpsPerSound = 10;
  clips["Mc_rabbit_jump_158"].silencesAt(3, {SOUND_JUMP}).at(4, [this](Clip&) {
    // jumpB starts at 7, so the first hop makes 8 and sounds; after the reset to 0, seven silent
    // hops come before the next sound.
    if (++jumpB < kHopsPerSound) return;
    jumpB = 0;
    playEffects("jump");
  });
  clips["fishjump_123"].silencesAt(10, {SOUND_JUMP}).at(11, [this](Clip&) {
    // From its start at 4 the count reaches 10 on the sixth jump, then on each tenth one after
    // that.
    if (++jumpF < kJumpsPerSound) return;
    jumpF = 0;
    playEffects("fishJump");
  });
}

}  // namespace glowbox::romparoo
