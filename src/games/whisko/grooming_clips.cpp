/*
 * Passes the grooming story from clip to clip: frames of Lumi's and the kitten's clips start and
 * stop sounds, put tools back in view and call the next step of Step3_Whisko. These clips also
 * appear inside the mirror, so their story scripts go through poseClip, which limits how deep they
 * act. The scripts that put on the necklace and the pin have no such limit, so the reflection is
 * dressed too.
 */
#include "grooming.h"

namespace glowbox::whisko {
namespace {

// The mirror shows the same clips as Lumi and the kitten do, but deeper down, where they must not act.
constexpr int kPoseDepth = 2;
constexpr int kRubs = 3, kHeadShakes = 2;

// Without the limit a reflected rub would count as well: loopCnt would rise by two on each pass,
// and a rub of three passes would be over in the second.
StoryScripts poseClip(LevelScripts clips, const std::string& className) {
  return clips[className].actsDownTo(kPoseDepth);
}

}  // namespace

void Step3_Whisko::scriptClips(LevelScripts clips) {
  Step_Whisko::scriptClips(clips);
  scriptLumi(clips);
  scriptKitten(clips);
  scriptFinery(clips);

  clips["focus_512"].endsAt(10, [this](Clip&) { startCutting(); });
  // Every nail plays this clip, so goForNext runs once for each and does the counting.
  clips["Symbol25_515"].playsAt(7, "nail").endsAt(13, [this](Clip&) { goForNext(); });
}

void Step3_Whisko::scriptLumi(LevelScripts clips) {
  // These rubs begin through handleCat, which sets loopCnt to zero, so each gets its full three
  // passes.
  const auto rubs = [&](const char* className, int lastFrame, Script then) {
    poseClip(clips, className).afterPasses(lastFrame, loopCnt, kRubs, then);
  };
  rubs("Babytowelani_426", 17, [this](Clip&) { towelDone(); });
  rubs("Babyrubhandcopy_444", 17, [this](Clip&) { catMoveDone(); });
  rubs("Babyrupcat_466", 14, [this](Clip&) { moveDryerDone(); });
  rubs("Babyrubhand_449", 18, [this](Clip&) { catMoveDone1(); });

  // The kitten's own clip is shown at frame 8, ahead of catDroped, which poses it at 11.
  poseClip(clips, "Babynormalcatputtable_425")
      .at(8, [this](Clip&) { show("cat"); })
      .endsAt(11, [this](Clip&) { catDroped(); });
  poseClip(clips, "Babydrayer_433")
      .silencesAt(71, {SOUND_DRYER})
      .at(73, [this](Clip&) { show("dryer"); })
      .endsAt(77, [this](Clip&) { dryerDone(); });
  // giveComb starts the first sound, so the clip begins by silencing it and then plays two more,
  // one for each further stroke.
  poseClip(clips, "Babycomb_450")
      .silencesAt(12, {SOUND_COMB})
      .playsAt(16, "comb")
      .silencesAt(39, {SOUND_COMB})
      .playsAt(43, "comb")
      .silencesAt(68, {SOUND_COMB})
      .at(74, [this](Clip&) { show("comb"); })
      .endsAt(83, [this](Clip&) { combDone(); });
  poseClip(clips, "Babyponi_453").endsAt(26, [this](Clip&) { poniDone(); });
  poseClip(clips, "Babybow_459").endsAt(15, [this](Clip&) { pinDone(); });
}

void Step3_Whisko::scriptKitten(LevelScripts clips) {
  poseClip(clips, "cattableshaking_498").endsAt(31, [this](Clip&) { catShaken(); });
  poseClip(clips, "cattablemeowhair_499").playsAt(5, "meow").endsAt(31, [this](Clip&) { catMessMeowDone(); });
  poseClip(clips, "cattablenonohair_475").afterPasses(17, loopCnt, kHeadShakes, [this](Clip&) {
    catNoDone();
  });
  poseClip(clips, "cattableshock_478").playsAt(4, "grr").endsAt(69, [this](Clip&) { catShockedDone(); });
  // No story step is called here, because the hold of Lumi's laugh carries the story on.
  poseClip(clips, "cattablenonohaircopy_476").afterPasses(17, loopCnt1, kHeadShakes, [this](Clip&) {
    playEffects("cAngry");
    poseCat("angry1");
  });

  // The poses that come both before and after the dryer.
  clips["TousledKitten"].at("damp", [this](Clip& fur) {
    // Checked whenever the clip comes to "damp", so a single clip serves both halves of the story
    // once dryerDone has set dried_.
    if (dried_) fur.gotoAndStop("dry");
  });
}

// Each pose dresses itself as it appears, in the mirror too.
void Step3_Whisko::scriptFinery(LevelScripts clips) {
  // The record is read when the pose appears and not when the script is registered, since the
  // player hasn't chosen yet at that point.
  const auto wearNecklace = [this](Clip& kitten) {
    kitten.child("innerNeck").gotoAndStop(record().neckFrame);
  };
  const auto showPin = [this](Clip& holder, const char* path) {
    holder.child(path).gotoAndStop(record().pinFrame);
  };
  clips["cattablelaughnecklace_487"].at(1, wearNecklace);
  clips["cattablecathairponi_454"].at(1, wearNecklace).stopsAt(11);
  clips["cattablelaughbow_494"].at(1, wearNecklace).at(1, [=](Clip& kitten) { showPin(kitten, "innerPin"); });
  clips["KittenToPin"].at(1, wearNecklace);
  // Adds to the scripts that scriptLumi gave this clip. The chosen pin is set at frame 1 on
  // innerDrag and at frame 5 on the kitten drawn within Lumi's clip, well before pinDone at 15.
  clips["Babybow_459"].at(1, [=](Clip& lumi) { showPin(lumi, "innerDrag"); }).at(5, [=](Clip& lumi) {
    showPin(lumi, "innerCat.innerPin");
  });
}

}  // namespace glowbox::whisko
