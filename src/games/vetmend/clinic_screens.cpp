/*
 * Wires the buttons of the title, credits, settings, pause and result screens to the game, and
 * fits each screen to the shared record. Constructors register what a button does by its clip
 * name; init then runs the base screen's setup first and adjusts the clips afterwards. One record
 * flag, isOutGoingLinks, decides whether link buttons show. The pause screen writes the sound
 * flags to the same record, and the winning screen turns the summed ratings into stars there.
 */
#include "clinic_screens.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "core/game.h"
#include "record.h"
#include "sounds.h"
#include "stars.h"

namespace glowbox::vetmend {

// In these constructors the parameter game hides the accessor of that name, so the stored lambdas
// must say this->game().
Welcome_Vetmend::Welcome_Vetmend(Game& game, const Controls& controls) : Welcome(game, controls) {
  answer("BtnSetting", [this] {
    this->game().createSetting();
    playPressSound();
  });
  answer("BtnClose", [this] {
    this->game().goingToClose = true;
    this->game().closeGame();
  });
}

// The flow stops every effect right after this, so the hum is cut at once.
void Welcome_Vetmend::init() {
  sound().playSound(SOUND_AMBIENCE);
  Welcome::init();
  if (!record().isOutGoingLinks)
    if (Clip* more = find("BtnMoreGame")) more->hide();
}

CreditScreen_Vetmend::CreditScreen_Vetmend(Game& game, const Controls& controls)
    : CreditScreen(game, controls) {
  // These two answers test no flag themselves; init hides their buttons when links are off. The
  // button ourURL is not hidden there, so it tests the flag on each press.
  answer("btnLMLUrl", [this] { this->game().links().openLMLLogo(); });
  answer("btnPNSUrl", [this] { this->game().links().openPNSLogo(); });
  answer("ourURL", [this] {
    if (record().isOutGoingLinks) this->game().links().openSiteURL();
  });
}

void CreditScreen_Vetmend::init() {
  CreditScreen::init();
  if (record().isOutGoingLinks) return;
  // A clip that the layout lacks is passed over, since find's result is tested before use.
  for (const char* link : {"btnLMLUrl", "btnPNSUrl"})
    if (Clip* clip = find(link)) clip->hide();
}

// With the links off the store button opens nothing either: no page leaves the pack.
SettingScreen_Vetmend::SettingScreen_Vetmend(Game& game, const Controls& controls)
    : SettingScreen(game, controls) {
  // With links off this returns before the press sound, while btnStar below sounds either way.
  answer("BtnFacebook", [this] {
    if (!record().isOutGoingLinks) return;
    this->game().links().openLMLFBLogo();
    playPressSound();
  });
  answer("btnStar", [this] {
    if (record().isOutGoingLinks) this->game().links().openGooglePlayBtn("LMAnimalClinic");
    playPressSound();
  });
}

void SettingScreen_Vetmend::init() {
  SettingScreen::init();
  if (!record().isOutGoingLinks)
    if (Clip* social = find("BtnFacebook")) social->hide();
}

PauseScreen_Vetmend::PauseScreen_Vetmend(Game& game, const Controls& controls)
    : PauseScreen(game, controls, SystemPointer::Kept) {
  answer("BtnHome", [this] {
    if (!record().Paused) return;
    // The flag goes up before the game resumes, so the code that runs on resuming can already see
    // that home was chosen.
    record().pauseHome = true;
    this->game().unpauseGame();
  });
  answer("btnClose", [this] {
    this->game().goingToClose = true;
    this->game().closeGame();
  });
  // The toggle has acted on the same click already, with its volume; the pause stays silent.
  for (const auto& [name, flag, value] : {std::tuple{"s1", &Record::musicOff, true},
                                          {"s2", &Record::musicOff, false},
                                          {"s3", &Record::soundOff, true},
                                          {"s4", &Record::soundOff, false}}) {
    const bool music = flag == &Record::musicOff;
    // One handler serves four switches. For s3 it sets soundOff to true, puts soundBnEffects on
    // frame 2 and sets the effects volume to 0; s4 clears the flag and shows frame 1, yet the
    // volume is still set to 0.
    answer(name, [this, flag, value, music] {
      record().*flag = value;
      showFlags();
      if (music)
        sound().setMusicVolume(0);
      else
        sound().setSoundVolume(0);
    });
  }
}

void PauseScreen_Vetmend::init() {
  PauseScreen::init();
  child("bighand").raise();
  showFlags();
}

// Frame 2 stands for off and frame 1 for on, for music and effects alike.
void PauseScreen_Vetmend::showFlags() {
  if (Clip* music = find("soundBn")) music->gotoAndStop(record().musicOff ? 2 : 1);
  if (Clip* effects = find("soundBnEffects")) effects->gotoAndStop(record().soundOff ? 2 : 1);
}

ClinicResult::ClinicResult(Game& game, const Controls& controls)
    : ResultScreen(game, controls, {.firstTotal = 1}) {
  answer("BtnMoreGame", [this] { playPressSound(); });
}

void ClinicResult::init() {
  ResultScreen::init();
  if (record().isOutGoingLinks) return;
  for (const char* link : {"BtnMoreGame", "imgLinks"})
    if (Clip* clip = find(link)) clip->hide();
}

// One star shown for 3, two for 2, three for anything else.
void YouWin_Vetmend::updateStar() {
  // Dividing by 5.0 keeps the fraction for the rounding up: a count of 7 gives 1.4 and so 2 stars,
  // while 16 gives 3.2, rounded to 4 and capped at 3.
  record().star = std::min(3.0, std::ceil(record().starCount / 5.0));
  if (Clip* stars = find("mySmiley")) stars->gotoAndPlay(2);
}

void YouWin_Vetmend::script(Scripts& clips) {
  ClinicResult::script(clips);
  // The star row works from the same record that updateStar writes; the empty callback means that
  // nothing is added here.
  scriptStarRow(clips["star_appe4_01_1349"], sound(), record(), [](Clip&) {});
}

}  // namespace glowbox::vetmend
