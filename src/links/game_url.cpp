#include "links/game_url.h"

namespace glowbox {
namespace {

// An empty name means that the product is not on that portal.
struct Product {
  std::string key, page, packageId, appStoreNumber, amazonCode;
};

// The products that the animal clinic's picture links show, and the dolphin show that its settings rate.
const Product kProducts[] = {
    {"LMFishBowl", "lumi-fish-bowl", "glowbox.fishbowl", "", ""},
    {"LMKittenCare", "lumi-kitten-care", "glowbox.kittencare", "", ""},
    {"LMParrotCare", "lumi-parrot-care", "glowbox.parrotcare", "", ""},
    {"LMBunnyCare", "lumi-bunny-care", "glowbox.bunnycare", "", ""},
    {"LMAnimalParty", "lumi-animal-party", "", "", ""},
    {"LMDolphinShow", "lumi-dolphin-show", "glowbox.dolphinshow", "", ""},
};

LinkRow rowOf(const Product& product, const LinkSettings& hosts) {
  LinkRow row{{"PNS", address(hosts.makerPortal, "/" + product.page + ".html")},
              {"LML", address(hosts.brandPortal, "/games/" + product.page + ".html")}};
  if (!product.packageId.empty()) {
    row["GP"] = address(hosts.googlePlay, "/store/apps/details?id=" + product.packageId);
  }
  if (!product.appStoreNumber.empty()) {
    row["APPS"] =
        address(hosts.appStore, "/us/app/" + product.page + "/id" + product.appStoreNumber + "?mt=8");
  }
  if (!product.amazonCode.empty()) {
    row["AZS"] = address(hosts.amazonStore, "/" + product.page + "/dp/" + product.amazonCode + "/");
  }
  return row;
}

}  // namespace

GameURL::GameURL(const LinkSettings& settings) {
  for (const Product& product : kProducts) gamesurls[product.key] = rowOf(product, settings);
}

}  // namespace glowbox
