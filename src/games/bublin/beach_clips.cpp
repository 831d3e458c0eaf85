/*
 * Hangs handlers on the frames of the beach level's clips, so that the end of one clip poses the
 * characters for the next. The castle leads to the claps, the claps to the pool, and the pool to
 * the bird and the fish; between these chains a bubble asks for the next drop. Where the two
 * children act together, one child's clip often speaks for both. The counters and biscuitGiven
 * belong to the level, not to a clip, so they outlast a replay and tell a first pass from later
 * ones.
 */
#include <utility>

#include "beach.h"

namespace glowbox::bublin {
namespace {

// Places for hintH from Lumi's first pool splash on, and for hintB from her first bite on.
constexpr Point kLumiBubbleOnSplash{290, 170}, kBoyBubbleOnEating{472.45f, 95.3f};

}  // namespace

void Step1_Bublin::scriptClips(LevelScripts clips) {
  Step_Bublin::scriptClips(clips);
  scriptCharacters(clips);
  scriptSandCastle(clips);
  scriptPool(clips);
  scriptBirdAndFish(clips);

  clips["Fishpot_223"].pressesAt({1}, true, false).pressesAt({2}, false, true);
  clips["flag__116"].pressesAt({1}, true, false).pressesAt({2}, false, false);
}

void Step1_Bublin::scriptCharacters(LevelScripts clips) {
  clips["Mc_baby3_4sitting__51"]
      .pressesAt({"normal", "cry", "laugh", "watch", "tense", "sobbing"}, true, false)
      .pressesAt({"taken"}, false, true)
      .posesSilence(kLumiSounds,
                    lumisOwnSoundsAnd({{"Expsobbingbucket", SOUND_SOB},
                                       {"Exptensebucket", SOUND_TENSED},
                                       {"Expcrybucket", SOUND_SOB}}),
                    {"taken"})
      .silencesAt("pouring", kBoySounds);
  clips["Mc_Babywaterpool_150"].posesSilence(kLumiSounds,
                                             {{"cry", SOUND_CRY},
                                              {"laugh", SOUND_LAUGH},
                                              {"watch", SOUND_WATCH},
                                              {"tense", SOUND_TENSED},
                                              {"sobbing", SOUND_SOB},
                                              {"happy", SOUND_LAUGH},
                                              {"clap", SOUND_CLAP},
                                              {"Expsobbingbowl", SOUND_SOB}},
                                             {"sidewatch"});

  clips["Mc_boysitting_103"]
      .pressesAt({"normal", "happy", "watch", "tense"}, true, false)
      .pressesAt({"taken"}, false, true)
      .posesSilence(kBoySounds, kBoysOwnSounds, {"taken"});
  // The splash has a group of its own, which no pose owns. It is started just before he is posed
  // to splash, so splashing has to be among the exceptions or the pose would cut it off at once.
  clips["Mc_boy_127"]
      .posesSilence(kBoySounds, kBoysOwnSounds, {"afraidloop"})
      .posesSilence({SOUND_SPLASH}, {}, {"splashing", "afraidloop"})
      .silencesAt("normal", {SOUND_CLAP});
}

void Step1_Bublin::scriptSandCastle(LevelScripts clips) {
  clips["baby3_4sitting_pouring_77"].silencesAt(48, {SOUND_DIG}).endsAt(52, [this](Clip&) {
    boyMood.reset();
    showAt("boy1", "normal");
    pose("scoop", 1);
    pose("baby1", "droping");
  });
  clips["baby3_4sitting_droping_95"].endsAt(25, [this](Clip&) {
    pose("bucket", 1);
    // Steps baby1 on by frame order, not by pose name, so the frame that follows droping decides
    // what she does next.
    child("baby1").nextFrame();
  });
  clips["baby3_4sitting_makehouse_97"].playsAt(16, "glow").endsAt(31, [this](Clip&) {
    stopSound(SOUND_GLOW);
    showAt("castle", 1);
    hintB.showHint("h_flag");
    lumiMood.reset();
    pose("baby1", "normal");
  });
  clips["Mc_boy_sittingflag_114"].at(11, [this](Clip&) { pose("castle", 2); }).endsAt(16, [this](Clip&) {
    playEffects("clap");
    pose("baby1", "clap");
    pose("boy1", "clap");
  });
  // Lumi's clap ends the boy's too. clapCount is shared with Mc_boy_clap_138, so a change to how
  // either clip counts reaches the other.
  clips["baby3_4sittingclap_73"].countsAt(1, clapCount).repeatsUntil(9, clapCount, 1, [this](Clip&) {
    show("giveboyHand");
    hintB.showHint("h_pool");
    pose("boy1", "normal");
    pose("baby1", "normal");
  });
}

void Step1_Bublin::scriptPool(LevelScripts clips) {
  // He calls Lumi once, after his second splash.
  clips["Mc_boy_splashing_142"].countsAt(1, splashCount1).at(9, [this](Clip&) {
    // An exact test, as he goes back to splashing after the call: the count reads 1, then 2 and he
    // thinks, then 3 and he splashes on.
    if (splashCount1 == 2) pose("boy2", "thinking");
  });
  clips["Mc_boy_thinking_143"].endsAt(20, [this](Clip&) { pose("boy2", "calling"); });
  clips["Mc_boy_calling_148"].at(1, [this](Clip&) { pose("baby1", "look"); }).endsAt(20, [this](Clip&) {
    pose("baby1", "normal");
    show("giveHand");
    hintH.showHint("h_pool");
    playEffects("splash");
    pose("boy2", "splashing");
  });

  clips["Babypoolsplashing_175"].at(9, [this](Clip&) {
    // The exchange sets the flag and returns its old value: false on the first pass, which shows
    // the hint, and true on later ones, which leave here. Lumi splashes again after the claps and
    // must not ask twice.
    if (std::exchange(biscuitGiven, true)) return;
    hintH.moveTo(kLumiBubbleOnSplash);
    hintH.showHint("h_biscuit");
  });
  clips["Babypooleating_180"]
      .countsAt(1, eatCount)
      .playsAt(4, "eat")
      .silencesAt(14, {SOUND_EAT})
      .at(17, [this](Clip&) {
        // The count reads 1 on the first pass alone, so the bubble moves and asks for the lolly
        // once, however long Lumi eats.
        if (eatCount != 1) return;
        hintB.moveTo(kBoyBubbleOnEating, true);
        hintB.showHint("h_lolly");
      });
  clips["Mc_boy_lollypop_141"]
      .countsAt(1, lollyCount)
      .playsAt(5, "lolly")
      .repeatsUntil(29, lollyCount, 1, [this](Clip&) {
        // Lumi's eating clip stops its sound at frame 14, but posing her to clap can cut that clip
        // short, so the sound is stopped here as well.
        stopSounds({SOUND_EAT, SOUND_LOLLY});
        playEffects("clap");
        pose("baby2", "clap");
        pose("boy2", "clap");
      });
  // The bird needs no drop: the end of this clap poses the crow on frame 2 while both children go
  // back to splashing.
  clips["Mc_boy_clap_138"].countsAt(1, clapCount).repeatsUntil(9, clapCount, 1, [this](Clip&) {
    playEffects("splash");
    pose("baby2", "splashing");
    pose("crow", 2);
    playEffects("bird");
    pose("boy2", "splashing");
  });
}

void Step1_Bublin::scriptBirdAndFish(LevelScripts clips) {
  const auto frighten = [this](Clip&) {
    stopSound(SOUND_BIRD);
    pose("baby2", "afraid");
    pose("boy2", "afraid");
  };
  clips["birdin_210"]
      .at(32,
          [this](Clip&) {
            pose("baby2", "sidewatch");
            pose("boy2", "normal");
            boyMood.reset();
          })
      .endsAt(43, frighten)
      .endsAt(48, frighten);
  clips["Babypoolafraid_181"].playsAt(4, "shock").endsAt(18, [this](Clip&) {
    stopSound(SOUND_SHOCK);
    // Lumi's fright alone moves the crow on. The boy's clip below changes only his own pose, so
    // the crow is not sent to frame 3 a second time.
    pose("crow", 3);
    pose("baby2", "afraidloop");
  });
  clips["Mc_boy_afraid_139"].playsAt(4, "bshock").endsAt(17, [this](Clip&) {
    stopSound(SOUND_BSHOCK);
    pose("boy2", "afraidloop");
  });
  clips["birdfishwater_219"].at(1, [this](Clip&) { pose("water", 2); }).endsAt(12, [this](Clip&) {
    child("crow").nextFrame();
  });
  clips["birdout_220"].playsAt(1, "bird").endsAt(22, [this](Clip&) {
    stopSound(SOUND_BIRD);
    pose("baby2", "normal");
    // Her mood restarts with the normal pose; the boy's was reset at frame 32 of the bird's entry.
    lumiMood.reset();
    pose("boy2", "normal");
  });

  clips["fishinwater_188"].endsAt(19, [this](Clip&) { child("water").nextFrame(); });
  clips["overlywater_186"].at(3, [](Clip& water) { water.child("fish").gotoAndPlay(2); });
  // Two jumps, frames 2 to 13 and 31 to 47, each with its own start and stop of the sound. Both
  // starts lie past frame 1, so a fish halted there stays quiet.
  clips["fishjump_189"]
      .playsAt(2, "jump")
      .silencesAt(13, {SOUND_JUMP})
      .playsAt(31, "jump")
      .silencesAt(47, {SOUND_JUMP})
      .at(64, [this](Clip& fish) {
        hintH.showHint("h_bowl");
        fish.gotoAndStop(1);
      });
  clips["Babypoolnormalfishdorp_179"].at(1, [this](Clip&) { isClickable = true; }).endsAt(14, [this](Clip&) {
    playEffects("laugh");
    playEffects("bhappy");
    pose("boy2", "happy");
    // finalPose() looks for this pose of baby2, so it comes last, after the sounds and the boy's
    // pose.
    pose("baby2", "happy");
  });
}

}  // namespace glowbox::bublin
