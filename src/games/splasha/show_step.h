#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "levels/bubble.h"
#include "levels/hold.h"
#include "levels/mood.h"
#include "levels/sequence.h"
#include "sounds.h"
#include "splasha_level.h"

namespace glowbox::splasha {

// The short names of the show levels' sounds.
const EffectTable& showEffects();

// One who asks in the show levels: the holder that plays it, its bubble and its patience. `content` is true
// while no opened bubble waits on it.
struct ShowActor {
  std::string holder;
  std::string bubble;  // empty for one who never asks
  int bubbleDelay = 3;
  int moodTicks = 60;
  MoodTable frets, upset;

  std::string demand;
  bool content = true;
  MoodTimer timer;
  std::optional<Bubble> asks;  // made at its first demand
};

// A dolphin that opens its mouth now and then while it rests.
struct Idler {
  std::string name;
  int restTicks, mouthTicks;
  bool off = false;
  int count = 0;
};

// The tick and the press of the show levels, over the game's shared level parts: demands in bubbles,
// two-press carries of which only a few glide home, moods, idling dolphins and named stages. See
// docs/splasha_show.md.
class ShowStep : public SplashaLevel {
 public:
  void init() final;
  void onMove(Event&) override {}
  void onOut(Event&) override {}

  // The bubbles call these where they open.
  void actHintH() { acted(heroine); }
  void actHintI() { acted(instructor); }
  void actHintA() { acted(ashley); }
  void actHintM() { acted(mom); }

  // Set by clips: the named stage that ends a staged wait; none, and it ends by who shows which pose.
  std::string isHappyString;

 protected:
  struct Rules {
    int number;
    const EffectTable* effects;
    int ticksPerSecond = kTicksPerSecond;
    int bonusPerSecond = 10;
    int barWindow = 29;
    std::string ambience;
    std::vector<std::string> glidingCopies;
    std::vector<std::string> silentCopies;  // taken without a click
  };
  static constexpr int kBarInterval = 8;

  ShowStep(Game& game, Rules rules);

  virtual void setScreen() = 0;
  // Before anything of the level ticks: the timers of its own, after the staged waits.
  virtual void timers() {}
  // With nothing in hand; a copy in hand ends the press. Where a missed copy glides is `glideTarget()`.
  void pressed(const std::string& name) override = 0;
  virtual void arrivedHome(Clip& /*home*/) {}
  // A bubble has opened on this demand: the level may point at what to press.
  virtual void pointFor(const ShowActor& /*who*/) {}
  // The clip whose label is one's mood: the holder, unless the level keeps the actor in another's arms.
  virtual Clip& moodClip(const ShowActor& who) { return child(who.holder); }
  // The clip that takes one's patient steps; a wrong press always steps the mood clip.
  virtual Clip& frettingClip(const ShowActor& who) { return moodClip(who); }
  // The guards of the other actors' mood sounds, beside the heroine's.
  virtual void stopOtherLoopSounds() {}

  // Demands

  void ask(ShowActor& who, std::string demand);
  bool wants(const ShowActor& who, std::string_view demand) const;
  Condition when(const ShowActor& who, std::string demand) const {
    return [this, &who, demand] { return wants(who, demand); };
  }
  // Met: the bubble closes and the one who asked is content.
  void met(ShowActor& who, bool clearsDemand = true);
  void pointAt(int frame) const { pose("hand1", frame); }

  // Carrying

  // Waits

  void startStage(std::string name) { startHold(), isHappyString = std::move(name); }
  void idle(bool on);

  ShowActor heroine, ashley, mom, dad, instructor;
  std::vector<ShowActor*> actors;
  std::vector<Idler> idlers;
  struct NamedWait {
    std::string name;
    int ticks;
    std::function<void()> then;
  };
  std::vector<NamedWait> stages;
  std::vector<Hold::Row> holdEnds;
  std::vector<Sequence*> waits;

 private:
  void acted(ShowActor& who);
  Bubble& asksIn(ShowActor& who);
  void stopLoopSounds() final;
  void holdHappy() final;
  void openBubbles() final;
  void moods() final;
  void dolphinIdles();
  void payForWrongPress() final;
  void arrive(Clip& home) final;

  Rules rules_;
};

}  // namespace glowbox::splasha
