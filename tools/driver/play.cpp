/*
 * Plays a level by asking its walkthrough for one move per turn and carrying it out through the
 * driver. The loop in Player alternates between ending, which reads the score and decides whether
 * to stop, and takeTurn, which waits, rubs, presses or blunders. Each turn lets at least one tick
 * pass, so a level without progress runs into the patience limit. Clumsy behaviour is mixed in
 * just before a press, and a paused game is resumed before anything else.
 */
#include "driver/play.h"

#include <algorithm>
#include <cstdlib>

#include "core/game.h"
#include "driver/driver.h"
#include "driver/monkey.h"
#include "driver/paths.h"
#include "driver/walkthrough.h"
#include "stage/draw_list.h"

namespace glowbox {
namespace {

using End = PlayResult::End;
using Kind = Move::Kind;

// Ticks without a new point after which a level counts as stuck.
constexpr int kPatience = 60 * kTicksPerSecond;

// Clumsiness: one press, or one tick of waiting, in so many.
constexpr int kSlipOdds = 3, kFidgetOdds = 30, kPauseOdds = 12, kDawdleOdds = 12;
// Each is the longest stretch in ticks; the shortest is one.
constexpr int kLongestPause = 40, kLongestDawdle = 90;

// Clear of the shell's back button and the rest of the top band.
constexpr Rect kPlayArea{4, 66, 792, 410};
// The grid over the play area thus has 17 columns, from 4 to 772, and 9 rows, from 66 to 450.
constexpr int kScenerySpacing = 48;

Point within(const Rect& area, Point point) {
  return {std::clamp(point.x, area.x, area.right()), std::clamp(point.y, area.y, area.bottom())};
}

// Lives for one playLevel call, so steps, patience and results start from zero each time.
class Player {
 public:
  Player(Driver& driver, const Walkthrough& walkthrough, const PlayOptions& options, SeededRandom& whim)
      : driver_(driver),
        walkthrough_(walkthrough),
        options_(options),
        whim_(whim),
        level_(*driver.runningLevel()) {}

  PlayResult play() {
    std::optional<End> end;
    while (!(end = ending())) takeTurn();
    result_.end = *end;
    return result_;
  }

 private:
  View view() const { return View(*level_); }
  bool running() const { return driver_.runningLevel() && level_.is(*driver_.runningLevel()); }
  // Levels spell the panel's name in one of two ways.
  std::string_view panel() const { return view().object("levelUp").exists() ? "levelUp" : "LevelUp"; }
  // Frame 1 counts as the panel not showing yet.
  bool panelShows() const { return view().frame(panel()) > 1; }

  std::optional<End> ending() {
    if (!running()) {
      if (handedOver()) {
        // The new clip is followed from here on, while ticks, points and presses keep adding up.
        level_ = *driver_.runningLevel();
        return std::nullopt;
      }
      if (driver_.runningLevel()) return End::NextLevel;
      return giveUp(End::Left, "the level ended unfinished");
    }
    // The score is read before the patience test, so that a point made in the last turn still
    // counts.
    readPoints();
    // The panel is tested before the step count, so a level whose last allowed press finished it
    // ends as Panel once the panel rests.
    if (view().rests(panel()) && !driver_.record().Paused) return End::Panel;
    if (options_.steps && steps_ >= *options_.steps) return End::StepsDone;
    if (result_.ticks - lastPointAt_ > kPatience) return giveUp(End::Stuck, "stuck");
    return std::nullopt;
  }

  // Walkthroughs that cover two levels accept either number: with level 3 handing over to 4, a
  // fresh clip for 3 or 4 is played on. A handsOverTo of 0 means there is no second level.
  bool handedOver() const {
    const int number = driver_.record().currentLevel;
    return driver_.runningLevel() && walkthrough_.handsOverTo != 0 &&
           (number == walkthrough_.handsOverTo || number == walkthrough_.level);
  }

  End giveUp(End end, const std::string& why) {
    result_.trouble = why + " after " + std::to_string(result_.ticks) + " ticks, at " +
                      std::to_string(result_.points) + " points, wanting to " + wanted_.describe();
    if (!wanted_.reason.empty()) result_.trouble += " (" + wanted_.reason + ")";
    if (outOfReach_) result_.trouble += ", which is out of reach";
    // Aiming looks into the level's clips, so it is done only while the level still runs.
    if (const std::optional<Point> point = running() ? aim() : std::nullopt)
      result_.trouble += ", where a press at " + std::to_string(int(point->x)) + "," +
                         std::to_string(int(point->y)) + " names " + driver_.stage().objectAt(*point).path();
    if (running()) result_.trouble += "; " + view().describe();
    return end;
  }

  void readPoints() {
    // Text that does not start with a number reads as 0. A change in either direction restarts the
    // patience.
    const int points = std::atoi(view().text(panelShows() ? "levelScore" : "scoreText").c_str());
    if (points != result_.points) lastPointAt_ = result_.ticks;
    result_.points = points;
  }

  void takeTurn() {
    if (driver_.record().Paused) return resume();
    // Once the panel shows, the walkthrough is no longer asked and the player just waits for it to
    // come to rest.
    wanted_ = panelShows() ? Move{} : walkthrough_.next(view());
    outOfReach_ = false;
    if (wanted_.kind == Kind::Wait) {
      thought_ = 0;
      if (!clumsy(kFidgetOdds)) return wait();
      return slip();
    }
    if (wanted_.kind == Kind::Rub) return rub();
    // With a thought of 2, two turns pass in waiting and the third goes on. Only a press made or a
    // wish to wait resets the count, so a slip or pause does not make the player think anew.
    if (thought_++ < options_.thought) return wait();
    // The draws follow one another, so a clumsy player's turn reaches the press in 11/12 * 11/12 *
    // 2/3, or about 56%, of cases.
    if (clumsy(kPauseOdds)) return pause();
    if (clumsy(kDawdleOdds)) return tick(1 + whim_.below(kLongestDawdle));
    if (clumsy(kSlipOdds)) return slip();
    press();
  }

  // Nothing is drawn unless the player is clumsy, so other runs leave the random sequence
  // untouched.
  bool clumsy(int odds) { return options_.clumsy && !panelShows() && whim_.oneIn(odds); }

  void tick(int count = 1) {
    // Stops early when the level goes, so a long pause does not run on into what follows.
    for (; count > 0 && running(); --count) {
      driver_.tick();
      ++result_.ticks;
    }
  }

  void tell(const Move& move) const {
    if (options_.observer) options_.observer(move);
  }

  void wait() {
    tell({});
    tick();
  }

  void press() {
    const std::optional<Point> point = aim();
    outOfReach_ = !point;
    // A target out of reach costs one tick and is tried again on the next turn.
    if (outOfReach_) return wait();
    // The move comes before the observer is told and before the click, so both find the pointer in
    // place and anything dragged has followed it.
    if (!options_.touch) driver_.move(*point);
    tell(wanted_);
    driver_.click(*point);
    ++result_.presses;
    ++steps_;
    thought_ = 0;
    tick();
  }

  std::optional<Point> aim() const {
    if (wanted_.kind == Kind::Discard) return bareScenery();
    const Clip& target = view().object(wanted_.path);
    if (options_.aim == Aim::AtTheHand) {
      // Without a hand on the target, control falls through to the default choice of point below.
      if (const std::optional<Point> tip = handPointingAt(target)) return carriedPartTo(*tip);
    } else if (options_.aim == Aim::AtTheMiddle) {
      const Rect box = drawnBox(target).intersection(kStageRect);
      if (box.empty()) return std::nullopt;
      return carriedPartTo(box.centre());
    }
    return wanted_.kind == Kind::Press ? pressPoint(target) : dropPoint(target);
  }

  // What is painted of it; a touch area that is all it has stands for it.
  static Rect drawnBox(const Clip& clip) {
    DrawList painted;
    if (clip.seen()) clip.paint(painted, clip.parent().stageMatrix());
    const Rect bounds = painted.bounds();
    return bounds.empty() ? clip.box() : bounds;
  }

  // A drop is aimed at what a child sees: the character or prop whose hit area the target may be.
  const Clip& drawnTarget(const Clip& target) const {
    if (wanted_.kind == Kind::Press) return target;
    // Climbs to the ancestor that sits directly in the level. A target outside the level is
    // returned as it is.
    const Clip* holder = &target;
    while (holder->parent().exists() && !level_.is(holder->parent())) holder = &holder->parent();
    return holder->parent().exists() ? *holder : target;
  }

  std::optional<Point> handPointingAt(const Clip& target) const {
    const Rect box = drawnTarget(target).box().intersection(kStageRect);
    for (const Clip* hand : seekAll(*level_, "Hand")) {
      // The hand's own origin serves as its fingertip.
      const Point tip = hand->stageMatrix()(Point{0, 0});
      if (hand->seen() && box.contains(tip)) return tip;
    }
    return std::nullopt;
  }

  // With a part of the copy named, the pointer goes where that part meets the point.
  Point carriedPartTo(Point point) const {
    if (wanted_.kind != Kind::Drop || wanted_.part.empty()) return point;
    const Clip* part = seek(driver_.stage().dragged(), wanted_.part);
    if (!part) return point;
    // With the copy held at (300, 300) and its part centred on (320, 290), reaching (400, 200)
    // takes the pointer to (380, 210). The result is kept within the play area.
    return within(kPlayArea, point - (part->box().centre() - heldAt()));
  }

  // Where the copy hangs from: the pointer, unless the level set it down elsewhere to be taken on from there.
  Point heldAt() const {
    const Clip& copy = driver_.stage().dragged();
    return copy.parent().stageMatrix()(copy.position());
  }

  // Some drops go by boxes and some by what the press names, so a point that serves both is best.
  std::optional<Point> dropPoint(const Clip& target) const {
    const Rect box = view().box(wanted_.path).intersection(kStageRect);
    if (box.empty()) return std::nullopt;
    // Without a named part the copy goes where a press names the target, or to the middle of its
    // box if no such point exists.
    if (wanted_.part.empty()) return pressPoint(target).value_or(box.centre());

    const Clip* part = seek(driver_.stage().dragged(), wanted_.part);
    if (!part) return std::nullopt;
    return within(kPlayArea, box.centre() - (part->box().centre() - heldAt()));
  }

  // Takes the first grid point whose object has no name, row by row; if every one is taken, the
  // play area's corner has to do.
  Point bareScenery() const {
    for (float y = kPlayArea.y; y < kPlayArea.bottom(); y += kScenerySpacing) {
      for (float x = kPlayArea.x; x < kPlayArea.right(); x += kScenerySpacing) {
        if (!driver_.stage().objectAt({x, y}).hasName()) return {x, y};
      }
    }
    return {kPlayArea.x, kPlayArea.y};
  }

  void rub() {
    const Rect box = view().box(wanted_.path).intersection(kStageRect);
    outOfReach_ = box.empty();
    if (outOfReach_) return wait();
    // The side changes with the tick count: over a box 80 wide the pointer swings between 10 left
    // and 10 right of the middle. No press is made, so rubbing does not count as a step.
    const float side = result_.ticks % 2 == 0 ? -1 : 1;
    driver_.move(box.centre() + Point{side * box.width / 8, 0});
    tell(wanted_);
    tick();
  }

  void slip() {
    // Counted only if the press was really made; the tick passes either way.
    if (Monkey(driver_, whim_, Roaming::WithinLevel).poke()) ++result_.wrongPresses;
    tick();
  }

  // By the button where it answers, else by a visit to another application.
  void pause() {
    const std::optional<Point> button = pressPoint(view().object("btnPause"));
    // The coin is tossed only when the button can be pressed.
    if (button && whim_.oneIn(2)) {
      driver_.click(*button);
    } else {
      driver_.deactivate();
      driver_.activate();
    }
    ++result_.pauses;
    tick(1 + whim_.below(kLongestPause));
  }

  void resume() {
    // Set so that a player who gets stuck here reports the play button as the goal. The search
    // covers the whole stage, not just the level, and the press is not counted among the
    // walkthrough's.
    wanted_ = {Kind::Press, "btnPlay", {}, "paused"};
    const std::optional<Point> button = driver_.findPoint(wanted_.path);
    outOfReach_ = !button;
    if (button) driver_.click(*button);
    tick();
  }

  Driver& driver_;
  const Walkthrough& walkthrough_;
  const PlayOptions& options_;
  SeededRandom& whim_;
  ClipRef level_;

  PlayResult result_;
  Move wanted_;
  bool outOfReach_ = false;
  int steps_ = 0, thought_ = 0, lastPointAt_ = 0;
};

}  // namespace

PlayResult playLevel(Driver& driver, const Walkthrough& walkthrough, const PlayOptions& options,
                     SeededRandom& whim) {
  return Player(driver, walkthrough, options, whim).play();
}

}  // namespace glowbox
