/*
 * Binds the garden's story to frames of its animation clips. A script plays or silences sounds at
 * given frames and, at a clip's last frame, either moves the host on to another pose or calls one
 * of the level's callbacks in garden.cpp, which starts the next clip. Clips that repeat count
 * their passes in loopCnt, zeroed beforehand by the callbacks, so frame numbers here and resets
 * there have to agree.
 */
#include "garden.h"

namespace glowbox::lorikin {
namespace {

// The action clip sits inside the host's pose, so it is the parent that changes pose. The pointer
// is kept, not the text, so pose has to be a string that outlives the script, as a literal does.
Script goesOnTo(const char* pose) {
  return [pose](Clip& action) { action.parent().gotoAndStop(pose); };
}

const SoundGroup kLumiSounds{SOUND_CRY, SOUND_SOB, SOUND_WATCH, SOUND_TENSED};

}  // namespace

void Step3_Lorikin::scriptClips(LevelScripts clips) {
  Step_Lorikin::scriptClips(clips);
  scriptLumi(clips);
  scriptMom(clips);
  scriptBruno(clips);
  scriptJerry(clips);
}

void Step3_Lorikin::scriptLumi(LevelScripts clips) {
  const auto talks = [&](const char* clip, int from, int until) {
    return clips[clip].playsAt(from, "talk").silencesAt(until, {SOUND_TALK});
  };
  const std::vector<StoryScripts::OwnSound> moods{
      {"watch", SOUND_WATCH}, {"tense", SOUND_TENSED}, {"sobbing", SOUND_SOB}};
  for (const char* host : {"GardenLumi", "LumiByTree"}) clips[host].posesSilence(kLumiSounds, moods);
  // A copy, so that the poses with Jerry on her hand are added for the cage clip alone.
  auto withJerry = moods;
  withJerry.insert(withJerry.end(), {{"ExpTenseBird", SOUND_TENSED}, {"ExpSobbingBird", SOUND_SOB}});
  clips["LumiByCage"].posesSilence(kLumiSounds, withJerry);

  // By the pond.
  clips["throughfishfood_731"].playsAt(3, "food").at(10, [this](Clip& food) {
    stopSound(SOUND_FOOD);
    // Frame 10 comes round three times: on the first pass the pond changes, the second adds
    // nothing, and the third stops the clip and ends the feeding. The return below keeps passes 1
    // and 2 from ending it.
    if (++loopCnt == 1) pose("pond", 2);
    if (loopCnt < 3) return;
    food.stop();
    loopCnt = 0;
    fishFoodDone();
  });
  clips["lookatcage_741"].stopsAt(12).at(12, goesOnTo("thinkAnim"));
  clips["lumothink_737"].afterPasses(10, loopCnt, 2, [this](Clip&) { thinkDone(); });

  // By the cage.
  clips["bodyBabynormal03copy3_771"].endsAt(12, [this](Clip&) { handMoved(); });
  clips["foodtobird_orange_772"].endsAt(21, [this](Clip&) { orangeTaken(); });
  clips["lumokisstop_768"]
      .at(6,
          [this](Clip&) {
            // Bruno sets out at frame 6, while the kiss still runs to 18, so his bark and not her
            // clip carries the story on.
            comeDog();
            playEffects("kiss");
          })
      .stopsAt(18)
      .at(18, goesOnTo("fr_birdHappy"));
  clips["birdhappyafterkiss_770"].playsAt(9, "chirp").stopsAt(23);

  // By the tree.
  clips["runneartree_640"].endsAt(6, [this](Clip&) { babyReachedTree(); });
  clips["lumoreaction_639"].stopsAt(13).at(13, goesOnTo("callAnim"));
  talks("callparrot_642", 4, 28).endsAt(36, [this](Clip&) { callMomToHelp(); });
  talks("bodytalktomom_643", 4, 32).endsAt(36, [this](Clip&) { babyTalkDone(); });
  talks("callpcopy_615", 3, 31).afterPasses(32, loopCnt, 1, [this](Clip& call) {
    // dogBackToMom() has already set the wish, so opening the bubble is enough here.
    bubble.openLater();
    goesOnTo("normal")(call);
  });
  talks("bodytalktomomagain_644", 3, 28).endsAt(33, [this](Clip&) { babyTalkDone1(); });
  clips["normaltodirtypcopy_806"].endsAt(11, [this](Clip&) { birdCumLumi(); });
  clips["foodtodirtypcopy_630"].stopsAt(16).at(16, [this](Clip& take) {
    // The eating clip that follows counts three passes from zero.
    loopCnt = 0;
    playEffects("eat");
    goesOnTo("fr_eatAnim")(take);
  });
  clips["birdsittingonhandwithdirtypcopy5_631"].afterPasses(11, loopCnt, 3, [this](Clip& eat) {
    stopSound(SOUND_EAT);
    goesOnTo("bathDiag")(eat);
  });
  talks("calljerypond_647", 2, 25).endsAt(28, [this](Clip&) { cherryDiagDone(); });
  talks("birdsittingonhandwithdirtypcopy3__637", 7, 34).endsAt(35, [this](Clip&) { makeAllLaugh(); });
}

void Step3_Lorikin::scriptMom(LevelScripts clips) {
  clips["momnormalstandcopy_689"].endsAt(38, [this](Clip&) { momTalkDone(); });
  clips["momnormalstandcopy2_687"].stopsAt(9).at(9, [this](Clip& look) {
    bubble1.openLater();
    goesOnTo("normal3")(look);
  });
  clips["momcalljery_691"].endsAt(44, [this](Clip&) { momHandMoved(); });
  clips["momtalkwithlumo_696"].endsAt(30, [this](Clip&) { momAskCherry(); });
}

void Step3_Lorikin::scriptBruno(LevelScripts clips) {
  // Bruno runs once round the garden as dog1 and once as dog2, and then mom wants him.
  clips["dogroming01_718"].playsAt(12, "jump").stopsAt(26).at(26, [this](Clip& run) {
    stopSound(SOUND_JUMP);
    Clip& dog = run.parent();
    // dog1 starts. At its frame 26 dogCnt becomes 1 and dog2 is sent off; at dog2's frame 26 it
    // becomes 2, is zeroed, and dogsRoamed() runs. The dog that has just run is blanked last, and
    // in the second case that is dog2, so the dog1 posed by dogsRoamed() stays in view.
    if (++dogCnt == 2) {
      dogCnt = 0;
      dogsRoamed();
    } else {
      pose(dog.name() == "dog1" ? "dog2" : "dog1", "fr_go");
    }
    dog.gotoAndStop("blank");
  });
  clips["jump_from_back_717"].playsAt(4, "jump").stopsAt(10).at(10, goesOnTo("barkAnim"));
  clips["jumpfrommom_745"]
      .playsAt(4, "jump")
      .at(24,
          [this](Clip&) {
            // The first jump, from frame 4, is ended before the second one sounds.
            stopSound(SOUND_JUMP);
            playEffects("jump");
          })
      .stopsAt(41)
      .at(41, goesOnTo("barkAnim"));
  // He barks on until the level calms him; the first bark is enough to scare Jerry.
  clips["dogbark_237"].playsAt(4, "bark").at(16, [this](Clip&) {
    // Later passes go on counting but call nothing, so the fright comes once. It relies on the
    // zero set in comeDog().
    if (++loopCnt == 1) goOnTree();
  });
  // Serves both barks, by dog1 and by dog5. The count starts from zero each time, set by
  // birdReachedMom() and then by dogReachedNewPlace().
  clips["dogbarkcopy_709"]
      .playsAt(1, "bark")
      .silencesAt(10, {SOUND_BARK})
      .afterPasses(10, loopCnt, 2, [this](Clip&) { birdRun(); });
  clips["dogrun_707"].playsAt(6, "jump").endsAt(19, [this](Clip&) { dogReachedNewPlace(); });
  clips["cametotree_712"].playsAt(10, "jump").endsAt(20, [this](Clip&) { dogReachedTree(); });
}

void Step3_Lorikin::scriptJerry(LevelScripts clips) {
  clips["comeoutcage_783"].playsAt(3, "jump").endsAt(9, [this](Clip&) { parrotDownDone(); });
  clips["comeoutcagecopy2_784"]
      .at(1,
          [this](Clip&) {
            stopSound(SOUND_JUMP);
            playEffects("jump");
          })
      .endsAt(11, [this](Clip&) { birdCame(); });
  // In Jerry's flights the wings fall silent a little before the landing, here at 26 of 29 frames,
  // so no wing beat sounds over the next pose.
  clips["birdflytotree_811"].silencesAt(26, {SOUND_FLY}).endsAt(29, [this](Clip&) { birdReachedTree(); });
  clips["jumptomom_751"].silencesAt(29, {SOUND_FLY}).endsAt(31, [this](Clip&) { birdReachedMom(); });
  clips["birdflytowall_754"].silencesAt(40, {SOUND_FLY}).endsAt(43, [this](Clip&) { birdReachedBean(); });
  clips["birdflytodirtynearpond_800"]
      .playsAt(12, "splash")
      .at(14,
          [this](Clip&) {
            pose("baby2", "tense");
            playEffects("tense");
          })
      .silencesAt(21, {SOUND_SPLASH})
      .silencesAt(40, {SOUND_FLY})
      .endsAt(46, [this](Clip&) { birdReachedPond(); });
  clips["saynocopy_807"].afterPasses(11, loopCnt, 3, [this](Clip&) { birdNoDonePond(); });
  clips["dirtybirdbirdflytolumo_809"].endsAt(38, [this](Clip&) { birdReachedDestiny(); });
}

}  // namespace glowbox::lorikin
