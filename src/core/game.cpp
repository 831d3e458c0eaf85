/*
 * Runs the game's life around its levels: it sets up sound and the pause screen, builds and drops
 * the container that holds a level, and handles pausing. Main() has to come first, since it
 * creates the sound controller and the pause screen that the other methods use unchecked. Losing
 * activation pauses the game, and regaining it does not resume: that takes unpauseGame(). Mute
 * choices live in the record, and volumes are restored only through a check of them.
 */
#include "core/game.h"

#include <utility>

#include "core/container.h"
#include "core/orientation_guard.h"
#include "stage/audio.h"

namespace glowbox {
namespace {

constexpr std::string_view kSnapshotSheet = "SnapshotSheet";

}  // namespace

Game::Game(const GameContext& context) : context_(context) { setPortal(); }

Game::~Game() = default;

// Null when the parent is some other kind of object, so the callers test it.
GameHost* Game::host() const { return dynamic_cast<GameHost*>(&parent()); }

Step* Game::level() const { return container_ ? container_->step() : nullptr; }

void Game::prepare(std::string_view className, std::optional<int> frame) const {
  if (const ClipDef* def = art().find(className)) device().background.prepare(def->needs(frame));
}

// Life

void Game::setOSDefinitions(std::string_view osType) {
  if (osType == "android") setPortal("GP");
  if (osType == "ios") setPortal("APPS");
  if (osType == "amz") setPortal("AZS");
}

void Game::setOutGoingLinks() {
  record().isOutGoingLinks = false;
  checkCircleLogo();
}

void Game::Main() {
  record().soundController = std::make_unique<SoundController>(device().audio, profile().sounds);
  pauseScreen_ = createScreen(profile().screens.pauseScreen);

  // The host answers the back key; the game only keeps it from leaving the application.
  listen(On::Back, [](Event& key) { key.defaultPrevented = true; });
  listen(On::Activate, [this](Event&) { handleActive(); });
  listen(On::Deactivate, [this](Event&) { handleDeactive(); });
  // Listeners made through listen() end when the game is removed.
  on(On::Removed, [this](Event&) {
    for (Listener& listener : std::exchange(registrations_, {})) listener.cancel();
  });
  initialise();
}

void Game::listen(On type, Handler handler) { registrations_.push_back(on(type, std::move(handler))); }

void Game::initialise() {
  if (onDisplay()) createWelcome();
}

void Game::resetAll() {
  Record& r = record();
  r.currentLevel = 1;
  r.Paused = r.isLevelUp = false;
  r.musicOff = r.soundOff = false;
  goingToClose = false;
  sound().stopMusic(profile().welcomeMusic);
}

// What the flows are made of

Game::Held Game::createScreen(const ScreenFactory& factory) {
  return factory ? factory.construct(stage(), art(), *this) : stage().create<Screen>(art(), "", *this);
}

// The screen is built on first use only, but init() runs every time.
void Game::arm(Held& screen, const ScreenFactory& factory) {
  if (!screen) screen = createScreen(factory);
  screen->init();
}

void Game::drop(Held& screen) {
  // The member is null before the removal starts, so handlers that run during it no longer find
  // the screen.
  if (const Held dropped = std::exchange(screen, nullptr)) dropped->removeFromParent();
}

void Game::createContainer() {
  container_ = stage().create<Container>(art(), "", *this);
  container_->setName("container");
  container_->init();
  prepareLevel(record().currentLevel);
  prepare(kSnapshotSheet);
  prepare(profile().screens.pauseScreen.className);
}

void Game::dropContainer() {
  if (const auto dropped = std::exchange(container_, nullptr)) {
    dropped->removeListeners();
    dropped->removeFromParent();
  }
}

void Game::tearDownLevel() {
  if (!container_) return;
  sound().stopAllSoundEffects();
  sound().stopAllMusics();
  dropContainer();
  device().audio.stopAll();
}

// Asks for the first frame ahead of the rest. With levelWithoutCard at 3, preparing level 2
// prepares 3 too, and the recursion ends there because 4 is not 3.
void Game::prepareLevel(int number) const {
  if (const LevelFactory* factory = profile().level(number)) {
    prepare(factory->className, 1);
    prepare(factory->className);
  }
  if (number + 1 == profile().levelWithoutCard) prepareLevel(number + 1);
}

void Game::decideSound() {
  const std::vector<MusicId>& music = profile().levelMusic;
  const int number = record().currentLevel;
  // Levels count from 1 and the list from 0. A level beyond the list leaves the music as it is.
  if (number < 1 || number > std::ssize(music)) return;
  sound().playMusic(music[number - 1]);
  const auto& own = profile().levelMusicOwnVolume;
  if (own && own->first == number && !record().musicOff) {
    if (CustomSound* tune = sound().music(music[number - 1])) tune->setVolume(own->second);
  }
}

void Game::showPopup() {
  if (GameHost* shell = host()) shell->showPopup();
}

void Game::trackScreen(std::string_view name) {
  if (GameHost* shell = host()) shell->trackScreen(name);
}

// Pausing

bool Game::pauseGame() {
  if (goingToClose) return false;
  if (container_ &&
      (profile().policies.pauseOverPanel == Policies::PauseOverPanel::Allowed || !record().panelShows())) {
    // Pausing twice must not store Pause as the state to return to, or unpauseGame() would never
    // leave it.
    if (state_ != State::Pause) pausedState_ = std::exchange(state_, State::Pause);
    addChild(pauseScreen_);
    pauseScreen_->init();
    takeSnapshot();
    record().Paused = true;
  }
  mute();
  return pauseScreenShows();
}

void Game::unpauseGame() {
  if (pauseScreenShows()) {
    state_ = pausedState_;
    pauseScreen_->remove();
    sound().playSound(profile().resumeSound);
    record().Paused = false;
    pauseScreen_->removeFromParent();
  }
  dropSnapshot();
  restoreVolumes(
      {record().holdsMusicDown() ? 0 : profile().resumeVolumes.music, profile().resumeVolumes.effects});
  // The flag is cleared before the welcome screen is made, so it counts for one resume only.
  if (std::exchange(record().pauseHome, false)) createWelcome();
}

bool Game::pauseScreenShows() const { return &pauseScreen_->parent() == this; }

// Unlike unpauseGame(), this plays no sound and leaves state_ and Paused as they were.
void Game::takeDownPauseScreen(Volumes volumes) {
  if (pauseScreenShows()) pauseScreen_->removeFromParent();
  dropSnapshot();
  restoreVolumes(volumes);
}

void Game::dropSnapshot() {
  if (const auto snapshot = std::exchange(pausedBmp_, nullptr)) snapshot->removeFromParent();
}

// The level's clips play on while the game is paused. The still hides them and takes their presses.
void Game::takeSnapshot() {
  // A repeated pause keeps the clip and only renews its picture. Index 0 puts it beneath the rest
  // of the pause screen.
  if (!pausedBmp_) {
    pausedBmp_ = stage().create(art(), kSnapshotSheet);
    pausedBmp_->setName("pausedBmp");
    pauseScreen_->addChildAt(pausedBmp_, 0);
  }
  // Needs a container, which pauseGame() has checked.
  pausedBmp_->child("still").setPicture(container_->snapshot());
}

void Game::handleDeactive() {
  record().gameIsActive = false;
  pauseGame();
}

void Game::handleActive() {
  Application& application = device().application;
  record().gameIsActive = true;
  application.setKeepAwake(true);
  // The exchange stands last, so the flag is set only when the guard is really wanted, and later
  // activations add no second listener.
  if (profile().policies.orientation == Policies::Orientation::Guarded &&
      needsOrientationGuard(application) && !std::exchange(guardingOrientation_, true)) {
    listen(On::OrientationChanging,
           [&application](Event& turn) { onOrientationChanging(turn, application); });
  }

  if (pauseScreenShows()) {
    mute();
  } else {
    restoreVolumes(profile().activationVolumes);
  }
}

void Game::mute() {
  sound().setMusicVolume(0);
  sound().setSoundVolume(0);
}

// Music or effects that the player switched off keep their present volume.
void Game::restoreVolumes(Volumes volumes) {
  if (!record().musicOff) sound().setMusicVolume(volumes.music);
  if (!record().soundOff) sound().setSoundVolume(volumes.effects);
}

}  // namespace glowbox
