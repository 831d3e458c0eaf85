/*
 * Ties the kitchen's story to frames of its clips: where they stop, when they take presses, which
 * sounds they start or cut, and what their last frames set off. A drop or press handled in
 * kitchen.cpp poses Lumi or the bunny, that pose's action plays, and its end frame tidies the
 * props and shows the next wish, calls checkComplete() or starts another clip. The bubbles' wishes
 * are the link back, since the drops and presses test them before acting. Counters kept in the
 * level tell a first pass or run from a later one.
 */
#include "kitchen.h"

namespace glowbox::furlow {

void Step3_Furlow::scriptClips(LevelScripts clips) {
  Step_Furlow::scriptClips(clips);
  scriptCharacters(clips);
  scriptLumiActions(clips);
  scriptBunnyActions(clips);
  scriptProps(clips);
}

// Each pose keeps its own voice and stops the others.
void Step3_Furlow::scriptCharacters(LevelScripts clips) {
  clips["Mc_Babyfront3_317"]
      .stopsAt("normal")
      .posesSilence(kLumiSounds, {{"cry", SOUND_CRY},
                                  {"pickbunny", SOUND_LAUGH},
                                  {"happy", SOUND_LAUGH},
                                  {13, SOUND_LAUGH},
                                  {"watch", SOUND_WATCH},
                                  {"bunnywatch", SOUND_WATCH},
                                  {"tense", SOUND_TENSED},
                                  {"sobbing", SOUND_SOB},
                                  {"clap", SOUND_CLAP}})
      .silencesAt("happy", {SOUND_DRINK});
  clips["Mc_Rabbitin03_343"]
      .stopsAt("normal")
      .pressesAt({"normal"}, true, false)
      .posesSilence(kBunnySounds, {{"sad", SOUND_BSOB},
                                   {"happy", SOUND_BHAPPY},
                                   {"sayno", SOUND_BNO},
                                   {"placejump", SOUND_JUMP},
                                   {"jump", SOUND_JUMP}})
      .silencesAt("happy", {SOUND_DRINK});
  // The bath's head shake, drawn dry, ends where it began.
  clips["Mc_rabbit_sayno_257k"].endsAt(22, [](Clip& clip) { clip.parent().gotoAndStop("normal"); });

  clips["Symbol30_316"]
      .endsAt(1,
              [this](Clip& run) {
                stopSound(SOUND_JUMP);
                run.setPresses(false, false);
              })
      .at(2,
          [this](Clip& run) {
            playEffects("jump");
            run.setPresses(false, false);
          })
      .at(5,
          [this](Clip& run) {
            stopSound(SOUND_JUMP);
            // The first run goes twice past this frame: from 2 to 5 with runCount 0, on to 21,
            // which makes it 1, then from 2 to 5 again, where it stops. runCount is not set back,
            // so the second run stops here on its first pass.
            if (runCount < 1) return;
            run.stop();
            // jumpCount went up when the meal ended, so it is 1 after the first meal and Lumi asks
            // for the bunny to be put back at its bowl; after the second it is 2 and she asks for
            // it herself.
            hint.showHint(jumpCount == 1 ? "h_bunny1" : "h_bunny2");
            // The bunny can be caught only while it stands here; the frames around this one shut
            // presses off for the run.
            run.setPresses(true, false);
          })
      .at(6, [](Clip& run) { run.setPresses(false, false); })
      .playsAt(8, "jump")
      .playsAt(12, "jump")
      .playsAt(15, "jump")
      .silencesAt(11, {SOUND_JUMP})
      .silencesAt(14, {SOUND_JUMP})
      .silencesAt(17, {SOUND_JUMP})
      .at(21, [this](Clip& run) {
        stopSound(SOUND_JUMP);
        ++runCount;
        run.gotoAndPlay(2);
      });
}

void Step3_Furlow::scriptLumiActions(LevelScripts clips) {
  clips["Babyjugpouring_328"]
      .actsDownTo(2)
      .playsAt(7, "pour")
      .at(11, [this](Clip&) { child("milk1").gotoAndPlay(3); })
      .silencesAt(15, {SOUND_POUR})
      .silencesAt(19, {SOUND_POUR})
      .endsAt(31, [this](Clip&) {
        stopSound(SOUND_POUR);
        // The hand is also a condition: clickActivity() ignores a press on the cap unless clickCap
        // is showing and the bottle is at its filled frame.
        show("clickCap");
        pose("milkjug1", 3);
        pose("baby", "normal");
      });
  clips["Babyclapingstep3_318"].actsDownTo(2).countsAt(1, clapCount).endsAt(7, [this](Clip& clapping) {
    // The clip repeats from frame 1 until a clap has been counted, and only then does the wish for
    // the bowl open the third act.
    if (clapCount < 1) return clapping.gotoAndPlay(1);
    stopSound(SOUND_CLAP);
    clapCount = 0;
    hint.showHint("h_bowl");
    pose("baby", "normal");
  });
  clips["Babyfoodpacketpouring_325"]
      .actsDownTo(2)
      .at(7, [this](Clip&) { child("bowl1").gotoAndPlay(3); })
      .endsAt(21, [this](Clip&) {
        // attachDragObject() refuses bowl1 under any other wish, so the filled bowl can be carried
        // only once this one is set.
        hint.showHint("h_fillbowl");
        show("pickbowlHand");
        pose("food", 1);
        pose("bowl1", "filled");
        pose("baby", "normal");
      });
  clips["BabyMilkdrinking_319"]
      .actsDownTo(2)
      .silencesAt(1, {SOUND_DRINK})
      .countsAt(5, drinkCount)
      .endsAt(17,
              [this](Clip& drinking) {
                // Frame 17 either goes back to 9 or lets the drinking play on to frame 22, where
                // the bottle is emptied and both turn happy.
                if (drinkCount < 1) return drinking.gotoAndPlay(9);
                stopSound(SOUND_DRINK);
                drinkCount = 0;
                drinking.play();
              })
      .endsAt(22, [this](Clip&) {
        stopSound(SOUND_DRINK);
        isClickable = true;
        pose("milk2", 3);
        pose("bunny", "happy");
        playEffects("laugh");
        playEffects("bhappy");
        pose("baby", "happy");
      });
}

void Step3_Furlow::scriptBunnyActions(LevelScripts clips) {
  clips["Mc_rabbit_smell_345"].actsDownTo(2).playsAt(1, "smell").endsAt(23, [this](Clip&) {
    stopSound(SOUND_SMELL);
    // This wish opens both halves of the feeding: clickActivity() fills the spoon from bowl11 only
    // while it shows, and the spoon's drop tests for it.
    bunnyhint.showHint("eatbowl");
    pose("bunny", "normal");
  });
  clips["Mc_rabbit_Eating_346"]
      .actsDownTo(2)
      .countsAt(1, eatCount)
      .playsAt(5, "eat")
      .endsAt(28, [this](Clip&) {
        stopSound(SOUND_EAT);
        eatCount = 0;
        // Counted before the jump starts, because the run that follows reads jumpCount to choose
        // Lumi's wish.
        ++jumpCount;
        pose("bunny", "jump");
      });
  clips["Symbol23_347"]
      .actsDownTo(2)
      .at(1,
          [this](Clip&) {
            lumiMood.reset();
            pose("baby", "normal");
          })
      .endsAt(17, [this](Clip&) {
        // The bunny's place goes blank as runbunny sets off from frame 2, so the two clips hand
        // over in one step.
        child("runbunny").gotoAndPlay(2);
        pose("bunny", "blank");
      });
  clips["Mc_rabbit_Carroteating_348"]
      .actsDownTo(2)
      .countsAt(1, eatCount)
      .playsAt(3, "eat")
      .endsAt(12, [this](Clip& eating) {
        if (eatCount < 1) return eating.gotoAndPlay(1);
        stopSound(SOUND_EAT);
        eatCount = 0;
        // The wish is counted here, after the eating, not at the drop, which only scores.
        // checkComplete() then frees the orders for the next wish, or starts the clapping after
        // the eighth.
        checkComplete();
      });
  // It skips the frames where its munching would start, so it munches a little later.
  clips["Mc_rabbit_Lettuceeating_349"]
      .actsDownTo(2)
      .at(1,
          [this](Clip& eating) {
            ++eatCount;
            eating.gotoAndPlay(8);
          })
      .playsAt(9, "eat")
      .endsAt(18, [this](Clip&) {
        stopSound(SOUND_EAT);
        eatCount = 0;
        checkComplete();
      });
  clips["Mc_rabbit_Tomatosmellnothro_352"]
      .actsDownTo(2)
      .at(1, [](Clip& refusal) { refusal.gotoAndPlay(9); })
      .playsAt(9, "smell")
      .silencesAt(19, {SOUND_SMELL})
      .playsAt(19, "bsayno")
      .endsAt(35, [this](Clip&) {
        stopSound(SOUND_BNO);
        // A refused tomato counts toward the eight wishes just as an eaten carrot does.
        checkComplete();
      });
  // Both eggplant poses hold it. The thrown eggplant lands whole on the table, to be put back.
  clips["Mc_rabbit_eggplantsmellnothrocopy_354"]
      .actsDownTo(2)
      .at(1, [](Clip& refusal) { refusal.gotoAndPlay(9); })
      .playsAt(9, "smell")
      .silencesAt(19, {SOUND_SMELL})
      .playsAt(19, "bsayno")
      .endsAt(35, [this](Clip&) {
        stopSound(SOUND_BNO);
        // Unlike the other foods, the eggplant is not counted yet. No new order is to come while
        // it lies on the table; putEggplantBack() calls checkComplete(), which counts it and
        // clears busy unless it was the eighth wish.
        orders_.busy = true;
        showAt("tableeggp", 1);
        show("pickbringle");
        // The drop that takes the eggplant back works only under this wish.
        hint.showHint("h_tableeggp");
        lumiMood.reset();
        bothNormal();
      });
}

// A taken or emptied thing takes no presses: a used source taken again would hide what was placed from it.
void Step3_Furlow::scriptProps(LevelScripts clips) {
  // The bottle follows the story by frame: closed at 2, it takes the press that opens it; open at
  // 3, it takes none while the jug is fetched and poured; at fr_m2, once capped, it can be pressed
  // again to be carried to the shelf.
  clips["Mc_MIlkBottle_359"]
      .stopsAt(1)
      .stopsAt(2)
      .pressesAt({2}, true, false)
      .pressesAt({3}, false, false)
      .stopsAt("fr_m1")
      .pressesAt({"fr_m1"}, true, true)
      .stopsAt("fr_m2")
      .pressesAt({"fr_m2"}, true, false)
      .stopsAt(14)
      .stopsAt(15)
      .pressesAt({14, 15}, false, false);
  clips["Mc_MIlkBottlecopy_366"]
      .stopsAt(1)
      .stopsAt(2)
      .stopsAt(3)
      .pressesAt({1}, true, false)
      .pressesAt({2, 3}, false, false);
  // Frame 3 is the empty jug, and reaching it turns the copy in hand to frame 2 as well.
  // onMotionFinish() reads the copy's frame to choose between full and empty when a jug goes home,
  // so the two must change together.
  clips["milkjugcopy2_299"]
      .stopsAt(1)
      .pressesAt({1, 3}, true, false)
      .pressesAt({2}, false, false)
      .at(3, [this](Clip&) { pose("Dmilkjug", 2); });
  // No presses are taken from frame 3, where the pouring starts, until the bowl stands at filled.
  clips["bowlemptycopy2_333"]
      .stopsAt(1)
      .pressesAt({1}, true, false)
      .pressesAt({3}, false, false)
      .stopsAt("filled")
      .pressesAt({"filled"}, true, false)
      .stopsAt(8)
      .pressesAt({8}, false, false);
  StoryScripts bowl = clips["bowlempty_355"];
  bowl.stopsAt(1).pressesAt({1}, true, false).at(2, [this](Clip&) { isClickable = true; });
  // Each press on the bowl plays on from the next frame to the next of these, where the spoon
  // comes to the pointer: from 1 to 7, then from 8 to 13.
  for (const int spoonful : {7, 13, 19, 25}) bowl.endsAt(spoonful, [this](Clip&) { attachSpoon(); });
  // Each of these is one past a spoonful, because feed() adds one to the bowl's frame: 7 becomes
  // 8, and the next press goes on from there. Changing one list means changing the other.
  for (const int after : {8, 14, 20, 26}) bowl.stopsAt(after);
  // A pile moves one frame on for each thing taken, so three can go before frame 4 shuts it. One
  // put back steps it to 3, where it takes presses again.
  clips["Symbol16_336"]
      .stopsAt(1)
      .stopsAt(2)
      .stopsAt(3)
      .stopsAt(4)
      .pressesAt({1, 2, 3}, true, false)
      .pressesAt({4}, false, false);
  // Here two can be taken before the last frame shuts the pile.
  clips["Symbol17_340"]
      .stopsAt(1)
      .stopsAt(2)
      .stopsAt(3)
      .pressesAt({1, 2}, true, false)
      .pressesAt({3}, false, false);
  StoryScripts eggplants = clips["Symbol18_357"];
  // Each frame stops and takes presses, so the pile stays usable as eggplants are taken and as
  // putEggplantBack() steps it one frame back.
  for (const int frame : {1, 2, 3, 4, 5}) eggplants.stopsAt(frame).pressesAt({frame}, true, false);
}

}  // namespace glowbox::furlow
