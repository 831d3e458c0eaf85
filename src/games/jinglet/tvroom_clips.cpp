/*
 * Hangs the evening's story on the frames of the animation clips: at a given frame a callback
 * plays a sound, poses a figure or calls one of the level's story methods, so that one animation
 * leads on to the next. Looping clips count their passes in members that several clips share, such
 * as loopCnt and loopCnt2, so a count left over from one clip shifts the moment at which another
 * acts. Where one clip serves two moments of the story, the current wish or pose tells them apart.
 */
#include "tvroom.h"

namespace glowbox::jinglet {

void JGStep4::scriptClips(LevelScripts clips) {
  Step_Jinglet::scriptClips(clips);
  scriptTV(clips);
  scriptElf(clips);
  scriptLumi(clips);
  scriptDog(clips);
  scriptSanta(clips);
}

// The room's toys, and the elf dancing at the TV.
void JGStep4::scriptTV(LevelScripts clips) {
  // Both toys rest on frame 1 and take a press there. Their last frames differ, 7 for one and 8
  // for the other, and from there they go back to frame 1, ready for another press.
  for (const auto& [toy, last] : {std::pair{"Mc_Tady_step04_467", 7}, std::pair{"fdgfd_472", 8}})
    clips[toy].stopsAt(1).pressesAt({1}, true, false).endsAt(last, [](Clip& prop) { prop.gotoAndStop(1); });

  // Frame 11 is met once a pass. From a count of 0, two passes go by and the third ends the dance.
  // The count goes back to 0 with it, so that the next clip to use loopCnt starts afresh.
  clips["MC_wcth_TV_Step4_543"].actsDownTo(2).playsAt(2, "bell1").playsAt(7, "bell1").at(11, [this](Clip&) {
    if (++loopCnt < 3) return;
    playEffects("stopJump");
    playEffects("stopElfHappy");
    loopCnt = 0;
    _zoomOut2 = true;
    pose("elf2", "watchTV");
  });
  clips["MC_wcth_TV_Step4copy_544"]
      .actsDownTo(2)
      .playsAt(2, "bell1")
      .playsAt(6, "bell1")
      .at(11, [this](Clip&) {
        // The count is left standing, so the pass that takes it from 0 to 1 calls Lumi in and
        // later ones do nothing. Zeroing it here would send for her again on the next pass.
        if (++loopCnt != 1) return;
        playEffects("stopElfHappy");
        pose("lumi", "comeInside");
      });
}

// The elf after it is lifted down, and in the crib.
void JGStep4::scriptElf(LevelScripts clips) {
  // Shared by the two clips below, which reach it at frames 6 and 4. The first pass plays the
  // laugh and the second the other effect; the first clip zeroes the count at its end, so that the
  // handler can start over.
  const auto laughs = [this](Clip&) {
    ++loopCntD2;
    if (loopCntD2 == 1) playEffects("elfLaugh");
    if (loopCntD2 == 2) playEffects("elfForward");
  };
  clips["MC_Elf__Exp_01_Step04_492"].actsDownTo(2).at(6, laughs).endsAt(24, [this](Clip&) {
    loopCntD2 = 0;
    playEffects("stopElfLaugh");
    loopCnt2 = 0;
    _zoomOut4 = true;
    pose("elf", "watchTV");
  });
  clips["MC_Elf__Exp_02_Step04_493"].actsDownTo(2).at(4, laughs).endsAt(26, [this](Clip&) {
    pose("lumi2", "shouldOff");
    pose("elf", "watchTV");
  });
  // Shown at "lookAtUser" and at "againNormal" alike: both come to rest at "normal555", where Santa's
  // second visit finds the elf and has the book asked for.
  clips["MC_Elf_Look_at_Step04_500"].actsDownTo(2).endsAt(12, [this](Clip&) { pose("elf", "normal555"); });
  clips["MC_Elf_Sleepi_02_Step04_512"].actsDownTo(2).endsAt(10, [this](Clip&) {
    playEffects("elfCry");
    pose("elf", "crying2");
  });
  clips["MC_SURPRIZEDi_002_516"].actsDownTo(2).endsAt(14, [this](Clip&) { sleepingDone(); });
  clips["MC_SURPRIZEDi_002copy_517"].actsDownTo(2).at(28, [this](Clip&) {
    if (++loopCnt2 == 1) lumiAskToKeepBook();
  });

  clips["MC_Wid_Crib_LUmku_Loops_505"].actsDownTo(2).playsAt(2, "chair").at(12, [this](Clip& crib) {
    // This needs loopCnt2 to be 0 when the crib clip starts. Entering with 1 would make it 2 on
    // the first pass, the test would not match again, and the elf would not get to its thoughts of
    // the story.
    if (++loopCnt2 != 1) return;
    crib.stop();
    loopCnt2 = 0;
    pose("elf", "thinkStory");
  });
  clips["MC_Wid_Crib_LUmku_sleepi_508"].actsDownTo(2).playsAt(2, "chair");
  clips["MC_Wid_Crib_LUmku_077_541"].actsDownTo(2).playsAt(2, "chair").at(12, [this](Clip& crib) {
    // The first pass loops on and the second stops the crib and moves the story forward.
    if (++cribCntr != 2) return;
    crib.stop();
    againSleepDone();
  });

  // Inside a crib clip: they pose the elf that holds the crib.
  clips["MC_Elf_Thoughts_02_Step04_520"]
      .actsDownTo(3)
      .at(31,
          [this](Clip&) {
            ++loopCntD2;
            loopCntD2 = 0;
          })
      .endsAt(36, [this](Clip&) {
        loopCnt2 = 0;
        pose("elf", "goingToSleep");
      });
  clips["MC_Elf_Sleepi_Step04_509"].actsDownTo(3).playsAt(2, "elfRelax").endsAt(18, [this](Clip&) {
    pose("elf", "slept");
  });
  clips["MC_Elf_Sleepi_Step04copy_539"].actsDownTo(3).playsAt(2, "elfRelax").endsAt(17, [this](Clip&) {
    lumiKiss();
  });
}

void JGStep4::scriptLumi(LevelScripts clips) {
  clips["MC_Zip_04_561"].actsDownTo(2).playsAt(2, "appear").endsAt(5, [this](Clip&) { lumiCame(); });
  clips["MC_Zip_04copy_563"].actsDownTo(2).playsAt(2, "appear").endsAt(5, [this](Clip&) {
    lumiAskForSwitch();
  });

  clips["Baby_Dont_Shout0copy_548"]
      .actsDownTo(2)
      .playsAt(7, "talk")
      .playsAt(41, "stopTalk")
      .endsAt(46, [this](Clip&) { lumiAskForRemote(); });
  // The tune changes whatever the music setting.
  clips["Baby_Turn_of_Tv_564"]
      .actsDownTo(2)
      .at(10,
          [this](Clip&) {
            playEffects("tv");
            sound().stopMusic(MUSIC_INGAME4);
            sound().playMusic(MUSIC_INGAME1);
            child("tv").nextFrame();
          })
      .endsAt(30, [this](Clip&) { tvDone(); });
  clips["Babystnd_Look_at_Elf_Step04_567"].actsDownTo(2).endsAt(10, [this](Clip& look) {
    ++loopCnt1;
    loopCnt1 = 0;
    look.parent().nextFrame();
  });
  // She frets at the elf after the towel as well as after the TV: only the worry over the TV leads on to
  // its crying, while the remote is still her wish.
  clips["Babystnd3_4tenseR_Step02copy_556"].actsDownTo(2).at(9, [this](Clip&) {
    // The wish is tested before the count, so fretting after the towel adds nothing to loopCnt.
    // With the remote still wished for, the first pass gives 1 and returns, and the second starts
    // the crying.
    if (!wishH("fr_remote")) return;
    if (++loopCnt < 2) return;
    loopCnt = 0;
    lumiAskToStopCry();
  });
  clips["Babystnd_Read_Book_Step04_566"].actsDownTo(2).at(12, [this](Clip&) {
    // Six passes of reading: the first silences the crying, the next four just go by, and the
    // sixth brings on the scene of the two together.
    ++loopCnt1;
    if (loopCnt1 == 1) {
      loopCnt = 0;
      playEffects("stopElfCry");
    }
    if (loopCnt1 == 6) bothTogether();
  });
  clips["MC_Zip_05_572"].actsDownTo(2).playsAt(2, "appear").endsAt(26, [this](Clip&) { pose("dog2", "go"); });
  clips["Baby_Dont_Shout0_547"]
      .actsDownTo(2)
      .playsAt(5, "talk")
      .at(10, [this](Clip&) { pose("dog2", "lookAtLumi"); })
      .playsAt(27, "stopTalk")
      .endsAt(32, [this](Clip&) {
        pose("dog2", "jump4");
        pose("lumi2", "tense");
      });
  clips["Babystnd_flankkiss_Step04copy_573"].actsDownTo(2).playsAt(11, "kiss").endsAt(24, [this](Clip&) {
    lumiAskForSwitch2();
  });
}

void JGStep4::scriptDog(LevelScripts clips) {
  clips["MC_Jump2_590"].actsDownTo(2).playsAt(11, "dogJump").playsAt(19, "dogJump").endsAt(21, [this](Clip&) {
    canGo = true;
  });
  clips["MC_Jump1_589"]
      .actsDownTo(2)
      .playsAt(3, "bark")
      .playsAt(12, "dogJump")
      .playsAt(22, "dogJump")
      .endsAt(25, [this](Clip&) {
        pose("dog2", "normal");
        pose("dog", "blank");
      });
  clips["MC_Jump3_592"].actsDownTo(2).playsAt(10, "dogJump").playsAt(18, "dogJump").endsAt(20, [this](Clip&) {
    pose("dog2", "bark");
  });
  clips["dog_barking_595"].actsDownTo(2).playsAt(4, "bark").at(12, [this](Clip&) {
    // The barks act in turn, the second waking the elf and the third bringing Lumi back in.
    // Further barks change nothing, as the count is not zeroed here.
    ++loopCnt;
    if (loopCnt == 2) pose("elf", "wake5");
    if (loopCnt == 3) pose("lumi", "comeInside2");
  });
  clips["MC_Jump4_591"].actsDownTo(2).playsAt(9, "dogJump").playsAt(16, "dogJump").endsAt(18, [this](Clip&) {
    lumiAskToStopCry2();
  });
}

// Santa's two visits, and Lumi's need bubble.
void JGStep4::scriptSanta(LevelScripts clips) {
  // Leaves the pop-up alone until secondFrame is set, then puts popup2 on frame 2. The visit calls
  // it at several frames, on the way in and on the way out.
  const auto secondMessage = [this](Clip& popUp) {
    if (secondFrame) popUp.child("popup2").gotoAndStop(2);
  };
  clips["Mc_Santa_cum_n_say_step04_598"]
      .actsDownTo(1)
      .stopsAt(1)
      .pressesAt({1}, true, false)
      .at(3,
          [this, secondMessage](Clip& popUp) {
            ++hohoCntr;
            playEffects("popup");
            secondMessage(popUp);
          })
      .at(6, secondMessage)
      .endsAt("end",
              [this, secondMessage](Clip& popUp) {
                popUp.child("popup2.sIcon.sIcon2.lips").gotoAndPlay(2);
                canCntr = true;
                if (hohoCntr == 1) playEffects("hoho");
                if (hohoCntr == 2) playEffects("hoho2");
                secondMessage(popUp);
                if (posed("elf", "normal555")) pose("lumi2", "normal");
                show("santaTap");
              })
      .at(10, [this](Clip&) { hide("santaTap"); })
      .at(14,
          [this, secondMessage](Clip& popUp) {
            secondMessage(popUp);
            if (posed("elf", "normal555")) playEffects("popup");
          })
      .at(15, secondMessage)
      .endsAt(20, [this](Clip&) {
        // One clip plays both visits, so the elf's pose decides what Lumi asks for next: the elf
        // itself while it watches TV, the book once it rests at "normal555". In another pose the
        // visit ends with no new wish.
        if (posed("elf2", "watchTV"))
          lumiAskForElf();
        else if (posed("elf", "normal555"))
          lumiAskForBook();
      });
  clips["hintlumiste04_601"].stopsAt(1).endsAt("canAct", [this](Clip&) { actHintH(); });
}

}  // namespace glowbox::jinglet
