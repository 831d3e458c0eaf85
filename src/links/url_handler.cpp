/*
 * Composes the outbound addresses from the settings and opens them through the browser. The
 * product and category tables are built once, at construction; setPortal() then picks the column
 * to read from them and the general pages for that portal. Lookups by name take a row, then a
 * cell, and mostly end in openCell(), which falls back to a more general page. What is opened
 * passes through open(), where an empty address counts as nothing to do.
 */
#include "links/url_handler.h"

namespace glowbox {
namespace {

constexpr const char* kTopics[] = {"doctor",    "pet",  "baby-care", "grooming", "learning",
                                   "preschool", "kids", "party",     "adventure"};

std::string PNSMore(const LinkSettings& s) { return address(s.makerPortal, "/games/baby-lumi-games.html"); }

std::string GPMore(const LinkSettings& s) {
  return address(s.googlePlay, "/store/apps/developer?id=" + s.developerName);
}

std::string APPSMore(const LinkSettings& s) {
  return address(s.appStore, "/us/developer/" + s.developerSlug + "/id" + s.developerNumber);
}

std::string AZSMore(const LinkSettings& s) {
  return address(s.amazonStore, "/s/ref=bl_sr_mobile-apps?_encoding=UTF8&field-brandtextbin=" +
                                    s.developerName + "&node=2350149011");
}

// The first category has a page on PNS alone and the topics on LML alone, so on other portals a
// known category leads to the main site.
LinkTable categoriesOf(const LinkSettings& settings) {
  LinkTable table{{"baby-lumi", {{"PNS", PNSMore(settings)}}}};
  for (const std::string topic : kTopics) {
    table[topic]["LML"] = address(settings.brandPortal, "/" + topic + "-games");
  }
  return table;
}

std::string cellOf(const LinkRow& row, std::string_view portal) {
  const auto cell = row.find(portal);
  return cell == row.end() ? "" : cell->second;
}

}  // namespace

// The tables are built from settings_, not from the moved-out parameter, so settings_ has to stay
// declared before them in the class.
URLHandler::URLHandler(Browser& browser, LinkSettings settings)
    : browser_(browser),
      settings_(std::move(settings)),
      gameURLS_(settings_),
      categoryArray_(categoriesOf(settings_)),
      mainsiteURL_(settings_.makerPortal) {}

void URLHandler::setPortal(std::string_view portalName) {
  // A name that matches no branch is still kept, and the pages stay as they were. Table lookups
  // then find no cell and use their fallback.
  portal_ = portalName;
  const auto choose = [this](std::string moreGames, const std::string& mainSite) {
    playmoregamesURL_ = std::move(moreGames);
    mainsiteURL_ = mainSite;
  };
  if (portal_ == "PNS") {
    choose(PNSMore(settings_), settings_.makerPortal);
    addgamesURL_ = address(settings_.makerPortal, "/download-baby-games/");
    FBURL_ = address(settings_.socialNetwork, "/" + settings_.makerSocialPage);
  } else if (portal_ == "LML") {
    // This portal lists its games by category. The pack has none, so the home page stands in.
    choose(settings_.brandPortal, settings_.brandPortal);
    addgamesURL_ = address(settings_.brandPortal, "/download-baby-lumi-games/");
    FBURL_ = address(settings_.socialNetwork, "/" + settings_.brandSocialPage);
  } else if (portal_ == "GP") {
    choose(GPMore(settings_), settings_.brandPortal);
  } else if (portal_ == "APPS") {
    choose(APPSMore(settings_), settings_.brandPortal);
  } else if (portal_ == "AZS") {
    choose(AZSMore(settings_), settings_.brandPortal);
  }
}

void URLHandler::openPlayMoreGames(std::string_view categoryName) {
  openCell(categoryArray_, categoryName, portal_, mainsiteURL_);
}

void URLHandler::openPictureAuthorURL(std::string_view url) {
  // Drops the first character and the last two: of 10 characters, the 7 from the second on are
  // opened. With 3 or fewer nothing would remain, and nothing opens.
  if (url.size() > 3) open(std::string(url.substr(1, url.size() - 3)), true);
}

void URLHandler::getGameLink(std::string_view gamename) {
  openCell(gameURLS_.gamesurls, gamename, portal_, playmoregamesURL_);
}

void URLHandler::openGooglePlayBtn(std::string_view gamename) {
  const auto row = gameURLS_.gamesurls.find(gamename);
  // An empty cell counts as opened, so the developer's page is tried only after the browser
  // refuses the product's. The two buttons below fall back on an empty cell instead.
  if (row != gameURLS_.gamesurls.end() && !open(cellOf(row->second, "GP"))) open(GPMore(settings_));
}

void URLHandler::openApplePlayBtn(std::string_view gamename) {
  openCell(gameURLS_.gamesurls, gamename, "APPS", APPSMore(settings_));
}

void URLHandler::openAmazonBtn(std::string_view gamename) {
  openCell(gameURLS_.gamesurls, gamename, "AZS", AZSMore(settings_));
}

bool URLHandler::open(const std::string& page, bool newWindow) {
  return page.empty() || browser_.open(page, newWindow);
}

void URLHandler::openCell(const LinkTable& table, std::string_view key, std::string_view portal,
                          const std::string& otherwise) {
  const auto row = table.find(key);
  // The fallback is for a known row with no page on this portal. An unknown key opens nothing at
  // all.
  if (row == table.end()) return;
  const std::string page = cellOf(row->second, portal);
  open(page.empty() ? otherwise : page);
}

}  // namespace glowbox
