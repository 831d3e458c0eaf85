#pragma once

#include <functional>
#include <optional>
#include <string>

namespace glowbox {

class Driver;
class SeededRandom;
struct Move;
struct Walkthrough;

// Where presses and drops land. By default at any point that serves; else where a hint hand points into what
// is wanted (where none does, as by default), or at the middle of what is drawn there.
enum class Aim { AnywhereThatServes, AtTheHand, AtTheMiddle };

struct PlayOptions {
  std::optional<int> steps;  // stop after so many of the walkthrough's presses
  int thought = 0;           // ticks of looking before each press
  bool clumsy = false;       // wrong presses, dawdling and pauses are mixed in
  bool touch = false;        // the pointer does not travel to a press
  Aim aim = Aim::AnywhereThatServes;
  // Told of each move just before it is made, when the pointer is in place. Waiting is one move a tick.
  std::function<void(const Move&)> observer;
};

struct PlayResult {
  enum class End { Panel, NextLevel, StepsDone, Left, Stuck };

  End end = End::Stuck;
  int ticks = 0, presses = 0;
  int wrongPresses = 0, pauses = 0;
  int points = 0;       // as last shown, without the bonus
  std::string trouble;  // if it was stuck, or the level left unfinished: why, and what was on the screen
};

// Plays the running level, from whatever state it is in.
PlayResult playLevel(Driver& driver, const Walkthrough& walkthrough, const PlayOptions& options,
                     SeededRandom& whim);

enum class Roaming { Anywhere, WithinLevel };

}  // namespace glowbox
