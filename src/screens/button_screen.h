#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/screen.h"
#include "sound/sound_id.h"

namespace glowbox {

// A button that only some games have. It leaves its screen as it is.
struct ExtraButton {
  enum class Sound { None, Press };

  std::string name;
  std::function<void(Game&)> act;  // empty for one that only sounds
  Sound sound = Sound::None;
};

// A sound for the pointer coming onto one of the buttons. It sounds once, on the first move after it was
// re-armed, and only if that move is over a button.
struct HoverSound {
  SoundId sound;
  std::vector<std::string> buttons;
  // A pointer out re-arms it and stops the sound; with this set, one from a button itself does not.
  bool buttonsKeepIt = false;
};

// How one screen of one game takes its input.
struct Controls {
  On trigger = On::Press;  // or On::Click
  SoundId pressSound;
  std::vector<ExtraButton> extras;
  std::optional<HoverSound> hover;
};

// A screen that tells its buttons apart by the name of the pressed object, however deep that lies.
class ButtonScreen : public Screen {
 public:
  ButtonScreen(Game& game, const Controls& controls);

  void init() override;
  void remove() override;

 protected:
  // Where the flow sends a welcome or result screen that it clears away for good.
  static constexpr int kLeavingFrame = 2;

  void answer(std::string name, std::function<void()> action);
  // Disarms the screen, has the game change screens, and only then sounds: the change may stop all effects.
  void leaveBy(std::string name, void (Game::*change)());
  void playPressSound() const;

 private:
  void onClick(const Event& event) const;
  void onMove(const Event& event);
  void onOut(const Event& event);

  On trigger_;
  SoundId pressSound_;
  std::optional<HoverSound> hover_;
  std::map<std::string, std::function<void()>> actions_;
  Listener input_, moves_, outs_;
  bool isOnBtn_ = false;
};

}  // namespace glowbox
