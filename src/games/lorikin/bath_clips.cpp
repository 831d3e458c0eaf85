/*
 * Hangs the level's sounds and story callbacks on frames of its clips. The base rows go in first,
 * then Lumi's, Jerry's and a few props'. A row that ends a clip reports to a member of the step or
 * sends the holding clip to another pose, so the story moves on at the pace of the animation.
 * Looping clips count their passes in loopCnt, which they share, so a loop counts rightly only if
 * it starts from zero.
 */
#include "bath.h"

namespace glowbox::lorikin {
namespace {

// The acting clip sits inside the clip that holds the poses, so the jump is made on the parent.
// The handler keeps the bare pointer, not a copy of the text, so pass a string literal.
Script goesOnTo(const char* pose) {
  return [pose](Clip& action) { action.parent().gotoAndStop(pose); };
}

Script pressedWhole(bool whole) {
  return [whole](Clip& prop) {
    prop.stop();
    prop.setPresses(whole, false);
  };
}

}  // namespace

void Step4_Lorikin::scriptClips(LevelScripts clips) {
  Step_Lorikin::scriptClips(clips);
  scriptLumi(clips);
  scriptJerry(clips);

  clips["windowslide_836"].stopsAt(1).endsAt(4, [this](Clip&) { windowClosed(); });
  // The press flag follows the frame: resting on frame 1 turns it on, going to frame 2 turns it
  // off.
  clips["birdclener_onself_843"].at(1, pressedWhole(true)).at(2, pressedWhole(false));
  clips["Symbol19jkljkl_jk_kl_kl_kl__959"].at(1, pressedWhole(true));
  // The foam left after the scrub washes away once, and stays gone.
  clips["FoamWashesOff"].stopsAt(1).stopsAt("gone");
}

void Step4_Lorikin::scriptLumi(LevelScripts clips) {
  const auto sprays = [&](const char* clip, std::initializer_list<std::pair<int, int>> bursts) {
    StoryScripts script = clips[clip];
    for (const auto& [from, until] : bursts)
      script
          .at(from,
              [this](Clip&) {
                // Cutting the sound first lets a burst start on the very frame where the last one
                // ended, as at 11 and 21 in the bath spray.
                stopSound(SOUND_SPRAY);
                playEffects("spray");
              })
          .silencesAt(until, {SOUND_SPRAY});
    return script;
  };

  // To the water tub and back with the mug.
  clips["gotowatertubcopy_849"].endsAt(5, [this](Clip&) { cameWater(); });
  clips["takingwaterinmug_916"].endsAt(21, [this](Clip&) { waterTaken(); });
  clips["cometocenter_851"].endsAt(5, [this](Clip&) { lumiReached(); });
  clips["keepmugfront_856"].endsAt(15, [this](Clip&) { mugDroped(); });

  // The bottle.
  clips["dropcleanserinmug_857"].playsAt(7, "juice").silencesAt(15, {SOUND_JUICE}).endsAt(25, [this](Clip&) {
    cleanerDone();
  });
  clips["dropliquidinapraybottle_864"]
      .playsAt(5, "juice")
      .silencesAt(20, {SOUND_JUICE})
      .endsAt(29, [this](Clip&) { waterFilled(); });
  clips["shakethesprybottle_867"].afterPasses(11, loopCnt, 4, [this](Clip&) { shakeDone(); });

  // The call ends by opening the wish already named.
  clips["callp_757"]
      .playsAt(6, "talk")
      .silencesAt(17, {SOUND_TALK})
      .afterPasses(27, loopCnt, 1, [this](Clip& call) {
        bubble.openLater();
        // Builds the jump that other rows pass as a handler and runs it at once, since this row
        // has the bubble to see to as well.
        goesOnTo("normal")(call);
      });
  clips["lumoshowcherrycopy_871"].playsAt(2, "talk").silencesAt(15, {SOUND_TALK}).endsAt(16, [this](Clip&) {
    showBirdReaction();
  });

  // The bath.
  sprays("lumuwithtub_spray_874", {{2, 11}, {11, 21}, {21, 27}}).endsAt(32, [this](Clip&) { sprayDone(); });
  clips["lumoreactioncopy2_914"].playsAt(4, "shock").endsAt(17, [this](Clip&) { shockDone(); });
  // The first burst ends at frame 9, and that frame also sets the foam playing, from its frame 2.
  sprays("watersprytoremovefolm_882", {{3, 9}, {16, 22}, {30, 36}})
      .at(9, [this](Clip&) { child("foam.innerFoam").gotoAndPlay(2); })
      .endsAt(42, [this](Clip&) { cleanDone(); });
  clips["lumojoywater_892"].endsAt(12, [this](Clip&) { splashDone(); });
  // Only the end of the dryer's sound is set here; nothing in this row starts it.
  clips["blowtop_883"].silencesAt(52, {SOUND_DRYER}).endsAt(54, [this](Clip&) { drayerDone(); });
  clips["lumocombing_893"]
      .silencesAt(17, {SOUND_COMB})
      .playsAt(25, "comb")
      .silencesAt(40, {SOUND_COMB})
      .endsAt(42, [this](Clip&) { combDone(); });
  clips["wearingneckless_899"].endsAt(16, [this](Clip&) { necklaceDone(); });
  clips["showinmiror_902"].afterPasses(11, loopCnt, 2, goesOnTo("welDoneAnim"));
  clips["showinmir_laughfcopy_905"].endsAt(26, [this](Clip&) { mirrorDone(); });
}

void Step4_Lorikin::scriptJerry(LevelScripts clips) {
  clips["noanimtolumo04_955"].afterPasses(11, loopCnt, 1, [this](Clip&) { birdNoDone(); });
  clips["pflytowindow_956"].silencesAt(20, {SOUND_FLY}).endsAt(25, [this](Clip&) { birdReached(); });
  clips["normaltodogcopy5_952"].playsAt(3, "birdYes").endsAt(13, [this](Clip&) { headMoveDone(); });
  clips["jumptolumohand_04_963"].silencesAt(25, {SOUND_FLY}).endsAt(29, [this](Clip&) {
    birdReachedOnHand();
  });
  clips["eatingcherry_04_872"].endsAt(12, [this](Clip&) { cherryGiven(); });
  // He splashes on until he is lifted out; Lumi laughs at the first splash only.
  clips["birdtodogcopy2_944"].countsAt(9, loopCnt).at(9, [this](Clip&) {
    if (loopCnt == 1) pose("baby", "splashAnim");
  });
  clips["spry_leftcopy_928"].stopsAt(1).playsAt(3, "shampoo").endsAt(21, [this](Clip&) { shampooDroped(); });
}

}  // namespace glowbox::lorikin
