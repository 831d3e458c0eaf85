/*
 * Ties the frames of Lumi's, Jerry's and the bandage's clips to sounds and to the callbacks that
 * carry the level on. A method of the step sets a pose, the clip in it plays, and its closing
 * frame calls the next method or moves the holding clip to a further pose. Several sounds are
 * started by the step as it sets the pose and only silenced here, so the two places have to agree.
 * Loops count their passes in the shared loopCnt, which the step clears beforehand.
 */
#include "cage.h"

namespace glowbox::lorikin {
namespace {

// Acts on the parent, which holds the poses; the clip itself is only what one of them shows. The
// pointer is kept as it is, so give it a literal.
Script goesOnTo(const char* pose) {
  return [pose](Clip& action) { action.parent().gotoAndStop(pose); };
}

const SoundGroup kLumiSounds{SOUND_CRY, SOUND_SOB, SOUND_WATCH, SOUND_TENSED};
const SoundGroup kJerrySounds{SOUND_BTENSE, SOUND_BSOB};

}  // namespace

void Step2_Lorikin::scriptClips(LevelScripts clips) {
  Step_Lorikin::scriptClips(clips);
  scriptLumi(clips);
  scriptJerry(clips);
  clips["bandagethroughanim_528"].endsAt(10, [this](Clip&) { tapDroped(); });
}

void Step2_Lorikin::scriptLumi(LevelScripts clips) {
  // Hands the script back, so that each caller can add its own closing frame.
  const auto talks = [&](const char* clip, int from, int until) {
    return clips[clip].playsAt(from, "talk").silencesAt(until, {SOUND_TALK});
  };
  // Each pair names the sound that belongs to a pose. SOUND_CRY is in the group without a pair.
  clips["CageLumi"].posesSilence(kLumiSounds,
                                 {{"watch", SOUND_WATCH}, {"tense", SOUND_TENSED}, {"sobbing", SOUND_SOB}});

  talks("bodyBabynormalcopy3_552", 3, 22).endsAt(25, [this](Clip&) { jerryCalled(); });
  talks("talktop_comeout_535", 4, 35).endsAt(38, [this](Clip&) { birdCalled(); });
  clips["Babythinking_539"].afterPasses(11, loopCnt, 2, [this](Clip&) { babyThinkDone(); });
  // babyThinkDone has named the wish wantFood by now, so the bubble has something to show.
  clips["bodyBabynormalcopy4_554"].playsAt(11, "chutki").stopsAt(16).at(16, [this](Clip& snap) {
    bubble.openLater();
    goesOnTo("normal")(snap);
  });
  clips["foodasktop_536"].endsAt(12, [this](Clip&) { cherryShown(); });
  talks("talkwithpontable_540", 3, 23).endsAt(25, [this](Clip&) { babyTalkDone(); });

  // The farewell runs through three clips: this one hands on to the kiss at 49, the kiss to
  // loveAnim at 14, and the talk ends the level at 42. The flying sound silenced at 34 was started
  // by flyToLumi.
  clips["birdsittingonshoulder_541"].silencesAt(34, {SOUND_FLY}).stopsAt(49).at(49, goesOnTo("kissAnim"));
  clips["birdkisstobaby_543"].playsAt(6, "kiss").stopsAt(14).at(14, goesOnTo("loveAnim"));
  clips["lumotalktop_545"]
      .playsAt(6, "love")
      .silencesAt(14, {SOUND_LOVE})
      .playsAt(22, "talk")
      .silencesAt(40, {SOUND_TALK})
      .endsAt(42, [this](Clip&) { endLevel(); });
}

void Step2_Lorikin::scriptJerry(LevelScripts clips) {
  for (const char* host : {"JerryInCage", "JerryOnCage"})
    clips[host].posesSilence(kJerrySounds, {{"tense", SOUND_BTENSE}, {"sobbing", SOUND_BSOB}});
  // By Lumi his labels carry a 1, so this clip needs its own pairs; with the plain names no pose
  // would match.
  clips["JerryByLumi"].posesSilence(kJerrySounds, {{"tense1", SOUND_BTENSE}, {"sobbing1", SOUND_BSOB}});

  // In the cage: he shakes his head, climbs down and jumps out.
  clips["birdnoanimation_559"]
      .playsAt(2, "BNo")
      .silencesAt(15, {SOUND_BNO})
      .afterPasses(16, loopCnt, 1, [this](Clip&) { birdNoDone(); });
  clips["birdcomeoutthecage_563"].endsAt(4, [this](Clip&) { parrotDownDone(); });
  // Frame 1 starts the jump's sound; at 2 and 13 it is cut and begun again, so each leap is heard
  // from its start.
  const auto jumpsAgain = [this](Clip&) {
    stopSound(SOUND_JUMP);
    playEffects("jump");
  };
  clips["birdcomeoutthecagecopy_565"]
      .playsAt(1, "jump")
      .at(2, jumpsAgain)
      .at(13, jumpsAgain)
      .endsAt(20, [this](Clip&) { birdCame(); });

  // By Lumi.
  clips["birdeatfoodontable_567"].at(5, [this](Clip&) { pose("baby", "normal"); }).endsAt(17, [this](Clip&) {
    foodTaken();
  });
  // Picking stays barred for all 62 frames, until tapRemoved allows it.
  clips["Babyremovebandage_573"].endsAt(62, [this](Clip&) { tapRemoved(); });
  clips["birdnoanimationcopy_570"].afterPasses(11, loopCnt, 2, [this](Clip&) { birdNoDone(); });
  clips["birdnormalincagecopy_568"].endsAt(10, [this](Clip&) { cherrySeen(); });
  clips["flyoverthecage_580"].silencesAt(16, {SOUND_FLY}).endsAt(20, [this](Clip&) { birdReached(); });

  // On the cage.
  clips["eatingfoodoncage_597"]
      .at(6, [this](Clip&) { hide("cherry2"); })
      .stopsAt(12)
      .at(12, [this](Clip& peck) {
        // The sound is started here but runs on into the eatAnim pose, and the chewing clip stops
        // it after its passes.
        playEffects("eat");
        goesOnTo("eatAnim")(peck);
      });
  // The two passes are counted from the zero that parrotMet set when Jerry took off for the cage.
  clips["burdchewoncagestep02_598"].afterPasses(9, loopCnt, 2, [this](Clip&) {
    stopSound(SOUND_EAT);
    birdEatDone();
  });
  clips["lookatchery_2nd_594"].endsAt(11, [this](Clip&) { cherryOnTableSeen(); });
  clips["birdflyagaintotablestep02_599"].silencesAt(37, {SOUND_FLY}).endsAt(42, [this](Clip&) {
    birdCame1();
  });

  // On the table.
  clips["eatingfoodoncagecopy_587"].at(7, [this](Clip&) { hide("cherry1"); }).endsAt(15, [this](Clip&) {
    makeLumiHappy();
  });
  clips["normaltodogcopy2_590"].endsAt(9, [this](Clip&) { lumiSeen(); });
  // Placed nowhere: shown anywhere, it holds its first frame.
  clips["birdflyfromtabletoshouldercopy_557"].stopsAt(1).silencesAt(63, {SOUND_FLY});
}

}  // namespace glowbox::lorikin
