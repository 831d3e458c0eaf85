/*
 * Gathers the strings that the build defines as macros into one Settings value, so a changed
 * setting takes effect once this code is compiled anew.
 */
#include "shell/settings.h"

namespace glowbox {

Settings buildSettings() {
  // Designated initialisers must keep the order in which the structs declare their fields.
  return {.analyticsPropertyId = GLOWBOX_ANALYTICS_PROPERTY_ID,
          .links = {.makerSite = GLOWBOX_MAKER_SITE,
                    .makerPortal = GLOWBOX_MAKER_PORTAL,
                    .brandPortal = GLOWBOX_BRAND_PORTAL,
                    .googlePlay = GLOWBOX_GOOGLE_PLAY,
                    .appStore = GLOWBOX_APP_STORE,
                    .amazonStore = GLOWBOX_AMAZON_STORE,
                    .socialNetwork = GLOWBOX_SOCIAL_NETWORK,
                    .makerSocialPage = GLOWBOX_MAKER_SOCIAL_PAGE,
                    .brandSocialPage = GLOWBOX_BRAND_SOCIAL_PAGE,
                    .developerName = GLOWBOX_DEVELOPER_NAME,
                    .developerSlug = GLOWBOX_DEVELOPER_SLUG,
                    .developerNumber = GLOWBOX_DEVELOPER_NUMBER}};
}

}  // namespace glowbox
