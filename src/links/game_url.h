#pragma once

#include <map>
#include <string>

#include "links/link_settings.h"

namespace glowbox {

// Addresses by portal code, and rows of them by key. A missing cell counts as an empty one.
using LinkRow = std::map<std::string, std::string, std::less<>>;
using LinkTable = std::map<std::string, LinkRow, std::less<>>;

// The product catalogue: each product's page on each portal.
struct GameURL {
  explicit GameURL(const LinkSettings& settings);

  LinkTable gamesurls;
};

}  // namespace glowbox
