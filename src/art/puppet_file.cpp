/*
 * Reads a puppet file into blocks of statements and lets a handler take settings out of a
 * statement one by one. A handler removes what it understands, and finish() then makes an error of
 * whatever is left, so a misspelt setting is not silently dropped.
 */
#include "art/puppet_file.h"

#include <sstream>

#include "art/sheets.h"

namespace glowbox::puppet {

std::string Statement::takeName() {
  if (settings.words.empty()) throw ArtError(where, "'" + verb + "' needs a name");
  std::string name = settings.words.front();
  settings.words.erase(settings.words.begin());
  return name;
}

std::string Statement::require(std::string_view name) {
  if (auto value = settings.take(name)) return *value;
  throw ArtError(where, "'" + verb + "' needs " + std::string(name) + "=");
}

void Statement::finish() const {
  if (settings.empty()) return;
  const std::string& extra = settings.words.empty() ? settings.pairs.front().name : settings.words.front();
  throw ArtError(where, "'" + verb + "' does not take '" + extra + "'");
}

std::vector<Block> readBlocks(const std::filesystem::path& file) {
  std::istringstream in(readFile(file));
  Where where{file.string(), 0};

  std::vector<Block> blocks;
  for (std::string line; std::getline(in, line);) {
    ++where.line;
    // Cuts at the '#' or after the last character that is not a blank, whichever comes first. On a
    // blank line find_last_not_of gives npos, and npos + 1 is 0, so the whole line goes.
    line.erase(std::min(line.find('#'), line.find_last_not_of(" \t\r") + 1));
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos) continue;
    const size_t gap = std::min(line.find_first_of(" \t", start), line.size());
    Statement statement{line.substr(start, gap - start), parseSettings(line.substr(gap), where), where};
    if (start == 0) {
      blocks.push_back({std::move(statement), {}});
    } else if (blocks.empty()) {
      throw ArtError(where, "an indented line belongs under a puppet, a posture or an action");
    } else {
      blocks.back().body.push_back(std::move(statement));
    }
  }
  return blocks;
}

}  // namespace glowbox::puppet
