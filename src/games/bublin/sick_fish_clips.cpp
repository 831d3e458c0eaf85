/*
 * Ties the fourth level's story to frames of its clips: at a given frame a handler plays a sound,
 * changes a pose or shows the next wish. The handlers form chains, as a pose set by one starts the
 * clip whose end runs the next. The player's drops, presses and strokes start these chains, which
 * run until the next wish or the final cheer. dropballCount, isPhotoClick and the boy's wish
 * choose the outcome where one clip serves two moments.
 */
#include "sick_fish.h"

namespace glowbox::bublin {

void Step4_Bublin::scriptClips(LevelScripts clips) {
  TankSide::scriptClips(clips);
  scriptCharacters(clips);
  scriptBallGame(clips);
  scriptSickness(clips);
  scriptPhoto(clips);

  clips["fishmedicine_587"].pressesAt({"here"}, true, false).pressesAt({"taken"}, false, false);
  clips["frontcamerao_590"].pressesAt({"here"}, true, false).pressesAt({"used"}, false, false);
}

void Step4_Bublin::scriptCharacters(LevelScripts clips) {
  // The added pairs keep the sob going in the two poses she sobs in while holding a thing, one for
  // each thing passed to giveForTank().
  clips["Mc_Babystandingstep5_557"].posesSilence(
      kLumiSounds, lumisOwnSoundsAnd({{"Expsobbingball", SOUND_SOB}, {"Expsobbingmedicine", SOUND_SOB}}));
  clips["Mc_boystep5_554"].posesSilence(kBoySounds, kBoysOwnSounds);
  clips["Mc_catstep4_548"].silencesAt("normal", {SOUND_CAT});
  clips["cattabelmeow_553"].playsAt(5, "cat");
}

void Step4_Bublin::scriptBallGame(LevelScripts clips) {
  clips["Babyballdrop_568"].endsAt(11, [this](Clip&) {
    showAt("baby.tball", 2);
    showAt("baby.tfish", "play");
    child("baby.tfish.fishplay").gotoAndPlay(2);
    // The first throw (count 1) ends in clapping. The second goes on to the laugh, whose clip asks
    // for the camera.
    if (dropballCount < 2) return clap();
    playEffects("laugh");
    pose("boy", "happy");
    pose("baby", "laugh");
  });
  clips["fishplay_483"].playsAt(12, "ball").playsAt(46, "ball");

  // The first game ends after one pass. The second goes on until the photo.
  clips["ballplayani_564"].at(64, [this](Clip&) {
    if (hint1.wish() == "done") return;
    hint1.showHint("h_wfood");
    // The ball goes back to frame 1, since h_ball will be asked for again after the medicine.
    pose("ball", 1);
    calmDown();
    pose("baby.tfish", "normal");
    hide("baby.tball");
    pose("baby.tball", 1);
  });
  clips["Babylaughtankstep5_566"].endsAt(9, [this](Clip&) {
    hint.showHint("h_camera");
    calmDown();
  });
}

void Step4_Bublin::scriptSickness(LevelScripts clips) {
  // The sickness runs from here without the player: wfood, wrongeating, getsick, sicked, then
  // Lumi's cry and the wish h_move.
  clips["Mc_boy_dropwrongfood_556"].at(1, [this](Clip&) { pose("baby", "wfood"); }).endsAt(15, [this](Clip&) {
    pose("wfood", 1);
    pose("boy", "normal");
  });
  clips["Babyfishsick_571"].at(1, [this](Clip&) { pose("baby.tfish", "wrongeating"); }).stopsAt(12);
  clips["eatin_turncopy5_488"].endsAt(17, [this](Clip&) { pose("baby.tfish", "getsick"); });
  clips["fishsick_489"].endsAt(12, [this](Clip&) {
    playEffects("bshock");
    pose("boy", "afraid");
    playEffects("shock");
    pose("baby", "afraid");
    pose("baby.tfish", "sicked");
  });
  clips["Mc_boy_afraidstep3_472"].endsAt(6, [this](Clip&) {
    stopSound(SOUND_BSHOCK);
    pose("boy", "afraidloop");
  });
  clips["Babyafraidloop_572"].endsAt(9, [this](Clip&) {
    playEffects("cry");
    hint.showHint("h_move");
    lumiMood.reset();
    boyMood.reset();
    pose("boy", "tense");
    pose("baby", "cry");
  });

  clips["Babymedicinedrop_573"].at(28, [this](Clip&) { pose("medicine", 1); }).endsAt(36, [this](Clip&) {
    pose("baby.tfish", "fine");
    clap();
  });
  clips["fishfine_559"].endsAt(12, [this](Clip&) { pose("baby.tfish", "jump"); });
  clips["fishjumptankstep5_560"]
      .playsAt(1, "jump")
      .silencesAt(17, {SOUND_JUMP})
      .playsAt(26, "jump")
      .silencesAt(48, {SOUND_JUMP})
      .endsAt(56, [this](Clip&) {
        // This is the level's first wish again, but now hint1 reads done and the next throw counts
        // 2.
        hint.showHint("h_ball");
        lumiMood.reset();
        pose("boy", "normal");
        pose("baby", "normal");
        pose("baby.tfish", "normal");
      });
}

void Step4_Bublin::scriptPhoto(LevelScripts clips) {
  clips["Babyphoto_578"].playsAt(5, "photo").endsAt(18, [this](Clip&) {
    stopSound(SOUND_PHOTO);
    pose("camera", "used");
    pose("baby.tfish", "normal");
    pose("baby.tball", 1);
    clap();
  });
  clips["Babyclapingtankst6_567"].at(7, [this](Clip&) {
    // clap() also follows the first throw and the medicine, so the cheer waits until giveCamera()
    // has set the flag.
    if (!isPhotoClick) return;
    playEffects("bunny");
    pose("bunny", "happy");
    pose("cat", "normal");
    cheer();
  });
}

}  // namespace glowbox::bublin
