/*
 * Ties the story to the art: frames of the named clips start and stop sounds, show props and call
 * the steps of kitchen.cpp. A step poses a character, the clip in that pose plays, and its script
 * calls the next step, so the frame numbers here set the pace of the scenes between two presses.
 * afterPasses() rows let a clip loop several times first, mostly counting in loopCnt, which the
 * step before them may have to reset. The four script methods follow the order of the level.
 */
#include "kitchen.h"

namespace glowbox::whisko {
namespace {

// plate2 has a third look besides kEmpty and kMilk, frames 1 and 2 in kitchen.cpp.
constexpr int kPouredJug = 2, kFishOnPlate = 3, kCalmBowl = 1;
constexpr int kPatsBeforeWool = 6;

}  // namespace

void Step4_Whisko::scriptClips(LevelScripts clips) {
  Step_Whisko::scriptClips(clips);
  clips["hintbubble4copy2_725"].endsAt("canAct", [this](Clip&) { askFish(); });
  clips["Babysittinghappy_548"].pressesAt({1}, false, false);
  scriptOpening(clips);
  scriptFeeding(clips);
  scriptBallAndBowl(clips);
  scriptWool(clips);
}

void Step4_Whisko::scriptOpening(LevelScripts clips) {
  clips["catwalk_609"].playsAt(79, "jump").endsAt(91, [this](Clip&) {
    // The kitten's angry clip counts three passes in this counter before the plate is thrown.
    loopCnt = 0;
    pose("cat", "lookAnim");
  });
  clips["standlookonplate4_601"].endsAt(7, [this](Clip&) {
    playEffects("cAngry");
    pose("cat", "angry");
  });
  clips["standangry4_604"].afterPasses(11, loopCnt, 3, [this](Clip&) {
    hide("plate");
    pose("cat", "throwAnim");
  });
  clips["standplatethrough_607"]
      .playsAt(7, "pThrow")
      .at(15, [this](Clip&) { show("plate1"); })
      .endsAt(19, [this](Clip&) { catGotAngry(); });
  clips["standMeow_614"].playsAt(10, "meow").endsAt(30, [this](Clip&) {
    lumiMood.reset();
    pose("cat", "angry1");
  });

  clips["Babysittinglookingcat_557"].endsAt(32, [this](Clip&) { catSeen(); });
  clips["Babysittingwatchtensecopy_550"].endsAt(25, [this](Clip&) {
    bubble.showHint("fr_d1");
    pose("baby", "thinkAnim");
  });
  clips["Babysittinggetup_559"].afterPasses(11, loopCnt, 3, [this](Clip&) { thinkDone(); });
}

void Step4_Whisko::scriptFeeding(LevelScripts clips) {
  clips["Baby3_4platedrop_650"].at(5, [this](Clip&) { show("plate2"); }).endsAt(10, [this](Clip&) {
    plateDroped();
  });
  clips["baby3_4sittingmilk_652"]
      .playsAt(4, "juice")
      .silencesAt(18, {SOUND_JUICE})
      .at(30, [this](Clip&) { showAt("milk", kPouredJug); })
      .endsAt(33, [this](Clip&) { milkDroped(); });
  // Counted in noCnt, apart from loopCnt, as the kitten's refusal runs while Lumi is already
  // waiting for giveLove.
  clips["catnono_4_676"].afterPasses(17, noCnt, 3, [this](Clip&) { pose("cat1", "normal"); });
  clips["baby3_4sitting_catrub_649"].endsAt(34, [this](Clip&) { catGotLove(); });
  clips["catmilklook_673"].endsAt(14, [this](Clip&) {
    hide("plate2");
    pose("cat1", "throwAnim");
  });
  clips["catplatepush_677"].playsAt(6, "pThrow").endsAt(15, [this](Clip&) { milkThrown(); });
  clips["baby3_4sittingtenseno_624"].playsAt(7, "no").endsAt(24, [this](Clip&) { noDone(); });

  clips["baby3_4sitting_think_656"].afterPasses(9, loopCnt, 3, [this](Clip&) {
    askAndWait("wantFish");
    pose("baby1", "normal");
  });
  clips["walkkichantocat_616"].endsAt(54, [this](Clip&) { lumiReached(); });
  // The fish shows on the plate at frame 15, four frames before nowEat() lets the kitten be
  // pressed.
  clips["Baby3_4fishplatedrop_654"]
      .at(15, [this](Clip&) { showAt("plate2", kFishOnPlate); })
      .endsAt(19, [this](Clip&) { nowEat(); });
  StoryScripts eating = clips["catfisheating_686"];
  // Each bite has its gulp below, which cuts the sound off: 12 to 27, 35 to 50, 58 to 73 and 81 to
  // 98, the last one frame before fishDone().
  for (const int bite : {12, 35, 58, 81}) eating.playsAt(bite, "eat");
  for (const int gulp : {27, 50, 73, 98}) eating.silencesAt(gulp, {SOUND_EAT});
  eating.endsAt(99, [this](Clip&) { fishDone(); });
}

void Step4_Whisko::scriptBallAndBowl(LevelScripts clips) {
  clips["Baby3_4lipsingmemo_714"].playsAt(4, "talk").silencesAt(43, {SOUND_TALK}).endsAt(49, [this](Clip&) {
    babyTalkDone();
  });
  // On frame 26 the first throw's sound is stopped and the second one's started, in that order;
  // the other way round the stop would cut off the new sound.
  clips["Baby3_4ballthrough_709"]
      .playsAt(6, "ball")
      .silencesAt(26, {SOUND_BALL})
      .playsAt(26, "ball")
      .silencesAt(40, {SOUND_BALL});
  // startPlay() has set loopCnt to 0 through grant(), so the four passes belong to this game
  // alone.
  clips["Baby3_4ballthrough_709"].afterPasses(18, loopCnt, 4, [this](Clip&) { catGotBall(); });
  clips["catballplay_704"].playsAt(9, "ball");
  clips["Babysittingbookread_555"].playsAt(4, "turn");

  clips["catfishthinking_682"].endsAt(18, [this](Clip&) { lumiCome(); });
  clips["catpush_720"].playsAt(1, "bShake").afterPasses(12, loopCnt, 3, [this](Clip&) {
    stopSound(SOUND_BSHAKE);
    saveBublie();
  });
  clips["catcatch_723"].playsAt(1, "hWater").silencesAt(12, {SOUND_HWATER});
  clips["Babysittingshock_558"].afterPasses(9, loopCnt, 2, [this](Clip&) { babyGotShocked(); });
  clips["Babybeatani_661"].endsAt(22, [this](Clip&) { beatDone(); });
  // Lumi's clip draws the kitten on its way back. The bowl goes calm and quiet at 14, cat1 takes
  // over at 32, and lumiAngry() brings back the table at 35.
  clips["Babypick_drop_663"]
      .at(14, [this](Clip&) { pose("pot", kCalmBowl); })
      .silencesAt(14, {SOUND_HWATER})
      .at(32, [this](Clip&) { showAt("cat1", "tense"); })
      .playsAt(32, "tense1")
      .endsAt(35, [this](Clip&) { lumiAngry(); });
}

void Step4_Whisko::scriptWool(LevelScripts clips) {
  clips["catballplaycopy_702"].playsAt(8, "ball").at(19, [this](Clip&) {
    // giveCatBall() starts the count at 0. The test is for equality, so the wool is set off on the
    // sixth pat and not restarted on the seventh.
    if (++loopCnt == kPatsBeforeWool) child("wBall").gotoAndPlay(2);
  });
  clips["Symbol28_588"].endsAt(19, [this](Clip&) { woolenStart(); });
  clips["catwoolenmess_692"].playsAt(21, "goSound").endsAt(51, [this](Clip&) { askHelp(); });
  clips["cattensemeow_690"].playsAt(9, "cry1");
  clips["baby3_4sittingshocked_630"].afterPasses(11, loopCnt, 2, [this](Clip&) { wantToHelpCat(); });
  clips["baby3_4sitting_removewoolen_627"].endsAt(33, [this](Clip&) { makeHerLaugh(); });
  clips["cathappyjump_689"].playsAt(4, "jump");
  clips["Baby3_4pickcatcopy2_633"]
      .at(6,
          [this](Clip&) {
            // Posed before it is hidden, so that the kitten's last clip does not stay on under
            // Lumi's, which draws it from here.
            pose("cat1", "normal");
            hide("cat1");
          })
      .endsAt(26, [this](Clip&) { makeLevelEnd(); });
}

}  // namespace glowbox::whisko
