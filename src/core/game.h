#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/game_host.h"
#include "core/profile.h"
#include "links/url_handler.h"
#include "stage/device.h"
#include "stage/stage.h"

namespace glowbox {

class Container;

// What a game is given. All of it outlives the visit.
struct GameContext {
  const Profile& profile;
  Record& record;
  const ClipSource& art;
  URLHandler& links;
  Device device;
};

// A game's document: one visit to it. It owns the screens, the level container and the pause screen.
// A subclass supplies the screen flow.
class Game : public Clip {
 public:
  // The swap flow knows only the first three: anything but the welcome is Play. The overlay flow names
  // each screen: Play is a card there, and Game a level.
  enum class State { Menu, Play, Pause, Instruction, Setting, Credit, Game, Win, Lose };

  explicit Game(const GameContext& context);
  ~Game() override;

  const Profile& profile() const { return context_.profile; }
  // record<whisko::WhiskoRecord>() reaches a game's own fields.
  template <class R = Record>
  R& record() const {
    return static_cast<R&>(context_.record);
  }
  // From Main on.
  SoundController& sound() const { return *record().soundController; }
  URLHandler& links() const { return context_.links; }
  const Device& device() const { return context_.device; }
  const ClipSource& art() const { return context_.art; }
  // Null unless the game's parent is a host.
  GameHost* host() const;
  State GameState() const { return state_; }
  // Null while no level runs.
  Step* level() const;

  // Has the drawings of a clip class rasterised ahead of its showing.
  void prepare(std::string_view className, std::optional<int> frame = {}) const;

  // What a host calls, in this order

  void setPortal(std::string_view pType = "GP") { links().setPortal(pType); }
  void setOSDefinitions(std::string_view osType);
  void setOutGoingLinks();
  void checkCircleLogo() { record().hideLogos(); }
  void Main();
  virtual void clearGraphics() = 0;
  void resetAll();

  // The screen flow. Each change is complete when the call returns.

  virtual void createWelcome() = 0;
  virtual void createInstruction() = 0;
  virtual void createCreditScreen() = 0;
  // Where the side screens lead back to. Without overlays, that is the welcome screen.
  virtual void removeInstructionScreen() { createWelcome(); }
  virtual void removeCreditScreen() { createWelcome(); }
  // Only a game with a settings screen has these.
  virtual void createSetting() {}
  virtual void removeSettingScreen() {}
  virtual void createTutorial() = 0;
  virtual void startGame() = 0;
  virtual void startLevel() = 0;
  // 0 if the level was lost.
  virtual void endLevel(int n) = 0;
  virtual void createYouWin() = 0;
  virtual void createYouLose() = 0;
  // Asks for the music of currentLevel.
  void decideSound();
  void resetScore() { record().resetScore(); }

  // Pausing and closing

  // Mutes the game, and pauses a running level. True if the pause screen shows afterwards.
  bool pauseGame();
  void unpauseGame();
  void removeExitScreen() { drop(exitScreen_); }
  void showPopup();
  // Quits the application without a question.
  void closeGame() { device().application.quit(); }
  bool goingToClose = false;

  // Link shortcuts

  void playMoreGames() { links().openAPKMoreGames(); }
  void addMoreGames() { links().openAddMoreGames(); }
  void siteURL() { links().openSiteURL(); }
  void mainSiteURL() { links().openMainSiteURL(); }

 protected:
  using Held = std::shared_ptr<Screen>;

  // Creates the screen unless one is held, and arms it.
  void arm(Held& screen, const ScreenFactory& factory);
  static void drop(Held& screen);
  // A new container with the level of currentLevel, not yet on the display.
  void createContainer();
  void dropContainer();
  // Drops the container, if there is one, and stops every sound.
  void tearDownLevel();
  void prepareLevel(int number) const;
  void trackScreen(std::string_view name);
  // Takes a pause screen left showing off, with its still, and sets these volumes where sound is on.
  void takeDownPauseScreen(Volumes volumes);

  State state_ = State::Menu;
  Held welcome_, instruction_, creditScreen_, setting_, tutorial_, youWin_, youLose_;
  std::shared_ptr<Container> container_;

 private:
  Held createScreen(const ScreenFactory& factory);
  void listen(On type, Handler handler);
  void initialise();
  void handleActive();
  void handleDeactive();
  bool pauseScreenShows() const;
  void takeSnapshot();
  void dropSnapshot();
  void mute();
  void restoreVolumes(Volumes volumes);

  GameContext context_;
  Held pauseScreen_, exitScreen_;
  std::shared_ptr<Clip> pausedBmp_;
  std::vector<Listener> registrations_;
  State pausedState_ = State::Play;
  bool guardingOrientation_ = false;
};

}  // namespace glowbox
