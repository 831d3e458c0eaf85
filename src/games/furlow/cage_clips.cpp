/*
 * Moves the cage story on from the frames of its animations. Lumi's clips bring the cage back with
 * the new thing in it, then start the wait for the next wish or open it themselves. The bunny's
 * two runs feed each other until the fourth toy is in, when the first run stops for it to be
 * caught. Once the lid is on, the bunny's poses lead from jump to drink, walk back and sleep, and
 * Lumi's happy pose closes the chain.
 */
#include "cage.h"

namespace glowbox::furlow {
namespace {

constexpr int kCageWithHay = 2, kCageShut = 3;
constexpr int kDrinkAgainFrom = 8;
constexpr int kSleeps = 2;

}  // namespace

void Step4_Furlow::scriptClips(LevelScripts clips) {
  Step_Furlow::scriptClips(clips);
  scriptLumi(clips);
  scriptCage(clips);
  scriptRuns(clips);
}

void Step4_Furlow::scriptLumi(LevelScripts clips) {
  // Each face keeps its own voice; her actions and her faces holding a thing keep none.
  std::vector<StoryScripts::OwnSound> own{
      {"watch", SOUND_WATCH}, {"tense", SOUND_TENSED}, {"sobbing", SOUND_SOB}, {"cry", SOUND_CRY},
      {"laugh", SOUND_LAUGH}, {"happy", SOUND_LAUGH},  {8, SOUND_CLAP},        {"clap1", SOUND_CLAP}};
  // Watching and sobbing keep their voice with a thing in hand too; the calm Expnormal faces get
  // no entry.
  for (const char* thing : {"hay", "home", "drum", "water", "pillow", "bunny", "cage"}) {
    own.push_back({"Expwatch" + std::string(thing), SOUND_WATCH});
    own.push_back({"Expsobbing" + std::string(thing), SOUND_SOB});
  }
  clips["Mc_Babyfrontsitting_397"]
      .posesSilence(kLumiSounds, own)
      .pressesAt({1}, true, false)
      .playsAt("happy", "bhappy")
      .at("happy", [this](Clip&) { pose("box.finalbox.cagebunny", "happy"); });

  clips["BabyfrontsittingHayspread_410"]
      .actsDownTo(2)
      .countsAt(1, spreadCount)
      .repeatsUntil(13, spreadCount, 1, [this](Clip&) {
        pose("box", kCageWithHay);
        awaitOrder(2, 11);
        pose("baby", "normal");
      });

  // Each shows the toy landing in her picture of the cage, then the cage itself with the toy in it.
  struct ToyDrop {
    const char* clip;
    const char* toy;
    int landsAt, cageAt, endsAt, fewestTicks;
  };
  // The drum, for instance, shows in her picture on frame 5 and in the cage on 6, and ends on 7
  // with a delay of 10 to 19 ticks; the others wait 2 to 11.
  for (const ToyDrop& drop : {ToyDrop{"BabyfrontsittingToyhousedrop_411", "home", 6, 7, 8, 2},
                              ToyDrop{"Babyfrontsittingwaterbottledrop_417", "water", 7, 8, 9, 2},
                              ToyDrop{"BabyfrontsittingPillowdroping_419", "pillow", 4, 5, 6, 2},
                              ToyDrop{"BabyfrontsittingDrumdroping_420", "drum", 5, 6, 7, 10}}) {
    // The callbacks outlive this loop, so they hold their own copies of the toy's name and its
    // delay.
    const std::string toy = drop.toy;
    clips[drop.clip]
        .actsDownTo(2)
        .at(1, [this](Clip&) { CheckVisibility(); })
        .at(drop.landsAt, [toy](Clip& pose) { pose.child(toy + "11").show(); })
        .at(drop.cageAt,
            [this, toy](Clip&) {
              show("box");
              show("box.arrange." + toy + "1");
            })
        .endsAt(drop.endsAt, [this, fewest = drop.fewestTicks](Clip&) {
          // awaitOrder clears busy and checkComplete sets it after the fourth toy, so the other
          // order would let orders_ go on asking.
          awaitOrder(fewest, fewest + 9);
          checkComplete();
        });
  }

  clips["BabyRabbitDropingincage_421"]
      .actsDownTo(2)
      .at(9,
          [this](Clip&) {
            show("box");
            showAt("box.arrange.cagebunny", "watch");
          })
      .endsAt(12, [this](Clip&) {
        hint.showHint("h_cage");
        // prevOrd has to follow the bubble here, or the press on the cage would not find the pose
        // for the lid.
        prevOrd = hint.wish();
        lumiMood.reset();
        pose("baby", "normal");
      });
  clips["BabyfrontsittingCageDroping_422"]
      .actsDownTo(2)
      .at(7,
          [this](Clip&) {
            show("box");
            pose("box", kCageShut);
          })
      .playsAt(8, "laugh")
      .endsAt(8, [this](Clip&) { pose("baby", "laugh"); });
  clips["Babyfrontsittinglaugh_404"]
      .actsDownTo(2)
      .countsAt(1, laughCount)
      .repeatsUntil(7, laughCount, 1, [this](Clip&) {
        // Sets off the bunny's chain in the closed cage: one clip's end after another moves the
        // parent to the next pose, from "jump" through "drink", "goback" and "gotosleep" to
        // "sleeping".
        pose("box.finalbox.cagebunny", "jump");
        lumiMood.reset();
        pose("baby", "normal");
      });
  clips["Babyfrontsittingclaping_406"]
      .actsDownTo(2)
      .countsAt(1, clapCount)
      .repeatsUntil(7, clapCount, 1, [this](Clip&) { pose("baby", "normal"); });
}

void Step4_Furlow::scriptCage(LevelScripts clips) {
  // On reaching frame 2 the cage holds only hay: the figures are hidden here and shown one by one
  // as things land.
  clips["Mc_Cage_456"].stopsAt(1).pressesAt({1}, true, false).endsAt(kCageWithHay, [](Clip& cage) {
    for (const char* figure : {"home1", "water1", "drum1", "pillow1", "cagebunny"})
      cage.child("arrange").child(figure).hide();
  });
  // The hay settles on after Lumi has turned away, and only falls quiet at its end: the next wish is hers.
  clips["Cagehayspread_457"].stopsAt(1).endsAt(28, [this](Clip&) { stopSound(SOUND_HAY); });

  const auto then = [](const char* label) {
    return [label](Clip& pose) { pose.parent().gotoAndStop(label); };
  };
  clips["Mc_Rabbitincage_424"].stopsAt(1).silencesAt(8, {SOUND_DRINK});
  clips["Mc_rabbit_jump_455"].actsDownTo(4).endsAt(29, then("drink"));
  clips["Mc_rabbit_Drinking_426"]
      .actsDownTo(4)
      .playsAt(1, "drink")
      .countsAt(3, drinkCount)
      .at(18,
          [this](Clip& drinking) {
            if (drinkCount < 1) return drinking.gotoAndPlay(kDrinkAgainFrom);
            stopSound(SOUND_DRINK);
            drinkCount = 0;
          })
      .endsAt(21, [this](Clip& drinking) {
        stopSound(SOUND_DRINK);
        playEffects("clap");
        pose("baby", "clap1");
        drinking.parent().gotoAndStop("goback");
      });
  clips["walkincage_430"].actsDownTo(4).endsAt(28, then("gotosleep"));
  clips["Mc_rabbitsleep_427"].actsDownTo(4).endsAt(5, then("sleeping"));
  // The last link: once sleepCount has reached kSleeps Lumi turns happy, and her happy frame also
  // poses the caged bunny.
  clips["Mc_rabbitsleeploop_428"]
      .actsDownTo(4)
      .countsAt(1, sleepCount)
      .repeatsUntil(6, sleepCount, kSleeps, [this](Clip&) {
        isClickable = true;
        playEffects("laugh");
        pose("baby", "happy");
      });
}

// The two runs about the room start each other. Only a bunny that has stopped to be caught takes a press.
void Step4_Furlow::scriptRuns(LevelScripts clips) {
  const SoundGroup jump{SOUND_JUMP}, smell{SOUND_SMELL};
  clips["Symbol30copy_389"]
      .stopsAt(1)
      .pressesAt({1, 2, 11, "blank"}, false, false)
      .at(10,
          [this](Clip& run) {
            // With fewer than four toys in, the run goes on to frame 108 and starts the second
            // one. With all four the bunny halts here, the runs no longer start each other, and
            // the h_bunny wish lets attachDragObject pick it up.
            if (totalToyCount < kToys) return;
            run.stop();
            run.setPresses(true, false);
            lumiMood.reset();
            pose("baby", "normal");
            hint.showHint("h_bunny");
            prevOrd = hint.wish();
          })
      .playsAt(50, "smell")
      .silencesAt(70, smell)
      .playsAt(76, "jump")
      .playsAt(84, "jump")
      .playsAt(91, "jump")
      .silencesAt(83, jump)
      .silencesAt(90, jump)
      .silencesAt(98, jump)
      .silencesAt(99, jump)
      .endsAt(108,
              [this](Clip&) {
                stopSound(SOUND_JUMP);
                child("runbunny2").gotoAndPlay(2);
              })
      .stopsAt("blank");
  // This run has no place to stop, so a bunny that is on it when the fourth toy lands can be
  // caught only after it has started the first run again.
  clips["Symbol30copy2_391"]
      .stopsAt(1)
      .pressesAt({1}, false, false)
      .playsAt(11, "jump")
      .playsAt(21, "jump")
      .playsAt(105, "jump")
      .playsAt(117, "jump")
      .playsAt(127, "jump")
      .silencesAt(20, jump)
      .silencesAt(36, jump)
      .silencesAt(116, jump)
      .silencesAt(126, jump)
      .silencesAt(138, jump)
      .playsAt(67, "smell")
      .silencesAt(84, smell)
      .endsAt(150, [this](Clip&) {
        stopSound(SOUND_JUMP);
        child("runbunny1").gotoAndPlay(2);
      });
}

}  // namespace glowbox::furlow
