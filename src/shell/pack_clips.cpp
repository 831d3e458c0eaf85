/*
 * Attaches the scripts that drive the preloader and the credits, and checks that the shell's art
 * has the clips without which the menu cannot be reached. The scripts are stored under clip names
 * and run at the given frames, so whatever they refer to must last as long as they can run.
 */
#include "shell/pack_clips.h"

#include <algorithm>

#include "art/art_error.h"
#include "stage/clip.h"

namespace glowbox {
namespace {

constexpr int kPreloaderEnd = 12, kStartClipEnd = 71;
constexpr std::string_view kStartClip = "Dorvy_preloader_BarDisplay_sg_gfxprecopy_80",
                           kStartButton = "start2";
constexpr int kCreditsOpen = 9, kCreditsClosed = 17;

// The page is copied into both functions, as they run after this call has returned; the browser is
// held by reference and must outlive them.
Script linkTo(Browser& browser, const std::string& page) {
  return [&browser, page](Clip& link) {
    // Frame 1 may come round again.
    link.stop();
    link.setHandCursor(true);
    link.on(On::Click, [&browser, page](Event&) {
      // A page left empty in the settings makes the click do nothing.
      if (!page.empty()) browser.open(page, false);
    });
  };
}

}  // namespace

void scriptPreloader(Scripts& clips, std::function<void()> playGame) {
  clips["KTY_Kitchyplay_preloader_animationpre_77"].endsAt(kPreloaderEnd, [](Clip& preloader) {
    preloader.child("bar").play();
    preloader.child("bar1").play();
  });
  clips[std::string(kStartClip)].stopsAt(1).endsAt(kStartClipEnd, [playGame](Clip& start) {
    // The button gets its listener here, so it starts nothing before frame 71.
    start.child(kStartButton).on(On::Click, [playGame](Event&) { playGame(); });
  });
}

void requireShell(const ClipSource& art, const std::filesystem::path& folder) {
  const auto missing = [&](const std::string& what) { return ArtError({folder.string(), 1}, "no " + what); };
  if (!art.find("SWCClass")) throw missing("clip SWCClass");
  const ClipDef* start = art.find(kStartClip);
  if (!start) throw missing("clip " + std::string(kStartClip));
  // Else the preloader waits for ever.
  if (std::ranges::none_of(start->placements, [](const Placement& p) { return p.name == kStartButton; }))
    throw missing("start button " + std::string(kStartButton) + " in " + std::string(kStartClip));
}

void scriptCredits(Scripts& clips, Browser& browser, const LinkSettings& pages) {
  clips["Brambleway_96"].at(1, linkTo(browser, pages.makerSite)).pressesAt(1, true, false);
  clips["Symbol10811_95"].at(1, linkTo(browser, pages.makerPortal));
  clips["hitLML_98"].at(1, linkTo(browser, pages.brandPortal));

  // The credits rest at frame 1 and again at frame 9; on reaching frame 17 they return to 1 and
  // show the settings popup again.
  clips["creditani_89"].stopsAt(1).stopsAt(kCreditsOpen).at(kCreditsClosed, [](Clip& credits) {
    credits.gotoAndStop(1);
    credits.parent().child("setting_popup").show();
  });

  for (const char* button : {"Buttonstar01_11", "Mc_close"}) {
    clips[button].at(1, [](Clip& clip) { clip.setHandCursor(true); });
  }
  clips["Mc_credit"].pressesAt(1, true, false);
}

}  // namespace glowbox
