/*
 * Runs the application from the preloader through the menu to a game and back again. Clicks reach
 * onDown(), which goes by the target's name; a game's name leads to loadSwf(), the loader answers
 * in completeHandler() or loadFailed(), and removeGame() brings the menu back. state_ decides what
 * the back key and the back button do, while isLoaded_ bars a second load. The quit questions and
 * the analytics views have small helpers of their own.
 */
#include "shell/swc_class.h"

#include <algorithm>
#include <utility>

#include "art/library.h"
#include "core/orientation_guard.h"
#include "core/overlay_flow.h"
#include "core/swap_flow.h"
#include "shell/pack_clips.h"
#include "stage/audio.h"

namespace glowbox {
namespace {

constexpr int kLargestPlainWidth = 1920, kLargestPlainHeight = 1080;
constexpr Rect kLargeScreenClip{0, 0, 1440, 1080};

constexpr std::string_view kExitScreen = "ExitScreen";
constexpr Point kPopupAbove{400, -240}, kPopupRest{400, 250}, kPatchRest{400, 240};
constexpr float kSlideSeconds = 0.6f, kDimSeconds = 0.2f, kDimAlpha = 0.9f;

const std::string kPackView = "Glowbox", kGameViewPrefix = "Zoobox";

}  // namespace

SWCClass::SWCClass(const Device& device, const ClipSource& art, ModuleLoader& loader, URLHandler& links,
                   Settings settings)
    : device_(device), art_(art), loader_(loader), links_(links), settings_(std::move(settings)) {}

// Start-up and device events

void SWCClass::script(Scripts& clips) {
  scriptPreloader(clips, [this] { playGame(); });
  scriptCredits(clips, device_.browser, settings_.links);
}

void SWCClass::created() {
  stop();
  // Held by shared pointers, because the menu leaves the stage while a game is on and comes back
  // later.
  menu_ = hold("btn_Games");
  backButton_ = hold("btn_back");
  // One listener here serves the game, back and exit buttons, which onDown() tells apart by name.
  on(On::Click, [this](Event& click) { onDown(click); });

  if (device_.analytics.available()) device_.analytics.createTracker(settings_.analyticsPropertyId);
  reportView(kPackView);

  if (needsOrientationGuard(device_.application)) {
    on(On::OrientationChanging, [this](Event& turn) { onOrientationChanging(turn, device_.application); });
  }
  // These come before any game's, so the shell hears each event first.
  on(On::Activate, [this](Event&) { device_.application.setKeepAwake(true); });
  on(On::Deactivate, [this](Event&) { callPause(); });
  on(On::Back, [this](Event& key) { onBackPressed(key); });
  checkOs();

  device_.background.prepare(def().needs());
  if (const ClipDef* popup = art_.find(kExitScreen)) device_.background.prepare(popup->needs());
}

std::shared_ptr<Clip> SWCClass::hold(std::string_view name) {
  Clip& clip = child(name);
  // A missing clip is replaced by a newly created one, so later calls on the menu and back button
  // need no null test.
  return clip.exists() ? clip.shared_from_this() : stage().create(art_, "");
}

void SWCClass::checkOs() {
  const DeviceFacts facts = device_.application.facts();
  // One side over the limit is enough: 1920 by 1200 counts as large, 1920 by 1080 does not.
  const bool large = facts.screenWidth > kLargestPlainWidth || facts.screenHeight > kLargestPlainHeight;
  setClipRect(large ? kLargeScreenClip : kStageRect);
  setDebugText("android");
}

void SWCClass::setDebugText(std::string text) {
  gtext_ = std::move(text);
  if (Clip* field = find("gtext")) field->setText(gtext_);
}

void SWCClass::playGame() {
  // From here on the back key can open the exit popup.
  state_ = State::Menu;
  child("mc2").removeFromParent();
  child("bar").removeFromParent();
}

void SWCClass::onBackPressed(Event& key) {
  // Set for each press, even one that nothing below answers, so that the default action does not
  // follow.
  key.defaultPrevented = true;
  if (state_ == State::Play) {
    backBtn_Press();
  } else if (state_ == State::Menu && !exitScreen_) {
    openExitScreen();
  }
}

void SWCClass::callPause() {
  // Null while the menu shows, so a deactivation then pauses nothing.
  if (loadedObject_) loadedObject_->pauseGame();
}

void SWCClass::onDown(const Event& click) {
  const std::string name = click.target.name();
  if (std::ranges::find(gamelist, name) != gamelist.end()) {
    setDebugText(ModuleLoader::fileName(name));
    loadSwf(name);
    return;
  }

  setDebugText("-1");
  if (name == "btn_back" && state_ == State::Play) {
    backBtn_Press();
  } else if ((name == "btn_back" && state_ == State::Menu) || name == "btn_exit") {
    closeGame();
  } else if (name == "btn_settings") {
    state_ = State::Play;
  } else if (name == "btnYes" && canClick_) {
    closeGame(true);
  } else if (name == "btnNo" && canClick_) {
    showPopup();
    removeExitScreen();
  }
}

// Loading and unloading

void SWCClass::loadSwf(const std::string& className) {
  // Drops further choices while a load or a game is on; loadFailed() and removeGame() clear the
  // flag.
  if (std::exchange(isLoaded_, true)) return;
  classname_ = className;
  loader_.load(
      className, [this](Module& module) { completeHandler(module); },
      [this](ModuleLoader::Failure failure, const std::string& reason) { loadFailed(failure, reason); });
}

void SWCClass::loadFailed(ModuleLoader::Failure failure, const std::string& reason) {
  // Lets the player choose a game again after the failure.
  isLoaded_ = false;
  if (failure == ModuleLoader::Failure::Refused) {
    setDebugText("secrity load failed");
    return;
  }
  setDebugText("load failed");
  device_.application.report("Cannot load the specified file. (" + reason + ")");
}

void SWCClass::completeHandler(Module& module) {
  // The back key may have opened it during the load.
  removeExitScreen();

  const GameContext context{module.profile, *module.record, *module.art, links_, device_};
  if (module.profile.flow == Profile::Flow::Overlays) {
    loadedObject_ = stage().create<OverlayFlow>(*module.art, "", context);
  } else {
    loadedObject_ = stage().create<SwapFlow>(*module.art, "", context);
  }
  // Not the bare module name: a click on that would be a click on a game button.
  loadedObject_->setName("game");
  addChild(loadedObject_);
  // menu_ still holds the clip, so removeGame() can add it back.
  menu_->removeFromParent();

  loadedObject_->setPortal("GP");
  if (module.profile.policies.outgoingLinks == Policies::OutgoingLinks::Off)
    loadedObject_->setOutGoingLinks();
  loadedObject_->Main();
  // The game was added later and would otherwise cover the back button.
  backButton_->raise();
  state_ = State::Play;
}

void SWCClass::removeGame() {
  // Emptied first, so that callPause() finds no game during the teardown, while the local pointer
  // keeps the game alive to its last step. With no game loaded, the block is skipped and the menu
  // is simply restored.
  if (const std::shared_ptr<Game> game = std::exchange(loadedObject_, nullptr)) {
    game->clearGraphics();
    game->resetAll();
    game->removeFromParent();
    // Whichever screen it was on, nothing of the game lingers over the menu.
    device_.audio.stopAll();
    stage().setPointerHidden(false);
    device_.background.changeScene();
    device_.background.prepare(menu_->def().needs());
    // Once the game's clips have ended, and unless it has been chosen again.
    const std::weak_ptr<Clip> alive = shared_from_this();
    device_.background.run([] {},
                           [this, alive, name = classname_] {
                             // The name was copied when its game closed. If game A closed and B
                             // has been chosen since, A's art is released; if A has been chosen
                             // again, it is kept.
                             if (!alive.expired() && !(isLoaded_ && classname_ == name))
                               loader_.release(name);
                           });
  }
  isLoaded_ = false;
  for (const auto& clip : {menu_, backButton_}) {
    clip->show();
    addChild(clip);
  }
  state_ = State::Menu;
}

// Quit questions and analytics

void SWCClass::openExitScreen() {
  exitScreen_ = stage().create(art_, kExitScreen);
  addChild(exitScreen_);

  Clip& popup = exitScreen_->child("exitpopup");
  // Placed above the stage before the tween, which slides it down to its rest.
  popup.setPosition(kPopupAbove);
  stage().tween(popup,
                {.position = kPopupRest, .seconds = kSlideSeconds, .ease = Ease::BackOut, .onEnd = [this] {
                   exitComplete();
                 }});

  Clip& patch = exitScreen_->child("blackPatch");
  patch.setAlpha(0);
  stage().tween(patch,
                {.position = kPatchRest, .alpha = kDimAlpha, .seconds = kDimSeconds, .ease = Ease::BackOut});
}

void SWCClass::removeExitScreen() {
  // Clearing the pointer lets the back key open the popup again; without a popup the call does
  // nothing.
  if (const auto popup = std::exchange(exitScreen_, nullptr)) popup->removeFromParent();
}

void SWCClass::closeGame(bool quitNow) {
  // The popup's btnYes quits at once, while btn_exit and the menu's back button ask first.
  if (quitNow) {
    device_.application.quit();
  } else {
    showModalExitQuestionDialog();
  }
}

void SWCClass::showModalExitQuestionDialog() {
  // The answer needs the application alone, so the callback does not depend on the shell still
  // being there.
  device_.dialog.ask({"Do you realy want to exit?", "Yes or no?", "YES!", "NO!"},
                     [&application = device_.application](bool yes) {
                       if (yes) application.quit();
                     });
}

// The number goes up before it is used: after Glowbox1 comes Glowbox2.
void SWCClass::showPopup() { reportView(kPackView + std::to_string(++screenNumber_)); }

void SWCClass::trackScreen(std::string_view name) { reportView(kGameViewPrefix + std::string(name)); }

void SWCClass::reportView(const std::string& name) {
  if (device_.analytics.available()) device_.analytics.screenView(name);
}

}  // namespace glowbox
