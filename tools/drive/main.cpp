/*
 * Runs a driver from standard input, one command a line, with one Driver for the whole run, so
 * each command meets what the earlier ones left. Bad options end it with 2, an exception that gets
 * this far with 1.
 */
#include <cstdio>
#include <iostream>

#include "driver/commands.h"
#include "driver/driver.h"

namespace {

constexpr int kLargestSide = 8192;
constexpr char kUsage[] =
    "usage: drive [--seed N] [--size WxH]   then one command a line; see docs/driving.md\n";

bool readOption(std::string_view name, const char* value, glowbox::DriverOptions& options) {
  // Catches anything after the number: "7x" fills two fields, not one, and is refused.
  char extra;
  if (name == "--seed") return std::sscanf(value, "%u%c", &options.seed, &extra) == 1;
  return name == "--size" && std::sscanf(value, "%dx%d%c", &options.width, &options.height, &extra) == 2 &&
         std::min(options.width, options.height) > 0 &&
         std::max(options.width, options.height) <= kLargestSide;
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc == 2 && argv[1] == std::string_view("--help")) {
    std::cout << kUsage;
    return 0;
  }
  glowbox::DriverOptions options;
  for (int i = 1; i < argc; i += 2) {
    if (i + 1 == argc || !readOption(argv[i], argv[i + 1], options)) {
      std::cerr << kUsage;
      return 2;
    }
  }

  glowbox::Driver driver(options);
  // std::endl flushes, so a program on a pipe can read each answer before it sends its next
  // command.
  for (std::string line; std::getline(std::cin, line);) std::cout << runCommand(driver, line) << std::endl;
  return 0;
} catch (const std::exception& error) {
  std::cerr << "drive: " << error.what() << '\n';
  return 1;
}
