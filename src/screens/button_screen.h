#pragma once

#include <functional>
#include <map>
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

// How one screen of one game takes its input.
struct Controls {
  On trigger = On::Press;  // or On::Click
  SoundId pressSound;
  std::vector<ExtraButton> extras;
};

// A screen that tells its buttons apart by the name of the pressed object, however deep that lies.
class ButtonScreen : public Screen {
 public:
  ButtonScreen(Game& game, const Controls& controls);

  void init() override;
  void remove() override { input_.cancel(); }

 protected:
  // Where the flow sends a welcome or result screen that it clears away for good.
  static constexpr int kLeavingFrame = 2;

  void answer(std::string name, std::function<void()> action);
  // Disarms the screen, has the game change screens, and only then sounds: the change may stop all effects.
  void leaveBy(std::string name, void (Game::*change)());
  void playPressSound() const;

 private:
  void onClick(const Event& event) const;

  On trigger_;
  SoundId pressSound_;
  std::map<std::string, std::function<void()>> actions_;
  Listener input_;
};

}  // namespace glowbox
