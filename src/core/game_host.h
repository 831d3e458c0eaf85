#pragma once

#include <string_view>

namespace glowbox {

// What a game asks of the clip that holds it.
class GameHost {
 public:
  // Counts one more popup moment for the analytics.
  virtual void showPopup() = 0;
  virtual void trackScreen(std::string_view name) = 0;
  // Unloads the game.
  virtual void backBtn_Press() = 0;

 protected:
  ~GameHost() = default;
};

}  // namespace glowbox
