/*
 * Scripts frame 1 of the logo clip, which takes its visibility from the record and opens the main
 * site for clicks on btnLogo alone.
 */
#include "screens/logo.h"

#include "core/game.h"

namespace glowbox {

void scriptLogo(Scripts& clips, Game& game) {
  clips["LMLogo"].endsAt(1, [&game](Clip& logo) {
    logo.setVisible(!game.record().hidesLogos());
    logo.on(On::Click, [&game](Event& event) {
      if (event.target.name() == "btnLogo") game.mainSiteURL();
    });
  });
}

}  // namespace glowbox
