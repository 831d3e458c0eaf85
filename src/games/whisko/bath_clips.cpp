/*
 * Ties the bath level's story to the frames of its clips: at a numbered frame a sound starts or
 * stops, a prop comes back, or a story method of Step2_Whisko runs and chooses what comes next.
 * scriptClips lets the base class register its scripts first and then adds those for the table,
 * the tub and the washing. The looping clips share one counter, loopCnt, so no two of them may be
 * counting at once. The frame numbers belong to the drawn clips and have to change with them.
 */
#include "bath.h"

namespace glowbox::whisko {
namespace {

constexpr int kEmptyJug = 2;

// Acts on the parent, since the poses are frames of the clip that holds the action. The script
// keeps the bare pointer, so pose has to outlive it, as the string literals passed here do.
Script goesOnTo(const char* pose) {
  return [pose](Clip& action) { action.parent().gotoAndStop(pose); };
}

}  // namespace

void Step2_Whisko::scriptClips(LevelScripts clips) {
  Step_Whisko::scriptClips(clips);
  scriptTable(clips);
  scriptTub(clips);
  scriptWashing(clips);

  clips["soap__289"].pressesAt({1}, true, false).pressesAt({2}, false, false);
}

void Step2_Whisko::scriptTable(LevelScripts clips) {
  // The voice gets its own frame to fall silent, some frames before the clip ends, and what is
  // returned can be chained with that ending.
  const auto talks = [&](const char* clip, int from, int until) {
    return clips[clip].playsAt(from, "talk").silencesAt(until, {SOUND_TALK});
  };

  clips["Babylipsing1_316"].playsAt(98, "jump").endsAt(104, [this](Clip&) { droppedCat(); });
  clips["Babythinking_318"].afterPasses(11, loopCnt, 2, goesOnTo("thinkAnim1"));
  talks("Babythinkinglipsing2_319", 5, 95).endsAt(105, [this](Clip&) { thinkDone(); });

  talks("Babylipsing3Wakeup_321", 6, 42).endsAt(47, [this](Clip&) { catGiveExp(); });
  clips["catyawning_145"].playsAt(7, "yawn").endsAt(22, goesOnTo("lookTubAnim"));
  // The sound starts on the very frame that leaves this clip, so it is heard over the head shake
  // that follows.
  clips["catlooktube_147"].playsAt(9, "cNo").endsAt(9, goesOnTo("noAnim"));
  clips["catno_150"].afterPasses(17, loopCnt, 2, [this](Clip&) { catNoDone(); });
  clips["Babypokeani_304"].endsAt(37, [this](Clip&) { pokeDone(); });
  clips["catjump_327"].playsAt(24, "jump").endsAt(34, [this](Clip&) {
    pose("baby", "lookCatAnim");
    pose("cat", "normal1");
  });
  clips["Babylookcat_322"].afterPasses(9, loopCnt, 2, [this](Clip&) { angerDone(); });

  talks("Babylipsing4_323", 5, 84).endsAt(91, [this](Clip&) { catGotConvinced(); });
  clips["Babygototub_298"].endsAt(7, [this](Clip&) { babyCame(); });
}

void Step2_Whisko::scriptTub(LevelScripts clips) {
  clips["Babywaterdrop_336"]
      .playsAt(4, "juice")
      .silencesAt(22, {SOUND_JUICE})
      .at(34, [this](Clip&) { showAt("water", kEmptyJug); })
      .endsAt(38, [this](Clip&) { waterDone(); });
  clips["Babybubbledrop_339"]
      .playsAt(4, "cream")
      .silencesAt(11, {SOUND_CREAM})
      .playsAt(16, "cream")
      .silencesAt(23, {SOUND_CREAM})
      .at(32, [this](Clip&) { show("bottle"); })
      .endsAt(36, [this](Clip&) { bottleDone(); });
  clips["gocat_330"].endsAt(7, [this](Clip&) { cameNearCat(); });

  clips["Babynormalcatdroptub_368"].playsAt(4, "water").endsAt(15, [this](Clip&) { catPlaced(); });
  clips["Babynormalcatjump_385"].playsAt(2, "water").endsAt(6, [this](Clip&) { catCameInHand(); });
  clips["Babynormaltubmouse_390"].afterPasses(24, loopCnt, 2, goesOnTo("fr_jumpWater"));
  clips["Babynormalcatjumpintub_393"].playsAt(4, "water").endsAt(6, [this](Clip&) { makeAllGud(); });
  // Not placed: it would take the pose away from the hold that follows the jump.
  clips["Babycatplaymouse_394"].afterPasses(25, loopCnt, 1, [this](Clip&) { nowStartBathing(); });
}

void Step2_Whisko::scriptWashing(LevelScripts clips) {
  // The count goes up at the same frame just before this runs, so pass is the number of passes
  // completed, the current one included. With soap and a count from 0, frame 21 is reached with 1,
  // 2 and 3: the foam starts on 2 and soapDone follows on 3.
  const auto latherOnPass = [this](int pass, int fromFrame) {
    return [=, this](Clip& action) {
      if (loopCnt != pass) return;
      for (Clip* patch : foamOn(action.parent())) patch->child("infoam").gotoAndPlay(fromFrame);
    };
  };

  // The foam halts at 15 after the soap, and brushing restarts it at 16, just beyond that stop, to
  // run on to 30.
  clips["BathLather"].stopsAt(kFoamSoaped).stopsAt(kFoamBrushed);
  clips["Babysoap_361"]
      .countsAt(21, loopCnt)
      .at(21, latherOnPass(2, 2))
      .repeatsUntil(21, loopCnt, 3, [this](Clip&) { soapDone(); });
  clips["Babysoaprub_367"]
      .countsAt(11, loopCnt)
      .at(11, latherOnPass(3, kFoamSoaped + 1))
      .repeatsUntil(11, loopCnt, 4, [this](Clip&) { brushDone(); });

  // The second shower has foam of its own to rinse off.
  clips["Babyshower_344"]
      .at(1,
          [this](Clip& action) {
            // Frame 1 comes round again on the repeat. By then the patches are rinsed, and without
            // the look at f1 they would be covered in foam a second time. One patch can speak for
            // all, since they are rinsed together.
            if (shawerCnt == 1 && action.child("f1").currentFrame() != kPatchRinsed)
              setFoam(action, kFoamBrushed);
          })
      .countsAt(9, loopCnt)
      .at(9,
          [this](Clip& action) {
            if (shawerCnt == 1)
              for (Clip* patch : foamOn(action)) patch->gotoAndStop(kPatchRinsed);
          })
      .repeatsUntil(9, loopCnt, 2, [this](Clip&) { shawerDone(); });
  clips["Babynormalcatpicktub_377"].endsAt(13, [this](Clip&) { catTaken(); });
}

}  // namespace glowbox::whisko
