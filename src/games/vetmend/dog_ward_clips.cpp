/*
 * Ties the level's story to its animation clips: callbacks on chosen frames pose the characters,
 * show the next hint, start or stop sounds and switch press areas on or off. The steps form a
 * chain, since a clip's end usually poses someone under a new label or shows the hint that leads
 * to the next action. The ward's clips lead into the bathroom's, and both work through the same
 * two moods and bubbles. Repeating clips count their rounds in members such as talkCount,
 * laughCount and condCount, so a step can wait for several rounds.
 */
#include "dog_ward.h"

namespace glowbox::vetmend {
namespace {

// Liam's bubble up-left of his head, its tail coming in from the left, far from Tommy in the tub; the ring's
// over the doctor's head, clear of the ring by the tap.
constexpr Point kLiamAsksAt{104, 236}, kRingAsksAt{620, 150};

}  // namespace

void Step7_Vetmend::scriptClips(LevelScripts clips) {
  Step_Ward::scriptClips(clips);
  clips["DogDoctorBubble"].stopsAt(1).endsAt("end", [this](Clip&) { actDHint(); });
  clips["LiamBathBubble"].stopsAt(1).endsAt("end", [this](Clip&) { actLHint(); });
  // Liam's worry sounds last as long as he worries, in the ward and in the bathroom.
  const std::vector<StoryScripts::OwnSound> worries{{Frame("tense"), SOUND_LIAMTENSE},
                                                    {Frame("sobbing"), SOUND_LIAMSOB}};
  // In the ward Liam has only worried poses with a sound of their own, so no laugh is listed here.
  clips["WardLiam"].posesSilence({SOUND_LIAMTENSE, SOUND_LIAMSOB}, worries);
  auto bathroom = worries;
  for (const char* laughs : {"laugh", "laugh_jump", "happy"})
    bathroom.push_back({Frame(laughs), SOUND_LIAMLAUGH});
  // The laughing poses must be listed with their sound because the callbacks start the laugh first
  // and pose him afterwards. When TommyCurtainPlay plays LiamLaugh and then poses laugh_jump, the
  // pair keeps that pose from cutting the laugh; the later normal has no pair.
  clips["BathLiam"].posesSilence({SOUND_LIAMTENSE, SOUND_LIAMSOB, SOUND_LIAMLAUGH}, bathroom);
  scriptWard(clips);
  scriptBath(clips);
}

// The check-up's talk, and the walk to the bathroom that opens it.
void Step7_Vetmend::scriptWard(LevelScripts& clips) {
  clips["LiamLooksAtDoctor"].endsAt(30, [this](Clip&) { pose("liam", Frame("ok doc")); });
  clips["LiamOkDoc"].playsAt(3, "LiamOk").endsAt(24, [this](Clip&) {
    pose("doctor", Frame("normal"));
    showDHint("h_tommy2");
    pose("liam", Frame("normal"));
  });
  // The tub starts from frame 2 once Liam's walk has reached frame 20; the ward's figures are
  // blanked later, when DogBath reaches its activity label.
  clips["LiamToTub"].endsAt(20, [this](Clip&) { child("tub").gotoAndPlay(2); });
  clips["DogBath"].endsAt("activity", [this](Clip&) {
    for (const char* away : {"doctor", "tommy2", "liam1"}) pose(away, Frame("blank"));
    enable("tub.hitdrain", false);
    pose("tub.liam2", Frame("look at tommy"));
    pose("tub.tommy3", Frame("Goto curtain"));
  });
  clips["TommyToCurtain"].endsAt(20, [this](Clip&) { pose("tub.tommy3", Frame("Play to curtain")); });
  clips["TommyAtCurtain"].at(1, [this](Clip&) { pose("tub.curtain", 2); }).endsAt(12, [this](Clip&) {
    pose("tub.tommy3", Frame("playcurtain"));
  });
  // He plays on until he is picked up; the first round sets Liam laughing and the bathroom's moods going.
  clips["TommyCurtainPlay"].at(24, [this](Clip&) {
    // The count rises on every round but only 1 passes, so rounds 2, 3 and on leave Liam's pose,
    // the moods and the press areas alone.
    if (++laughCount != 1) return;
    playEffects("LiamLaugh");
    pose("tub.liam2", Frame("laugh_jump"));
    // From here currentDoc() and currentFriend() name the bathroom's figures, so later poses
    // through them reach tub.doctor and tub.liam2 instead of the blanked ward pair.
    doctorMood.subject = "tub.doctor";
    friendMood.subject = "tub.liam2";
    enable("hittommy1");
    enable("hitfloor");
  });
  clips["LiamLaughJump"].endsAt(30, [this](Clip&) {
    showDHint("h_tommy3");
    setDHintPos(kBathAsksAt);
    pose("tub.liam2", Frame("normal"));
  });
}

void Step7_Vetmend::scriptBath(LevelScripts& clips) {
  // The callbacks below capture this helper by value, because they run long after scriptBath has
  // returned and a reference to it would dangle.
  const auto tommy = [this](const char* label) { pose("tub.tommy3", Frame(label)); };
  clips["TommyShower"].playsAt(2, "splash").endsAt(50, [this](Clip&) { afterBath(); });
  clips["TommyShake"].afterPasses(16, talkCount, 2, [this, tommy](Clip&) {
    stopSound(SOUND_TOMMYSHAKE);
    resetDHint();
    enable("hittap");
    showDHint("h_tap");
    tommy("normal_water");
  });
  clips["TapShut"].at(1, [this](Clip&) { stopSound(SOUND_TAPWATER); });
  clips["TowelUnderTap"].afterPasses(12, talkCount, 6, [this](Clip&) {
    attachTowel();
    doctorMood.timer.reset();
    doctorAsks.bubble.picture().gotoAndStop(Frame("h_towel1"));
    child("tub.wtowel").nextFrame();
  });
  clips["TommyEyes"].endsAt(30, [this](Clip&) {
    both(Frame("lookroxy"), Frame("looktommy"));
    attachWettowel();
    doctorAsks.bubble.picture().gotoAndStop(Frame("h_cleanears"));
  });
  clips["TommyEars"].endsAt(30, [tommy](Clip&) { tommy("barking"); });
  // The jump's sound loops: it ends as he lands.
  clips["TommyBarks"]
      .playsAt(2, "Barking")
      .playsAt(14, "DogJump")
      .silencesAt(22, {SOUND_DOGJUMP})
      .endsAt(30, [this, tommy](Clip&) {
        pose("tub.liam2", Frame("chutki"));
        tommy("normal_water");
      });
  clips["LiamSnaps"].playsAt(4, "Chutaki").endsAt(24, [this](Clip&) {
    showLHint("h_btoy");
    liamAsks.bubble.moveTo(kLiamAsksAt, true);
    pose("tub.liam2", Frame("normal"));
  });
  clips["TommyBone"].playsAt(1, "BoneLick").afterPasses(20, talkCount, 4, [this, tommy](Clip&) {
    stopSound(SOUND_BONELICK);
    showDHint("h_soap");
    enable("hittommy", false);
    enable("hittub", false);
    both(Frame("normal"), Frame("normal"));
    tommy("normal_water");
  });
  // The inner foam is rewound before its parent, then the rinse ends through the same afterBath()
  // as the first shower.
  clips["FoamRinse"].endsAt(40, [this](Clip& foam) {
    child("tub.tommy3.tommy.foam.mc").gotoAndStop(1);
    foam.parent().gotoAndStop(1);
    afterBath();
    stopSound(SOUND_SHOWER);
  });
  clips["TommyShake1"].afterPasses(16, talkCount, 2, [this, tommy](Clip&) {
    stopSound(SOUND_TOMMYSHAKE);
    enable("hitfloor", false);
    enable("tub.shower", false);
    resetDHint();
    showDHint("h_conditioner");
    enable("hitconditioner");
    tommy("normal_water");
  });
  clips["ConditionerSpot"].playsAt(2, "CreamDrop").endsAt(12, [this](Clip&) {
    // With condCount at 3 another spot is attached and the step ends here; at 4 it falls through,
    // clears the count and starts the spreading.
    if (condCount < 4) return attachCond();
    condCount = 0;
    Clip& bubble = doctorAsks.bubble.clip();
    bubble.show();
    bubble.gotoAndStop(Frame("end"));
    doctorAsks.bubble.picture().gotoAndStop(Frame("h_clean1"));
    // The bubble is opened by hand here rather than through showDHint(), so the mood is told
    // itself that a hint is up.
    doctorMood.hintCalled = true;
    pose("tub.shelf.conditioner", 1);
    pose("tub.tommy3.condAct", Frame("spreadConditioner"));
  });
  clips["TubDrains"].endsAt(30, [this](Clip&) { showDHint("h_bathingtowel"); });
  clips["TommyTowelled"].afterPasses(20, talkCount, 3, [this, tommy](Clip&) {
    both(Frame("normal"), Frame("normal"));
    showDHint("h_dryer");
    pose("tub.btowel", 1);
    tommy("normalbelt1");
  });
  clips["TommyLicksLeg"].playsAt(1, "BoneLick").afterPasses(20, talkCount, 4, [this](Clip&) {
    stopSound(SOUND_BONELICK);
    pose("tub.liam2", Frame("sayno"));
    // The moods moved to the bathroom at the curtain, so this poses tub.doctor.
    pose(currentDoc(), Frame("normal"));
  });
  clips["LiamSaysNo"].playsAt(3, "liamno").endsAt(24, [this, tommy](Clip&) {
    enable("hitcomb");
    showDHint("h_comb");
    tommy("normalbelt1");
  });
  clips["TommyCombed"].endsAt(40, [this, tommy](Clip&) {
    stopSound(SOUND_COMB);
    // The same area was enabled after the first shake; it is enabled again here for the last
    // steps, once the combing is over.
    enable("hittap");
    showDHint("h_lock");
    setDHintPos(kRingAsksAt);
    pose("tub.belt", 3);  // the empty hook glows, far from the tap
    pose("tub.shelf.comb", 1);
    both(Frame("normal"), Frame("normal"));
    tommy("normalbelt1");
  });
  clips["LiamThanks"].playsAt(3, "liamthanks").endsAt(30, [this](Clip&) {
    pose(currentDoc(), Frame("laugh"));
    playEffects("LiamLaugh");
    playEffects("DocLaugh");
    pose("tub.liam2", Frame("happy"));
  });
}

}  // namespace glowbox::vetmend
