/*
 * Attaches the third level's handlers to frames of its clips, so that the story moves on when an
 * animation reaches a given point. The drop poses put a thing into the tank or empty its vessel,
 * and their last frames ask for the next wish, restart the orders or start the clapping. Where a
 * clip may play at more than one moment, fishWatch or the fish's own pose tells which one it is.
 */
#include "tank.h"

namespace glowbox::bublin {

void Step3_Bublin::scriptClips(LevelScripts clips) {
  Step_Bublin::scriptClips(clips);
  scriptCharacters(clips);
  scriptFurnishing(clips);
  scriptWaterAndFish(clips);

  for (const char* vessel : {"waterjug_538", "Fishpot1fishcopy_539"})
    clips[vessel].pressesAt({kFull, kEmpty}, true, false).pressesAt({kTaken}, false, true);
}

void Step3_Bublin::scriptCharacters(LevelScripts clips) {
  clips["Mc_Babystandingstep4_473"].posesSilence(kLumiSounds,
                                                 lumisOwnSoundsAnd({{"clap1", SOUND_CLAP},
                                                                    {"fishwatch", SOUND_CLAP},
                                                                    {"fishwatch", SOUND_LAUGH},
                                                                    {"Expsobbingtree", SOUND_SOB},
                                                                    {"Expsobbingbed", SOUND_SOB},
                                                                    {"Expsobbingstone", SOUND_SOB},
                                                                    {"Expsobbingoxygen", SOUND_SOB}}));
  clips["Mc_boystep4_469"].posesSilence(kBoySounds, kBoysOwnSounds);
}

void Step3_Bublin::scriptFurnishing(LevelScripts clips) {
  const auto throws = [](const char* piece) {
    return [piece](Clip& pose) {
      // The pose is a child of baby, so its parent holds the hidden ttree, tbed and the rest.
      // TankFlight waits on frame 1, and starting it at 2 sets it going.
      Clip& inTank = pose.parent().child(piece);
      inTank.show();
      inTank.child("flight").gotoAndPlay(2);
    };
  };
  const auto placed = [this](Clip&) {
    // awaitOrder() has to come first: it clears busy, which checkComplete() sets again when the
    // count reaches 2 or 4. The other way round, orders would run on during the second watching.
    awaitOrder();
    checkComplete();
  };
  clips["TankFlight"].stopsAt(1);
  // The tree is not an ordered piece, so it does without placed and leaves totalToyCount at 0; the
  // first watching follows instead.
  clips["Babytreedrop_519"].at(7, throws("ttree")).endsAt(14, [this](Clip&) {
    hint.showHint("h_fish1");
    calmDown();
  });
  clips["Babybeddrop_508"].at(6, throws("tbed")).endsAt(13, placed);
  clips["Babystonedrop_513"].at(6, throws("tstone")).endsAt(13, placed);
  clips["Babyoxygendrop_516"].at(7, throws("toxygen")).endsAt(15, placed);

  // The pot may go back to kFull in mid-leap, before frame 20 stops the jump sound.
  clips["Fishpot1fishcopy_539"].silencesAt(kFull, {SOUND_JUMP});
  clips["fishcopy_540"].playsAt(2, "jump").silencesAt(20, {SOUND_JUMP}).at(45, [](Clip& fish) {
    fish.gotoAndPlay(2);
  });
  // Long enough for the fish to leap twice.
  clips["Babyclapingtankcopy_506"].at(30, [this](Clip&) {
    if (fishWatch) endWatching();
  });

  clips["Babylaughtank_497"].countsAt(1, laughCount).repeatsUntil(9, laughCount, 1, [this](Clip&) {
    hint.showHint("h_water");
    calmDown();
  });
}

void Step3_Bublin::scriptWaterAndFish(LevelScripts clips) {
  // While the water rises, the pouring draws the tank's contents itself.
  const auto showContents = [](bool shown) {
    // twater has been hidden since the start, so showing the contents at frame 17 is also what
    // first reveals it.
    return [shown](Clip& pouring) {
      for (const char* content : {"twater", "toxygen", "ttree", "tbed", "tstone"})
        pouring.parent().child(content).setVisible(shown);
    };
  };
  const auto empties = [this](const std::string& vessel) {
    return [this, vessel](Clip&) {
      // Both are set because onMotionFinish() reads the copy's frame to choose the home's frame.
      pose(vessel, kEmpty);
      pose("D" + vessel, kEmptyCopy);
    };
  };
  clips["Babywaterdrop_523"]
      .endsAt(1, showContents(false))
      .playsAt(3, "water")
      .silencesAt(17, {SOUND_WATER})
      .at(17, showContents(true))
      .at(26, empties("water"))
      .endsAt(29, [this](Clip&) {
        hint.showHint("h_fish");
        pose("baby", "normal");
      });

  clips["AquariumWater"].stopsAt(1);
  clips["Babyfishdrop_527"]
      .at(1, [this](Clip&) { child("baby.twater").gotoAndPlay(2); })
      .playsAt(24, "bubble")
      .at(24, [this](Clip&) { pose("baby.toxygen", 2); })
      .at(30, empties("fish"))
      .endsAt(35, [this](Clip&) {
        stopSound(SOUND_BUBBLE);
        showAt("baby.tfish", "jump");
        clap();
      });
  clips["fishjumptankstep4_492"]
      .playsAt(1, "jump")
      .silencesAt(31, {SOUND_JUMP})
      .playsAt(37, "jump")
      .silencesAt(68, {SOUND_JUMP})
      .endsAt(75, [this](Clip&) {
        hint.showHint("h_food");
        lumiMood.reset();
        // He calms down, but is left to wait on where he was.
        pose("boy", "normal");
        pose("baby", "normal");
        pose("baby.tfish", "normal");
      });

  clips["Babyfishfooddrop_530"]
      .at(1, [this](Clip&) { showAt("baby.tfish", "eat"); })
      .at(25, [this](Clip&) { pose("food", 1); })
      .endsAt(32, [this](Clip&) { clap(); });
  // clap() also follows the fish's arrival, when it is posed jump. Only the meal poses it as eat,
  // so the cheer comes after feeding.
  clips["Babyclapingtank_504"].at(9, [this](Clip&) {
    if (posed("baby.tfish", "eat")) cheer();
  });
  clips["Babyshowthefish_507"].endsAt(25, [this](Clip&) {
    playEffects("clap");
    pose("boy", "clap");
    pose("baby", "clap1");
  });
}

}  // namespace glowbox::bublin
