/*
 * Ties the level's animation clips to its story: at set frames of a clip a sound starts or is cut
 * off, another clip gets a pose, or a story callback of Step3_Romparoo runs. The step's common
 * scripts are registered first, then those of Lumi, the friends and the pets. Callbacks at the end
 * frames move the story on, so a changed frame number shifts sound, picture and story together.
 * The ring, muffin and hoop clips count their passes in the one shared loopCnt1, which has to be 0
 * when such a clip starts and is put back to 0 when it stops.
 */
#include "backyard.h"

namespace glowbox::romparoo {

void Step3_Romparoo::scriptClips(LevelScripts clips) {
  Step_Romparoo::scriptClips(clips);
  clips["hintbubble1_frnd_l3_1183"].stopsAt(1).endsAt("canAct", [this](Clip&) { actHintF(); });
  scriptLumi(clips);
  scriptFriends(clips);
  scriptPets(clips);

  // The glass and the hoop answer presses differently on frame 1 and frame 2, so moving them to
  // another frame also changes how they can be pressed.
  clips["Glass_983"].stopsAt(1).pressesAt({1}, true, false).stopsAt(2).pressesAt({2}, false, false);
  clips["Glasscopy2_1172"].stopsAt(1).pressesAt({1}, true, false);
  clips["Hullahoopcopy_1033"].stopsAt(1).pressesAt({1}, true, false).stopsAt(2).pressesAt({2}, false, false);
  clips["Mc_Merrygro_879"].stopsAt(1).pressesAt({1}, false, true);
  clips["Trampoline_3_1128"].stopsAt(1);
}

void Step3_Romparoo::scriptLumi(LevelScripts clips) {
  // Her speeches: the talk sound from one frame to another, then the story goes on.
  struct Speech {
    const char* pose;
    const char* says;
    SoundId said;
    // Frame numbers, rising in each row: the sound starts at talk, is stopped at quiet, and the
    // story goes on at end. For the first row these are 8, 44 and 47.
    int talk, quiet, end;
    // Chooses endsAt rather than at for the end frame.
    bool stops;
    void (Step3_Romparoo::*then)();
  };
  for (const Speech& speech : {
           Speech{"Babystnd_mylovelypets_1024", "talk", SOUND_TALK, 8, 44, 47, false,
                  &Step3_Romparoo::lovelyPets},
           Speech{"Babysletsdance_1007", "talk", SOUND_TALK, 17, 33, 38, false, &Step3_Romparoo::petShow},
           Speech{"Babysittinglipsing_932", "talk", SOUND_TALK, 4, 20, 23, false, &Step3_Romparoo::letMeShow},
           Speech{"Babysittinglipsing_hi_liam_l3_933", "talk", SOUND_TALK, 4, 14, 17, true,
                  &Step3_Romparoo::lumiHi},
           Speech{"Babysittinglipsing_its_ok_934", "talk", SOUND_TALK, 4, 22, 25, true,
                  &Step3_Romparoo::noProblem},
           Speech{"babysitting_bsket_say_hi_jake_1098", "hiBaby", SOUND_HI, 4, 11, 14, true,
                  &Step3_Romparoo::hiJake},
           Speech{"babysitting_bsket_say_thnx_njoy_party_1099", "thanx", SOUND_THANX, 4, 19, 22, true,
                  &Step3_Romparoo::njoyParty},
           Speech{"babysitting_bsket_say_thanx_widgift_1101", "thanx", SOUND_THANX, 4, 19, 22, true,
                  &Step3_Romparoo::thankuJake},
       }) {
    StoryScripts scripts = clips[speech.pose];
    scripts.playsAt(speech.talk, speech.says);
    // A speech in SOUND_TALK needs just the stopTalk effect. Greetings and thanks have a sound of
    // their own, which is stopped by its id as well.
    if (speech.said == SOUND_TALK) {
      scripts.playsAt(speech.quiet, "stopTalk");
    } else {
      // The sound id is copied into the callback, because the row it comes from is gone once the
      // loop is over, long before the frame is reached. The callback pointer below is copied for
      // the same reason.
      scripts.at(speech.quiet, [this, said = speech.said](Clip&) {
        stopSound(said);
        playEffects("stopTalk");
      });
    }
    const auto then = [this, then = speech.then](Clip&) { (this->*then)(); };
    if (speech.stops)
      scripts.endsAt(speech.end, then);
    else
      scripts.at(speech.end, then);
  }

  clips["Babystnd3_4Sdooropen_876"]
      .at(5, [this](Clip&) { pose("cat1", "catRun"); })
      .at(9,
          [this](Clip&) {
            pose("door", 2);
            playEffects("doorOpen");
            pose("bunny1", "bunnyRun");
          })
      .endsAt(15, [this](Clip&) { doorOpened(); });

  // The ring: two jumps, the friends clapping from the first on.
  clips["Babysfishjumpring_1004"]
      .silencesAt(1, {SOUND_JUMPF})
      .playsAt(2, "fishJump")
      .at(9,
          [this](Clip&) {
            // Pass 1 makes the count 1 and starts the clapping; pass 2 makes it 2, and frame 27 of
            // that pass ends the show. Starting from a leftover 1 would skip the clapping and end
            // after one jump.
            if (++loopCnt1 != 1) return;
            pose("liam4", "clap");
            pose("jake4", "clap");
            playEffects("clap");
          })
      .silencesAt(11, {SOUND_JUMPF})
      .at(27, [this](Clip& jump) {
        if (loopCnt1 != 2) return;
        jump.stop();
        stopSound(SOUND_JUMPF);
        // Cleared before hoopHDone, so whatever that starts finds the count at 0.
        loopCnt1 = 0;
        hoopHDone();
      });

  // She builds until Roxy comes; the house then stands finished, unless Roxy has wrecked it already.
  clips["baby3_4sitting_makehouse_1092"]
      .at(12,
          [this](Clip& building) {
            // Jumping back to the label keeps her building; once stopSand is set the clip runs on
            // to frame 31.
            if (!stopSand) building.gotoAndPlay("startCraft");
          })
      .endsAt(31, [this](Clip&) {
        // Roxy's clip puts the sand on frame 3. If that has happened already, going to frame 2
        // here would make the wrecked house whole again.
        Clip& sand = child("baby4.sand");
        sand.show();
        if (sand.currentFrame() != 3) sand.gotoAndStop(2);
        pose("baby4", "normal");
      });

  // While Jake sits at the table she eats on; alone she stops after two.
  clips["Babysittingmuffeat_930"].silencesAt(11, {SOUND_EAT}).playsAt(12, "eat").at(31, [this](Clip& eating) {
    // The test for Jake comes first, so passes made while he is shown are not counted. Once he is
    // gone, the first pass gives 1 and the second gives 2, which stops her.
    if (showing("jake4") || ++loopCnt1 < 2) return;
    eating.stop();
    loopCnt1 = 0;
    lumi_.timer.reset();
    pose("baby6", "normal");
  });

  // Shown by no step of the story.
  clips["babysitting_place_gift_aside_1102"]
      .at(13, [this](Clip&) { show("gift1"); })
      .endsAt(21, [this](Clip&) { giftPut(); });
  clips["BabystndSHi_1028"].playsAt(13, "hiBaby").silencesAt(48, {SOUND_HI}).at(55, [this](Clip&) {
    lumiHi();
  });
  clips["BabystndSletparty_1029"]
      .playsAt(13, "talk")
      .playsAt(53, "stopTalk")
      .playsAt(82, "talk")
      .playsAt(138, "stopTalk")
      .stopsAt(145);
  clips["Babysdance_1225"].afterPasses(21, loopCnt1, 5, [this](Clip&) { danceDone(); });
}

void Step3_Romparoo::scriptFriends(LevelScripts clips) {
  clips["Mc_Jack_hi_lumi_talk_814"].endsAt(13, [this](Clip&) { jakeSaidHiLumi(); });
  clips["Mc_Jacknice_812"].endsAt(33, [this](Clip&) { nicePrep(); });
  clips["Mc_Andrewsitingdontcry_1069"].endsAt(25, [this](Clip&) { dntCry(); });
  clips["Mc_Andrewsiting_removegift_1070"].endsAt(11, [this](Clip&) { giftInHand(); });
  clips["Mc_Andrewsitinggifttolumi_1072"].endsAt(15, [this](Clip&) { giftDone(); });
  clips["Mc_Andrewsiting_ok_1073"].endsAt(16, [this](Clip&) { jakeSaidOK(); });
  clips["Mc_Jackchairhiliam_972"].endsAt(43, [this](Clip&) { pose("jake4", "normal"); });
  // The drinking sound is cut at frame 21, three frames before juiceDone takes the story on.
  clips["Mc_Jackchairjuicedrink_974"].silencesAt(21, {SOUND_DRINK}).endsAt(24, [this](Clip&) {
    juiceDone();
  });

  clips["Mc_boy__liamsayhi_957"].endsAt(14, [this](Clip&) { liamHi(); });
  clips["Mc_boy__liamsaysry_958"].endsAt(14, [this](Clip&) { liamSry(); });
  clips["Mc_boy__liampetshow_959"].endsAt(18, [this](Clip&) { letMeshoeLiam(); });
  clips["Mc_boy_droptutle_941"].endsAt(20, [this](Clip&) { tweedyDrop(); });
  clips["Mc_boy_eating_953"].silencesAt(10, {SOUND_EAT}).playsAt(11, "eat");

  // Tommy through the hoop, twice; the jumps sound and count only while the level stands at its start.
  const auto started = [this] { return currentLabel() == "lStart"; };
  // Each pass holds two jumps, at frames 4 and 17. The sounds are cut whatever the label is, but
  // they start, and the pass is counted, just at lStart.
  clips["Mc_LiamTommyjump_1043"]
      .silencesAt(3, {SOUND_JUMP})
      .at(4,
          [this, started](Clip&) {
            if (started()) playEffects("jump");
          })
      .silencesAt(16, {SOUND_JUMP})
      .at(17,
          [this, started](Clip&) {
            if (started()) playEffects("jump");
          })
      .at(27, [this, started](Clip& jump) {
        if (!started()) return;
        // Counted at the end of a pass: after the first Lumi and Jake begin to clap, after the
        // second the clip stops and hoopLDone runs.
        if (++loopCnt1 == 1) {
          pose("baby6", "clap");
          pose("jake4", "clap");
          playEffects("clap");
        } else if (loopCnt1 == 2) {
          jump.stop();
          loopCnt1 = 0;
          stopSound(SOUND_JUMP);
          hoopLDone();
        }
      });

  // Shown by no step of the story.
  clips["Liamin_736"].endsAt(15, [this](Clip&) { liamCame(); });
  clips["Jackin_796"].endsAt(15, [this](Clip&) { cameInJake(); });
  clips["Mc_Liamstepntweedy_say_hi_luminjake_735"].playsAt(9, "hiLiam").endsAt(55, [this](Clip&) {
    liamHi();
  });
  clips["Mc_Jackhiliam_818"].playsAt(17, "hiJake").silencesAt(48, {SOUND_HIB1});
}

void Step3_Romparoo::scriptPets(LevelScripts clips) {
  // Hops: each sound cut off before the next.
  const auto hops = [this, &clips](const char* clip, std::initializer_list<int> frames) {
    // Frames 5 and 33 give a cut at 5, a jump at 6, a cut at 33 and a jump at 34. The scripts are
    // handed back so the caller can add the last cut and the ending.
    StoryScripts scripts = clips[clip];
    for (const int frame : frames) scripts.silencesAt(frame, {SOUND_JUMP}).playsAt(frame + 1, "jump");
    return scripts;
  };
  hops("jumpp_861", {5}).silencesAt(27, {SOUND_JUMP}).endsAt(28, [this](Clip&) { bunny1CameOut(); });
  hops("catjumpinbackyard_866", {3}).silencesAt(25, {SOUND_JUMP}).endsAt(26, [this](Clip&) {
    cat1CameOut();
  });
  hops("Mc_Rabbitjumpsandcopy_922", {5, 33}).silencesAt(57, {SOUND_JUMP}).endsAt(58, [this](Clip&) {
    cameInBY();
  });
  hops("catcomingbackyard_924", {3, 28, 53}).silencesAt(74, {SOUND_JUMP}).stopsAt(75);
  hops("catcomingbackyardcopy_1140", {4}).silencesAt(20, {SOUND_JUMP}).endsAt(21, [this](Clip&) {
    catOnCahir();
  });
  hops("Mc_Rabbitjumpsand_1151", {2, 8}).silencesAt(14, {SOUND_JUMP}).endsAt(15, [this](Clip&) {
    pose("bunny3", "play_sand");
  });
  // These two have no closing cut: the jump sound is cut when the clip comes round to the hop
  // frame again.
  hops("Babysjump_1125", {3});
  hops("Mc_Jackjumping_1129", {2});
  clips["Mc_rabbit_normalcapcopy_920"].endsAt(15, [this](Clip&) { yeahPartyBK(); });

  // The house falls at frame 23, before either callback, and the finished building clip looks for
  // that frame 3.
  clips["Roxysanddestroy_827"]
      .at(23, [this](Clip&) { pose("baby4.sand", 3); })
      .at(28, [this](Clip&) { roxyDestroy(); })
      .endsAt(55, [this](Clip&) { roxyDestroyBack(); });
  clips["Tommy_jumpfloor_773"].playsAt(3, "jump").endsAt(15, [this](Clip&) { tommyOut(); });
}

}  // namespace glowbox::romparoo
