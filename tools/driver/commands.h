#pragma once

#include <string>

namespace glowbox {

class Driver;

// Carries out one line of the drive tool's protocol, and answers with one line of JSON. Never throws.
std::string runCommand(Driver& driver, const std::string& line);

}  // namespace glowbox
