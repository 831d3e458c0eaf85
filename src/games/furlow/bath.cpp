/*
 * Runs the bath as a chain of wishes. The wish in the hint bubble decides which drop or rub
 * counts; its handler changes the poses, updates the score bar and either opens the next wish or
 * starts a clip whose end moves the story on. Picking up a tool and the tick in afterBar also
 * change the wish, from h_injection to h_bunny or from h_soap to h_movesoap. Wrong presses reach
 * penalise through the pressed field, and bunnynoCount decides how the bunny answers them.
 */
#include "bath.h"

#include "stage/stage.h"

namespace glowbox::furlow {
namespace {

constexpr Point kPillowBubble{309, 207};
constexpr int kMugPoured = 3;  // the mug's frame after the second rinse

// A wrong press moves her from the first face to the second. Faces ending in 1 stay within their
// own set, from "watch1" to "tense1", so a press doesn't switch her to the other set.
const MoodTable kLumiUpset{
    {"normal", "tense", "tense"},
    {"watch", "tense", "tense"},
    {"tense", "sobbing", "sobbing"},
    {"sobbing", kStays},
    {"cry", kStays},
    {"normal1", "tense1", "tense"},
    {"watch1", "tense1", "tense"},
    {"tense1", "sobbing1", "sobbing"},
    {"sobbing1", kStays},
    {"cry1", kStays},
};

}  // namespace

Step2_Furlow::Step2_Furlow(Game& game)
    : Step_Furlow(game, {.number = 2,
                         .seconds = 240,
                         .bar = {.window = 20, .interval = 3},
                         .firstWishTick = 8,
                         .bonusPerSecond = 5}) {
  lumiMood.first = {60, {{"normal", "watch", "watch"}, {"normal1", "watch1", "watch"}}};
  // Left alone she swings between tense and sobbing until a reset, as "tense" leads to "sobbing"
  // and "sobbing" back to "tense"; "cry" is left but not entered here.
  lumiMood.later = {80,
                    {{"watch", "tense", "tense"},
                     {"tense", "sobbing", "sobbing"},
                     {"sobbing", "tense", "tense"},
                     {"cry", "sobbing", "sobbing"},
                     {"watch1", "tense1", "tense"},
                     {"tense1", "sobbing1", "sobbing"},
                     {"sobbing1", "tense1", "tense"},
                     {"cry1", "sobbing1", "sobbing"}}};
  // Only the muddy bunny frets by itself.
  bunnyMood.first = {90, {{"mudtense", "mudwatch", "bhappy"}}};
  bunnyMood.later = {100, {{"mudwatch", "mudsob", "bsobbing"}, {"mudsob", "mudtense"}}};

  const auto rinseWanted = [this] { return hint.restsOn("h_mug1") || hint.restsOn("h_mug2"); };
  drops = {
      {.copy = "Dmug",
       .when = rinseWanted,
       .cue = "pickLumiHand",
       .target = "baby.babyhit",
       .then = [this] { giveMug(); }},
      {.copy = "Dbrush",
       .when = [this] { return hint.wish() == "h_brush"; },
       .target = "baby.babyhit",
       .then = [this] { giveBrush(); }},
      {.copy = "Dbandage",
       .when = [this] { return hint.wish() == "h_lumi"; },
       .target = "baby.babyhit",
       .then = [this] { giveBandage(); }},
      {.copy = "Dinjection",
       .when = [this] { return hint.wish() == "h_bunny" && carry.copy().currentFrame() == 1; },
       .target = "bunny1.hit",
       .then = [this] { giveInjection(); }},
  };
  setRubs();
}

// The soap lathers a spot only while it moves over it; the cloth wipes a drop at every second stroke.
void Step2_Furlow::setRubs() {
  const auto soapSpot = [](const char* spot) {
    return Rubbing::Spot{.clip = spot, .change = Rubbing::Change::Play, .area = std::string(spot) + ".hit"};
  };
  const auto drop = [](const char* drop) {
    return Rubbing::Spot{.clip = drop, .change = Rubbing::Change::Fade};
  };
  // Waits for h_movesoap, which afterBar sets, so soap moved over the bunny under h_soap does
  // nothing yet.
  rubs.emplace_back(
      Rubbing::Rules{.when = [this] { return carry.inHand("Dsoap") && hint.wish() == "h_movesoap"; },
                     .spots = {soapSpot("bunny.foam1"), soapSpot("bunny.foam2")},
                     .lands = Rubbing::Lands::InBox,
                     .stroked =
                         [this] {
                           pose("baby", "normal");
                           lumiMood.reset();
                           hide("pickbunnyHand");
                         },
                     .then = [this] { soaped(); }});
  rubs.emplace_back(
      Rubbing::Rules{.when = [this] { return carry.inHand("Dcloth") && hint.restsOn("h_movecloth"); },
                     .spots = {drop("bunny1.wetbunny.drop1"), drop("bunny1.wetbunny.drop2")},
                     .lands = Rubbing::Lands::InBox,
                     .strokesPerChange = 2,
                     .stroked =
                         [this] {
                           pose("baby", "normal1");
                           lumiMood.reset();
                         },
                     .then = [this] { wiped(); }});
}

void Step2_Furlow::setInitState() {
  hide({"givebandage", "placePillow", "pickbunnyHand", "pickLumiHand", "putbunny"});
  pose("bunny", "mudtense");
  // The bunny takes no press until afterBar has turned h_soap into h_movesoap.
  child("bunny").setPressable(false);
  pose("bunny1", "blank");
  child("bandage").setPressable(false);
}

void Step2_Furlow::BabyReaction() {
  if (showing("baby")) tickMood(lumiMood, {&child("baby")});
}

// The rubbing tools start to work once their wish is fully open; the bandage waits for its own.
void Step2_Furlow::afterBar() {
  // The label in the open bubble is swapped in place, and both rubs wait for the swapped one. With
  // h_soap at rest and the soap in hand, one call gives h_movesoap, after which the test no longer
  // matches.
  if (carry.carrying() && hint.rests()) {
    if (carry.carrying("Dcloth") && hint.wish() == "h_cloth") pose("hint.hint", "h_movecloth");
    if (carry.carrying("Dsoap") && hint.wish() == "h_soap") {
      pose("hint.hint", "h_movesoap");
      show("pickbunnyHand");
      child("bunny").setPressable(true);
    }
  }
  if (!carry.carrying() && hint.restsOn("h_bandage")) child("bandage").setPressable(true);
}

// Picking up

void Step2_Furlow::attachDragObject(const std::string& name) {
  const bool open = hint.rests();
  if (name == "mug") {
    // Frame 3 of the mug becomes frame 2 of the copy, other frames become 1; onMotionFinish maps
    // them back. The frame is read before pickUp takes the clip.
    const bool poured = child("mug").currentFrame() == kMugPoured;
    pickUp("Dmug", &child("mug"));
    pose("Dmug", poured ? 2 : 1);
    // The hand shows while the bubble still opens: the drop itself waits for it to rest.
    if (hint.shows("h_mug1") || hint.shows("h_mug2")) show("pickLumiHand");
  } else if (name == "injection1") {
    // The wish moves on to h_bunny at pickup, so a second press on the syringe ends here.
    if (!open || hint.wish() != "h_injection") return;
    pickUp("Dinjection", nullptr);
    pose("injection1", 2);
    pose("hint.hint", "h_bunny");
    show("putbunny");
  } else if (name == "bandage") {
    if (!open || hint.wish() != "h_bandage") return;
    pickUp("Dbandage", nullptr);
    hide("bandage");
    pose("hint.hint", "h_lumi");
    show("givebandage");
  } else if (name == "soap" || name == "brush" || name == "cloth") {
    pickUp("D" + name, &child(name));
    if (name == "brush" && hint.wish() == "h_brush") show("pickLumiHand");
    // Rubbed, not dropped: while its wish is up, a press elsewhere keeps it in hand.
    const std::string wish{hint.wish()};
    if ((name == "soap" && (wish == "h_soap" || wish == "h_movesoap")) ||
        (name == "cloth" && (wish == "h_cloth" || wish == "h_movecloth")))
      carry.forgetHome();
  }
}

void Step2_Furlow::onMotionFinish(Clip& home) {
  const bool mugWish = hint.shows("h_mug1") || hint.shows("h_mug2");
  // While pickLumiHand shows, clickActivity takes a press on Lumi as the "movebaby" step, so the
  // hand has to go when the mug or brush comes home unused.
  if ((home.name() == "mug" && mugWish) || (home.name() == "brush" && hint.wish() == "h_brush"))
    hide("pickLumiHand");
  if (home.name() == "mug")
    home.gotoAndStop(child("Dmug").currentFrame() == 2 ? kMugPoured : 1);
  else
    home.gotoAndStop(1);
}

// Drops

void Step2_Furlow::giveMug() {
  // Hiding the bubble must leave its wish readable: the pouring clip asks for h_mug1 or h_mug2 at
  // its end to tell the first rinse from the second.
  hint.hide();
  hide("pickLumiHand");
  pose("baby", "pourwater");
  updateScoreBar();
}

void Step2_Furlow::giveBrush() {
  hide("pickLumiHand");
  playEffects("brush");
  hint.hide();
  hide("table1");
  pose("bunny", "blank");
  bunnynoCount = 0;
  pose("baby", "brushing");
  updateScoreBar();
}

void Step2_Furlow::giveBandage() {
  hide({"givebandage"});
  hint.hide();
  pose("baby", "normalbandage");
  show("putbunny");
  updateScoreBar();
  // The press on bunny1 checks this wish, the "normalbandage" pose and putbunny together, so all
  // three are set up here.
  hint.showHint("h_wrapbunny");
}

// No new wish opens yet: the bunny must first be pressed on its hit spot, and the needle clip then
// shows h_bandage at its end.
void Step2_Furlow::giveInjection() {
  hint.hide();
  hide("putbunny");
  pose("baby", "normal1");
  lumiMood.reset();
  pose("bunny1", "injection1");
  bunnynoCount = 0;
  playEffects("bsobbing");
  updateScoreBar();
}

void Step2_Furlow::soaped() {
  // Soap picked up for its wish has forgotten its home, so its clip is put back to frame 1 by
  // hand.
  pose("soap", 1);
  removeDragObject();
  hint.showHint("h_brush");
  updateScoreBar();
}

void Step2_Furlow::wiped() {
  pose("bunny1", "normal");
  bunnynoCount = 0;
  hint.hide();
  pose("cloth", 1);
  removeDragObject();
  updateScoreBar();
  hint.showHint("h_injection");
}

// Presses with nothing in hand

void Step2_Furlow::clickActivity(const std::string& name) {
  // A showing hand marks this step and the next as due, and hiding it keeps a second press from
  // scoring again.
  if (name == "bunny" && showing("pickbunnyHand")) {
    hide({"table1", "bunny"});
    pose("baby", "pickbunny");
    hide("pickbunnyHand");
    updateScoreBar();
  } else if ((name == "babyhit" || name == "baby") && showing("pickLumiHand") &&
             child("baby").box().contains(stage().pointer())) {
    pose("baby", "movebaby");
    showAt("bunny", "blanktub");
    bunnynoCount = 0;
    hide("pickLumiHand");
    updateScoreBar();
  } else if (name == "pillow" && posed("baby", "pillow") && child("baby.putbunny").currentFrame() == 1) {
    hide({"placePillow", "table1", "pillow"});
    child("baby.putbunny").gotoAndPlay(2);
    updateScoreBar();
    hint.moveTo(kPillowBubble, true);
  } else if (name == "hit" && posed("bunny1", "injection1") &&
             child("bunny1.bunnyinjection").currentLabel() != "giveinjection") {
    pose("baby", "normal1");
    child("bunny1.bunnyinjection").gotoAndPlay("giveinjection");
    playEffects("injection1");
    updateScoreBar();
  } else if (name == "bunny1" && hint.wish() == "h_wrapbunny" && posed("baby", "normalbandage") &&
             showing("putbunny")) {
    hint.hide();
    hide({"table1", "pillow"});
    pose("bunny1", "blank");
    hide({"bunny1", "putbunny"});
    pose("baby", "babybandage");
    updateScoreBar();
  }
}

// Wrong presses

void Step2_Furlow::penalise() {
  if (pressed == "baby" || pressed == "babyhit") upset(child("baby"), kLumiUpset);
  if (pressed == "bunny") upsetBunny(child("bunny"));
  if (pressed == "bunny1" || pressed == "hit") upsetBunny(child("bunny1"));
}

// From "normal", the first press gives count 1 and "sayno", which plays back to "normal"; the
// second gives 2, so the bunny sobs and the count returns to 0. Several steps that pose the bunny
// anew also clear the count, so the milder "sayno" comes first again.
void Step2_Furlow::upsetBunny(Clip& bunny) {
  ++bunnynoCount;
  if (posed(bunny.name(), "normal") || posed(bunny.name(), "watch")) {
    if (bunnynoCount == 1) {
      bunny.gotoAndStop("sayno");
      playEffects("bsayno");
    } else {
      bunnynoCount = 0;
      bunny.gotoAndStop("sob");
      playEffects("bsobbing");
    }
  } else if (&bunny == &child("bunny") && (posed("bunny", "mudtense") || posed("bunny", "mudwatch"))) {
    bunny.gotoAndStop("mudsob");
    playEffects("bsobbing");
  } else {
    return;
  }
  // Reached only when the press changed the bunny's pose; in other poses the method has returned
  // above and costs nothing.
  loseHappiness();
}

}  // namespace glowbox::furlow
