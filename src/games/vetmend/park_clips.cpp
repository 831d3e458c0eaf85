/*
 * Attaches the park's story to clip frames, so that an animation reaching a frame poses the next
 * figures, plays or stops sounds and asks the next wish. Each script mostly hands over to another
 * clip by posing a holder, which makes long chains between two actions of the player. The presses
 * and drops in park.cpp start these chains, and the wishes, areas and hand labels set here are the
 * conditions tested there. Counters such as talkCount hold back a step that sits on a repeated
 * animation.
 */
#include "park.h"

namespace glowbox::vetmend {

// The base scripts are registered first, then the level's own. LevelScripts goes by reference to
// the three helpers, so they all add to the same set.
void Step1_Vetmend::scriptClips(LevelScripts clips) {
  Step_Vetmend::scriptClips(clips);
  // The level's own timeline: the park, the passage, the road, the drive and the clinic.
  clips["Step1_Vetmend"]
      .stopsAt(1)
      .at(2, [this](Clip&) { stopSound(SOUND_HIGHLIGHT); })
      .endsAt(5,
              [this](Clip&) {
                for (const char* area : {"hitcar"}) enable(area, false);
                pose("car", Frame("in"));
                // At this frame the three children stand in one clip, LLJ, so Lumi's mood is moved
                // there.
                heroine.subject = "LLJ";
                pose("LLJ", Frame("normal"));
                playEffects("CarRunning");
              })
      .endsAt(6, [this](Clip&) { pose("car", 1); })
      .endsAt(7, [this](Clip&) {
        // Nothing can be pressed on arrival until the car has stopped; CarReached turns hitcar on,
        // carDoorOpened pickthem, and that pick-up dropthem.
        for (const char* area : {"hitcar", "pickthem", "dropthem"}) enable(area, false);
      });
  // One script serves all five bubbles. The clip's name tells whose it is, and it must match the
  // names given to the Bubble members in park.h: lhint, for example, acts for Liam.
  clips["ClinicBubble"].stopsAt(1).endsAt("end", [this](Clip& bubble) {
    const std::string& owner = bubble.name();
    if (owner == "hint") actHint();
    if (owner == "lhint") actFrndHint();
    if (owner == "bhint") actBHint();
    if (owner == "rhint") actRHint();
    if (owner == "jhint") actJHint();
  });
  // Each pose of a character stops that one's mood sounds that do not fit it.
  const SoundGroup lumiMoods{SOUND_WATCH, SOUND_TENSED, SOUND_SOB, SOUND_CRY, SOUND_LAUGH};
  // Builds the pairs of pose and sound that belong together, so a mood sound survives only in its
  // own poses. Passing false leaves out the watch pair, as Lumi2 does.
  const auto lumiOwn = [](std::initializer_list<const char*> tense,
                          std::initializer_list<const char*> sobbing, bool watches = true) {
    std::vector<StoryScripts::OwnSound> own;
    if (watches) own.push_back({Frame("watch"), SOUND_WATCH});
    for (const char* pose : tense) own.push_back({Frame(pose), SOUND_TENSED});
    for (const char* pose : sobbing) own.push_back({Frame(pose), SOUND_SOB});
    return own;
  };
  clips["Lumi1"].posesSilence(lumiMoods, lumiOwn({"tense", "Exptensebunny"}, {"sobbing", "Expsobbingbunny"}));
  // The laughing pose is listed apart because LumiLaughBunny plays SOUND_LAUGH in it, and that
  // sound is one of lumiMoods.
  clips["Lumi2"].posesSilence(
      lumiMoods, lumiOwn({"Exptenseslider", "Exptensebunny"}, {"Expsobbingslider", "Expsobbingbunny"}, false),
      {Frame("laugh wid bunny")});
  // The same goes for laugh1: LumiSkipping starts the laugh just before it sets this pose.
  clips["Lumi3"].posesSilence(lumiMoods,
                              lumiOwn({"tense", "Exptenseskipping"}, {"sobbing", "Expsobbingskipping"}),
                              {Frame("laugh1")});
  clips["LLJ"].posesSilence(lumiMoods, lumiOwn({"tense"}, {"sobbing"}));
  clips["Liam1"].posesSilence({SOUND_LIAMTENSE, SOUND_LIAMSOB},
                              {{Frame("tense"), SOUND_LIAMTENSE}, {Frame("sob"), SOUND_LIAMSOB}});
  clips["Jack1"].posesSilence({SOUND_JAKETENSE, SOUND_JAKESOB},
                              {{Frame("tense"), SOUND_JAKETENSE}, {Frame("sob"), SOUND_JAKESOB}});
  // The tune ends as the carousel stands with the children back on it; its poses quiet Lumi's worries too.
  const SoundGroup lumiUpset{SOUND_CRY, SOUND_SOB, SOUND_WATCH};
  clips["Merry"]
      .silencesAt(Frame("normal"), {SOUND_MERRYGO})
      .silencesAt(Frame("friends"), {SOUND_MERRYGO})
      .silencesAt(Frame("Expnormalmerry"), lumiUpset)
      .silencesAt(Frame("merryplay"), lumiUpset)
      .silencesAt(Frame("blank"), lumiMoods);
  scriptStory(clips);
  scriptFriends(clips);
  scriptRides(clips);
}

// Lumi's own poses. On the slide her hit clip takes the press; at its foot she is pressed whole.
void Step1_Vetmend::scriptStory(LevelScripts& clips) {
  clips["Lumi2"]
      .pressesAt({Frame("Expnormalslider")}, false, true)
      .pressesAt({Frame("laugh wid bunny")}, true, false);
  clips["LumiSliding"].at(1, [this](Clip&) { playEffects("Slide"); }).endsAt(30, [this](Clip&) {
    pose("lumi2", Frame("laugh wid bunny"));
  });
  // The counter talkCount is shared with Lumi's talking clips, so these must run one after
  // another; two at once would count each other's passes.
  clips["LumiLaughBunny"]
      .at(1, [this](Clip&) { playEffects("laugh"); })
      .afterPasses(20, talkCount, 2, [this](Clip&) {
        stopSound(SOUND_LAUGH);
        ask(lumi, "h_lumi", {318, 150});
        pose("lumi2", Frame("Expnormalbunny"));
      });
  clips["LumiDialog"]
      .at(1,
          [this](Clip&) {
            pose("seesaw", Frame("Expnormaltommy"));
            playEffects("talk");
          })
      .afterPasses(24, talkCount, 3, [this](Clip&) {
        stopSound(SOUND_TALK);
        stopSound(SOUND_SEESAW);
        // Liam's bubble is still at {562, 212} from h_tommy, beside the seesaw, so it needs no
        // move.
        showHint(liam, "h_liam");
        pose("seesaw", Frame("Expnormaltommy"));
        pose("lumi3", Frame("normal"));
      });
  // The rope counts its six passes in actionCount. Only then do the bunny, Tommy and Liam, blanked
  // when she began, come back.
  clips["LumiSkipping"]
      .at(1, [this](Clip&) { playEffects("Skipping"); })
      .afterPasses(14, actionCount, 6, [this](Clip&) {
        pose("bunny1", Frame("normal"));
        pose("tommy1", Frame("normal"));
        playEffects("laugh");
        playEffects("LiamLaugh");
        pose("liam1", Frame("laugh"));
        pose("skipping", 1);
        pose("lumi3", Frame("laugh1"));
      });
  // Both laughs started by LumiSkipping end here, and Jake's entry begins the next chain.
  clips["LumiLaugh1"].endsAt(30, [this](Clip&) {
    stopSound(SOUND_LAUGH);
    stopSound(SOUND_LIAMLAUGH);
    pose("liam1", Frame("normal"));
    pose("jack1", Frame("entry"));
    playEffects("AppearSound");
    pose("lumi3", Frame("normal"));
  });
  // Only stops: the greeting goes on from LiamSayHi, which runs beside it and also lasts 24
  // frames.
  clips["LumiSayHi"].stopsAt(24);
  clips["LumiLetsPlay"]
      .at(1, [this](Clip&) { playEffects("talk"); })
      .afterPasses(24, talkCount, 2, [this](Clip&) {
        stopSound(SOUND_TALK);
        // Jake's and Liam's answers start together, but LiamOk alone leads on, to Lumi's advice
        // pose.
        pose("jack1", Frame("ok"));
        playEffects("jok");
        pose("liam1", Frame("ok"));
        playEffects("lok");
        pose("lumi3", Frame("look at jake"));
      });
  clips["LumiAdvice"]
      .at(1, [this](Clip&) { playEffects("talk"); })
      .afterPasses(24, talkCount, 2, [this](Clip&) {
        stopSound(SOUND_TALK);
        pose("bunny1", Frame("head move"));
        pose("tommy1", Frame("Move head"));
        pose("lumi3", Frame("normal"));
      });
  clips["LumiStopFight"]
      .at(1, [this](Clip&) { playEffects("sayno"); })
      .afterPasses(24, talkCount, 2, [this](Clip&) {
        // Leaves everyone as the fight left them: Tommy dirty, the bunny hurt, Roxy back at roxy1.
        // The wish h_bunny1 then makes bunny1 ready to be picked up again.
        pose("tommy3", Frame("normaldirty"));
        pose("bunny1", Frame("normal_Injury"));
        pose("bunny2", Frame("blank"));
        pose("roxy1", Frame("normal"));
        pose("jack1", Frame("normal"));
        ask(lumi, "h_bunny1", {290, 190});  // over Lumi, clear of Liam beside her
        pose("lumi3", Frame("normal"));
      });
  clips["LumiWithBunny2"]
      .at(1, [this](Clip&) { playEffects("talk"); })
      .afterPasses(24, talkCount, 2, [this](Clip&) {
        stopSound(SOUND_TALK);
        // Set before Liam turns tense, so the friends' mood drives him while he wishes for Tommy.
        friendMood.subject = "liam1";
        pose("liam1", Frame("tense"));
        pose("jack1", Frame("tense1"));
        ask(liam, "h_tommy1", {336, 205}, true);
        pose("lumi3", Frame("normal_BunnyInjury"));
      });
  clips["LumiToLiamJack"]
      .at(1, [this](Clip&) { playEffects("talk"); })
      .afterPasses(24, talkCount, 2, [this](Clip&) {
        stopSound(SOUND_TALK);
        playEffects("YesLiam");
        pose("liam1", Frame("yes lets go"));
        pose("jack1", Frame("yes"));
        pose("lumi3", Frame("look2liamjack"));
      });
  // They are in by frame 8 of the walk; the door shuts behind them two ticks later and the box comes.
  clips["WalkIn"].stopsAt("end");
  clips["DoorWalkIn"].endsAt(10, [this](Clip&) {
    pose("hosdoor", 1);
    ShowLevelUp();
  });
}

// Liam, Jake and the pets.
void Step1_Vetmend::scriptFriends(LevelScripts& clips) {
  // Jake has arrived: Lumi and Liam greet him, and LiamSayHi carries on from there.
  clips["JakeEntry"].endsAt(40, [this](Clip&) {
    stopSound(SOUND_APPEAR);
    pose("lumi3", Frame("Say hi jake"));
    playEffects("Lumihi");
    pose("liam1", Frame("Say Hi jake"));
    playEffects("liamhi");
    pose("tommy1", Frame("normal"));
    pose("bunny1", Frame("normal"));
  });
  clips["LiamSayHi"].endsAt(24, [this](Clip&) {
    pose("jack1", Frame("talk"));
    pose("roxy3", Frame("normal"));
    playEffects("Flying");
    pose("charlie", Frame("Jake to seesaw"));
    pose("liam1", Frame("Look jake"));
  });
  clips["JakeTalk"].at(1, [this](Clip&) { playEffects("jakehi"); }).endsAt(30, [this](Clip&) {
    stopSound(SOUND_BARKING);
    pose("liam1", Frame("looklumi"));
    pose("lumi3", Frame("letsPlay"));
    pose("jack1", Frame("normal"));
  });
  clips["CharlieToSeesaw"].endsAt(30, [this](Clip&) {
    stopSound(SOUND_FLYING);
    pose("charlie", Frame("perch"));
  });
  clips["LiamOk"].endsAt(20, [this](Clip&) { pose("lumi3", Frame("advice")); });
  // Tommy's head moves too, but this clip alone ends the advice. The wish h_friends and the area
  // hitFriends are both needed, as the children are picked up by pressing that area.
  clips["BunnyHeadMove"].endsAt(20, [this](Clip&) {
    pose("lumi3", Frame("normal"));
    showHint(lumi, "h_friends");
    enable("hitFriends");
    pose("bunny1", Frame("normal"));
    pose("tommy1", Frame("normal"));
  });
  // Tommy is blank when the ball is dropped on the bunny and comes back at frame 20. The swing
  // falls at 34, six frames before the end, so the ball game and the fall overlap.
  clips["BunnyPlayBall"]
      .at(6, [this](Clip&) { playEffects("BallHitOne"); })
      .at(12, [this](Clip&) { playEffects("BallHitTwo"); })
      .at(20, [this](Clip&) { pose("tommy3", Frame("normal")); })
      .at(34,
          [this](Clip&) {
            pose("swing", Frame("fall"));
            pose("tommy3", Frame("laugh"));
            playEffects("laugh");
          })
      .endsAt(40, [this](Clip&) {
        stopSound(SOUND_LAUGH);
        pose("bunny1", Frame("normal"));
      });
  clips["RoxyToBunny"]
      .at(1,
          [this](Clip&) {
            playEffects("BunnyFight");
            playEffects("CharlieFight");
          })
      .endsAt(30, [this](Clip&) {
        pose("roxy2", Frame("blank"));
        pose("bunny1", Frame("Bunny roxy fight"));
      });
  // Holds its last frame until the drop of Dfriends on hitFriends poses bunny1 at parted.
  clips["BunnyRoxyFight"].stopsAt(30);
  // First link of Tommy's fight: 25 frames here, then 20, 20, 20 and 30 in the clips below, 115 in
  // all. Roxy's side takes 30 and 30 and then stands still, so the next task hangs on the end of
  // this chain.
  clips["CharlieToTommy"].endsAt(25, [this](Clip&) {
    pose("charlie2", Frame("blank"));
    pose("tommy3", Frame("tommycharlie"));
  });
  clips["TommyCharlie"].endsAt(20, [this](Clip&) {
    pose("tommy3", Frame("tommy charlie fight"));
    playEffects("CharlieFight");
  });
  clips["TommyCharlieFight"].endsAt(20, [this](Clip&) {
    pose("tommy3", Frame("tommy barking charlie"));
    playEffects("Barking");
  });
  clips["TommyBarking"].endsAt(20,
                               [this](Clip&) { pose("tommy3", Frame("tommy barking charlie fly & fall")); });
  clips["TommyCharlieFall"].at(1, [this](Clip&) { playEffects("birdfall"); }).endsAt(30, [this](Clip&) {
    // Ends the barking that TommyCharlieFight started 50 frames earlier: 20 of barking and 30 of
    // the fall.
    stopSound(SOUND_BARKING);
    pose("charlie1", Frame("normal"));
    pose("merry", Frame("friends"));
    // With the carousel at friends, this label lets merryhit be picked up; no bubble is used.
    pointAt("hand_pickFriends");
    pose("tommy3", Frame("normaldirty"));
  });
  clips["JakeWithRoxy"].endsAt(20, [this](Clip&) { pose("lumi3", Frame("lumi2liamjack")); });
  clips["LiamYes"].endsAt(20, [this](Clip&) { pose("liam1", Frame("withtommy")); });
  // Wakes the plus sign, which stands stopped at frame 1, by playing it from 2.
  clips["JakeYes"].endsAt(20, [this](Clip&) {
    pose("lumi3", Frame("normal_BunnyInjury"));
    child("plussign").gotoAndPlay(2);
    pose("jack1", Frame("Normal charlie leg brake"));
  });
}

// The seesaw, the carousel, the swing, the plus sign and the car.
void Step1_Vetmend::scriptRides(LevelScripts& clips) {
  // The seesaw keeps repeating and passes frame 16 each time. Only the first pass, when the count
  // becomes 1, asks for the bunny; later ones return at once, or the wish would come back after it
  // was met.
  clips["SeesawPlay"].at(16, [this](Clip&) {
    if (++seasawCount != 1) return;
    pose("lumi1", Frame("normal"));
    ask(lumi, "h_bunny", {304, 192});
  });
  // Guarded in the same way: counter lets only the first pass ask, so the ride can go on while
  // Roxy is carried to the swing.
  clips["MerryPlay"].at(40, [this](Clip&) {
    if (++counter != 1) return;
    enable("hitswing");
    pet.subject = "roxy3";
    ask(roxy, "h_swing", {130, 300});
  });
  clips["SwingRoxy"].endsAt(10, [this](Clip&) { pose("charlie", Frame("seesaw to swing")); });
  // The swing goes on after frame 40, and swingCount keeps later passes from pulling the hand back
  // to Tommy.
  clips["SwingBoth"].at(1, [this](Clip&) { playEffects("Swing"); }).at(40, [this](Clip&) {
    if (++swingCount != 1) return;
    pet.subject = "bunny2";
    pointAt("hand_pickTommy");
  });
  clips["CharlieToSwing"].endsAt(30, [this](Clip&) {
    pose("charlie", Frame("blank"));
    pose("swing", Frame("charlie"));
  });
  clips["SwingFall"].at(1, [this](Clip&) { playEffects("roxyangry"); }).endsAt(30, [this](Clip&) {
    pose("swing", Frame("normal"));
    pose("roxy2", Frame("normal"));
    pet.subject = "roxy2";
    pose("charlie2", Frame("normal"));
    enable("hitroxycharlie");
    // Only the picture is set and no bubble is shown, so the press on hitroxycharlie in park.cpp
    // tests the wish with wished; shown would not fit here.
    roxy.bubble.picture().gotoAndStop(Frame("h_bunny"));
    pointAt("hand_roxyCharlie");
  });
  // Waits at 1 until JakeYes plays it from 2, and can be pressed only once it has fully grown at
  // 5. The loop started here is stopped by plusPressed.
  clips["PlusSign"].stopsAt(1).endsAt(5, [this](Clip& sign) {
    sign.setPressable(true);
    playEffects("HighlighLoop");
  });
  clips["CarIn"]
      .at(1,
          [this](Clip&) {
            playEffects("cararrive");
            playEffects("CarHorn");
          })
      .endsAt(30, [this](Clip&) {
        playEffects("carconstant");
        lumi.bubble.hide();
        // Lumi's bubble stays hidden while its picture holds h_car; the press on hitcar needs just
        // that wish.
        lumi.bubble.picture().gotoAndStop(Frame("h_car"));
        enable("hitcar");
        pointAt("hand_car1");
      });
  clips["Drive"].endsAt(75, [this](Clip&) { backGroundPlayDone(); });
  // The hand waits for the car to stand at the door, so that it points at the car and not at the empty road.
  clips["CarReached"].endsAt(30, [this](Clip&) {
    enable("hitcar");
    pointAt("hand_car11");
  });
  // The shop button appears only when the car has left, and its press stops the loop begun here.
  clips["CarGoOut"].endsAt(30, [this](Clip&) {
    stopSound(SOUND_CARARRIVE);
    show("btnInShop");
    playEffects("HighlighLoop");
  });
}

}  // namespace glowbox::vetmend
