#pragma once

#include <string>
#include <string_view>

#include "links/game_url.h"
#include "stage/device.h"

namespace glowbox {

// The one place through which games open outbound pages. One serves the whole run. A page without an address
// opens nothing, and a refusal by the browser is never shown to the player.
class URLHandler {
 public:
  URLHandler(Browser& browser, LinkSettings settings);

  // "GP", "APPS", "AZS", "PNS" or "LML". A page that the portal lacks stays as it was.
  void setPortal(std::string_view portalName);
  const std::string& portal() const { return portal_; }

  void openAPKMoreGames() { open(playmoregamesURL_); }
  void openAddMoreGames() { open(addgamesURL_); }
  void openMainSiteURL() { open(mainsiteURL_); }
  void openSiteURL() { open(settings_.makerSite); }
  void openFBURL() { open(FBURL_); }
  // The two portals' home pages and the brand's social page, whatever the current portal.
  void openLMLLogo() { open(settings_.brandPortal); }
  void openPNSLogo() { open(settings_.makerPortal); }
  void openLMLFBLogo() { open(address(settings_.socialNetwork, "/" + settings_.brandSocialPage)); }
  // The category's page on the current portal, else the main site.
  void openPlayMoreGames(std::string_view categoryName);
  // The address comes wrapped: one character before it and two after.
  void openPictureAuthorURL(std::string_view url);

  // A key that the catalogue lacks opens nothing.
  void getGameLink(std::string_view gamename);
  void openGooglePlayBtn(std::string_view gamename);
  void openApplePlayBtn(std::string_view gamename);
  void openAmazonBtn(std::string_view gamename);

 private:
  // False only if the browser refused.
  bool open(const std::string& page, bool newWindow = false);
  void openCell(const LinkTable& table, std::string_view key, std::string_view portal,
                const std::string& otherwise);

  Browser& browser_;
  LinkSettings settings_;
  GameURL gameURLS_;
  LinkTable categoryArray_;

  std::string portal_;
  std::string playmoregamesURL_, addgamesURL_, mainsiteURL_, FBURL_;
};

}  // namespace glowbox
