#include "kitchen.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/game.h"
#include "stage/stage.h"

namespace glowbox::furlow {
namespace {

constexpr int kWishes = 8;
constexpr int kFirstOrderTicks = 2, kOrderTicks = 4, kOrderSpread = 9;
constexpr int kJugFull = 1, kJugEmpty = 3;  // on the counter and on the shelf
constexpr int kBottleClosed = 2, kBottleOpen = 3, kBottleFilled = 11;
constexpr int kEmptyCopy = 1, kFullCopy = 2;  // of the bowl and the bottle in hand
// A tag names a thing from just below it, like a label on its basket or on the table's edge: over the thing
// it was taken for a mark that the thing was already taken.
constexpr float kTagBelow = -10;
constexpr float kTagUnderShelf = 160;
constexpr Point kUnderTheThing{14, 14};
constexpr float kFingerUp = 0.78f;

// Their frame goes one on for each thing taken, and one back for each put back.
const std::array kPiles{"tomato", "eggplant", "carrot1", "lecttuse1", "milk1", "bowl1"};
bool isPile(std::string_view name) { return std::ranges::find(kPiles, name) != kPiles.end(); }

// What each wish asks to be taken, by the bubble that shows it. The jug and the bottle in the fridge and the
// thrown eggplant have cues of their own.
using Takes = std::array<std::pair<std::string_view, std::string_view>, 10>;
constexpr Takes kLumiTakes{{{"h_milkjug1", "milkjug1"},
                            {"h_pickmilkjug", "milkjug1"},
                            {"h_pickmilk", "milk1"},
                            {"h_carrot", "carrot"},
                            {"h_lecttuse", "lecttuse"},
                            {"h_bowl", "bowl"},
                            {"h_food", "food"},
                            {"h_bunny1", "runbunny"},
                            {"h_bunny2", "runbunny"},
                            {"h_milk1", "milk2"}}};
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kBunnyTakes{
    {{"h_carrot1", "carrot1"},
     {"h_carrot2", "carrot1"},
     {"h_lecttuse1", "lecttuse1"},
     {"h_lecttuse2", "lecttuse1"},
     {"h_lecttuse3", "lecttuse1"},
     {"h_tomato", "tomato"},
     {"h_eggplant", "eggplant"},
     {"h_eggplant1", "eggplant"}}};

std::string_view taken(std::span<const std::pair<std::string_view, std::string_view>> takes,
                       std::string_view wish) {
  const auto row = std::ranges::find(takes, wish, &std::pair<std::string_view, std::string_view>::first);
  return row == takes.end() ? std::string_view{} : row->second;
}

}  // namespace

Step3_Furlow::Step3_Furlow(Game& game)
    : Step_Furlow(game, {.number = 3,
                         .seconds = 240,
                         .bar = {.window = 30, .interval = 9},
                         .firstWishTick = 8,
                         .bonusPerSecond = 5,
                         .brandsPage = true}),
      orders_(game.device().random, {"h_carrot1", "h_lecttuse1", "h_lecttuse2", "h_lecttuse3", "h_eggplant",
                                     "h_eggplant1", "h_tomato", "h_carrot2"}) {
  lumiMood.first = {60, {{"normal", "watch", "watch"}}, true};
  lumiMood.later = {80, {{"watch", "tense"}, {"tense", "sobbing"}, {"sobbing", "tense"}, {"cry", "sobbing"}}};
  bunnyMood.first = {80, {{"normal", "watch"}}, true};
  bunnyMood.later = {100, {{"watch", "placejump", "jump"}, {"placejump", "sad", "bsobbing"}}};
  hushedWhileCarried = {{{"Drunbunny"}, kBunnySounds}};

  const auto whole = [](const Clip& clip) { return clip.visible() && clip.stance().alpha >= 1; };
  nameTag.rows = {
      {"lecttuse1", kTagBelow, [this, whole] { return whole(child("lecttuse1")); }, {}, {}, "lecttuse"},
      {"tomato", kTagBelow},
      {"eggplant", kTagBelow},
      {"carrot1", kTagBelow, [this, whole] { return whole(child("carrot1")); }, {}, {}, "carrot"},
      // On the high shelf the tag hangs below the bottle, clear of the top buttons.
      {"milk2", 0, [this, whole] { return whole(child("milk2")); }, {}, kTagUnderShelf, "milk"},
  };
  milkAndFridgeDrops();
  feedingDrops();
}

void Step3_Furlow::setInitState() {
  hide({"bunnyhint", "opendoor", "formilk", "forbottle", "openbottle", "clickCap", "putmug", "giveLumi",
        "pickbowlHand", "bowlHere", "placeFood", "pickbringle", "placeeggp", "putbunny", "feedbunny",
        "placeHere", "takeHere"});
  hide({"carrot1", "lecttuse1", "milk1", "milk2", "milkjug1", "milkjug2", "bowl1", "bowl11", "tableeggp"});
}

void Step3_Furlow::firstWish() {
  hint.showHint("h_fridge");
  show("opendoor");
}

void Step3_Furlow::beforeClock() {
  if (orders_.tick()) getOrder();
}

void Step3_Furlow::afterBar() {
  if (!posed("baby", "milk")) stopSound(SOUND_DRINK);
}

void Step3_Furlow::whileWon() {
  hide("bighand");
  stopSound(SOUND_DRINK);
  hint.hide();
}

// The story's small steps

void Step3_Furlow::ghost(std::string_view place, float alpha) const {
  show(place);
  child(place).setAlpha(alpha);
}

// A faint copy where the carried thing goes, and a hand on it: the copy alone was not seen at a glance. The
// fingertip lies up and left of the middle, so that the thing set down there covers the hand and is seen put
// down rather than still asked for.
void Step3_Furlow::ghostPointed(std::string_view place) const {
  ghost(place);
  child("placeHere").setPosition(child(place).box().centre() - kUnderTheThing);
  show("placeHere");
}

// A hand on what the wish asks to be taken, as on the jug and the bottle in the fridge: with none, the food
// that the bunny asked for was taken for given already, and a thing to be put out for lying where it is. Over
// the bunny's food the hand comes from above, clear of the name below and of the bunny's bubble beside, and
// so it does to the caught bunny's ears, clear of its face and of the stage's foot.
void Step3_Furlow::pointHands() {
  std::string_view source;
  if (!carry.carrying()) {
    if (bunnyhint.showing()) source = taken(kBunnyTakes, bunnyhint.wish());
    if (hint.showing()) source = taken(kLumiTakes, hint.wish());
  }
  const bool inFridge = source == "carrot" || source == "lecttuse";
  hide({"takeHere", "takeFood"});
  if (source.empty() || (inFridge && !posed("door", 2)) || !child(source).visible()) return;
  const Rect box = child(source).box();
  const bool fromAbove = source == "runbunny" || taken(kBunnyTakes, bunnyhint.wish()) == source;
  const char* hand = fromAbove ? "takeFood" : "takeHere";
  // From below, the fingertip on the thing's foot, so that the hand lies under it rather than over it.
  child(hand).setPosition(fromAbove ? Point{box.centre().x, box.y + (source == "runbunny" ? 24.f : 8.f)}
                                    : Point{box.centre().x, box.y + box.height * kFingerUp});
  show(hand);
}

void Step3_Furlow::bothNormal() const {
  pose("baby", "normal");
  pose("bunny", "normal");
}

// Both timers, and the bunny's refusals.
void Step3_Furlow::calm() {
  lumiMood.reset();
  bunnyMood.reset();
  bunnynoCount = 0;
}

// Act 1: Lumi's milk, then the bunny's food out of the fridge

void Step3_Furlow::openFridge() {
  Clip& door = child("door");
  if (door.currentFrame() == 2) {
    show("opendoor");
    door.gotoAndStop(1);
    return;
  }
  hide("opendoor");
  door.gotoAndStop(2);
  if (fridgeopenCount == 0) {
    hint.showHint("h_milkjug");
    show("formilk");
  }
  if (fridgeopenCount == 1) hint.showHint("h_carrot");
  if (fridgeopenCount == 2) hint.showHint("h_lecttuse");
}

void Step3_Furlow::milkAndFridgeDrops() {
  const auto lumiWants = [this](const char* wish) { return [this, wish] { return hint.restsOn(wish); }; };
  const auto solid = [this](const char* place) {
    child(place).setAlpha(1);
    hide("placeHere");
  };
  drops = {
      {.copy = "Dmilkjug",
       .when = lumiWants("h_milkjug"),
       .target = "milkjug1",
       .then =
           [this, solid] {
             solid("milkjug1");
             pose("door", 1);
             ++fridgeopenCount;
             bothNormal();
             calm();
             updateScoreBar();
             hint.showHint("h_milk");
             show("forbottle");
           }},
      {.copy = "Dmilk",
       .when = lumiWants("h_milk"),
       .target = "milk1",
       .then =
           [this, solid] {
             solid("milk1");
             pose("milk1", kBottleClosed);
             bothNormal();
             calm();
             updateScoreBar();
           }},
      {.copy = "Dmilkjug",
       .when = lumiWants("h_milkjug1"),
       .target = "baby.hit",
       .then =
           [this] {
             hide({"giveLumi", "hint"});
             pose("baby", "pourmilk");
             updateScoreBar();
           }},
      {.copy = "Dmilkjug",
       .when = lumiWants("h_pickmilkjug"),
       .target = "milkjug2",
       .then =
           [this, solid] {
             hide({"putmug", "hint"});
             solid("milkjug2");
             bothNormal();
             bunnynoCount = 0;
             updateScoreBar();
             hint.showHint("h_pickmilk");
           }},
      {.copy = "Dmilk",
       .when = lumiWants("h_pickmilk"),
       .target = "milk2",
       .then =
           [this, solid] {
             hint.hide();
             solid("milk2");
             bothNormal();
             bunnynoCount = 0;
             updateScoreBar();
             hint.showHint("h_fridge");
           }},
      {.copy = "Dcarrot",
       .when = lumiWants("h_carrot"),
       .target = "carrot1",
       .then =
           [this, solid] {
             bothNormal();
             calm();
             solid("carrot1");
             ++fridgeopenCount;
             updateScoreBar();
             hint.showHint("h_lecttuse");
           }},
      {.copy = "Dlecttuse", .when = lumiWants("h_lecttuse"), .target = "lecttuse1", .then = [this, solid] {
         solid("lecttuse1");
         placeLettuce();
       }}};
}

// The last thing out of the fridge starts the bunny's wishes.
void Step3_Furlow::placeLettuce() {
  hint.hide();
  pose("door", 1);
  child("door").setPresses(false, false);
  bothNormal();
  lumiMood.reset();
  bunnynoCount = 0;
  updateScoreBar();
  orders_.busy = false;
  orders_.setDelay(kFirstOrderTicks, kFirstOrderTicks + kOrderSpread);
}

// Act 2: the bunny's eight wishes

void Step3_Furlow::getOrder() {
  bothNormal();
  if (const auto wish = orders_.draw()) bunnyhint.showHint(*wish);
}

// The tomato and the eggplants score at the drop, though the bunny refuses them.
void Step3_Furlow::feedWish(const std::string& bunnyPose) {
  bunnyhint.hide();
  if (bunnyPose == "lecttuseeat") hide("feedbunny");
  pose("baby", "bunnywatch");
  pose("bunny", bunnyPose);
  lumiMood.reset();
  bunnynoCount = 0;
  updateScoreBar();
}

void Step3_Furlow::putEggplantBack() {
  hide({"placeeggp", "hint", "tableeggp"});
  bothNormal();
  lumiMood.reset();
  bunnynoCount = 0;
  child("eggplant").prevFrame();
  updateScoreBar();
  checkComplete();
}

void Step3_Furlow::checkComplete() {
  if (++totalToyCount == kWishes) {
    orders_.busy = true;
    pose("baby", "clap");
    pose("bunny", "watch");
    playEffects("clap");
    return;
  }
  orders_.busy = false;
  orders_.setDelay(kOrderTicks, kOrderTicks + kOrderSpread);
  if (totalToyCount % 2 == 1) {
    pose("bunny", "happy");
    playEffects("bhappy");
  } else {
    pose("bunny", "watch");
  }
}

// Act 3: the bowl, the spoon and the bottle

void Step3_Furlow::feedingDrops() {
  const auto bunnyWants = [this](std::vector<std::string> wishes) {
    return [this, wishes = std::move(wishes)] {
      return std::ranges::any_of(wishes, [this](const std::string& wish) { return bunnyhint.restsOn(wish); });
    };
  };
  const auto lumiWants = [this](const char* wish) { return [this, wish] { return hint.restsOn(wish); }; };
  const Drops more{
      {.copy = "Dcarrot1",
       .when = bunnyWants({"h_carrot1", "h_carrot2"}),
       .target = "bunny",
       .then = [this] { feedWish("carroteat"); }},
      {.copy = "Dlecttuse1",
       .when = bunnyWants({"h_lecttuse1", "h_lecttuse2", "h_lecttuse3"}),
       .target = "bunny",
       .then = [this] { feedWish("lecttuseeat"); }},
      {.copy = "Dtomato",
       .when = bunnyWants({"h_tomato"}),
       .target = "bunny",
       .then = [this] { feedWish("tomato"); }},
      {.copy = "Deggplant",
       .when = bunnyWants({"h_eggplant"}),
       .target = "bunny",
       .then = [this] { feedWish("eggplant"); }},
      {.copy = "Deggplant",
       .when = bunnyWants({"h_eggplant1"}),
       .target = "bunny",
       .then = [this] { feedWish("eggplant1"); }},
      {.copy = "Dtableeggp",
       .when = lumiWants("h_tableeggp"),
       .target = "eggplant",
       .then = [this] { putEggplantBack(); }},
      {.copy = "Dbowl",
       .when = lumiWants("h_bowl"),
       .target = "bowl1",
       .then =
           [this] {
             bothNormal();
             calm();
             child("bowl1").setAlpha(1);
             hide({"placeHere", "bowlHere"});
             updateScoreBar();
             hint.showHint("h_food");
           }},
      {.copy = "Dfood",
       .when = lumiWants("h_food"),
       .target = "baby.hit",
       .then =
           [this] {
             hide({"giveLumi", "hint"});
             pose("baby", "foodpour");
             updateScoreBar();
           }},
      {.copy = "Dbowl",
       .when = lumiWants("h_fillbowl"),
       .target = "bowl11",
       .then = [this] { setBowlBeforeBunny(); }},
      // The spoon alone goes by the pointer, and whatever the bubble is doing.
      {.copy = "Dspoon",
       .when = [this] { return bunnyhint.wish() == "eatbowl"; },
       .target = "bunny",
       .aim = Aim::Pointer,
       .then = [this] { feed(); }},
      {.copy = "Drunbunny",
       .when = lumiWants("h_bunny1"),
       .target = "bunny",
       .then =
           [this] {
             hide({"hint", "putbunny"});
             pose("baby", "bunnywatch");
             lumiMood.reset();
             pose("bunny", "normal");
             updateScoreBar();
             bunnyhint.showHint("eatbowl");
           }},
      {.copy = "Drunbunny",
       .when = lumiWants("h_bunny2"),
       .target = "baby.hit",
       .then =
           [this] {
             hide("giveLumi");
             playEffects("watch");
             pose("baby", "pickbunny");
             updateScoreBar();
             hint.showHint("h_milk1");
           }},
      {.copy = "Dmilk",
       .when = lumiWants("h_milk1"),
       .target = "baby.hit",
       .then =
           [this] {
             hide({"giveLumi", "hint"});
             pose("baby", "milk");
             playEffects("drink");
             bunnynoCount = 0;
             updateScoreBar();
           }},
  };
  drops.insert(drops.end(), more.begin(), more.end());
}

void Step3_Furlow::setBowlBeforeBunny() {
  hide({"hint", "placeFood", "pickbowlHand"});
  pose("baby", "bunnywatch");
  lumiMood.reset();
  pose("bunny", "smell");
  bunnynoCount = 0;
  child("bowl11").setAlpha(1);
  updateScoreBar();
}

void Step3_Furlow::attachSpoon() {
  isClickable = false;
  // Whatever was taken while the spoon filled goes home first, or its place would stay empty for good.
  putBack();
  pickUp("Dspoon");
  pose("Dspoon", 2);
  show("feedbunny");
}

void Step3_Furlow::putBack() {
  if (!carry.hasHome()) return removeDragObject();
  Clip& home = carry.home();
  home.setPresses(true, true);
  home.show();
  onMotionFinish(home);
  removeDragObject();
}

void Step3_Furlow::feed() {
  hide({"bunnyhint", "feedbunny"});
  pose("bowl11", child("bowl11").currentFrame() + 1);
  pose("baby", "bunnywatch");
  pose("bunny", "eat");
  bunnynoCount = 0;
  updateScoreBar();
}

// Presses with nothing in hand

void Step3_Furlow::clickActivity(const std::string& name) {
  const Point pointer = stage().pointer();
  const auto under = [&](std::string_view path) { return child(path).box().contains(pointer); };
  if (name == "door" && hint.restsOn("h_fridge")) return openFridge();
  if (name == "milk1" && posed("milk1", kBottleClosed) && under("milk1")) {
    hide("openbottle");
    pose("milk1", kBottleOpen);
    updateScoreBar();
    hint.showHint("h_milkjug1");
  } else if (name == "cap" && posed("milk1", kBottleFilled) && showing("clickCap") && under("milk1")) {
    hide("clickCap");
    pose("milk1", "fr_m2");
    bothNormal();
    bunnynoCount = 0;
    updateScoreBar();
    hint.showHint("h_pickmilkjug");
  } else if (name == "bowl11" && bunnyhint.shows("eatbowl") && under("bowl11")) {
    child("bowl11").gotoAndPlay(child("bowl11").currentFrame() + 1);
    bothNormal();
    lumiMood.reset();
    bunnynoCount = 0;
    updateScoreBar();
  }
}

// Picking up

void Step3_Furlow::attachDragObject(const std::string& name) {
  const std::string_view wish = hint.wish();
  Clip* home = find(name);
  std::string copy = "D" + name;
  if (name == "bowl1") {
    if (wish != "h_fillbowl") return;
    copy = "Dbowl";
    hide("pickbowlHand");
  } else if (name == "milk2") {
    copy = "Dmilk";
  } else if (name == "milkjug1" || name == "milkjug2") {
    copy = "Dmilkjug";
  } else if (name == "milk1") {
    if (wish != "h_pickmilk") return;
    copy = "Dmilk";
  }
  if (!home || !find(copy)) return;
  pickUp(copy, home, isPile(name) ? Frame(home->currentFrame() + 1) : Frame(2));
  if (copy == "Dbowl" || copy == "Dmilk")
    pose(copy, name == "bowl" || name == "milk" ? kEmptyCopy : kFullCopy);

  const bool open = hint.showing();
  if (copy == "Drunbunny") {
    // Carried, the bunny stays in hand until it is put where it is wanted.
    carry.forgetHome();
    if (open && wish == "h_bunny1") show("putbunny");
    if (open && wish == "h_bunny2") show("giveLumi");
    if (hint.rests() && (wish == "h_bunny1" || wish == "h_bunny2")) child("bunny").setPresses(true, false);
  } else if (copy == "Dcarrot" && wish == "h_carrot") {
    ghostPointed("carrot1");
  } else if (copy == "Dlecttuse" && wish == "h_lecttuse") {
    ghostPointed("lecttuse1");
  } else if (copy == "Dmilk" && wish == "h_milk" && open) {
    ghostPointed("milk1");
    hide("forbottle");
  } else if (copy == "Dmilkjug" && wish == "h_milkjug" && open) {
    ghostPointed("milkjug1");
    hide("formilk");
  } else if (copy == "Dmilkjug" && wish == "h_pickmilkjug" && open) {
    showAt("milkjug2", kJugEmpty);
    ghost("milkjug2", 0.3f);
    show("putmug");
  } else if (copy == "Dbowl" && (wish == "h_bowl" || (wish == "h_fillbowl" && open))) {
    if (wish == "h_bowl") {
      // Its place on the table glows under a faint bowl, which the bowl held over it stands clear of.
      ghost("bowl1", 0.3f);
      show("bowlHere");
    } else {
      ghost("bowl11");
      show("placeFood");
    }
  } else if (copy == "Dtableeggp" && wish == "h_tableeggp") {
    show("placeeggp");
    hide("pickbringle");
  } else if (open && ((copy == "Dfood" && wish == "h_food") || (copy == "Dmilk" && wish == "h_milk1") ||
                      (copy == "Dmilkjug" && wish == "h_milkjug1"))) {
    show("giveLumi");
  }
  if (name == "milk1" && wish == "h_pickmilk") ghostPointed("milk2");
}

// Back home after a wrong press

void Step3_Furlow::onMotionFinish(Clip& home) {
  const std::string name{home.name()};
  const std::string_view wish = hint.wish();
  hide("placeHere");
  if (isPile(name)) {
    home.prevFrame();
    hide("openbottle");
  } else if (name == "milkjug1" || name == "milkjug2") {
    home.gotoAndStop(child("Dmilkjug").currentFrame() == 1 ? kJugFull : kJugEmpty);
    hide("putmug");
  } else {
    home.gotoAndStop(1);
  }

  if (name == "carrot") {
    hide("carrot1");
  } else if (name == "lecttuse") {
    hide("lecttuse1");
  } else if (name == "milk") {
    hide("milk1");
  } else if (name == "milkjug") {
    hide("milkjug1");
    show("formilk");
  } else if (name == "milkjug1") {
    hide("milkjug2");
  } else if (name == "bowl") {
    hide({"bowl1", "bowlHere"});
  } else if (name == "bowl1" && wish == "h_fillbowl") {
    hide({"bowl11", "placeFood"});
    show("pickbowlHand");
  } else if (name == "milk1" && carry.carrying("Dmilk")) {
    hide("milk2");
  } else if (name == "tableeggp" && wish == "h_tableeggp") {
    hide("placeeggp");
    show("pickbringle");
  } else if ((name == "food" && wish == "h_food") || (name == "milk2" && wish == "h_milk1")) {
    hide("giveLumi");
  }
  if (name == "milkjug1" && wish == "h_milkjug1") hide("giveLumi");
  if (name == "milk" && wish == "h_milk" && hint.showing()) show("forbottle");
}

// Wrong presses

void Step3_Furlow::penalise() {
  if (pressed == "baby" || pressed == "hit") upset(child("baby"), kLumiOnAWrongPress);
  if (pressed == "bunny") upsetBunny();
}

void Step3_Furlow::upsetBunny() {
  ++bunnynoCount;
  if (!posed("bunny", "normal") && !posed("bunny", "watch")) return;
  if (bunnynoCount == 1) {
    pose("bunny", "sayno");
    playEffects("bsayno");
  } else {
    bunnynoCount = 0;
    pose("bunny", "sad");
    playEffects("bsobbing");
  }
  loseHappiness();
}

}  // namespace glowbox::furlow
