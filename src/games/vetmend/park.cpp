/*
 * Runs the park level's rules: which presses answer, what is carried and dropped, and how moods
 * drift while wishes wait. The constructor fills the mood timers, drops, pressTable and picks_;
 * setInitState lays out the scene and asks the first wish. A pick-up tests the open wish or the
 * hand's position and blanks the figure; the matching drop poses the result and moves the story
 * on, often through a clip script in park_clips.cpp. Wishes, holder poses, pressable areas, the
 * hand and the mood subjects are shared state, so each step must leave them as the next step's
 * condition expects.
 */
#include "park.h"

#include "core/game.h"

namespace glowbox::vetmend {
namespace {

// Ties the names given to playEffects to sound ids, while stopSound and stopSounds take the ids
// themselves. The two do not always look alike: JackTense plays SOUND_JAKETENSE, so that id is the
// one to stop. Callers pass the keys as plain strings, HighlighLoop included, so renaming a key
// means renaming it at its callers too.
const EffectTable kEffects{
    .plays = {{"click", SOUND_CLICK},
              {"cry", SOUND_CRY},
              {"watch", SOUND_WATCH},
              {"laugh", SOUND_LAUGH},
              {"tense", SOUND_TENSED},
              {"sayno", SOUND_NO},
              {"sobbing", SOUND_SOB},
              {"clap", SOUND_CLAP},
              {"drop", SOUND_DROP},
              {"talk", SOUND_TALK},
              {"ok", SOUND_OK},
              {"yes", SOUND_YES},
              {"LiamTense", SOUND_LIAMTENSE},
              {"LiamSob", SOUND_LIAMSOB},
              {"JackTense", SOUND_JAKETENSE},
              {"JackSob", SOUND_JAKESOB},
              {"BunnyTense", SOUND_BUNNYTENSE},
              {"RoxyTense", SOUND_ROXYTENSE},
              {"TommyTense", SOUND_TOMMYTENSE},
              {"DoorOpen", SOUND_DOOROPEN},
              {"DoorClose", SOUND_DOORCLOSE},
              {"CarRunning", SOUND_CARRUNNING},
              {"DogJump", SOUND_DOGJUMP},
              {"Barking", SOUND_BARKING},
              {"Flying", SOUND_FLYING},
              {"LiamLaugh", SOUND_LIAMLAUGH},
              {"AppearSound", SOUND_APPEAR},
              {"HighlightSound", SOUND_HIGHLIGHT},
              {"YesLiam", SOUND_LIAMYES},
              {"HiSound", SOUND_HI},
              {"Lumihi", SOUND_LUMIHI},
              {"Ball", SOUND_BALL},
              {"BallHitOne", SOUND_BALLHITONE},
              {"BallHitTwo", SOUND_BALLHITTWO},
              {"CarHorn", SOUND_CARHORN},
              {"CharlieHurt", SOUND_CHARLIEHURT},
              {"MerryGo", SOUND_MERRYGO},
              {"Slide", SOUND_SLIDE},
              {"Ambience", SOUND_AMBIENCE},
              {"Seesaw", SOUND_SEESAW},
              {"BunnyFight", SOUND_ROXYBUNNY},
              {"CharlieFight", SOUND_CHARLIETOMMY},
              {"Skipping", SOUND_SKIPPING},
              {"Swing", SOUND_SWING},
              {"CatMeow", SOUND_CATMEOW},
              {"CharlieEntry", SOUND_CHARLIEENTRY},
              {"HighlighLoop", SOUND_HIGHLIGHTLOOP},
              {"jok", SOUND_JAKEOK},
              {"lok", SOUND_LIAMOK},
              {"cararrive", SOUND_CARARRIVE},
              {"carconstant", SOUND_CARCONSTANT},
              {"lumibunny", SOUND_LUMIBUNNY},
              {"liamhi", SOUND_LIAMHI},
              {"jakehi", SOUND_JHI},
              {"birdfall", SOUND_BIRDFALL},
              {"roxyangry", SOUND_ROXYANGRY}},
    .silent = {"birdangry"},
};

constexpr int kHeroineTicks = 50, kFriendTicks = 40, kPetTicks = 40;

}  // namespace

// The base gets a pointer to kEffects, which has static storage and so outlives the level object.
// The tables are filled in the body, once the moods and askers exist, because their lambdas reach
// those members through this.
Step1_Vetmend::Step1_Vetmend(Game& game)
    : Step_Vetmend(
          game,
          {.total = 1, .effects = &kEffects, .bar = {.window = 39, .interval = 8, .closesExactly = true}}) {
  // Read whenever a row is tested, so a table built once still follows hintCalled as it changes.
  const auto calledH = [this] { return heroine.hintCalled; };
  const auto notCalledH = [this] { return !heroine.hintCalled; };
  // A row holds a pose, the pose to go to, an effect and an optional condition. Without a hint
  // Lumi swings between normal and watch; once hintCalled is true, watch leads to tense, and then
  // tense and sobbing alternate. From "with bunny" she goes to Exptensebunny, which from then on
  // fits the *Exptense* row. The next and previous frame rows need the Expnormal, Exptense and
  // Expsobbing poses of one prop to lie side by side in that order.
  heroine.timer.later = {kHeroineTicks,
                         {
                             {"normal", "watch", "watch"},
                             {"watch", "tense", "tense", calledH},
                             {"watch", "normal", "", notCalledH},
                             {"with bunny", "Exptensebunny", "tense", calledH},
                             {"tense", "sobbing", "sobbing", calledH},
                             {"sobbing", "tense", "tense", calledH},
                             {"*Expnormal*", kNextFrame, "tense", calledH},
                             {"*Exptense*", kNextFrame, "sobbing"},
                             {"*Expsobbing*", kPreviousFrame, "tense"},
                         }};
  const auto calledF = [this] { return friendMood.hintCalled; };
  // The effects stay empty because the subject may be Liam, Jake or the seesaw, and playFrndSound
  // picks the voice after the change. The step from sob back to tense has no condition, so a
  // sobbing friend still eases to tense when no hint is called, and then stays there.
  friendMood.timer.later = {kFriendTicks,
                            {
                                {"normal", "tense", "", calledF},
                                {"tense", "sob", "", calledF},
                                {"sob", "tense"},
                                {"*Expnormal*", kNextFrame, "", calledF},
                                {"*Exptense*", kNextFrame},
                                {"*Expsobbing*", kPreviousFrame},
                            }};
  // In the park a pet never calms down by itself.
  const auto calledP = [this] { return pet.hintCalled; };
  pet.timer.later = {kPetTicks, {{"normal", "tense", "", calledP}, {"*Expnormal*", kNextFrame, "", calledP}}};
  setDrops();
  setPresses();
}

// Lays out the opening scene: holders needed later start blank, those of the first scene start at
// normal, and Liam's seesaw wish opens the story. Each mood drives the holder named in its
// subject, and later steps rename that subject as the story moves to another holder.
void Step1_Vetmend::setInitState() {
  for (const char* holder : {"lumi2", "lumi3", "lumi4", "jack1", "jack2", "tommy3", "tommy2", "charlie",
                             "roxy1", "roxy2", "liam2", "bunny2", "roxy3", "roxy4", "charlie2", "charlie1"})
    pose(holder, Frame("blank"));
  // These areas answer nothing until the step that needs them turns them on; picking up liam1, for
  // example, enables hitLiamSaw, and the drop there disables it again.
  for (const char* area : {"hitfloor", "hitfloor1", "hitFriends", "hitLiamSaw", "hitTommySaw", "hitLumiSlide",
                           "hitroxydrop", "hitmerry"})
    enable(area, false);
  hide("merryhand");
  heroine.subject = "lumi1";
  friendMood.subject = "liam1";
  pet.subject = "bunny1";
  for (const char* holder : {"lumi1", "liam1", "tommy1", "bunny1", "skipping", "ball", "merry", "swing"})
    child(holder).gotoAndStop("normal");
  pose("seesaw", 1);
  ask(liam, "h_seesaw", {490, 180});
  playEffects("Ambience");
}

// Moves the bubble before the wish is shown, so that it opens at its new place. Steps that go on
// in the same spot call showHint alone: h_slide appears where h_bunny was put, at {304, 192}.
void Step1_Vetmend::ask(Asker& who, std::string_view label, Point at, bool mirrored) {
  who.bubble.moveTo(at, mirrored);
  showHint(who, label);
}

// Counts a time-out as a win when the story is already over: the level's timeline stands at its
// end label and the walk inside friends has reached its own. The level-up box comes slightly after
// the walk, and this covers the gap. If either clip is not found the answer is false.
bool Step1_Vetmend::wonAtTimeOut() const {
  const Clip* friends = find("friends");
  const Clip* walkIn = friends ? friends->find("inbaby") : nullptr;
  return currentLabel() == "end" && walkIn && walkIn->currentLabel() == "end";
}

// The tick

void Step1_Vetmend::moods() {
  // Lumi's rows name their own effects, so her result is not used. The other two moods report a
  // change, and the sound is then chosen from the subject's name.
  tickMood(heroine);
  if (tickMood(friendMood)) playFrndSound();
  if (tickMood(pet)) playPetSound();
}

// Chooses the voice from the subject's holder name and the mood from its label, so it has to run
// after tickMood has changed the pose. With liam1 at sob, for example, it plays LiamSob; without a
// subject on stage it stays silent.
void Step1_Vetmend::playFrndSound() {
  const Clip* who = subjectOf(friendMood);
  if (!who) return;
  const std::string& name = who->name();
  const bool tense = labelFits(*who, "tense") || labelFits(*who, "*Exptense*");
  const bool sob = labelFits(*who, "sob") || labelFits(*who, "*Expsobbing*");
  // While Liam sits on the seesaw his own holder is blank and the mood's subject is seesaw, so
  // that name gets his voice too.
  if (name.find("liam") != std::string::npos || name == "seesaw") {
    if (tense) playEffects("LiamTense");
    if (sob) playEffects("LiamSob");
  } else if (name.find("jack") != std::string::npos) {
    if (tense) playEffects("JackTense");
    if (sob) playEffects("JackSob");
  }
}

// Pets have a sound for tense poses only. The name is searched, not compared, so bunny1 and bunny2
// share one sound, as do the numbered roxy holders; a subject with neither word in its name makes
// no sound.
void Step1_Vetmend::playPetSound() {
  const Clip* who = subjectOf(pet);
  if (!who || !(labelFits(*who, "tense") || labelFits(*who, "*Exptense*"))) return;
  if (who->name().find("bunny") != std::string::npos) playEffects("BunnyTense");
  if (who->name().find("roxy") != std::string::npos) playEffects("RoxyTense");
}

// A figure in the hand must not go on worrying aloud. Stopping is by sound id and by who is in the
// copy: Dfriends includes Lumi, so it quiets the same sounds as Dlumi1.
void Step1_Vetmend::hushCarried() {
  if (carry.carrying("Dlumi1") || carry.carrying("Dfriends"))
    stopSounds({SOUND_WATCH, SOUND_TENSED, SOUND_SOB, SOUND_CRY, SOUND_CLAP, SOUND_LAUGH});
  if (carry.carrying("Dbunny") || carry.carrying("Dtommy") || carry.carrying("Droxy"))
    stopSounds({SOUND_BUNNYTENSE, SOUND_TOMMYTENSE, SOUND_ROXYTENSE});
  if (carry.carrying("Dliam")) stopSounds({SOUND_LIAMTENSE, SOUND_LIAMSOB, SOUND_JAKESOB, SOUND_JAKETENSE});
}

// The hand

void Step1_Vetmend::SetHand() {
  // Looks at the wish alone, not at whether the bubble is showing, because the carousel step sets
  // h_merry1 straight on the bubble's picture. The later merryGoesRound blanks that picture, so
  // this branch cannot turn hitmerry on again.
  if (innerIs(lumi, "h_merry1")) {
    enable("hitmerry");
  } else if (lumi.bubble.rests() && innerIs(lumi, "h_slide")) {
    pointAt("hand_lumi");
  }
  // The copy is read only past this point, as there is one only while something is carried.
  if (!carry.carrying()) return;
  const std::string& copy = carry.copy().name();
  // One copy can have two destinations and the open wish decides between them: Dlumi1 leads the
  // hand to hand_slide under h_slide and to hand_lumidrop under h_lumi.
  if (copy == "Dliam" && open(liam, "h_seesaw")) pointAt("hand_seesaw");
  if (copy == "Dtommy" && open(liam, "h_tommy")) pointAt("hand_tommysaw");
  if (copy == "Dlumi1" && open(lumi, "h_slide")) pointAt("hand_slide");
  if (copy == "Dlumi1" && open(lumi, "h_lumi")) pointAt("hand_lumidrop");
  if (copy == "Dliamtommy" && open(liam, "h_liam")) pointAt("hand_liamdrop");
  if (copy == "Dfriends" && open(lumi, "h_friends")) pointAt("hand_merry");
  if (copy == "Droxy" && open(roxy, "h_swing")) pointAt("hand_swing");
  if (copy == "Droxy" && open(jake, "h_roxy1")) pointAt("hand_roxydrop");
}

// Presses

void Step1_Vetmend::pressButton(const std::string& name) {
  // Other buttons fall through without effect. This one starts the last walk: it ends the loop
  // that CarGoOut began, fills the bar and changes the door and the friends. DoorWalkIn later puts
  // hosdoor back to 1 and shows the level-up box.
  if (name != "btnInShop") return;
  stopSound(SOUND_HIGHLIGHTLOOP);
  isClickable = true;
  gameBar().gotoAndStop(kFullBar);
  hide("btnInShop");
  pose("hosdoor", 2);
  pose("friends", 3);
}

// Returns the name of the copy to carry, or an empty string when no entry of picks_ answers,
// meaning nothing is picked up.
std::string Step1_Vetmend::attachDragObject(const std::string& name) {
  const Press* pick = answerPress(picks_, name);
  return pick ? pick->copy : std::string();
}

// The returned entry is dropped, since these presses act on the spot and carry nothing.
void Step1_Vetmend::clickActivity(const std::string& name) { answerPress(pressTable, name); }

// What acts where it is pressed, then what is picked up, by the wishes open.
void Step1_Vetmend::setPresses() {
  const auto blank = [this](std::string_view holder) { pose(holder, Frame("blank")); };
  // The lambda keeps a reference to the asker and a plain pointer to the wish. That holds because
  // the askers are members of this level and the wishes are string literals.
  const auto shown = [this](const Asker& who, const char* wish) -> Condition {
    return [this, &who, wish] { return openShown(who, wish); };
  };
  // Unlike shown, this asks only which wish is set, so it also answers where a clip script sets
  // the picture without showing a bubble, as with h_bunny and h_car.
  const auto wished = [this](const Asker& who, const char* wish) -> Condition {
    return [this, &who, wish] { return innerIs(who, wish); };
  };
  pressTable = {
      {.on = "lumi3",
       .when = shown(lumi, "h_click"),
       .then =
           [this, blank] {
             pose("lumi3", Frame("start play"));
             resetHint(lumi);
             // LumiSkipping poses these three holders again after its passes, so they are blank
             // only while the rope turns.
             for (const char* holder : {"bunny1", "tommy1", "liam1"}) blank(holder);
             updateScoreBar();
           }},
      {.on = "lumihit",
       .when =
           [this, asked = shown(lumi, "h_click1")] {
             // The wish is tested first, so the box inside lumi2 is looked up only while h_click1
             // is shown. The pointer test is needed because lumi3 has a lumihit of its own.
             return asked() && child("lumi2").child("lumihit").box().contains(stage().pointer());
           },
       .then =
           [this] {
             resetHint(lumi);
             pose("lumi2", Frame("sliding"));
             updateScoreBar();
           }},
      {.on = "hitmerry",
       .when = [this] { return innerIs(lumi, "h_merry1") && posed("merry", Frame("Expnormalmerry")); },
       .then = [this] { merryGoesRound(); }},
      {.on = "hitroxycharlie",
       .when = wished(roxy, "h_bunny"),
       .then =
           [this] {
             pointAt(1);
             // Starts both fights at once: roxy2 runs to the bunny through RoxyToBunny and
             // charlie2 flies to Tommy through CharlieToTommy. The Tommy chain is the one that
             // brings the next task.
             pose("roxy2", Frame("goto near bunny"));
             pose("roxy1", Frame("blank"));
             pose("charlie2", Frame("goto near tommy"));
             resetHint(roxy);
             updateScoreBar();
             enable("hitroxycharlie", false);
           }},
      {.on = "hitcar",
       .when = wished(lumi, "h_car"),
       .then =
           [this] {
             pointAt(1);
             playEffects("DoorOpen");
             pose("car", Frame("carStop"));
             resetHint(lumi);
             updateScoreBar();
             // Replacing h_car with h_friends1 turns the same car from something to press into the
             // place where Dfriends is dropped, and makes LLJ ready to be picked up.
             ask(lumi, "h_friends1", {400, 112}, true);
           }},
      {.on = "hitcar",
       .when = [this] { return pointsAt("hand_car11") && !lumi.bubble.showing(); },
       .then = [this] { carDoorOpened(); }},
      {.on = "plussign", .then = [this] { plusPressed(); }},
  };
  picks_ = {
      {.on = "liam1",
       .when = shown(liam, "h_seesaw"),
       .copy = "Dliam",
       .then =
           [this, blank] {
             // The bubble is hidden but the wish is kept, because SetHand and the drop on
             // hitLiamSaw both still test h_seesaw. Resetting the hint here would leave the
             // carried copy with nowhere to go; the drop resets it.
             liam.bubble.hide();
             enable("hitLiamSaw");
             blank("liam1");
             pointAt("hand_seesaw");
           }},
      {.on = "tommy1",
       .when = shown(liam, "h_tommy"),
       .copy = "Dtommy",
       .then =
           [this, blank] {
             enable("hitTommySaw");
             blank("tommy1");
             pointAt("hand_tommysaw");
           }},
      {.on = "tommy1",
       .when = whenHand("hand_pickTommy"),
       .copy = "Dtommy",
       .then =
           [this, blank] {
             // Second use of tommy1, told from the first by the hand standing at hand_pickTommy
             // instead of by a wish of Liam's. His drop likewise tests the hand, so moving it to
             // hand_tommyDrop is part of the rule, not decoration.
             blank("tommy1");
             pointAt("hand_tommyDrop");
             enable("hitroxydrop");
           }},
      {.on = "bunny1",
       .when = either(shown(lumi, "h_bunny"), shown(lumi, "h_bunny1")),
       .copy = "Dbunny",
       .then =
           [this, blank] {
             // The bunny is carried at frame 1 for h_bunny, before the slide, and at frame 2 for
             // h_bunny1, after the fight. The bubble is left alone here because both Dbunny drops
             // also require lumi.bubble.showing().
             pose("Dbunny", innerIs(lumi, "h_bunny1") ? 2 : 1);
             blank("bunny1");
           }},
      {.on = "babyhit",
       .when = shown(lumi, "h_slide"),
       .copy = "Dlumi1",
       .then =
           [this, blank] {
             blank("lumi1");
             lumi.bubble.hide();
             enable("hitLumiSlide");
             pointAt("hand_slide");
           }},
      {.on = "lumi2",
       .when = shown(lumi, "h_lumi"),
       .copy = "Dlumi1",
       .then =
           [this, blank] {
             enable("hitfloor");
             blank("lumi2");
             lumi.bubble.hide();
             pointAt("hand_lumidrop");
           }},
      {.on = "liamhit",
       .when = shown(liam, "h_liam"),
       .copy = "Dliamtommy",
       .then =
           [this, blank] {
             // The seesaw is about to go blank with Liam and Tommy lifted off it, so its sound has
             // to end here.
             stopSound(SOUND_SEESAW);
             enable("hitfloor1");
             blank("seesaw");
             liam.bubble.hide();
             pointAt("hand_liamdrop");
           }},
      {.on = "skipping",
       .when = when(lumi, "h_skipping"),
       .copy = "Dskipping",
       .then = [blank] { blank("skipping"); }},
      {.on = "roxyhit",
       .when = when(roxy, "h_swing"),
       .copy = "Droxy",
       .then =
           [this, blank] {
             // Two entries listen to roxyhit: this one belongs to Roxy's own h_swing wish, the
             // next to Jake's h_roxy1, and each blanks the holders she occupies at that time.
             roxy.bubble.hide();
             enable("hitswing");
             blank("roxy3");
             pointAt("hand_swing");
           }},
      {.on = "roxyhit",
       .when = when(jake, "h_roxy1"),
       .copy = "Droxy",
       .then =
           [this, blank] {
             blank("roxy1");
             blank("roxy2");
             pointAt("hand_roxydrop");
           }},
      {.on = "tommy3",
       .when = shown(liam, "h_tommy1"),
       .copy = "Dtommy",
       .then =
           [this, blank] {
             // Frame 2 of the copy belongs to this later pick-up from tommy3; the earlier pick-ups
             // from tommy1 do not set a frame.
             pose("Dtommy", 2);
             blank("tommy3");
           }},
      {.on = "ball", .when = shown(bunny, "h_ball"), .copy = "Dball", .then = [blank] { blank("ball"); }},
      {.on = "charliehit",
       .when = when(jake, "h_charlie1"),
       .copy = "Dcharlieleg",
       .then =
           [this, blank] {
             pose("Dcharlieleg", 2);
             blank("charlie1");
           }},
      {.on = "hitFriends",
       .when = shown(lumi, "h_friends"),
       .copy = "Dfriends",
       .then =
           [this, blank] {
             lumi.bubble.hide();
             // The one copy stands for three children, so all three holders go blank together;
             // leaving one out would show that child twice.
             for (const char* holder : {"lumi3", "liam1", "jack1"}) blank(holder);
             // Here hitFriends was the thing pressed, so it is turned off. On the way back from
             // the carousel the merryhit entry turns the same area on as the drop target.
             enable("hitFriends", false);
             pointAt("hand_merry");
             pose("Dfriends", 1);
           }},
      {.on = "merryhit",
       .when = whenHand("hand_pickFriends"),
       .copy = "Dfriends",
       .then =
           [this, blank] {
             lumi.bubble.hide();
             blank("merry");
             enable("hitFriends");
             pointAt("hand_friendsdrop");
             pose("Dfriends", 1);
           }},
      {.on = "LLJ",
       .when = shown(lumi, "h_friends1"),
       .copy = "Dfriends",
       .then =
           [this, blank] {
             // Frame 2 of Dfriends is used for the car, frame 1 for the carousel.
             pose("Dfriends", 2);
             blank("LLJ");
             pointAt("hand_car");
             lumi.bubble.hide();
           }},
      {.on = "pickthem",
       .when = whenHand("pickthem"),
       .copy = "Dfriends",
       .then =
           [this] {
             pose("Dfriends", 2);
             pose("car", Frame("carStop"));
             // The name dropthem serves both as the hand's label and as the area. The drop tests
             // the label and lands on the area, so both must be set.
             pointAt("dropthem");
             enable("dropthem");
           }},
  };
}

// Starts the ride and closes the h_merry1 wish. Next comes MerryPlay in park_clips.cpp, which asks
// Roxy's swing wish the first time it reaches frame 40.
void Step1_Vetmend::merryGoesRound() {
  resetHint(lumi);
  hide("merryhand");
  child("merryhand").setX(-1000);
  // Clears the wish that was set by hand on this picture; until then SetHand would enable hitmerry
  // again.
  lumi.bubble.picture().gotoAndStop(Frame("blank"));
  enable("hitmerry", false);
  pose("merry", Frame("merryplay"));
  for (const char* effect : {"MerryGo", "CharlieEntry", "CatMeow"}) playEffects(effect);
  pointAt(1);
  updateScoreBar();
}

// Opens the car at the clinic and hands over from hitcar to pickthem. The hand ends at the
// pickthem label, which is exactly what the next pick-up tests.
void Step1_Vetmend::carDoorOpened() {
  enable("hitcar", false);
  pointAt(1);
  playEffects("DoorOpen");
  pose("car", Frame("drop"));
  resetHint(lumi);
  updateScoreBar();
  pointAt("pickthem");
  enable("pickthem");
}

// Turns the sign off first, so a second press cannot restart the timeline. The timeline leaves
// frame 1, where it was stopped, and its script at frame 5 brings the car in and shows LLJ.
void Step1_Vetmend::plusPressed() {
  Clip& sign = child("plussign");
  sign.setPressable(false);
  sign.hide();
  gotoAndPlay(2);
  playEffects("click");
  updateScoreBar();
  stopSound(SOUND_HIGHLIGHTLOOP);
}

// The drops: by the carried copy, in the order of their tests.
void Step1_Vetmend::setDrops() {
  // A copy may appear in several entries, told apart by wish or hand. Dtommy has three: to the
  // seesaw under h_tommy, to Liam under h_tommy1 and to hitroxydrop while the hand is at
  // hand_tommyDrop.
  drops = {
      {.copy = "Dliam",
       .when = when(liam, "h_seesaw"),
       .target = "hitLiamSaw",
       .then =
           [this] {
             // The old wish is reset before ask puts the next one into the same bubble; the other
             // way round the reset would fall on the new wish.
             resetHint(liam);
             pose("seesaw", Frame("normal"));
             enable("hitLiamSaw", false);
             updateScoreBar();
             ask(liam, "h_tommy", {562, 212});
             // Liam is now part of the seesaw clip and liam1 is blank, so his mood has to be
             // played on the seesaw from here on.
             friendMood.subject = "seesaw";
           }},
      {.copy = "Dtommy",
       .when = when(liam, "h_tommy"),
       .target = "hitTommySaw",
       .then =
           [this] {
             resetHint(liam);
             enable("hitTommySaw", false);
             playEffects("Seesaw");
             // No wish is asked here: SeesawPlay does that at its frame 16, after the children
             // have begun to play.
             pose("seesaw", Frame("laugh"));
             updateScoreBar();
           }},
      {.copy = "Dtommy",
       .when = when(liam, "h_tommy1"),
       .target = "liam1.liamhit",
       .then =
           [this] {
             resetHint(liam);
             pose("liam1", Frame("withtommy"));
             updateScoreBar();
             // Liam has his pet, so the mood he shares with Jake moves to jack1, whose wish comes
             // next.
             friendMood.subject = "jack1";
             // Roxy goes back beside Jake, where she sat before the swing.
             child("hitroxydrop").setPosition({50, 456});
             // Has to be enabled again, as Tommy's earlier drop on this same area turned it off.
             enable("hitroxydrop");
             ask(jake, "h_roxy1", {140, 205});
             pose("jack1", Frame("tense"));
             heroine.timer.reset();
           }},
      {.copy = "Dtommy",
       .when = whenHand("hand_tommyDrop"),
       .target = "hitroxydrop",
       .then =
           [this] {
             pointAt(1);
             pose("tommy3", Frame("normal"));
             updateScoreBar();
             enable("hitroxydrop", false);
             // The pets' mood goes from the holder in the swing scene to bunny1, who now asks for
             // the ball.
             pet.subject = "bunny1";
             ask(bunny, "h_ball", {390, 320});
           }},
      {.copy = "Dbunny",
       .when = [this] { return open(lumi, "h_bunny") && lumi.bubble.showing(); },
       .target = "lumi1.babyhit",
       .then =
           [this] {
             resetHint(lumi);
             pose("lumi1", Frame("Expnormalbunny"));
             updateScoreBar();
             showHint(lumi, "h_slide");
           }},
      {.copy = "Dbunny",
       .when = [this] { return open(lumi, "h_bunny1") && lumi.bubble.showing(); },
       .target = "lumi3.lumihit",
       .then =
           [this] {
             resetHint(lumi);
             pose("lumi3", Frame("withbunny2"));
             updateScoreBar();
           }},
      {.copy = "Dlumi1",
       .when = when(lumi, "h_slide"),
       .target = "hitLumiSlide",
       .then =
           [this] {
             enable("hitLumiSlide", false);
             resetHint(lumi);
             pose("lumi2", Frame("Expnormalslider"));
             // Lumi leaves lumi1 for lumi2, and her mood must follow or it would go on changing a
             // blank holder.
             heroine.subject = "lumi2";
             updateScoreBar();
             ask(lumi, "h_click1", {218, 122});
           }},
      {.copy = "Dlumi1",
       .when = when(lumi, "h_lumi"),
       .target = "hitfloor",
       .then =
           [this] {
             stopSound(SOUND_SEESAW);
             resetHint(lumi);
             pose("lumi2", Frame("blank"));
             enable("hitfloor", false);
             // The Dialog pose leads through LumiDialog to Liam's h_liam wish, so none is asked
             // here.
             pose("lumi3", Frame("Dialog"));
             pose("seesaw", Frame("looklumi"));
             pose("bunny1", Frame("normal"));
             heroine.subject = "lumi3";
             updateScoreBar();
           }},
      {.copy = "Dliamtommy",
       .when = when(liam, "h_liam"),
       .target = "hitfloor1",
       .then =
           [this] {
             resetHint(liam);
             enable("hitfloor1", false);
             for (const char* holder : {"liam1", "tommy1", "lumi3"}) pose(holder, Frame("normal"));
             friendMood.subject = "liam1";
             ask(lumi, "h_skipping", {304, 192});
             updateScoreBar();
           }},
      {.copy = "Dskipping",
       .when = when(lumi, "h_skipping"),
       .target = "lumi3.lumihit",
       .then =
           [this] {
             resetHint(lumi);
             pose("lumi3", Frame("Expnormalskipping"));
             pose("liam1", Frame("blank"));
             updateScoreBar();
             // Shown without a new position, so the bubble stays at {304, 192}, where h_skipping
             // was asked.
             showHint(lumi, "h_click");
           }},
      {.copy = "Dfriends",
       .when = when(lumi, "h_friends"),
       .target = "merry",
       .then =
           [this] {
             resetHint(lumi);
             pose("merry", Frame("Expnormalmerry"));
             lumi.bubble.clip().gotoAndStop(Frame("end"));
             // Sets the wish directly on the picture with the bubble's clip already at end.
             // SetHand must run after this, since it enables hitmerry only when it finds h_merry1.
             lumi.bubble.picture().gotoAndStop(Frame("h_merry1"));
             show("merryhand");
             SetHand();
             updateScoreBar();
           }},
      {.copy = "Dfriends",
       .when = whenHand("hand_friendsdrop"),
       .target = "hitFriends",
       .then =
           [this] {
             pointAt(1);
             enable("hitFriends", false);
             heroine.subject = "lumi3";
             pose("liam1", Frame("normal"));
             pose("jack1", Frame("normal"));
             pose("bunny1", Frame("parted"));
             // LumiStopFight follows from this pose and asks the next wish, h_bunny1.
             pose("lumi3", Frame("stopfight"));
             updateScoreBar();
           }},
      {.copy = "Dfriends",
       .when = when(lumi, "h_friends1"),
       .target = "hitcar",
       .then =
           [this] {
             resetHint(lumi);
             pointAt(1);
             pose("car", Frame("carStop"));
             child("car").child("car").gotoAndStop(2);
             // CarIn started this engine sound at its frame 30; it must end before CarRunning
             // takes over.
             stopSound(SOUND_CARCONSTANT);
             playEffects("DoorClose");
             playEffects("CarRunning");
             pose("car", Frame("go out side"));
             // Frame 6 poses the car at its frame 1 for the road. When the Drive clip gets to
             // frame 75 it calls backGroundPlayDone.
             gotoAndStop(6);
             updateScoreBar();
           }},
      {.copy = "Dfriends",
       .when = whenHand("dropthem"),
       .target = "dropthem",
       .then =
           [this] {
             enable("pickthem", false);
             pointAt(1);
             enable("dropthem", false);
             // The friends were hidden on arrival by backGroundPlayDone and appear now that they
             // are out of the car; btnInShop waits until CarGoOut ends.
             show("friends");
             pose("car", Frame("goout"));
             playEffects("CarRunning");
             updateScoreBar();
           }},
      {.copy = "Dball",
       .when = when(bunny, "h_ball"),
       .target = "bunny1",
       .then =
           [this] {
             resetHint(bunny);
             // BunnyPlayBall takes over: it brings tommy3 back at frame 20 and makes the swing
             // fall at 34.
             pose("bunny1", Frame("play ball"));
             pose("tommy1", Frame("blank"));
             pose("tommy3", Frame("blank"));
             updateScoreBar();
           }},
      {.copy = "Droxy",
       .when = when(roxy, "h_swing"),
       .target = "hitswing",
       .then =
           [this] {
             resetHint(roxy);
             pose("swing", Frame("roxy"));
             enable("hitswing", false);
             updateScoreBar();
           }},
      {.copy = "Droxy",
       .when = [this] { return roxy.bubble.clip().currentLabel() != "end" && open(jake, "h_roxy1"); },
       .target = "hitroxydrop",
       .then =
           [this] {
             resetHint(jake);
             enable("hitroxydrop", false);
             pose("jack1", Frame("normal"));
             pose("roxy3", Frame("normal"));
             // Jake's second wish opens where h_roxy1 stood, at {140, 205}, and makes charliehit
             // ready to be picked up.
             showHint(jake, "h_charlie1");
             updateScoreBar();
           }},
      {.copy = "Dcharlieleg",
       .when = when(jake, "h_charlie1"),
       .target = "jack1.jakehit",
       .then =
           [this] {
             resetHint(jake);
             // The last drop in the park: JakeWithRoxy and the talk after it lead to the plus
             // sign.
             pose("jack1", Frame("withroxy"));
             updateScoreBar();
           }},
  };
}

// Called by Drive at its last frame. The timeline goes to 7 first, where hitcar, pickthem and
// dropthem are turned off; then the carreached pose starts the arrival, and CarReached enables
// hitcar at its frame 30.
void Step1_Vetmend::backGroundPlayDone() {
  gotoAndStop(7);
  hide("friends");
  hide("btnInShop");
  pose("car", Frame("carreached"));
}

}  // namespace glowbox::vetmend
