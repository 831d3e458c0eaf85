#include "playground.h"

#include "core/game.h"

namespace glowbox::furlow {
namespace {

constexpr Point kBubblePlace{519, 214};
constexpr Point kSlideBubble{407, 212};  // beside her head at the foot of the slide
constexpr int kRacketUsed = 3;           // the racket's frame once the shuttlecock is out on the lawn
constexpr int kLumiAlone = 1, kLumiWithBunny = 2;

const MoodTable kLumiLater{
    {"watch", "tense", "tense"},
    {"tense", "sobbing", "sobbing"},
    {"sobbing", "tense", "tense"},
    {"cry", "sobbing", "sobbing"},
};
// Only her search figure holds the found bunny.
const MoodTable kHoldingUpset{
    {.from = "withbunny", .to = "withbunnysobbing", .effect = "sobbing", .only = "findbunny"}};

}  // namespace

Step5_Furlow::Step5_Furlow(Game& game)
    : Step_Furlow(game,
                  {.number = 5, .seconds = 240, .bar = {.window = 35, .interval = 4}, .bonusPerSecond = 3}),
      orders_(game.device().random, {"h_ball"}) {
  // One timer for Lumi at her place, searching, and at the foot of the slide.
  lumiMood.first = {60, {{"normal", "watch", "watch"}}};
  lumiMood.later = {70, kLumiLater + kHoldingUpset};
  bunnyMood.first = {40, {{"normal", "watch", "bunnywatch"}}};
  bunnyMood.later = {100, {{"watch", "sad", "bsobbing"}}};
  hushedWhileCarried = {{{"Dbaby2"}, kLumiSounds}, {{"Ddbunny"}, {SOUND_BSOB, SOUND_BNO, SOUND_BHAPPY}}};

  const auto wants = [this](std::string_view wish) { return [this, wish] { return hint.shows(wish); }; };
  drops = {
      {.copy = "Dball",
       .when = [this] { return hint.shows("h_ball") || hint.shows("h_ball1"); },
       .target = "baby.hit",
       .then = [this] { giveBall(); }},
      {.copy = "Dracket", .when = wants("h_racket"), .target = "baby.hit", .then = [this] { giveRacket(); }},
      {.copy = "Dbroom",
       .when = [this] { return hint.wish() == "h_broom"; },
       .target = "baby.hit",
       .then =
           [this] {
             hint.hide();
             pose("baby", "clean");
             updateScoreBar();
           }},
      {.copy = "Ddbunny",
       .when = [this] { return hint.wish() == "h_bunny"; },
       .cue = "giveBunnyHand",
       .target = "baby.hit",
       .then = [this] { giveBunny(); }},
      {.copy = "Ddbunny",
       .when = [this] { return !showing("giveBunnyHand"); },
       .target = "baby",
       .then = [this] { giveFoundBunny(); }},
      {.copy = "Dbaby2",
       .when = wants("h_slide"),
       .target = "slide.slidehit",
       .aim = Aim::Pointer,
       .then = [this] { rideSlide(); }},
      {.copy = "Dbaby2",
       .when = [this] { return !hint.shows("h_slide"); },
       .cue = "placeHand",
       .target = "baby.hit",
       .aim = Aim::Pointer,
       .then = [this] { putLumiBack(); }},
  };
}

void Step5_Furlow::setInitState() {
  showAt("baby1", "blank");
  hide("baby1");
  hide({"givebunny", "pickBaby", "bunny1", "bunny2", "cock", "ball1", "pickBunnyHand", "giveBunnyHand",
        "placeHand", "slidehand"});
  hint.hide();
  orders_.busy = false;
  orders_.setDelay(0, 0);
}

// The only wish that is drawn comes on the first tick; the clips bring every other.
void Step5_Furlow::beforeClock() {
  if (orders_.tick()) getOrder();
}

void Step5_Furlow::getOrder() {
  pose("baby", "normal");
  if (const auto wish = orders_.draw()) {
    hint.showHint(*wish);
    prevOrd = *wish;
  }
}

// Lumi waits at her place, while she searches, and at the foot of the slide. Holding the found bunny, her
// first tears cost the bar too.
void Step5_Furlow::BabyReaction() {
  Clip* seeking = find("baby.findbunny");
  Clip* atSlide = showing("baby1") ? &child("baby1") : nullptr;
  const bool holding = seeking && posed("baby.findbunny", "withbunny");
  tickMood(lumiMood, {&child("baby"), seeking, atSlide});
  if (holding && posed("baby.findbunny", "withbunnysobbing")) loseHappiness();
}

// Picking up

void Step5_Furlow::attachDragObject(const std::string& name) {
  if (name == "ball1") {
    pickUp("Dball", &child("ball1"));
  } else if (name == "baby") {
    const bool slideDue = hint.wish() == "h_slide";
    if ((posed("baby", "withbunny") && (showing("pickBaby") || slideDue)) ||
        (posed("baby", "find") && slideDue))
      liftLumi(kLumiWithBunny);
  } else if (name == "baby1") {
    if (!showing("pickBaby")) return;
    hide("pickBaby");
    show("placeHand");
    pose("baby1", "blank");
    hide("baby1");
    hint.hide();
    pickUp("Dbaby2");
    pose("Dbaby2", kLumiAlone);
  } else if (name == "hitbunny") {
    if (!showing("pickBunnyHand")) return;
    hide("pickBunnyHand");
    pose("bunny1", "blank");
    show("givebunny");
    pickUp("Ddbunny");
  } else if (name == "bunny") {
    if (showing("bunny1") || showing("bunny2") || hint.wish() != "h_bunny") return;
    hint.hide();
    show("giveBunnyHand");
    pose("bunny", "blank");
    hide("bunny");
    pickUp("Ddbunny");
  } else {
    Step_Furlow::attachDragObject(name);
  }
}

// She is carried to the slide with the bunny in her arms; her wish stays up, unseen, for the slide to test.
void Step5_Furlow::liftLumi(int look) {
  pose("baby", "blank");
  hide("baby");
  hint.clip().setAlpha(0);
  show("slidehand");
  pickUp("Dbaby2");
  pose("Dbaby2", look);
}

void Step5_Furlow::onMotionFinish(Clip& home) {
  const bool shotDone = home.name() == "racket" && child("Dracket").currentFrame() == 2;
  home.gotoAndStop(shotDone ? kRacketUsed : 1);
}

// Drops

void Step5_Furlow::giveBall() {
  hint.hide();
  ++giveballCount;
  pose("baby", "playball");
  pose("bunny", "catchball");
  bunnynoCount = 0;
  playEffects("jump");
  updateScoreBar();
}

void Step5_Furlow::giveRacket() {
  hint.hide();
  playEffects("tennis");
  pose("baby", "racket");
  pose("bunny", "catchball");
  bunnynoCount = 0;
  playEffects("jump");
  updateScoreBar();
}

void Step5_Furlow::giveBunny() {
  hide("giveBunnyHand");
  pose("baby", "withbunny");
  hint.hide();
  updateScoreBar();
  hint.showHint("h_slide");
}

void Step5_Furlow::giveFoundBunny() {
  hide("givebunny");
  showAt("baby", "find");
  pose("baby.findbunny", "withbunny");
  updateScoreBar();
  hint.showHint("h_slide");
}

void Step5_Furlow::rideSlide() {
  hide("slidehand");
  hint.hide();
  pose("slide", 2);
  playEffects("slide");
  updateScoreBar();
}

// At the foot of the slide she asks, with the hand on her, to be taken back.
void Step5_Furlow::askToGoBack() {
  show("pickBaby");
  hint.moveTo(kSlideBubble);
  hint.clip().setAlpha(1);
  hint.showHint("h_back");
}

void Step5_Furlow::putLumiBack() {
  hide("placeHand");
  showAt("baby", "normal");
  lumiMood.reset();
  ++putCount;
  hint.moveTo(kBubblePlace);
  if (putCount == 1 || putCount == 2) {
    hint.clip().setAlpha(1);
    hint.showHint(putCount == 1 ? "h_racket" : "h_broom");
  }
  updateScoreBar();
}

// Presses with nothing in hand: a press on Lumi, once the second bunny is out, starts the hide and seek.

void Step5_Furlow::clickActivity(const std::string& name) {
  if (name != "baby" || !showing("giveBunnyHand") || !showing("bunny2")) return;
  hide("giveBunnyHand");
  pose("baby", "closeeye");
  hint.hide();
  updateScoreBar();
}

// Wrong presses

void Step5_Furlow::penalise() {
  bunnyMood.reset();
  if (pressed == "baby") {
    if (const MoodStep* step = stepMood(child("baby"), kLumiOnAWrongPress)) {
      if (step->costs) loseHappiness();
    } else if (find("baby.findbunny")) {
      upset(child("baby.findbunny"), kLumiOnAWrongPress + kHoldingUpset);
    }
  } else if (pressed == "baby1") {
    upset(child("baby1"), kLumiOnAWrongPress);
  } else if (pressed == "bunny") {
    upsetBunny();
  }
}

// The first wrong press says no; the next makes it sad, and counts anew.
void Step5_Furlow::upsetBunny() {
  ++bunnynoCount;
  const bool first = bunnynoCount == 1;
  const MoodTable upsets{
      {"normal", first ? "sayno" : "sad", first ? "bsayno" : "bsobbing"},
      {"watch", first ? "sayno" : "sad", first ? "bsayno" : "bsobbing"},
  };
  if (!stepMood(child("bunny"), upsets)) return;
  if (!first) bunnynoCount = 0;
  loseHappiness();
}

}  // namespace glowbox::furlow
