/*
 * Gives the two toggle clips a script on their first frame, which sets each new clip up once.
 * Set-up adds the click handler, shows the look that the flag asks for and, if the rules say so,
 * applies the volume. A click then writes the flag, switches the look and sets the volume through
 * the controller.
 */
#include "sound/toggles.h"

#include <algorithm>
#include <memory>

#include "stage/clip.h"

namespace glowbox {
namespace {

constexpr int kOnFrame = 1;
constexpr int kOffFrame = 2;

struct Toggle {
  std::string_view offButton, onButton;
  // A reference, so the copies of the Toggle held by scripts and handlers all write the caller's
  // flag.
  bool& off;
  bool appliesFlag;
  std::function<void(bool off)> setVolume;

  void show(Clip& clip) const { clip.gotoAndStop(off ? kOffFrame : kOnFrame); }

  void setUp(Clip& clip) const {
    clip.setHandCursor(true);
    clip.on(On::Click, [*this, &clip](Event& click) { answer(clip, click.target.name()); });
    show(clip);
    if (appliesFlag) setVolume(off);
  }

  void answer(Clip& clip, std::string_view button) const {
    if (button != offButton && button != onButton) return;
    off = button == offButton;
    show(clip);
    setVolume(off);
  }
};

void script(ClipScripts& frames, const Toggle& toggle) {
  // The first frame is also the "on" look, so its script runs again whenever a toggle returns to it.
  const auto known = std::make_shared<std::vector<ClipRef>>();
  frames.at(kOnFrame, [toggle, known](Clip& clip) {
    // Without this check, each return to the frame would add another click handler to the same
    // clip.
    if (std::ranges::any_of(*known, [&](const ClipRef& other) { return other.is(clip); })) return;
    known->emplace_back(clip);
    toggle.setUp(clip);
  });
}

}  // namespace

void addToggleScripts(Scripts& clips, SoundController& sound, bool& musicOff, bool& soundOff,
                      const ToggleRules& rules) {
  const auto setMusic = [&sound, rules](bool off) {
    // When music is on, musicOnNow outranks musicOn, and it is asked at set-up too if the flag is
    // applied then.
    sound.setMusicVolume(off ? 0 : rules.musicOnNow ? rules.musicOnNow() : rules.musicOn);
  };
  const auto setEffects = [&sound, on = rules.effectsOn](bool off) { sound.setSoundVolume(off ? 0 : on); };
  script(clips["SoundSymbol"], {"s1", "s2", musicOff, rules.appliesFlag, setMusic});
  script(clips["SoundSymbol1"], {"s3", "s4", soundOff, rules.appliesFlag, setEffects});
}

}  // namespace glowbox
