/*
 * Drives a URLHandler against a browser that only records, and checks which addresses each portal
 * opens. The settings are short marker words, so an opened address shows which of them it was
 * built from. Every check empties the record as it reads it, so the steps of a test are compared
 * separately.
 */
#include "links/url_handler.h"

#include <gmock/gmock.h>

#include <utility>

namespace glowbox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Pages = std::vector<std::string>;

struct NotingBrowser : Browser {
  // The address is noted before the answer is given, so a refused page is on the record too,
  // followed by whatever the handler tries next.
  bool open(const std::string& address, bool newWindow) override {
    pages.push_back(address + (newWindow ? " in a new window" : ""));
    return !refuses;
  }

  Pages pages;
  bool refuses = false;
};

const LinkSettings kSettings{.makerSite = "site",
                             .makerPortal = "maker",
                             .brandPortal = "brand",
                             .googlePlay = "gp",
                             .appStore = "apps",
                             .amazonStore = "azs",
                             .socialNetwork = "social",
                             .makerSocialPage = "m",
                             .brandSocialPage = "b",
                             .developerName = "Dev",
                             .developerSlug = "dev",
                             .developerNumber = "7"};
// Built from the settings above: the name gives id=Dev, the slug and number give dev/id7.
const std::string kPNSMore = "maker/games/baby-lumi-games.html", kGPMore = "gp/store/apps/developer?id=Dev",
                  kAPPSMore = "apps/us/developer/dev/id7",
                  kAZSMore =
                      "azs/s/ref=bl_sr_mobile-apps?_encoding=UTF8&field-brandtextbin=Dev&node=2350149011";

class Links : public testing::Test {
 protected:
  Pages opened() { return std::exchange(browser.pages, {}); }

  // Members are built in the order they are declared, so the browser has to stand before the
  // handler that is given it.
  NotingBrowser browser;
  URLHandler links{browser, kSettings};
};

// The order of these calls is the order of the addresses in the tables. A call that opens nothing
// leaves no gap: GP lists three pages for five calls.
void openCurrentPages(URLHandler& links) {
  links.openAPKMoreGames();
  links.openAddMoreGames();
  links.openMainSiteURL();
  links.openFBURL();
  links.openSiteURL();
}

TEST_F(Links, EachPortalChoosesItsPagesAndKeepsThoseItLacks) {
  const std::string download = "brand/download-baby-lumi-games/";
  // The rows share one handler, so their order matters: AZS expects the download and social pages
  // of LML just before it, and an unknown portal repeats the whole AZS row.
  const std::pair<const char*, Pages> inTurn[] = {
      {"GP", {kGPMore, "brand", "site"}},
      {"APPS", {kAPPSMore, "brand", "site"}},
      {"PNS", {kPNSMore, "maker/download-baby-games/", "maker", "social/m", "site"}},
      {"LML", {"brand", download, "brand", "social/b", "site"}},
      {"AZS", {kAZSMore, download, "brand", "social/b", "site"}},
      {"other", {kAZSMore, download, "brand", "social/b", "site"}},
  };
  for (const auto& [portal, pages] : inTurn) {
    links.setPortal(portal);
    openCurrentPages(links);
    EXPECT_EQ(opened(), pages) << portal;
  }
}

TEST_F(Links, ACategoryWithoutAPageOpensTheMainSiteAndAnUnknownOneNothing) {
  const std::pair<const char*, Pages> portals[] = {
      {"GP", {"brand", "brand"}}, {"PNS", {"maker", kPNSMore}}, {"LML", {"brand/pet-games", "brand"}}};
  for (const auto& [portal, pages] : portals) {
    links.setPortal(portal);
    for (const char* category : {"pet", "baby-lumi", "unknown"}) links.openPlayMoreGames(category);
    EXPECT_EQ(opened(), pages) << portal;
  }
}

TEST_F(Links, AProductOpensItsPageOrTheMakersAndAnUnknownOneNothing) {
  const std::string details = "gp/store/apps/details?id=glowbox.fishbowl";
  links.setPortal("GP");
  for (const char* key : {"LMFishBowl", "LMAnimalParty", "Tidemoor"}) links.getGameLink(key);
  EXPECT_THAT(opened(), ElementsAre(details, kGPMore));

  links.setPortal("PNS");
  // Eight calls give four addresses, all for the first key. The shop buttons go to their own shops
  // although the portal is PNS.
  for (const char* key : {"LMFishBowl", "Tidemoor"}) {
    links.getGameLink(key);
    links.openGooglePlayBtn(key);
    links.openApplePlayBtn(key);
    links.openAmazonBtn(key);
  }
  EXPECT_THAT(opened(), ElementsAre("maker/lumi-fish-bowl.html", details, kAPPSMore, kAZSMore));

  // The refused details page is followed by the developer's list, which is refused as well, and
  // there the attempts end.
  browser.refuses = true;
  links.openGooglePlayBtn("LMAnimalParty");
  EXPECT_THAT(opened(), IsEmpty()) << "an empty cell is no refusal";
  links.openGooglePlayBtn("LMFishBowl");
  EXPECT_THAT(opened(), ElementsAre(details, kGPMore));
}

TEST_F(Links, AnAuthorsAddressIsUnwrapped) {
  // Brackets and line end come off. The last two texts leave nothing to open, so three calls give
  // one page.
  for (const char* text : {"[author]\n", "[]\n", ""}) links.openPictureAuthorURL(text);
  EXPECT_THAT(opened(), ElementsAre("author in a new window"));
}

TEST_F(Links, WithoutHostsNothingOpens) {
  URLHandler unset(browser, {});
  for (const char* portal : {"GP", "APPS", "AZS", "PNS", "LML"}) {
    unset.setPortal(portal);
    openCurrentPages(unset);
    unset.openPlayMoreGames("pet");
    unset.getGameLink("LMFishBowl");
    unset.openApplePlayBtn("LMFishBowl");
  }
  EXPECT_THAT(opened(), IsEmpty());
}

}  // namespace
}  // namespace glowbox
