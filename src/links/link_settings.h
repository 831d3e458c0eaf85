#pragma once

#include <string>

namespace glowbox {

// What the outbound addresses are composed of. Hosts come with their scheme and without a closing slash.
// A page whose host is empty has no address, and opens nothing.
struct LinkSettings {
  std::string makerSite, makerPortal, brandPortal;
  std::string googlePlay, appStore, amazonStore, socialNetwork;

  std::string makerSocialPage, brandSocialPage;
  std::string developerName, developerSlug, developerNumber;
};

inline std::string address(const std::string& host, const std::string& path) {
  return host.empty() ? host : host + path;
}

}  // namespace glowbox
