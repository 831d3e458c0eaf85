#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "core/game_host.h"
#include "shell/module_loader.h"
#include "shell/settings.h"
#include "stage/clip.h"
#include "stage/device.h"

namespace glowbox {

class Game;
class URLHandler;

// The pack shell: the preloader, the game menu and the quit questions. It runs one game at a time as its
// child.
class SWCClass : public Clip, public GameHost {
 public:
  enum class State { Preloader, Menu, Play };

  // In menu order. Each is the name of a menu button and of a module.
  static constexpr std::array<std::string_view, 8> gamelist{
      "Bublin", "Whisko", "Lorikin", "Furlow", "Romparoo", "Jinglet", "MainClass_Splasha", "Vetmend"};

  SWCClass(const Device& device, const ClipSource& art, ModuleLoader& loader, URLHandler& links,
           Settings settings);

  State GameState() const { return state_; }
  // True while a game is loading or running.
  bool isLoaded() const { return isLoaded_; }
  Game* loadedObject() const { return loadedObject_.get(); }
  // The module that was chosen last.
  const std::string& classname() const { return classname_; }
  // The debug text, which is not drawn.
  const std::string& gtext() const { return gtext_; }

  void showPopup() override;
  void trackScreen(std::string_view name = "unknown") override;
  void backBtn_Press() override { removeGame(); }

 private:
  void script(Scripts& clips) override;
  void created() override;

  std::shared_ptr<Clip> hold(std::string_view name);
  void checkOs();
  void setDebugText(std::string text);
  void playGame();
  void onBackPressed(Event& key);
  void callPause();
  void onDown(const Event& click);

  void loadSwf(const std::string& className);
  void loadFailed(ModuleLoader::Failure failure, const std::string& reason);
  void completeHandler(Module& module);
  void removeGame();

  void openExitScreen();
  void exitComplete() { canClick_ = true; }
  void removeExitScreen();
  void closeGame(bool quitNow = false);
  void showModalExitQuestionDialog();
  void reportView(const std::string& name);

  Device device_;
  const ClipSource& art_;
  ModuleLoader& loader_;
  URLHandler& links_;
  Settings settings_;

  State state_ = State::Preloader;
  std::shared_ptr<Clip> menu_, backButton_, exitScreen_;
  std::string classname_, gtext_;
  std::shared_ptr<Game> loadedObject_;
  bool isLoaded_ = false;
  bool canClick_ = false;  // the exit popup's buttons answer, once the first popup has slid in
  int screenNumber_ = 0;
};

}  // namespace glowbox
