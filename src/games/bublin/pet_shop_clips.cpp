/*
 * Ties the pet shop level's clips together by frame: the level's own timeline opens each scene,
 * and the shop's clips carry the sale from the writing of an order to the thanks. The handlers
 * call story methods such as arrive(), openShop() and askForBag(), so the timing lives here and
 * the rules of the story live in those methods. In the payment the shopkeeper and his money
 * machine start each other by frame number, so their frames must be changed together.
 */
#include "pet_shop.h"

namespace glowbox::bublin {
namespace {

// Where the glow rests, stopped on frame 1, once it has run.
constexpr float kGlowParkX = -100;

}  // namespace

void Step2_Bublin::scriptClips(LevelScripts clips) {
  Step_Bublin::scriptClips(clips);
  scriptScenes(clips);
  scriptCharacters(clips);
  scriptShop(clips);
}

void Step2_Bublin::scriptScenes(LevelScripts clips) {
  const auto drive = [this](Clip&) { pose("car", kDriving); };
  // These frames are the level's own, numbered by Scene: the walk in runs from 4 to 20 and the
  // walk out from 21 to 39. Voices are cut at the first frame of each walk.
  clips["Step2_Bublin"]
      .endsAt(kDriveToShop, drive)
      .endsAt(kShopDoor,
              [this](Clip&) {
                hide("shopHand");
                arrive();
              })
      .silencesAt(kWalkIn, kLumiSounds)
      .silencesAt(kWalkIn, {SOUND_BWATCH, SOUND_BTENSE, SOUND_BSOB})
      .endsAt(kShop, [this](Clip&) { openShop(); })
      .silencesAt(kWalkOut, kLumiSounds)
      .silencesAt(kWalkOut, kBoySounds)
      .endsAt(kShopExit, [this](Clip&) { leaveShop(); })
      .endsAt(kDriveHome, drive)
      .endsAt(kHomeAgain, [this](Clip&) { arrive(); });

  for (const char* car : {"Mc_car_311", "Mc_carcopy_456"})
    clips[car].pressesAt({kArriving}, true, false).pressesAt({kParked, kLumiIn}, true, true);
  // Moves the parent on by one frame, so the order of the parent's frames decides what follows.
  const auto moveOn = [](Clip& clip) { clip.parent().nextFrame(); };
  clips["carin_312"].silencesAt(14, {SOUND_DRIVE}).endsAt(19, moveOn);
  clips["Symbol5_329"].endsAt(40, moveOn);
}

void Step2_Bublin::scriptCharacters(LevelScripts clips) {
  const OwnSounds lumisOwn{{"watch", SOUND_WATCH},
                           {"tense", SOUND_TENSED},
                           {"sobbing", SOUND_SOB},
                           {"laugh", SOUND_LAUGH},
                           {"happy", SOUND_LAUGH}};
  // Takes its first list by value, so that lumisOwn and kBoysOwnSounds stay as they are.
  const auto with = [](OwnSounds own, const OwnSounds& more) {
    own.insert(own.end(), more.begin(), more.end());
    return own;
  };

  clips["Mc_Babystandingstep2_278"].posesSilence(kLumiSounds, with(lumisOwn, {{"Expwatchbag", SOUND_WATCH},
                                                                              {"Exptensebag", SOUND_TENSED},
                                                                              {"Expsobbingbag", SOUND_SOB}}));
  clips["Mc_Babystanding3_4shop_401"].posesSilence(kLumiSounds, lumisOwnSoundsAnd({}));
  clips["Mc_boystep2_301"].posesSilence(
      kBoySounds, with(kBoysOwnSounds, {{"Expwatchpot", SOUND_BWATCH}, {"Exptensepot", SOUND_BTENSE}}),
      {"laugh"});
  clips["Mc_boyshop_396"].posesSilence(kBoySounds, kBoysOwnSounds);
}

void Step2_Bublin::scriptShop(LevelScripts clips) {
  clips["man_writing_382"].silencesAt(17, {SOUND_WRITE}).endsAt(19, [this](Clip&) { pose("unkle", 1); });
  clips["ShopLumiPuts"].endsAt(12, [this](Clip&) { pose("baby", "normal"); });
  // checkComplete() poses this clap only when all eight goods are in the trolley, so its end can
  // go straight on to the bag.
  clips["Baby3_4clapingshop_412"].countsAt(1, clapCount).repeatsUntil(9, clapCount, 1, [this](Clip&) {
    askForBag();
  });

  // He waits on frame 13 until the machine has done.
  clips["man_swap_383"]
      .playsAt(3, "card")
      .silencesAt(10, {SOUND_CARD})
      .endsAt(13, [](Clip& man) { man.child("money").gotoAndPlay(2); })
      .endsAt(17, [this](Clip&) {
        stopSound(SOUND_THANKS);
        // afterBar() waits for Lumi's happy pose, then counts 40 ticks before the walk out.
        poseBoth("happy", "happy");
        playEffects("laugh");
        playEffects("bhappy");
      });
  // Rests on frame 1 until the shopkeeper, at his frame 13, starts it from 2. Its frame 27 sends
  // him on from 14, one past the frame that holds him.
  clips["Mc_moneymachine_369"].stopsAt(1).playsAt(7, "money").at(27, [this](Clip& machine) {
    stopSound(SOUND_MONEY);
    playEffects("thanks");
    machine.parent().gotoAndPlay(14);
  });
  clips["glow_Starmain_375"].at(15, [](Clip& glow) {
    glow.gotoAndStop(1);
    glow.setX(kGlowParkX);
  });
}

}  // namespace glowbox::bublin
