#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "driver/view.h"

// A walkthrough plays a level as a child would: it is a table of "when I see this, I do that". It remembers
// nothing, so it picks up from any state. docs/driving.md shows how to write one.
namespace glowbox {

struct Move {
  enum class Kind {
    Wait,
    Press,    // where a press names `path`
    Drop,     // with what is carried, or its `part`, over the box of `path`
    Rub,      // one stroke of the pointer over the box of `path`
    Discard,  // a press on bare scenery, to be rid of what is carried
  };

  Kind kind = Kind::Wait;
  std::string path, part;
  std::string reason;  // what was seen that called for it
  std::string goal;    // where a thing that a press takes is to go

  std::string describe() const;
};

// Something to be seen on the screen.
struct Sight {
  std::string words;
  std::function<bool(const View&)> holds;
};

// What to do about it. Giving no move passes the turn to the next rule.
using Plan = std::function<std::optional<Move>(const View&)>;

struct Rule {
  Sight when;
  Plan then;
};

struct Walkthrough {
  std::string module;
  int level = 1;
  int points = 0;      // at the end, without the bonus, when the level is entered with none
  int lostOnTick = 0;  // if left alone; 0 where the clock stands still
  bool hasPanel = true;
  int extraPoints = 0;  // at most so many more, for presses that no wish asks for, or things that pay once
  int handsOverTo = 0;  // a level that it hands over to without a card, and back: played as a part of it
  std::vector<Rule> rules;

  // Waits while a copy glides home; else the first rule that gives a move decides. If none does, whatever is
  // carried is not wanted.
  Move next(const View& view) const;
};

// A constant of this type adds a walkthrough to the drive and preview tools and to the tests.
struct Registered {
  explicit Registered(Walkthrough walkthrough);
};

// By module, then by level.
const std::vector<Walkthrough>& walkthroughs();
const Walkthrough* findWalkthrough(std::string_view module, int level);

// The words that rules are written in.
namespace walk {

Sight seen(std::string path);
// It is seen, and on that label or frame.
Sight shows(std::string path, Frame frame);
// The bubble is fully open, with that picture in it.
Sight wish(std::string bubble, std::string label);
Sight pressable(std::string path);
Sight carrying(std::string copy);

// With an empty hand.
Plan press(std::string path);
// With whatever is carried, or that child of it. The target need not be drawn or take presses.
Plan dropOn(std::string target, std::string part = {});
// With whatever is carried.
Plan rub(std::string path);
// With an empty hand: whatever is carried is put back first.
Plan stroke(std::string path);
// Keeps hold of whatever is carried.
Plan hold();

// Takes a thing and brings it to a target. Passes while anything else is in hand.
class Bring {
 public:
  Bring(std::string thing, std::string target);

  // What the thing is called in hand, unless that is "D" and its name.
  Bring& as(std::string copy);
  // A pointing hand to wait for before the drop.
  Bring& once(std::string cue);
  // The child of the copy that must meet the target.
  Bring& by(std::string part);
  // It is rubbed over the target, not dropped.
  Bring& rubbing();

  std::optional<Move> operator()(const View& view) const;

 private:
  std::string thing_, copy_, cue_;
  Move delivery_;
};

inline Bring bring(std::string thing, std::string target) { return {std::move(thing), std::move(target)}; }

}  // namespace walk

Sight operator&&(Sight first, Sight second);
Sight operator||(Sight first, Sight second);
Sight operator!(Sight sight);

}  // namespace glowbox
