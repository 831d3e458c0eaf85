#include "screens.h"

#include "elf_screens.h"
#include "record.h"
#include "screens/credit_screen.h"
#include "screens/exit_screen.h"
#include "screens/instruction.h"
#include "screens/link_buttons.h"
#include "screens/setting_screen.h"
#include "screens/widgets.h"
#include "sounds.h"

namespace glowbox::jinglet {
namespace {

using enum ExtraButton::Sound;

// Every screen of the game answers clicks, and sounds its selection.
Controls controls(std::vector<ExtraButton> extras = {}, std::optional<HoverSound> hover = {}) {
  return {On::Click, SOUND_SELECTION, std::move(extras), std::move(hover)};
}

// One hover button: leaving it keeps the sound. Several: any way out stops it.
HoverSound hoverOn(std::vector<std::string> buttons) {
  const bool single = buttons.size() == 1;
  return {SOUND_MOUSEOVER, std::move(buttons), single};
}

const ExtraButton kMoreGamesSound{"BtnMoreGame", {}, Press};
const std::vector<std::string> kResultHovers{"BtnPlayAgain", "BtnMoreGame", "BtnAddGame"};

void storePage(Game& game) { game.links().openGooglePlayBtn("LMKittenCare"); }

// Switching the music on gives 40, or, while the fireplace room darkens or lies dark, the volume it has
// lowered its tune to.
ToggleRules toggles(const JingletRecord& record) {
  return {.musicOn = 40, .effectsOn = 100, .appliesFlag = false, .musicOnNow = [&record]() -> double {
            return record.musicFlag || record.allBlack ? record.n1 : 40;
          }};
}

// The panel of every level comes to rest on its frame 15, which starts the stars and the elf's dance. Each
// moves the score box one frame on as it ends, but only in a panel that a level holds.
void scriptLevelUp(Scripts& clips, Game& game) {
  JingletRecord& record = game.record<JingletRecord>();
  const auto inLevel = [](const Clip& part) { return part.parent().parent().parent().exists(); };
  clips["LevelUp"]
      .endsAt(1, [](Clip& panel) { panel.setPresses(false, true); })
      .endsAt(15, [&game](Clip& panel) {
        Clip& box = panel.child("scoreBox");
        box.gotoAndStop(2);
        game.stage().setPointerHidden(false);
        panel.setPresses(true, true);
        if (Clip* stars = box.find("stars"); stars && stars->currentFrame() == 1) stars->gotoAndPlay(2);
      });
  const auto stopAt = [&record, inLevel](int rating) {
    return [&record, inLevel, rating](Clip& stars) {
      if (int(record.star) != rating) return;
      stars.stop();
      record.clickLevelup = true;
      if (inLevel(stars)) stars.parent().nextFrame();
    };
  };
  clips["star_appe4_01_453"]
      .stopsAt(1)
      .at(2,
          [inLevel](Clip& stars) {
            if (inLevel(stars)) stars.parent().child("elf").gotoAndPlay("one");
          })
      .at(8, stopAt(3))
      .at(15, stopAt(2))
      .endsAt(22, [&record](Clip&) { record.clickLevelup = true; });
  clips["Elf_Lup_450"].stopsAt(1).endsAt(77, [inLevel](Clip& elf) {
    if (inLevel(elf)) elf.parent().nextFrame();
  });
}

// The pause screen's two links answer once they rest on their second frame.
void scriptPauseLinks(Scripts& clips, Game& game) {
  for (const auto& [link, page] :
       {std::pair{"fbbutton_116", &URLHandler::openFBURL}, {"pnslogo_123", &URLHandler::openMainSiteURL}}) {
    clips[link].endsAt(2, [&game, page](Clip& clip) {
      clip.on(On::Click, [&game, page, &clip](Event&) {
        if (clip.visible()) (game.links().*page)();
      });
    });
  }
}

}  // namespace

Screens screens() {
  return {
      .welcome = screenOf<JGWelcome>("JGWelcome", controls({kMoreGamesSound})),
      .instruction = screenOf<Instruction>("JGInstruction", controls()),
      .creditScreen = screenOf<CreditScreen>("JGCreditScreen", controls({}, hoverOn({"BtnBack"}))),
      .setting = screenOf<SettingScreen>(
          "JGSetting", controls({{"BtnFacebook", opens::socialPage, Press}, {"BtnRate", storePage, Press}})),
      .tutorial = screenOf<JGTutorial>("JGTutorial", controls({}, hoverOn({"btnStart"}))),
      .pauseScreen = screenOf<JGPauseScreen>("JGPauseScreen", controls()),
      .youWin = screenOf<JGYouWin>("JGYouWin", controls({kMoreGamesSound}, hoverOn(kResultHovers))),
      .youLose = screenOf<JGYouLose>("JGYouLose", controls({kMoreGamesSound}, hoverOn(kResultHovers))),
      .exitScreen = screenOf<ExitScreen>("ExitScreen_Jinglet"),
      .sharedScripts =
          [](Game& game, Scripts& clips) {
            widgetScripts(toggles(game.record<JingletRecord>()))(game, clips);
            scriptLevelUp(clips, game);
            scriptPauseLinks(clips, game);
          },
  };
}

}  // namespace glowbox::jinglet
