/*
 * Hangs the door scene's timing on frame numbers of its clips. A clip's late frame either poses
 * its host anew or calls a turn of JGStep1_1, so control passes back and forth between Lumi, Santa
 * and the elf. Where a clip loops, loopCnt, loopCnt1 or loopCntD1 counts its passes. Clips share
 * these counters, so a count has to be cleared before the next clip relies on it.
 */
#include "doorway.h"

namespace glowbox::jinglet {
namespace {

// The pose clip stops and poses its host.
Script hostTo(const char* pose) {
  // The script runs long after hostTo has returned and keeps only the pointer, so the pose must be
  // a string that lives on, such as a literal.
  return [pose](Clip& clip) {
    clip.stop();
    clip.parent().gotoAndStop(pose);
  };
}

}  // namespace

void JGStep1_1::scriptClips(LevelScripts clips) {
  Step_Jinglet::scriptClips(clips);
  scriptLumi(clips);
  scriptElfAndSanta(clips);

  clips["Mc_Apper_Black_Pach_804"]
      .endsAt(1, [](Clip& cover) { cover.setPresses(false, false); })
      .endsAt(15, [this](Clip&) { canShow = true; });
  clips["MC_UP_Ani_794"]
      .endsAt(1, [](Clip& button) { button.setChildrenPressable(false); })
      .endsAt(5, [this](Clip& button) {
        child("backBtn").setPressable(true);
        button.child("backBtn2").gotoAndPlay(2);
      });
  clips["MC_Next_Button_795"]
      .endsAt(1, [](Clip& glow) { glow.setChildrenPressable(false); })
      .at(13, [this](Clip& glow) {
        // The test is for equality because the count goes on past 3: the glow sends Lumi to point
        // once and doesn't restart her pose on each later pass.
        if (++loopCnt == 3) pose("lumi", "indicateBtn");
        glow.gotoAndPlay(2);
      });
}

void JGStep1_1::scriptLumi(LevelScripts clips) {
  clips["Mc_Babystnd3_4_R_767"].endsAt(1, [](Clip& lumi) { lumi.setChildrenPressable(false); });
  clips["MC_Entry_copy_793"]
      .playsAt(2, "appear")
      .at(3, [this](Clip&) { pose("elf", "lookAtLumi"); })
      .at(4, hostTo("hiSanta"));
  clips["Baby_Addwood_____Step00_A_786"].playsAt(4, "hi").at(29, hostTo("lookAtSanta2"));
  const auto looksAtSanta = [this](Clip&) {
    // doThis clears the count only if the pose fits, so "at least 2" lets a later pass try again.
    if (++loopCnt >= 2) doThis();
  };
  clips["BabystndStep1_1LookAtSantacopy_777"].at(9, looksAtSanta);
  clips["BabystndStep1_1LookAtSanta_778"].at(10, looksAtSanta);
  clips["Babystnd_Wow_Ani_Step1_A_788"]
      .playsAt(14, "lumiWow")
      .at(16,
          [this](Clip&) {
            pose("elf", "stepBack");
            playEffects("bell1");
          })
      .endsAt(47, [this](Clip&) {
        pose("santa", "yesDear");
        pose("lumi", "lookAtSanta");
      });
  clips["Baby_Addwood_____Step00_Acopy_787"].playsAt(5, "thanku").at(26, hostTo("think"));
  clips["Babystnd3_4_Thoughtbubble_779"].at(11, [this](Clip& thinking) {
    if (++loopCnt < 2) return;
    thinking.stop();
    loopCnt = 0;
    child("lumi.bubble").gotoAndPlay("nextAni");
  });
  const auto chairQuiet = [this](Clip&) { stopSound(SOUND_CHAIRSOUND); };
  clips["MC_Buble_step02_780"]
      .playsAt(2, "dreamBubble")
      .stopsAt(7)
      .at(8, chairQuiet)
      .at(9, chairQuiet)
      .endsAt(12, [this](Clip&) {
        stopSound(SOUND_CHAIRSOUND);
        playEffects("yeah");
        pose("lumi", "yeah");
      });
  clips["Babystnd3_4_SayYeahhhhh_789"].endsAt(18, [this](Clip&) { clickOnElf(); });
  clips["MC_Zip_Pan_784"].endsAt(3, [this](Clip&) { bothHug(); });
  clips["Babystnd_Pointing_Button_790"].playsAt(2, "obj5").at(24, hostTo("normal55"));
  clips["Babystnd3_4normalRcopy2_770"].at(9, [this](Clip&) {
    // After fifteen counts she points at the button once more, and the count starts anew, so the
    // reminder keeps coming back.
    if (++loopCnt1 < 15) return;
    loopCnt1 = 0;
    pose("lumi", "indicateBtn");
  });
}

void JGStep1_1::scriptElfAndSanta(LevelScripts clips) {
  clips["Elf_scared_753"].playsAt(9, "elfScared").at(12, [](Clip& scared) {
    scared.stop();
    scared.parent().nextFrame();
  });
  clips["Elf_scaredciopio_755"].at(12, hostTo("lookAtLumi2"));
  clips["Elf_Look_at_Lumikucopy_747"].at(9, [this](Clip&) {
    // Testing for 1 keeps Santa from being posed anew on each pass of the elf's loop; the count
    // has to be cleared before this can fire again.
    if (++loopCntD1 == 1) pose("santa", "takeCare");
  });
  clips["Elf_Hugt_Lumikucopy_748"].at(10, hostTo("normal"));
  clips["Elf_Hugt_Lumiku02__749"]
      .at(4,
          [this](Clip&) {
            playEffects("laugh");
            playEffects("santaLaugh");
            pose("santa", "laugh132");
          })
      .at(21,
          [this](Clip& hug) {
            hug.stop();
            // With the count at 0 on entry, passes one and two jump back to "repeat", and the
            // third clears it and plays on to frame 26.
            if (++loopCnt < 3) return hug.gotoAndPlay("repeat");
            loopCnt = 0;
            hug.play();
          })
      .at(22,
          [this](Clip&) {
            loopCntD1 = 0;
            stopSound(SOUND_BELLSOUND2);
          })
      .endsAt(26, [this](Clip&) {
        playEffects("stopLaugh");
        huggingDone();
      });

  clips["MC_Santa_say_HelloLumi_765"].playsAt(5, "santaHello").at(29, hostTo("normal2"));
  const auto idles = [this](Clip&) {
    // Once doThis2 has succeeded Santa is no longer in normal2, so it ignores the calls that his
    // later idling makes.
    if (++loopCnt1 >= 2) doThis2();
  };
  clips["MC_Santanormal_757"].at(10, idles);
  clips["MC_Santanormalcopy2_758"].at(11, idles);
  clips["MC_Santa_say_YesDear_766"]
      .at(7, [this](Clip&) { pose("lumi", "lookAtSanta"); })
      .at(43, [this](Clip&) { clickOnElf2(); });
  clips["MC_Santa_say_To_Lumku_764"]
      .at(3,
          [this](Clip&) {
            // Clears what the elf's loop has counted, so that Santa's idling below starts its two
            // passes from zero.
            loopCntD1 = 0;
            pose("lumi", "lookAtSanta");
            pose("elf", "lookAtSanta");
          })
      .at(30, hostTo("normal55"));
  clips["MC_Santanormalcopy3_759"].at(9, [this](Clip&) {
    if (++loopCntD1 != 2) return;
    loopCntD1 = 0;
    pose("lumi", "sure");
    pose("elf", "lookAtLumi");
    pose("santa", "normal");
  });
}

}  // namespace glowbox::jinglet
