/*
 * Clicks on a hand-made panel with a music and an effects toggle, and compares the flag, the frame
 * and the gain of each kind as one State. The fixture starts a looping tune and rain, so that
 * there are gains to read. A test sets the flags first, since open() builds the panel and its
 * scripts from them, and then clicks or moves frames. The recording audio also tells whether a
 * toggle started a sound.
 */
#include "sound/toggles.h"

#include <gtest/gtest.h>

#include "stage/recording_audio.h"
#include "stage/stage.h"

namespace glowbox {
namespace {

constexpr MusicId kTune{0, "tune"};
constexpr SoundId kRain{0, "rain"};

// Both toggles side by side, each with a button for each frame and a rim that is no button.
class Art : public ClipSource {
 public:
  const ClipDef* find(std::string_view className) const override {
    for (const ClipDef* def : {&music_, &effects_, &panel_}) {
      if (def->className == className) return def;
    }
    return nullptr;
  }

 private:
  // Frame 1 holds the button that switches off and frame 2, in the same place, the one that
  // switches on. The rim lies below them in both frames.
  static ClipDef toggle(const char* className, const char* off, const char* on, const char* rim, float x) {
    return {.className = className,
            .frames = 2,
            .placements = {{.name = off, .span = {1, 1}, .touchArea = Rect{x, 0, 50, 50}},
                           {.name = on, .span = {2, 2}, .touchArea = Rect{x, 0, 50, 50}},
                           {.name = rim, .span = {1, 2}, .touchArea = Rect{x, 50, 50, 50}}}};
  }

  ClipDef music_ = toggle("SoundSymbol", "s1", "s2", "rim", 0);
  // This rim bears the name of the music's first button, so a click on it shows whether names are
  // looked up within the right toggle.
  ClipDef effects_ = toggle("SoundSymbol1", "s3", "s4", "s1", 100);
  // Points at the two members above, so a copied Art would still refer to the original's clips.
  ClipDef panel_{
      .className = "Panel",
      .placements = {{.name = "soundBn", .clip = &music_}, {.name = "soundBnEffects", .clip = &effects_}}};
};

struct Panel : Clip {
  explicit Panel(std::function<void(Scripts&)> scripts) : addScripts(std::move(scripts)) {}
  void script(Scripts& clips) override { addScripts(clips); }
  std::function<void(Scripts&)> addScripts;
};

class Toggles : public testing::Test {
 protected:
  // The centres of the touch areas: the effects toggle begins at x = 100, so its button's centre
  // is at 125.
  static constexpr Point kMusic{25, 25}, kEffects{125, 25}, kMusicRim{25, 75}, kEffectsRim{125, 75};

  struct State {
    bool off;
    int frame;
    double gain;
    bool operator==(const State&) const = default;
    friend void PrintTo(const State& state, std::ostream* out) {
      *out << (state.off ? "off" : "on") << ", frame " << state.frame << ", gain " << state.gain;
    }
  };

  Toggles() {
    sound.playMusic(kTune);
    sound.playSound(kRain);
    // Clears the record of the two sounds just started, so that started() later lists only what
    // came after.
    audio.takeStarted();
  }

  void open(const ToggleRules& rules) {
    // The rules are copied into the function, while the flags and the controller are reached
    // through the fixture.
    panel = stage.create<Panel>(art, "Panel", [=, this](Scripts& clips) {
      addToggleScripts(clips, sound, musicOff, soundOff, rules);
    });
    stage.root().addChild(panel);
    stage.tick();
  }

  void click(Point point) {
    stage.press(point);
    stage.release(point);
  }

  State music() { return {musicOff, panel->child("soundBn").currentFrame(), audio.gainOf("tune").value()}; }
  State effects() {
    return {soundOff, panel->child("soundBnEffects").currentFrame(), audio.gainOf("rain").value()};
  }

  RecordingAudio audio;
  SoundController sound{
      audio, {.musics = {{kTune, "Tune", 1, Repeat::kLoop}}, .sounds = {{kRain, "Rain", 1, Repeat::kLoop}}}};
  bool musicOff = false, soundOff = false;
  Art art;
  Stage stage;
  std::shared_ptr<Clip> panel;
};

TEST_F(Toggles, ANewToggleAppliesItsFlag) {
  soundOff = true;
  open({.musicOn = 80, .effectsOn = 70});
  // A volume of 80 in the rules is a gain of 0.8.
  EXPECT_EQ(music(), (State{false, 1, 0.8}));
  EXPECT_EQ(effects(), (State{true, 2, 0}));
}

TEST_F(Toggles, OrOnlyShowsIt) {
  musicOff = true;
  open({.musicOn = 80, .effectsOn = 70, .appliesFlag = false});
  // The frames follow the flags but the gains don't follow the rules: music sounds at 0.6 though
  // it is off, and effects at 0.6 instead of 0.7.
  EXPECT_EQ(music(), (State{true, 2, 0.6}));
  EXPECT_EQ(effects(), (State{false, 1, 0.6}));
}

TEST_F(Toggles, EachSwitchesItsOwnKindByItsOwnButtonsAndPlaysNothing) {
  open({.musicOn = 80, .effectsOn = 70});
  click(kMusicRim);
  click(kEffectsRim);
  EXPECT_EQ(music(), (State{false, 1, 0.8}));
  click(kMusic);
  EXPECT_EQ(music(), (State{true, 2, 0}));
  EXPECT_EQ(effects(), (State{false, 1, 0.7}));

  click(kEffects);
  click(kMusic);
  EXPECT_EQ(music(), (State{false, 1, 0.8}));
  EXPECT_EQ(effects(), (State{true, 2, 0}));
  click(kEffects);
  EXPECT_EQ(effects(), (State{false, 1, 0.7}));
  EXPECT_TRUE(audio.started().empty());
}

TEST_F(Toggles, BeingSentBackToTheFirstFrameChangesNoVolume) {
  musicOff = true;
  open({.musicOn = 80});
  musicOff = false;
  panel->child("soundBn").gotoAndStop(1);
  // The gain stays at the 0 applied on opening; only a click would bring it to 0.8.
  EXPECT_EQ(music(), (State{false, 1, 0}));
}

TEST_F(Toggles, AChangingSwitchOnVolumeIsReadAtTheClick) {
  double dimmed = 40;
  musicOff = true;
  // Captured by reference, so the click finds 25, not the 40 that held when the panel opened.
  open({.appliesFlag = false, .musicOnNow = [&] { return dimmed; }});
  dimmed = 25;
  click(kMusic);
  EXPECT_EQ(music(), (State{false, 1, 0.25}));
}

}  // namespace
}  // namespace glowbox
