/*
 * Binds frames of the room's clips to sounds, pose changes and calls into the level, so the story
 * moves on when an animation reaches a marked frame. scriptClips registers the base class's
 * scripts first, then those for the room, props, elf, Lumi and pop-ups. The handlers run later,
 * during playback, and hold a pointer to the level, so it has to outlive them. Clips hand over to
 * one another by posing a character or starting another child, and share state through members
 * such as darkStart, loopCnt and the curtain flags.
 */
#include "fireside.h"

namespace glowbox::jinglet {
namespace {

// Depths handed to actsDownTo: 1 for the props, Santa, the tutorials and the hands, 2 for the
// curtains, the dark layer and the poses of Lumi and the elf.
constexpr int kOnLevel = 1, kPose = 2;

// Frame 1 is where the clips using this stop at first, so rewinding to it makes them ready to run
// again.
void backToFirst(Clip& clip) { clip.gotoAndStop(1); }

}  // namespace

void JGStep3::scriptClips(LevelScripts clips) {
  Step_Jinglet::scriptClips(clips);
  scriptRoom(clips);
  scriptProps(clips);
  scriptElf(clips);
  scriptLumi(clips);
  scriptPopups(clips);
}

void JGStep3::scriptRoom(LevelScripts clips) {
  // The layer that carries the timer of the darkness.
  clips["Darknesdfgdfg_192"].actsDownTo(kPose).stopsAt(1).endsAt(55, [this](Clip&) { darknessCame(); });
  for (const char* still : {"floorsh_190", "MC_Shadow_236", "MC_Curtains_375"})
    clips[still].stopsAt(1).pressesAt({1}, true, false);
  clips["Mc_Cartcopy2_376"]
      .actsDownTo(kPose)
      .stopsAt(1)
      .pressesAt({1}, true, false)
      .playsAt(2, "curtainMove")
      .endsAt(13, backToFirst);
  // Unlike the curtain part above, the end at 13 does not rewind. It reports the elf as found only
  // while elf3 is in its "normal" pose, which the elf's own curtain clip sets at its frame 14;
  // before that the curtain just moves.
  clips["Mc_Cart_380"]
      .actsDownTo(kPose)
      .stopsAt(1)
      .pressesAt({1}, true, false)
      .playsAt(2, "curtainMove")
      .endsAt(13, [this](Clip&) {
        if (posed("elf3", "normal")) elfFound();
      });
  clips["Mc_Cartcopy_381"]
      .actsDownTo(kPose)
      .stopsAt(1)
      .pressesAt({1}, true, false)
      .playsAt(2, "curtainMove")
      .stopsAt(13);
}

void JGStep3::scriptProps(LevelScripts clips) {
  struct Prop {
    const char* clip;
    int soundAt;
    const char* sound;
    int last;
  };
  // Props that play one sound and rewind. cup_232, for instance, waits on frame 1, plays "trophy"
  // on frame 3 and goes back to frame 1 from frame 14.
  for (const Prop& prop :
       {Prop{"MC_P_01_193", 2, "frame", 16}, Prop{"MC_P_03_195", 2, "frame", 14},
        Prop{"MC_Chatai_197", 4, "paper", 15}, Prop{"giftboxcopy9_199", 2, "obj12", 10},
        Prop{"cup_232", 3, "trophy", 14}, Prop{"MC_F__239", 2, "flower", 24}, Prop{"gift_252", 2, "gift", 7},
        Prop{"sockscopy_257", 2, "obj6", 7}, Prop{"MC_New_S_372", 2, "obj6", 12},
        Prop{"Mc_Basket_Step03", 2, "obj11", 14}, Prop{"Mc_Cushion_Step03", 2, "obj5", 12},
        Prop{"Mc_Stocking_Step03", 2, "obj6", 12}, Prop{"Mc_Drum_Step03", 2, "obj8", 12}})
    clips[prop.clip]
        .actsDownTo(kOnLevel)
        .stopsAt(1)
        .pressesAt({1}, true, false)
        .playsAt(prop.soundAt, prop.sound)
        .endsAt(prop.last, backToFirst);
  // Comes to rest on frame 28 instead of rewinding, so it is kept out of the table above.
  clips["paper_234"]
      .actsDownTo(kOnLevel)
      .stopsAt(1)
      .pressesAt({1}, true, false)
      .playsAt(3, "paper")
      .stopsAt(28);
  clips["Mc_Lamp_Step03"].stopsAt(1).pressesAt({1}, true, false);

  clips["Mc_Makdii__218"]
      .actsDownTo(kOnLevel)
      .stopsAt(1)
      .at(3,
          [this](Clip&) {
            // She turns to look only when she is in her normal pose and the hint bubble is neither
            // waiting to open nor off its first frame, so the look cannot cut into another pose or
            // a hint.
            if (posed("lumi", "normal") && !bubbleH.opensLater() && posed("bubbleH", 1))
              pose("lumi", "lookAtMakdi");
          })
      .endsAt(10, backToFirst);
  // darkStart is cleared as soon as the clip leaves frame 1, well before pickTurtle at 25, and
  // this clip does not set it again.
  clips["fghfg_242"]
      .actsDownTo(kOnLevel)
      .stopsAt(1)
      .pressesAt({1}, true, false)
      .at(2, [this](Clip&) { darkStart = false; })
      .playsAt(12, "turtle")
      .endsAt(25, [this](Clip&) { pickTurtle(); });
  clips["fghfgcopy_370"]
      .actsDownTo(kOnLevel)
      .stopsAt(1)
      .pressesAt({1}, true, false)
      .endsAt(27, [this](Clip&) {
        darkStart = true;
        for (const char* prop : {"obj10", "obj11", "obj12"}) child(prop).setPressable(true);
      });
  const auto catJumps = [this](Clip&) {
    playEffects("cat");
    playEffects("stopLaugh");
    darkStart = false;
  };
  // darkStart stays false from frame 3 until frame 22 sets it again, whether or not Lumi reacts.
  // With Lumi in her normal pose the cat sounds play at 3 and again at 8, where she kisses; in any
  // other pose they play at 3 alone.
  clips["catlaugh_jump_run_293"]
      .actsDownTo(kOnLevel)
      .stopsAt(1)
      .pressesAt({1}, true, false)
      .at(3, catJumps)
      .at(8,
          [this, catJumps](Clip& cat) {
            if (!posed("lumi", "normal")) return;
            catJumps(cat);
            pose("lumi", "kiss");
          })
      .endsAt(22, [this](Clip&) { darkStart = true; });
  // Has two end marks: the one at 10 just puts the bunny in its normal pose, while nowDarkStart
  // waits for 20. Lumi's reaction at 8 is skipped if she is busy in another pose.
  clips["sockgdfg_371"]
      .actsDownTo(kOnLevel)
      .stopsAt(1)
      .pressesAt({1}, true, false)
      .playsAt(2, "rabbitPopup")
      .playsAt(2, "stopLaugh")
      .at(8,
          [this](Clip&) {
            if (!posed("lumi", "normal")) return;
            pose("lumi", "bunny");
            playEffects("rabbitJump");
          })
      .endsAt(10, [this](Clip&) { pose("bunny", "normal"); })
      .playsAt(14, "rabbitJump")
      .endsAt(20, [this](Clip&) { nowDarkStart(); });
}

void JGStep3::scriptElf(LevelScripts clips) {
  clips["MC_elf_Step03_278"].stopsAt(1).pressesAt({1}, false, false);
  // Used at frames 7 and 21 below. The handlers keep their own copies, since this local is gone by
  // the time they run.
  const auto pushCurtain = [this](Clip&) {
    pose("curtain", 3);
    child("curtain.curtain2").gotoAndPlay(2);
  };
  // The clip has two parts, ending at 14 and 27. Both ends restart curtainCntr at 0 and leave
  // exactly one of the two curtain flags true: curtainMove2 after the first, curtainMove after the
  // second.
  clips["MC_Elf_Hitsthe_Cart_290"]
      .actsDownTo(kPose)
      .at(7, pushCurtain)
      .endsAt(14,
              [this](Clip&) {
                curtainCntr = 0;
                curtainMove = false;
                curtainMove2 = true;
                // Runs before elf3 turns "normal", the pose that the curtain clip Mc_Cart_380
                // tests before it reports the elf as found itself.
                elfFound();
                pose("elf3", "normal");
              })
      .at(21, pushCurtain)
      .endsAt(27, [this](Clip&) {
        curtainCntr = 0;
        curtainMove = true;
        curtainMove2 = false;
      });
  clips["MC_Elf_runcopy_281"].actsDownTo(kPose).playsAt(13, "elfFastMove").endsAt(18, [this](Clip&) {
    elfCame();
  });
  clips["MC_Elf_run_311"].actsDownTo(kPose).endsAt(16, [this](Clip&) { hidingDone(); });
  // He dashes past the second candle once, and is gone.
  clips["Mc_Elf4Dash_Step03"].stopsAt(30);
  // The dark returns at frame 13, four frames before the clip comes to rest.
  clips["MC_Elf_Hitsthecandle_280"].actsDownTo(kPose).at(13, [this](Clip&) { againPureDark(); }).stopsAt(17);
  // The bell is the controller's own, so it rings also once the level has gone quiet.
  clips["Elf_Hugt_Lumiku_312"]
      .actsDownTo(kPose)
      .at(3, [this](Clip&) { sound().playSound(SOUND_BELLSOUND1); })
      .endsAt(6, [this](Clip&) { child("elf").nextFrame(); });
  clips["Elf_Hugt_Lumiku_Step_3_315"]
      .actsDownTo(kPose)
      .playsAt(4, "laugh")
      .at(4, [this](Clip&) { child("btnPause").setPressable(false); })
      .endsAt(12, [this](Clip& hug) {
        // The hug loops through "repeat" and goes on looping after the level has been ended.
        // Because the test is for equality, endTheLevel is called on the second arrival and not on
        // later ones: from 0 the count goes 1, 2 (call), 3. It relies on loopCnt being 0 when the
        // hug begins.
        if (++loopCnt == 2) endTheLevel();
        hug.gotoAndPlay("repeat");
      });
}

void JGStep3::scriptLumi(LevelScripts clips) {
  struct Talk {
    const char* clip;
    int talk, quiet, last;
    std::function<void()> then;
  };
  // Each row starts the voice, silences it a few frames before the clip ends, and then runs its
  // own next step. The first talks from 4 to 24 and closes Lumi's eyes at 29.
  for (const Talk& talk : {
           Talk{"Baby_Addwood_____Step03LetsPlay_338", 4, 24, 29, [this] { pose("lumi", "closeEyes"); }},
           Talk{"Baby_Addwood_____Step03LetsPlayFind_340", 4, 25, 29, [this] { startSearch(); }},
           Talk{"Baby_Addwood_____Step03LetsPlaycopy_339", 4, 25, 29, [this] { againTutorial(); }},
           Talk{"Baby_Addwood_____Step03LetsPlayFindcopy2_341", 5, 24, 29, [this] { lastLaugh(); }},
           Talk{"Baby_Aye__Foundyou_365", 5, 19, 22,
                [this] {
                  pose("elf2", "fallCandle");
                  pose("lumi", "normal");
                }},
       })
    clips[talk.clip]
        .actsDownTo(kPose)
        .playsAt(talk.talk, "talk")
        .playsAt(talk.quiet, "stopTalk")
        .endsAt(talk.last, [then = talk.then](Clip&) { then(); });

  clips["Babystnd_Covering_eyes_Step03_330"].actsDownTo(kPose).endsAt(
      8, [this](Clip&) { child("userHand").gotoAndPlay(2); });
  clips["Babystnd_openeyes_331"].actsDownTo(kPose).endsAt(11, [this](Clip&) { handRemovingDone(); });
  clips["Babystnd_Its_nt_my_bunny_347"]
      .actsDownTo(kPose)
      .playsAt(4, "shock")
      .playsAt(21, "bunny")
      .endsAt(50, [this](Clip&) { goRabbit(); });
  // nextFrame moves Lumi on by position, not by label, so this step depends on the order of the
  // poses in her clip. The next script does the same.
  clips["Babystnd_wid_tortoise_348"].actsDownTo(kPose).playsAt(4, "cute").endsAt(
      24, [this](Clip&) { child("lumi").nextFrame(); });
  clips["Babystnd3_4normal_Wid_Kachawa_Step03_352"].actsDownTo(kPose).afterPasses(
      7, loopCnt1, 2, [this](Clip&) { child("lumi").nextFrame(); });
  clips["Babystnd_wid_tortoise_ndrop_dwn_353"]
      .actsDownTo(kPose)
      .at(19,
          [this](Clip&) {
            // The turtle is shown before it is started, and moves on its own while Lumi's clip
            // runs on to 25 and turtleDone.
            show("turtle3");
            child("turtle3").gotoAndPlay("nextAni");
          })
      .endsAt(25, [this](Clip&) { turtleDone(); });
  // Makes the same three props pressable again as the end of fghfgcopy_370 does, before Lumi
  // returns to normal.
  clips["Babystnd_flankkiss_Step03_360"].actsDownTo(kPose).endsAt(18, [this](Clip&) {
    for (const char* prop : {"obj10", "obj11", "obj12"}) child(prop).setPressable(true);
    pose("lumi", "normal");
  });
  clips["Baby_Aye__Foundyoucopy_366"].actsDownTo(kPose).playsAt(6, "thanku").endsAt(28, [this](Clip&) {
    lumiRests();
    // loopCnt is shared with the hurray and hug clips, so it is cleared here for the next one that
    // counts.
    loopCnt = 0;
    darkStart = true;
    pose("lumi", "normal");
  });
  clips["Babystnd_HURRAY_367"].actsDownTo(kPose).at(8, [this](Clip&) {
    // The first arrival at frame 8 raises the count to 1 and returns; the second makes it 2,
    // clears it for the next user and changes the pose.
    if (++loopCnt < 2) return;
    loopCnt = 0;
    pose("lumi", "awesome");
  });
  clips["MC_Zip_343"].actsDownTo(kPose).endsAt(6, [this](Clip&) { gameBar().gotoAndStop(100); });

  // Going back to "normal" matters beyond the look of it: the cat, sock and Mc_Makdii__218 clips
  // get a reaction from Lumi only in that pose.
  clips["Babystnd_Shocked_Step03_332"].actsDownTo(kPose).playsAt(6, "shock").endsAt(15, [this](Clip&) {
    pose("lumi", "normal");
  });
  // Both looks count in the same lookCntr, at frame 7 in one and frame 9 in the other.
  for (const auto& [look, counted] : {std::pair{"Babystnd3_4normal_Step03_Look_UP_361", 7},
                                      std::pair{"Babystnd3_4normal_Step03_02_364", 9}})
    clips[look].actsDownTo(kPose).afterPasses(counted, lookCntr, 2,
                                              [this](Clip&) { pose("lumi", "normal"); });
}

void JGStep3::scriptPopups(LevelScripts clips) {
  // hohoCntr goes up at frame 2, so by frame 6 it holds the number of this visit: 1 and 3 play
  // "hoho", 2 and 4 play "hoho2", and from 5 on he has no laugh here.
  clips["Mc_Santa_cum_n_say_step03_403"]
      .actsDownTo(kOnLevel)
      .stopsAt(1)
      .playsAt(2, "popup")
      .at(2, [this](Clip&) { ++hohoCntr; })
      .endsAt(6,
              [this](Clip& santa) {
                santa.setChildrenPressable(false);
                child("popUp.popup2.sIcon.sIcon2.lips").gotoAndPlay(2);
                canCntr = true;
                if (hohoCntr == 1 || hohoCntr == 3) playEffects("hoho");
                if (hohoCntr == 2 || hohoCntr == 4) playEffects("hoho2");
              })
      .playsAt(9, "popup")
      .endsAt(13, [this](Clip&) {
        child("popUp.popup2.sIcon.sIcon2.lips").gotoAndPlay(2);
        // Santa's last frame chooses what follows: at points 4 and 5 the child may pick, otherwise
        // Lumi proposes the game.
        if (pointsAt(4) || pointsAt(5))
          canPick = true;
        else
          pose("lumi", "letsPlay");
      });
  struct Tutorial {
    const char* clip;
    int sound, rest, last;
    std::function<void()> then;
  };
  // A pop-up passes two marks: at rest it raises goPopup, and at last it runs its own step. The
  // first does so at 12 and 23, then opens the cup's hit place. tapHand is positioned before it is
  // started, so it does not begin at its former place. The third pop-up has no step of its own.
  for (const Tutorial& tutorial : {
           Tutorial{"Mc_Pop01_410", 2, 12, 23,
                    [this] {
                      child("hitPlaceCup").setPressable(true);
                      child("tapHand").setPosition({623.25f, 300});
                      child("tapHand").gotoAndPlay(2);
                    }},
           Tutorial{"Mc_Pop01copy_412", 3, 15, 31,
                    [this] {
                      child("hitPlaceShocks").setPressable(true);
                      child("tapHand").setPosition({443.3f, 164.85f});
                      child("tapHand").gotoAndPlay(2);
                    }},
           Tutorial{"Mc_Pop01copy2_413", 2, 7, 13, [] {}},
       })
    clips[tutorial.clip]
        .actsDownTo(kOnLevel)
        .stopsAt(1)
        .pressesAt({1}, true, false)
        .playsAt(tutorial.sound, "tutorialPopup")
        .endsAt(tutorial.rest, [this](Clip&) { goPopup = true; })
        .endsAt(tutorial.last, [then = tutorial.then](Clip&) { then(); });
  clips["Mc_Hint_Step3_414"].stopsAt(1).endsAt("canAct", [this](Clip&) { actHintH(); });
  // The elf is set to hiding at frame 2, and handRemove is raised at 5, ahead of frame 8, where
  // Lumi takes her hand away.
  clips["Mc_Hand_373"]
      .actsDownTo(kOnLevel)
      .stopsAt(1)
      .at(2, [this](Clip&) { pose("elf", "hiding"); })
      .playsAt(3, "swish")
      .endsAt(5, [this](Clip&) { handRemove = true; })
      .at(8, [this](Clip&) { pose("lumi", "removingHand"); })
      .stopsAt(10);
  // Once started it loops from 17 back to 2, passing over the stop on frame 1, so the sound at 3
  // repeats each round until something outside the clip halts it.
  clips["mc_handcursorfdsfsfdf_441"]
      .actsDownTo(kOnLevel)
      .stopsAt(1)
      .playsAt(3, "obj12")
      .at(17, [](Clip& hand) { hand.gotoAndPlay(2); });
}

}  // namespace glowbox::jinglet
