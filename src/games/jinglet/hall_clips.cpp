/*
 * Ties the hall level's story to the frames of its animation clips. Scripts registered by clip
 * class play effects at given frames, repeat a stretch a set number of times, and at the end pose
 * a character or call the method of JGStep2 that comes next. The drops and happy holds lead back
 * into these clips. Repeats share the level's loopCnt, so two clips that count by it must not run
 * at the same time.
 */
#include "hall.h"

namespace glowbox::jinglet {
namespace {

// A child of the level, and a pose of one.
constexpr int kOnLevel = 1, kPose = 2;

// It stops there and counts a pass. Once the count is reached it clears it and plays on; before, it plays
// again from `from`.
Script repeatsFrom(int& passes, int count, Frame from = "repeat") {
  // The count is held by reference, so it must outlive the script; members of the level do. With a
  // count of 2, the first pass makes it 1 and goes back to from, and the second makes it 2, clears
  // it and plays on.
  return [&passes, count, from](Clip& clip) {
    clip.stop();
    if (++passes >= count) {
      passes = 0;
      clip.play();
    } else {
      clip.gotoAndPlay(from);
    }
  };
}

// The clip sits inside a posed character, so moving its parent on one frame shows that character's
// next pose.
Script nextPose() {
  return [](Clip& pose) { pose.parent().nextFrame(); };
}

}  // namespace

void JGStep2::scriptClips(LevelScripts clips) {
  Step_Jinglet::scriptClips(clips);
  clips["Mc_Hint_Step2_725"].stopsAt(1).endsAt(3, [this](Clip&) { actHintH(); });
  clips["Mc_Hint_Step2Elfhint_434"].stopsAt(1).endsAt(3, [this](Clip&) { actHintE(); });

  // Santa looks in: he counts his visits, says ho-ho, waits, and leaves for the story's next step.
  clips["Mc_Santa_cum_n_saycopy_722"]
      .stopsAt(1)
      .pressesAt({1}, true, false)
      .stopsAt("end")
      .at("end", [](Clip& santa) { santa.child("popup2.sIcon.sIcon2.lips").gotoAndPlay(2); })
      .actsDownTo(kOnLevel)
      .at(2,
          [this](Clip&) {
            // hohoCntr picks the greeting, while comeCntr, tested at the clip's end, picks the
            // step that follows.
            ++hohoCntr;
            playEffects("popup");
          })
      .at("end",
          [this](Clip&) {
            // Lets the closing count run while Santa waits.
            canCntr = true;
            if (hohoCntr == 1) playEffects("hoho");
            if (hohoCntr == 2) playEffects("hoho2");
          })
      .playsAt(12, "popup")
      .endsAt(23, [this](Clip&) {
        if (comeCntr == 1) startBrushActivity();
        if (comeCntr == 2) lumiAskForHanky();
      });

  clips["MC_Shembud01_724"].stopsAt(1).pressesAt({1}, true, false);
  clips["wiper_730"].pressesAt({1}, true, false);

  scriptLumi(clips);
  scriptElf(clips);
}

void JGStep2::scriptLumi(LevelScripts clips) {
  // Scripts for clips that sit in a character's pose, two levels down.
  const auto story = [&](const char* className) { return clips[className].actsDownTo(kPose); };
  story("Babystnd_flankkiss_Step02_635").playsAt(9, "kiss").endsAt(24, [this](Clip&) { lumiLaugh2(); });
  clips["Baby_Looking_Bored_Step02_624"]
      .silencesAt(49, {SOUND_TALKSOUND})
      .actsDownTo(kPose)
      .playsAt(4, "talk");
  story("Baby_Looking_Bored_Step02_624").endsAt(56, [this](Clip&) { lumiAskForHeadPhone(); });
  clips["Baby_Hungrry_Step02_625"].silencesAt(52, {SOUND_TALKSOUND}).actsDownTo(kPose).playsAt(5, "talk");
  story("Baby_Hungrry_Step02_625").endsAt(59, [this](Clip&) { lumiAskForFood2(); });
  // The second request for food, after the refused spinach: two passes of thinking, then the
  // sandwich.
  story("Babystnd_Think_Step02_637").afterPasses(12, loopCnt, 2, [this](Clip&) { lumiAskForFood(); });
  story("Baby_Step02_Drinking_Coffee_633")
      .playsAt(13, "lumiSlurp")
      .at(56, repeatsFrom(loopCnt, 2))
      .playsAt(57, "lumiSlurp")
      .endsAt(89, [this](Clip&) { coffeeDone(); });
  story("Babystnd3_4normal_Step02Embarras_626").endsAt(14, [this](Clip&) {
    // Starts the count at whose end countRunOut points the hand at the wiper. Without it the wiper
    // could not be taken.
    canCntr = true;
    child("lumi").gotoAndStop("normal");
  });
  story("MC_Zip_02_near_Elf_629").endsAt(8, [this](Clip&) { child("elf").gotoAndStop("cleanNose"); });
  story("MC_Zip_02_near_Elf_Returne_631").endsAt(6, [this](Clip&) { noseCleaningDone(); });
}

void JGStep2::scriptElf(LevelScripts clips) {
  const auto story = [&](const char* className) { return clips[className].actsDownTo(kPose); };
  // The label is kept as a bare pointer until the clip ends, so pass string literals only.
  const auto poseElf = [this](const char* label) {
    return [this, label](Clip&) { child("elf").gotoAndStop(label); };
  };
  const auto poseLumi = [this](const char* label) {
    return [this, label](Clip&) { child("lumi").gotoAndStop(label); };
  };

  // The close-up: in, the brushing, out.
  story("Mc_Zoom__655").stopsAt("startBrushing").endsAt(34, [this](Clip& zoom) {
    child("lumi").gotoAndStop("lookAtElf");
    nextPose()(zoom);
  });
  story("Elf_Happy002_666").playsAt(2, "elfShake").playsAt(5, "bell1").endsAt(20, nextPose());
  story("Elf_Happy_667").playsAt(1, "bell1").playsAt(3, "bell1").playsAt(8, "jump").endsAt(15, [this](Clip&) {
    lumiLaugh();
  });
  story("Elf_Happycopy_668")
      .playsAt(2, "bell1")
      .playsAt(4, "bell1")
      .playsAt(10, "bell1")
      .playsAt(12, "jump")
      .endsAt(18, poseElf("normal"));

  // Juice.
  story("Elf_Happy_thoughtbubble_669")
      .at(3, poseLumi("lookAtElf"))
      .playsAt(10, "slurp")
      .at(21, repeatsFrom(loopCnt, 2))
      .endsAt(23, [this](Clip&) { elfAskForJuice(); });
  story("Elf_Happy_Drinking_Lemon_671")
      .playsAt(22, "stopElfDrink")
      .playsAt(27, "slurp")
      .at(27,
          [this](Clip&) {
            pose("juice", 2);
            pose("Djuice", 2);
            show("juice");
          })
      .at(38, [this](Clip&) { juiceDrinkingDone(); });

  // Water.
  story("Elf_Thirsty_684").endsAt(22, poseElf("hungryNormal"));
  // The count runs on past 2 without being cleared, so the third and later passes do not ask
  // again. The water's drop clears it.
  story("Elf_drinking_Water_02_697").at(11, [this](Clip&) {
    if (++loopCnt == 2) lumiAskForWater();
  });
  story("Elf_drinking_Water_687")
      .playsAt(25, "elfDrink")
      .playsAt(38, "stopElfDrink")
      .at(41,
          [this](Clip&) {
            pose("Dwater", 2);
            pose("water", 2);
            show("water");
          })
      .endsAt(45, [this](Clip&) { drinkWaterDone(); });

  // Food: the spinach refused, the sandwich eaten.
  story("Elf_Hungry_thoughtbubble_691")
      .playsAt(5, "bell1")
      .playsAt(12, "slurp")
      .at(19,
          [this](Clip& thought) {
            // This must come before repeatsFrom, which has not yet counted the pass and clears the
            // count when it reaches 2. On the second pass loopCnt is 1, so 1 + 1 meets the test.
            if (loopCnt + 1 >= 2) child("lumi").gotoAndStop("lookingHungry");
            repeatsFrom(loopCnt, 2)(thought);
          })
      .endsAt(26, [this](Clip&) {
        // The breathing sounds on until the water, sandwich or spinach is dropped, which stops it.
        playEffects("elfBreathe");
        child("lumi").gotoAndStop("lookingHungry");
        child("elf").gotoAndStop("normalThirsty");
      });
  story("Elf_Hungry_thoughtbubblecopy_695")
      .at(39, repeatsFrom(loopCnt, 2))
      .endsAt(78, poseElf("normalThirsty2"));
  story("Elf_Eating_Spinach_Dnt_Eat_Food_710")
      .playsAt(13, "bell1")
      .playsAt(20, "elfNo")
      .at(22, [this](Clip&) { show("spinach"); })
      .at(27, [this](Clip& refusal) {
        // The spinach's drop hid Lumi; she is back before her thinking clip leads to the sandwich.
        show("lumi");
        child("lumi").gotoAndStop("thinking");
        nextPose()(refusal);
      });
  story("Elf__dnt_lik_Foo__cum_712").playsAt(5, "bell1").endsAt(15, [this](Clip& coming) {
    child("lumi").gotoAndStop("blank");
    hide("lumi");
    nextPose()(coming);
  });
  story("Elf_Eating_699").playsAt(53, "elfEat2").endsAt(70, [this](Clip&) { eatingSandwichDone(); });

  // Music.
  story("Elf_Bored_702")
      .playsAt(5, "bell1")
      .playsAt(21, "bell1")
      .at(26, repeatsFrom(loopCnt, 2, 1))
      .playsAt(37, "bell1")
      .playsAt(37, "elfNo")
      .endsAt(41, [this](Clip& bored) {
        child("lumi").gotoAndStop("lookingBore");
        nextPose()(bored);
      });
  story("Elf_Happy_Moving_Head_709")
      .at(13,
          [this](Clip& nod) {
            // Four passes of nodding: Lumi starts to dance on the second, when loopCnt is still 1,
            // and the fourth clears the count and lets the clip play on to musicDone.
            if (loopCnt + 1 == 2) child("lumi").gotoAndStop("dance");
            repeatsFrom(loopCnt, 4, 1)(nod);
          })
      .playsAt(17, "bell1")
      .playsAt(24, "bell1")
      .playsAt(40, "bell1")
      .endsAt(46, [this](Clip&) { musicDone(); });

  // The nose, the shine and the sneeze.
  story("Elf_wid_lumku_673").at(21, repeatsFrom(loopCnt, 4)).endsAt(28, [this](Clip&) {
    child("lumi").gotoAndStop("goBackWithHanky");
    child("elf").gotoAndStop("normal");
  });
  story("Elf_shine_675").at(2, [this](Clip&) {
    // The count is never cleared here, so the twinkle sounds on the first pass alone, however
    // often the clip comes round.
    if (++loopCntD2 == 1) playEffects("twinkle");
  });
  story("Elf_Sneezes_677").playsAt(31, "sneeze").endsAt(42, [this](Clip&) {
    child("lumi").gotoAndStop("embarrassing");
    // Takes the patch from no sneeze to sneezed, the frame that closingCount, countRunOut and the
    // wiper's press test for.
    child("sneezePatch").nextFrame();
    child("elf").gotoAndStop("normal");
  });
}

}  // namespace glowbox::jinglet
