/*
 * Runs the cat's visit as a sequence of wishes, most of them in the doctor's bubble and a few in
 * Jack's. The constructor fills tables of presses, pick-ups and drops, and each entry is open only
 * while its wish is the current one; a drop poses the characters, moves the score bar and readies
 * the next step. The close-up roxyZoom is used for the torch, the camera and the cleaning, and its
 * frame handlers read the wish to learn which visit it is. That wish is the picture in the bubble
 * and outlives hiding the bubble, so code may hide it early but must not change the picture before
 * the next step has read it.
 */
#include "cat_ward.h"

#include "stage/stage.h"

namespace glowbox::vetmend {
namespace {

// Names here must match the strings given to playEffects letter for letter, odd spellings
// included. "GermAttack" and "germattck" are both in use and lead to one sound, so a single
// stopSound ends either.
const EffectTable kEffects{
    .plays = {{"click", SOUND_CLICK},
              {"watch", SOUND_WATCH},
              {"tense", SOUND_TENSED},
              {"sobbing", SOUND_SOB},
              {"laugh", SOUND_LAUGH},
              {"JackTense", SOUND_JAKETENSE},
              {"JackSob", SOUND_JAKESOB},
              {"JackLaugh", SOUND_JACKLAUGH},
              {"DocTense", SOUND_DOCTENSE},
              {"DocLaugh", SOUND_DOCLAUGH},
              {"SoundStetho", SOUND_STETHO},
              {"Indicator", SOUND_INDICATOR},
              {"jakeno", SOUND_JNO},
              {"jakethanks", SOUND_JTHANKS},
              {"jakeok", SOUND_JAKEOK},
              {"Brushing", SOUND_BRUSHING},
              {"GermAttack", SOUND_GERMATTACK},
              {"germattck", SOUND_GERMATTACK},
              {"Dustbin", SOUND_DUSTBIN},
              {"RoxyAngry", SOUND_ROXYANGRY},
              {"SpraySound", SOUND_SPRAYSOUND},
              {"HighlightSound", SOUND_HIGHLIGHT},
              {"HighlighLoop", SOUND_HIGHLIGHTLOOP},
              {"PluckingSound", SOUND_PLUCKINGSOUND},
              {"CatMeow", SOUND_CATMEOW},
              {"RoxyEntry", SOUND_ROXYENTRY}},
};

constexpr int kFriendTicks = 60;
constexpr int kBarLast = 13;  // the torch bar's last frame; it is full on the one before
// A row on frame 1 goes to 4 and then to 7 in steps of three. Frame 6 or later counts as clean, so
// a change to the step must still carry a row to 6 without passing its last frame.
constexpr int kRowCleanFrom = 6, kRowStep = 3;
const Glow kToolGlow{Colour::rgb(0x7CFF6B), 12};
// The jet is a bulb among bulbs: a wider glow picks it out.
const Glow kJetGlow{Colour::rgb(0x7CFF6B), 24};

}  // namespace

Step6_Vetmend::Step6_Vetmend(Game& game)
    : Step_Ward(
          game,
          {.total = 4, .effects = &kEffects, .bar = {.window = 28, .interval = 6, .closesExactly = true}},
          {.waiter = "jack",
           .won = Frame("happy1"),
           .hold = 15,
           .ownBubble = "jhint",
           .listenAt = "roxy1.hitcat",
           .beatPoses = [this] { both(Frame("lookroxy"), Frame("lookroxy")); },
           .reattachPoses = [this] { both(Frame("normal"), Frame("normal")); },
           .afterBeats =
               [this] {
                 // Listening leads to the torch: this is where the treatment's first tool after
                 // the stethoscope is asked for.
                 both(Frame("normal"), Frame("normal"));
                 showDHint("h_torch");
               },
           .waitFromRest = true}) {
  // Jack's worsening from "normal" and from "tense" waits for hintCalled, while "sobbing" falls
  // back to "tense" without it. With a hint pending he goes normal, tense, sobbing, tense, sobbing
  // and so on; with none, a sobbing Jack calms to tense and stays there. The starred rows do the
  // same kind of step on poses whose names merely contain the word, by moving one frame on or
  // back.
  const auto called = [this] { return friendMood.hintCalled; };
  friendMood.subject = "jack";
  friendMood.timer.later = {kFriendTicks,
                            {
                                {"normal", "tense", "JackTense", called},
                                {"tense", "sobbing", "JackSob", called},
                                {"sobbing", "tense", "JackTense"},
                                {"*Expnormal*", kNextFrame, "JackTense", called},
                                {"*Exptense*", kNextFrame, "JackSob"},
                                {"*Expsobbing*", kPreviousFrame, "JackTense"},
                            }};
  setDrops();
  setPresses();
}

void Step6_Vetmend::setInitState() {
  for (const char* holder : {"roxy1", "handpointer", "roxyZoom"}) pose(holder, Frame("blank"));
  // These areas start shut and are opened by the step that needs them: the stethoscope when the
  // cat is put down, hittable when an opener is lifted out of the mouth, and the two tooth rows by
  // brushTeeth.
  for (const char* area : {"hittable", "roxyZoom.upperhit", "roxyZoom.lowerhit", "stethoscope"})
    enable(area, false);
  SetHand();
  pose("jack", Frame("jakewidroxy"));
}

void Step6_Vetmend::both(const Frame& doctor, const Frame& jack) const {
  pose("doctor", doctor);
  pose("jack", jack);
}

void Step6_Vetmend::glow(std::string_view tool, bool on) const {
  // The jet is recognised by the end of its path, so "roxyZoom.jet" gets the wider glow but a bare
  // "jet" would not. A default Glow switches the light off.
  child(tool).setGlow(!on ? Glow{} : tool.ends_with(".jet") ? kJetGlow : kToolGlow);
}

void Step6_Vetmend::zoomTools(const Frame& frame) const {
  // The close-up's torch is not in this list and has to be posed separately by the callers.
  for (const char* tool : {"jet", "sucker", "cutter", "brush", "pogo"})
    pose(std::string("roxyZoom.") + tool, frame);
}

// The torch bar is full: the torch goes back and the close-up shrinks.
void Step6_Vetmend::afterTorch() {
  // The torch and the brush count moves in the same rubTimer2. A single move left over from the
  // torch would otherwise make the first brush stroke work after one move instead of two.
  rubTimer2 = 0;
  putTorchAway("roxyZoom", Frame("zoomout"));
}

void Step6_Vetmend::chooseActivity() {
  // Each call takes one step, chosen by the wish the last treatment left behind: h_paste1 leads to
  // the brush, h_jet to the sucker, h_sucker to the cutter and h_cutter to the teeth. The brush
  // has no branch because brushTeeth moves on to the jet itself. With a wish not listed, such as
  // h_torchmoving, nothing happens.
  const std::string wish(doctorAsks.bubble.wish());
  // Moves the light from the finished tool to the next and changes the picture without opening the
  // bubble. The pick-ups in the close-up look at that picture alone, so this change is what
  // unlocks the next tool.
  const auto next = [this](std::string_view off, std::string_view label, std::string_view on) {
    glow(off, false);
    doctorAsks.bubble.picture().gotoAndStop(Frame(std::string(label)));
    playEffects("HighlightSound");
    glow(on, true);
  };
  if (wish == "h_camera") {
    // Back from the camera, the cat still has the opener in its mouth, so the doctor next asks for
    // it to be taken out.
    pose("roxy1", Frame("mouth opener3"));
    showDHint("h_opener2");
    setDHintPos(kDoctorAsksAt);
    pose("camera", 1);
  } else if (wish == "h_opener5") {
    openCleaning();
  } else if (wish == "h_paste1") {
    pose("roxyZoom.pogo.paste1", 1);
    next("roxyZoom.pogo.paste1", "h_brush2", "roxyZoom.brush");
  } else if (wish == "h_jet") {
    next("roxyZoom.jet", "h_sucker", "roxyZoom.sucker");
  } else if (wish == "h_sucker") {
    next("roxyZoom.sucker", "h_cutter", "roxyZoom.cutter");
  } else if (wish == "h_cutter") {
    doctorAsks.bubble.picture().gotoAndStop(Frame("h_teeth"));
    playEffects("HighlighLoop");
    child("teeth").gotoAndPlay(2);
  }
}

void Step6_Vetmend::openCleaning() {
  child("roxyZoom").gotoAndPlay(2);
  doctorMood.timer.reset();
  pose("doctor", Frame("normal"));
  // The tools in the ward vanish while their twins in the close-up are in use; zoomedOut puts them
  // back.
  for (const char* tool : {"jet", "pogo", "brush", "cutter", "sucker"}) pose(tool, Frame("blank"));
  pose("roxyZoom.roxy1", Frame("brushing"));
  playEffects("GermAttack");
  // The picture changes after the close-up has started. Its frame 2 handler treats h_opener5 and
  // h_paste1 alike, as neither is the torch nor the camera, so it shows the cleaning tools either
  // way.
  doctorAsks.bubble.picture().gotoAndStop(Frame("h_paste1"));
  playEffects("HighlightSound");
  glow("roxyZoom.pogo.paste1", true);
}

// The close-up's frame 2: which of its tools show, by the visit.
void Step6_Vetmend::zoomFrame2() {
  const std::string_view wish = doctorAsks.bubble.wish();
  if (wish == "h_torch") {
    zoomTools(Frame("blank"));
  } else if (wish == "h_camera") {
    zoomTools(Frame("blank"));
    // In the camera visit neither the torch nor the cleaning tools show, so the view holds just
    // the cat.
    pose("roxyZoom.torch", Frame("blank"));
  } else {
    pose("roxyZoom.torch", Frame("blank"));
    zoomTools(1);
  }
}

// The close-up open: the torch view asks its rubbing in the doctor's bubble; the others let the germs loose.
void Step6_Vetmend::zoomActivity() {
  const std::string_view wish = doctorAsks.bubble.wish();
  if (wish == "h_torch") {
    Clip& bubble = doctorAsks.bubble.clip();
    bubble.show();
    // The bubble goes straight to its "end" frame instead of playing its opening. The new picture
    // h_torchmoving is the condition onMove waits for, so the bar cannot fill before this point.
    bubble.gotoAndStop(Frame("end"));
    doctorAsks.bubble.picture().gotoAndStop(Frame("h_torchmoving"));
    doctorMood.hintCalled = false;
    setDHintPos(kDoctorAsksAt);
    zoomTools(Frame("blank"));
    return;
  }
  // Reached by the camera and the cleaning visits. In the cleaning, brushTeeth ends this sound
  // once both rows are clean.
  playEffects("germattck");
  pose("roxyZoom.torch", Frame("blank"));
  hide("roxyZoom.torchBar");
  zoomTools(wish == "h_camera" ? Frame("blank") : Frame(1));
}

void Step6_Vetmend::zoomedOut() {
  // The wish is handled before the flags. After the torch the wish has no branch there, and
  // isCamera brings up the opener; after the camera, its drop has cleared isCamera, so h_camera
  // alone leads on to h_opener2.
  chooseActivity();
  if (isCamera) {
    showDHint("h_opener");
    setDHintPos(kDoctorAsksAt);
  } else if (std::exchange(isTeethHint, false)) {
    // std::exchange reads the flag and clears it in one go, so the laughter and the return of the
    // tools happen once for each time it is set.
    playEffects("DocLaugh");
    playEffects("JackLaugh");
    both(Frame("laugh1"), Frame("laugh1"));
    for (const char* tool : {"jet", "sucker", "cutter", "brush", "pogo"}) pose(tool, 1);
    pose("roxy1", Frame("mouthOpener"));
  }
}

void Step6_Vetmend::onMove(Event&) {
  const Point at = stage().pointer();
  if (carry.carrying("Dtorch") && dhintShows("h_torchmoving") && posed("roxyZoom", Frame("activity"))) {
    pose("doctor", Frame("normal"));
    Clip& bar = child("roxyZoom.torchBar");
    // Moves off the cat are ignored but do not clear the count. Two moves on it add one frame, so
    // from frame 1 it takes 22 moves to reach frame 12, where the bar is full; from kBarLast on it
    // stays put.
    if (!child("roxyZoom.hitcat").box().contains(at) || bar.currentFrame() >= kBarLast) return;
    if (++rubTimer2 < 2) return;
    rubTimer2 = 0;
    bar.nextFrame();
    return;
  }
  if (!carry.carrying("Dbrush")) return;
  pointAt(1);
  // Both wishes are accepted because SetHand turns h_brush2 into h_brushing once the brush is in
  // hand, and a move may come before or after that.
  if ((dhintShows("h_brush2") || dhintShows("h_brushing")) && posed("roxyZoom", Frame("activity")))
    brushTeeth();
}

// Both rows on the one counter: two moves over a row brush it three frames cleaner.
void Step6_Vetmend::brushTeeth() {
  // While brushing, the two row areas replace the cat's whole area, which opens again when both
  // rows are done.
  enable("roxyZoom.hitcat", false);
  enable("roxyZoom.upperhit");
  enable("roxyZoom.lowerhit");
  doctorMood.hintCalled = false;
  doctorMood.timer.reset();
  pose("doctor", Frame("normal"));
  pose("roxyZoom.roxy1", 5);
  const Point at = stage().pointer();
  Clip& teeth = child("roxyZoom.roxy1.teeth");
  for (auto [row, area] :
       {std::pair{"upper", "roxyZoom.upperhit"}, std::pair{"lower", "roxyZoom.lowerhit"}}) {
    Clip& teethRow = teeth.child(row);
    // A clean row is skipped, so further moves over it neither count nor play the sound. From
    // frame 1 each row needs four moves, two for each stroke. As the count is shared, one move
    // over the upper row and one over the lower give a stroke to the lower.
    if (teethRow.currentFrame() > kRowCleanFrom || !child(area).box().contains(at)) continue;
    if (++rubTimer2 < 2) continue;
    rubTimer2 = 0;
    playEffects("Brushing");
    teethRow.gotoAndStop(teethRow.currentFrame() + kRowStep);
  }
  // Both rows must be clean before anything below runs. It then runs once, because removing the
  // brush from the hand ends the condition under which onMove calls here.
  if (teeth.child("upper").currentFrame() < kRowCleanFrom ||
      teeth.child("lower").currentFrame() < kRowCleanFrom)
    return;
  enable("roxyZoom.upperhit", false);
  enable("roxyZoom.lowerhit", false);
  removeDragObject();
  pose("roxyZoom.brush", 1);
  glow("roxyZoom.brush", false);
  // The jet, the sucker, the cutter and the teeth are all dropped on this area, so the rest of the
  // cleaning depends on its being opened again.
  enable("roxyZoom.hitcat");
  doctorMood.timer.reset();
  pose("doctor", Frame("normal"));
  stopSound(SOUND_BRUSHING);
  stopSound(SOUND_GERMATTACK);
  doctorAsks.bubble.hide();
  playEffects("HighlightSound");
  // The picture is set while the bubble is hidden: h_jet makes the jet available without a bubble
  // over the close-up.
  doctorAsks.bubble.picture().gotoAndStop(Frame("h_jet"));
  doctorMood.hintCalled = false;
  pose("roxyZoom.jet", Frame("spraying"));
  glow("roxyZoom.jet", true);
  updateScoreBar();
}

void Step6_Vetmend::onOver(Event& over) {
  if (over.target.name() == "btnNext") sound().playSound(SOUND_MOUSEBUTTON);
}

void Step6_Vetmend::onOut(Event& out) {
  const std::string& name = out.target.name();
  if (name == "btnNext") stopSound(SOUND_MOUSEBUTTON);
  // The brushing sound must not go on once the brush has left a row, even though the brush is
  // still in hand.
  if ((name == "upperhit" || name == "lowerhit") && carry.carrying("Dbrush")) stopSound(SOUND_BRUSHING);
}

// The one press that carries nothing: Jake, asked to tell what is wrong.
// The stethoscope, once taken, is done with.
std::string Step6_Vetmend::attachDragObject(const std::string& name) {
  std::string copy = Step_Ward::attachDragObject(name);
  // The area is shut only after the base class reports the stethoscope as the copy in hand. The
  // drop that puts the cat down is what opened it.
  if (copy == "Dstethoscope") enable("stethoscope", false);
  return copy;
}

// Jack answers where he stands; the rest is picked up.
void Step6_Vetmend::setPresses() {
  const auto blank = [this](std::string_view holder) { pose(holder, Frame("blank")); };
  const auto doc = [this](const char* wish) { return whenShown(doctorAsks, wish); };
  // Inside the cleaning close-up the bubble stays shut: the doctor's wish alone opens the tool.
  const auto cleaning = [this](const char* wish) -> Condition {
    return [this, wish] { return dhintShows(wish); };
  };
  // "jackhit" is listed here and among the pick-ups. The two never compete, since one needs the
  // wish h_jack and the others h_roxy, and a bubble holds one wish at a time.
  pressTable = {
      {.on = "jackhit",
       .when = [this] { return jake.bubble.wish() == "h_jack" && pointsAt("hand_jack"); },
       .then =
           [this] {
             doctorMood.timer.reset();
             resetHint(jake);
             pointAt(1);
             pose("doctor", Frame("lookroxy"));
             pose("jack", Frame("say unwell"));
             playEffects("RoxyEntry");
             updateScoreBar();
           }},
  };
  // A tool of the close-up, taken to where the hand points.
  const auto zoomTool = [this, blank, cleaning](const char* tool, const char* wish, const char* copy,
                                                std::function<void()> also) {
    // The names are kept as plain pointers inside stored functions, so they must be string
    // literals or something else that lives as long as the table. The jet passes an empty function
    // for also, and calling that would throw, hence the test.
    return Press{.on = tool, .when = cleaning(wish), .copy = copy, .then = [this, blank, tool, also] {
                   doctorAsks.bubble.hide();
                   blank(std::string("roxyZoom.") + tool);
                   pointAt("hand_zoom");
                   if (also) also();
                 }};
  };
  picks = {
      {.on = "jackhit",
       .when = whenShown(jake, "h_roxy"),
       .copy = "Droxy",
       .then =
           [this] {
             // The floor accepts the cat just while it is being carried; the drop closes the area
             // again.
             enable("hitfloor");
             pose("jack", Frame("normal"));
             friendMood.timer.reset();
           }},
      {.on = "torch",
       .when = doc("h_torch"),
       .copy = "Dtorch",
       .then =
           [this, blank] {
             doctorMood.timer.reset();
             blank("torch");
             // Taking the torch opens the close-up at once. The bubble is hidden here and comes
             // back with the rubbing hint when the close-up is fully open.
             child("roxyZoom").gotoAndPlay(2);
             pose("roxyZoom.roxy1", 2);
             blank("roxyZoom.torch");
             show("roxyZoom.torchBar");
             doctorAsks.bubble.hide();
             pose("doctor", Frame("normal"));
           }},
      {.on = "opener",
       .when = either(doc("h_opener"), doc("h_opener3")),
       .copy = "Dopener",
       .then =
           [this, blank] {
             // Three different pick-ups share the copy name Dopener. Its frame shows which it is:
             // 1 for the first opener, 2 for the second, 3 for one taken out of the cat's mouth.
             // The drops tell them apart by the wish, not by this frame.
             pose("Dopener", 1);
             blank("opener");
             pose("jack", Frame("normal"));
           }},
      {.on = "rat", .when = doc("h_rat"), .copy = "Drat", .then = [blank] { blank("rat"); }},
      {.on = "opener1",
       .when = either(doc("h_opener1"), doc("h_opener5")),
       .copy = "Dopener",
       .then =
           [this, blank] {
             pose("Dopener", 2);
             blank("opener1");
             pose("jack", Frame("normal"));
           }},
      {.on = "camera", .when = doc("h_camera"), .copy = "Dcamera", .then = [blank] { blank("camera"); }},
      {.on = "roxy1",
       .when = either(doc("h_opener2"), doc("h_opener6")),
       .copy = "Dopener",
       .then =
           [this] {
             pose("Dopener", 3);
             pose("roxy1", Frame("normal"));
             pose("opener1", Frame("outline"));  // its place shows where it goes back
             // The table takes the opener back from here until the drop shuts it again.
             enable("hittable");
           }},
      {.on = "roxy1",
       .when = whenShown(jake, "h_roxy11"),
       .copy = "Droxy",
       .then = [blank] { blank("roxy1"); }},
      {.on = "paste1",
       .when = cleaning("h_paste1"),
       .copy = "Dpaste",
       .then =
           [this, blank] {
             blank("roxyZoom.pogo.paste1");
             doctorAsks.bubble.hide();
             pointAt("hand_brushdrop");
           }},
      {.on = "brush",
       .when = cleaning("h_brush2"),
       .copy = "Dbrush",
       .then =
           [this, blank] {
             // Shut already at the pick-up, so the cat's whole area does not compete with the
             // tooth rows when the brush arrives.
             enable("roxyZoom.hitcat", false);
             blank("roxyZoom.brush");
             doctorAsks.bubble.hide();
           }},
      zoomTool("jet", "h_jet", "Djet", {}),
      zoomTool("sucker", "h_sucker", "Dsucker", [this] { pose("roxyZoom.roxy1", Frame("water")); }),
      zoomTool("cutter", "h_cutter", "Dcutter", [this] { pose("roxyZoom.roxy1", 9); }),
      {.on = "hitteeth",
       .when = [this] { return dhintShows("h_teeth") && posed("teeth", Frame("activity")); },
       .copy = "Dteeth",
       .then =
           [this] {
             doctorAsks.bubble.hide();
             stopSound(SOUND_HIGHLIGHTLOOP);
             child("teeth").gotoAndPlay(Frame("return"));
             pose("roxyZoom.roxy1", 10);
             pointAt("hand_zoom");
           }},
  };
}

void Step6_Vetmend::SetHand() {
  // With empty hands the pointer shows which opener to lift out. If one is already carried, the
  // lines below override this with the place to drop it.
  if (doctorAsks.bubble.restsOn("h_opener2") || doctorAsks.bubble.restsOn("h_opener6"))
    pointAt("hand_pickOpener");
  if (!carry.carrying()) return;
  const std::string& copy = carry.copy().name();
  const std::string_view wish = doctorAsks.bubble.wish();
  if (copy == "Droxy" && jake.bubble.wish() == "h_roxy") return pointAt("hand_bed");
  if (copy == "Dbrush" && wish == "h_brush2") {
    // This runs once for each pick-up: the new picture no longer matches h_brush2, so later calls
    // fall through to the line that sets the pointer to frame 1.
    doctorAsks.bubble.picture().gotoAndStop(Frame("h_brushing"));
    setDHintPos(kDoctorAsksAt);
    Clip& bubble = doctorAsks.bubble.clip();
    bubble.show();
    bubble.gotoAndStop(Frame("end"));
    doctorMood.hintCalled = false;
    return;
  }
  if (copy == "Dstethoscope" || copy == "Dbrush") return pointAt(1);
  // The openers with a special goal must be tested before the general line that sends any
  // remaining opener to the bed.
  if (copy == "Dopener" && wish == "h_opener3") return pointAt("hand_dustbin");
  if (copy == "Dopener" && (wish == "h_opener2" || wish == "h_opener6")) return pointAt("hand_opener");
  if (copy == "Dopener" || copy == "Dcamera" || copy == "Drat") return pointAt("hand_bed1");
}

void Step6_Vetmend::setDrops() {
  const auto onRoxy = [this](std::string copy, std::string wish, std::string part,
                             std::function<void()> then) {
    // Entries are found by copy and wish together, so several openers can be dropped on the same
    // cat with different results.
    drops.push_back({.copy = std::move(copy),
                     .when = when(doctorAsks, std::move(wish)),
                     .target = "roxy1.hitcat",
                     .part = std::move(part),
                     .then = std::move(then)});
  };
  // Inside the close-up: the doctor's wish, with the close-up open.
  const auto inZoom = [this](std::string copy, std::string wish, std::string part,
                             std::function<void()> then) {
    drops.push_back(
        {.copy = std::move(copy),
         .when = [this, wish] { return dhintShows(wish) && posed("roxyZoom", Frame("activity")); },
         .target = "roxyZoom.hitcat",
         .part = std::move(part),
         .then = std::move(then)});
  };
  // The common end of a treatment in the close-up. It hides the bubble but leaves its picture,
  // because chooseActivity needs the old wish to know which tool comes next.
  const auto treated = [this] {
    doctorAsks.bubble.hide();
    removeDragObject();
    updateScoreBar();
    doctorMood.timer.reset();
    pose("doctor", Frame("normal"));
    pointAt(1);
  };
  drops.push_back(
      {.copy = "Droxy", .when = when(jake, "h_roxy"), .target = "hitfloor", .part = "hitcat", .then = [this] {
         resetHint(jake);
         removeDragObject();
         pose("roxy1", Frame("normal"));
         // Once the cat is down, the floor closes and the stethoscope opens along with the wish
         // for it, so listening cannot begin earlier.
         enable("hitfloor", false);
         updateScoreBar();
         enable("stethoscope");
         showDHint("h_sscope");
         setDHintPos(kDoctorAsksAt);
         pose("jack", Frame("normal"));
         playEffects("RoxyEntry");
       }});
  onRoxy("Dopener", "h_opener", "hitopener", [this] {
    resetDHint();
    removeDragObject();
    pose("roxy1", Frame("mouth opener"));
    pose("doctor", Frame("normal"));
    updateScoreBar();
  });
  onRoxy("Drat", "h_rat", "hitrat", [this] {
    resetDHint();
    // The first opener reappears on its place after the toy, ready to be picked up again under
    // h_opener3.
    pose("opener", 1);
    removeDragObject();
    doctorMood.timer.reset();
    both(Frame("lookroxy"), Frame("lookroxy"));
    playEffects("CatMeow");
    pose("roxy1", Frame("Play with rat toy"));
    updateScoreBar();
  });
  drops.push_back({.copy = "Dopener",
                   .when = when(doctorAsks, "h_opener3"),
                   .target = "dustbin.hitdustbin",
                   .part = "hitopener",
                   .then = [this] {
                     // This opener is thrown away, so unlike the table drops it is not put back on
                     // its place.
                     resetDHint();
                     removeDragObject();
                     child("dustbin").gotoAndPlay(2);
                     enable("hittable", false);
                     pose("doctor", Frame("normal"));
                     updateScoreBar();
                   }});
  onRoxy("Dopener", "h_opener1", "hitopener", [this] {
    resetDHint();
    removeDragObject();
    pose("roxy1", Frame("mouth opener1"));
    pose("rat", 1);
    showDHint("h_camera");
    setDHintPos(kDoctorAsksAt);
    updateScoreBar();
    pose("doctor", Frame("normal"));
  });
  onRoxy("Dcamera", "h_camera", "", [this] {
    // The wish stays h_camera on purpose of the steps after it: the close-up's handlers use it to
    // hide the tools, and chooseActivity uses it to go on to h_opener2. Clearing isCamera stops
    // zoomedOut from asking for the first opener again.
    pose("roxy1", Frame("Mouth with camera"));
    doctorMood.hintCalled = false;
    both(Frame("lookroxy"), Frame("lookroxy"));
    isCamera = false;
    doctorMood.timer.reset();
    doctorAsks.bubble.hide();
    removeDragObject();
    updateScoreBar();
    pointAt(1);
  });
  const auto onTable = [this](std::string wish, std::function<void()> then) {
    drops.push_back({.copy = "Dopener",
                     .when = when(doctorAsks, std::move(wish)),
                     .target = "hittable",
                     .part = "hitopener",
                     .then = std::move(then)});
  };
  // Both table drops return the opener to the tray and shut the table; this one sends the doctor
  // into his next talk, while h_opener6 hands the turn to Jack.
  onTable("h_opener2", [this] {
    resetDHint();
    removeDragObject();
    pose("opener1", 1);
    enable("hittable", false);
    pose("doctor", Frame("dailog3"));
    updateScoreBar();
  });
  onRoxy("Dopener", "h_opener5", "hitopener", [this] {
    resetDHint();
    removeDragObject();
    pose("roxy1", Frame("mouth opener3"));
    // The wish must still read h_opener5 here, since that is what makes chooseActivity open the
    // cleaning close-up.
    chooseActivity();
    updateScoreBar();
    pose("doctor", Frame("normal"));
  });
  drops.push_back({.copy = "Dpaste",
                   .when = [this] { return dhintShows("h_paste1"); },
                   .target = "roxyZoom.brush",
                   .then =
                       [this, treated] {
                         // The paste is dropped on the brush, not on the cat: frame 2 is the
                         // brush's look after that. The wish h_paste1 remains as the cue for
                         // moving on to h_brush2.
                         pose("roxyZoom.brush", 2);
                         treated();
                       }});
  inZoom("Djet", "h_jet", "hitjet", [this, treated] {
    pose("roxyZoom.roxy1", Frame("jet"));
    treated();
  });
  inZoom("Dsucker", "h_sucker", "", [this, treated] {
    pose("roxyZoom.roxy1", Frame("sucker"));
    treated();
  });
  drops.push_back(
      {.copy = "Dcutter",
       .when = [this] { return open(doctorAsks, "h_cutter") && posed("roxyZoom", Frame("activity")); },
       .target = "roxyZoom.hitcat",
       .then =
           [this, treated] {
             // The cutting animation sits inside the pose that picking up the cutter has set,
             // frame 9, so that pose must come first.
             child("roxyZoom.roxy1.cuttinganim").gotoAndPlay(2);
             treated();
           }});
  inZoom("Dteeth", "h_teeth", "", [this, treated] {
    // The pose is set again before its child is played, as the animation is looked up inside frame
    // 10.
    pose("roxyZoom.roxy1", 10);
    child("roxyZoom.roxy1.anim").gotoAndPlay(2);
    treated();
  });
  onTable("h_opener6", [this] {
    resetDHint();
    removeDragObject();
    pose("opener1", 1);
    pose("doctor", Frame("normal"));
    enable("hittable", false);
    // The doctor's part ends here. The next wish is in Jack's bubble, and it is what allows the
    // cat to be picked up again.
    showJHint("h_roxy11");
    setJHintPos(kJakeAsksAt);
    updateScoreBar();
  });
  drops.push_back({.copy = "Droxy",
                   .when = when(jake, "h_roxy11"),
                   .target = "jack.jackhit",
                   .part = "hitcat",
                   .then = [this] {
                     // The last drop in the table: the cat goes back to Jack, who thanks the
                     // doctor, and no further wish is set.
                     resetHint(jake);
                     removeDragObject();
                     pose("jack", Frame("tydoc"));
                     pose("doctor", Frame("lookroxy"));
                     updateScoreBar();
                   }});
}

}  // namespace glowbox::vetmend
