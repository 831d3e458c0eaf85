#pragma once

#include <string>

#include "links/link_settings.h"

namespace glowbox {

struct Settings {
  std::string analyticsPropertyId;
  LinkSettings links;
};

// What the build was configured with (src/shell/CMakeLists.txt). By default everything is empty.
Settings buildSettings();

}  // namespace glowbox
