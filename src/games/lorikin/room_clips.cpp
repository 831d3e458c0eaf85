/*
 * Ties the first level's story to the frames of its named clips. At a given frame a script starts
 * or silences a sound, changes a pose or calls one of the Step1_Lorikin callbacks, which carry the
 * story on. scriptClips runs the base class's setup first, then the three scenes, then the things
 * that can be pressed. Clips that repeat count their passes in the shared loopCnt, so a count left
 * over from one clip would upset the next.
 */
#include "room.h"

namespace glowbox::lorikin {
namespace {

// The pose clip hands its host on to the next pose.
Script hostTo(const char* pose) {
  // The lambda keeps the pointer, not the text, so the pose name must outlive the clip. String
  // literals do; the c_str() of a temporary string would dangle.
  return [pose](Clip& clip) {
    clip.stop();
    clip.parent().gotoAndStop(pose);
  };
}

}  // namespace

void Step1_Lorikin::scriptClips(LevelScripts clips) {
  Step_Lorikin::scriptClips(clips);
  scriptOpening(clips);
  scriptQuarrel(clips);
  scriptNursing(clips);

  // Shut, the drawer and the box answer as one piece; open, their things can be taken.
  for (const char* holder : {"cabinet_173", "firstedbox000_436"})
    clips[holder].pressesAt({1}, true, false).pressesAt({2}, true, true).stopsAt(1).stopsAt(2);
  // At frame 3 both flags are off, so neither the clip nor the things inside it take a press.
  clips["votttonbunsh_450"].stopsAt(1).stopsAt(3).pressesAt({1}, true, false).pressesAt({3}, false, false);
  clips["Oinmentcreem_517"].pressesAt({1}, true, false).stopsAt(2).stopsAt(3);
}

// A cherry for Jerry, a bone for the dog, and the chair by the window.
void Step1_Lorikin::scriptOpening(LevelScripts clips) {
  clips["burdchewoncagestep02copy_167"].at(8, [this](Clip& chewing) {
    // The test is for equality, so birdEatDone runs once: pass 1 returns, pass 2 finishes, and a
    // pass 3 would return again, as the count is never reset.
    if (++eatCnt != 2) return;
    chewing.stop();
    stopSound(SOUND_EAT);
    // Cleared before the callback, so that whatever follows counts from zero.
    loopCnt = 0;
    birdEatDone();
  });
  clips["swinging_and_singing_166"].playsAt(1, "chirp").silencesAt(17, {SOUND_CHIRP});
  clips["dogcopy_234"].playsAt(9, "jump").at(20, hostTo("barkAnim1"));
  clips["dogbarkcopy2_188"].playsAt(4, "bark");
  clips["bodyBabynormal03copy4_230"]
      .playsAt(7, "talk")
      .silencesAt(29, {SOUND_TALK})
      .endsAt(35, [this](Clip&) { giveBrunoSurprise(); });
  clips["dogjumphcopy_235"]
      .playsAt(5, "jump")
      .silencesAt(13, {SOUND_JUMP})
      .playsAt(13, "jump")
      .endsAt(18, [this](Clip&) { dogBoneGone(); });
  clips["normal_binbagcopy3_282"].playsAt(4, "shock").endsAt(9, [this](Clip&) { babyGotShocked(); });
}

// The dog comes back, Jerry flies at him and falls, and Lumi takes him to the table.
void Step1_Lorikin::scriptQuarrel(LevelScripts clips) {
  clips["runjumpcopy_197"]
      .playsAt(7, "jump")
      .silencesAt(28, {SOUND_JUMP})
      .playsAt(28, "jump")
      .endsAt(42, [this](Clip&) { dogCame(); });
  clips["pangry_130"].at(11, [this](Clip&) {
    // Needs loopCnt to start at 0. Left at 1, it would call hitDog a pass early; left at 2, the
    // count would step to 3 and miss the call.
    if (++loopCnt == 2) hitDog();
  });
  // The dog and Lumi change pose while this flight is still playing; birdFallen waits for its end
  // at frame 33.
  clips["birdflytodog_step01_156"]
      .silencesAt(15, {SOUND_FLY})
      .playsAt(20, "hit")
      .at(20, [this](Clip&) { pose("dog", "goAnim"); })
      .at(29, [this](Clip&) { pose("baby", "shockAnim"); })
      .endsAt(33, [this](Clip&) { birdFallen(); });
  clips["dogjumpout_204"].playsAt(5, "jump").endsAt(12, [this](Clip&) { dogStop(); });
  clips["normal_binbagcopy2_295"].playsAt(3, "shock").endsAt(13, [this](Clip&) { shockDone(); });
  clips["tensewithpcopy_305"].playsAt(5, "talk").silencesAt(37, {SOUND_TALK}).endsAt(40, [this](Clip&) {
    babyDogShoutDone();
  });
  clips["movehandtop_296"].afterPasses(13, loopCnt, 3, [this](Clip&) { moveDone(); });
  clips["dog_236"].playsAt(3, "jump").stopsAt(10);
  clips["bodyBaby_keeping_down_349"].endsAt(13, [this](Clip&) { birdKept(); });
}

// First aid at the table, and bed.
void Step1_Lorikin::scriptNursing(LevelScripts clips) {
  clips["foodgivesbird_371"].endsAt(13, [this](Clip&) { foodGiven(); });
  clips["totakemediicin_381"].endsAt(7, [this](Clip&) { babyReached(); });
  clips["anticepticdropanim_261"].endsAt(25, [this](Clip&) { antiTaken(); });
  clips["gototable_264"].endsAt(5, [this](Clip&) { babyCame(); });
  clips["rubcotton_384"].afterPasses(13, loopCnt, 3, [this](Clip& rubbing) {
    playEffects("woundStop");
    // hostTo only builds a script, so the second pair of brackets runs it at once on this clip.
    hostTo("painAnim")(rubbing);
  });
  // The hurt sound is not stopped here; lumoltalktop_390 silences it on its first frame.
  clips["pthroughfood_385"].playsAt(2, "hurt").at(16, hostTo("consoleAnim"));
  clips["lumoltalktop_390"]
      .silencesAt(1, {SOUND_HURT, SOUND_WOUND})
      .playsAt(4, "talk")
      .silencesAt(69, {SOUND_TALK})
      .endsAt(75, [this](Clip&) { consoleDone(); });
  clips["cottonthroughanim_251"].endsAt(7, [this](Clip&) { cottonThrown(); });
  clips["applyantisepticcreem_396"].endsAt(23, [this](Clip&) { creamDone(); });
  clips["applycottononwing_408"].endsAt(22, [this](Clip&) { cotton1Done(); });
  clips["Babybandageinjuryhandband_419"].endsAt(43, [this](Clip&) { bandageDone(); });
  clips["birdeatfoodincage_112"].endsAt(10, [this](Clip&) { foodTaken(); });
  clips["birdchewfoodincage_114"].afterPasses(12, loopCnt, 2, [this](Clip& chewing) {
    stopSound(SOUND_EAT);
    hostTo("normal")(chewing);
  });
  clips["pouringjuce_457"].playsAt(5, "juice").silencesAt(11, {SOUND_JUICE}).endsAt(17, [this](Clip&) {
    glassFilled();
  });
  // The drinking sound runs on past this clip, until removeglass_364 silences it at frame 2.
  clips["drinkinganimaeion_359"].afterPasses(25, loopCnt, 1, hostTo("juiceDropAnim"));
  clips["removeglass_364"].silencesAt(2, {SOUND_DRINK}).endsAt(9, [this](Clip&) { juiceDone(); });
  clips["talktop_430"].playsAt(4, "talk").silencesAt(36, {SOUND_TALK}).endsAt(41, [this](Clip&) {
    babyTalkDone();
  });
}

}  // namespace glowbox::lorikin
