/*
 * Plays the walkthrough of every level and, at intervals, hovers over each thing that has a name
 * tag to see whether the tag's box meets that of a character. It looks once after the first tick
 * and then on every twentieth waiting move with nothing in hand. Faults are gathered as text and
 * checked at the end, so one run reports them all.
 */
#include <gmock/gmock.h>

#include "art/library.h"
#include "every_level.h"

namespace glowbox {
namespace {

// Looks at the name tags every so many ticks of waiting: the characters move between looks.
constexpr int kTicksBetweenLooks = 20;

// Walks the clip tree downwards. A hidden clip ends its branch, children included, and so does the
// hovered thing, whose own tag may lie over it.
void addCharacters(const Clip& clip, const Clip& except, std::vector<const Clip*>& characters) {
  if (!clip.seen() || &clip == &except) return;
  if (isPuppet(clip.picture().get()) && clip.box().meets(kStageRect)) {
    characters.push_back(&clip);
  }
  for (const auto& child : clip.children()) addCharacters(*child, except, characters);
}

// Hovers over each thing that has a tag, and says where the tag covers someone.
std::vector<std::string> coveredCharacters(Driver& driver, int tick) {
  std::vector<std::string> faults;
  Clip* tag = driver.runningLevel() ? driver.runningLevel()->find("tool") : nullptr;
  if (!tag) return faults;
  // The tag has one label for each thing it can name, and the label is also that thing's clip
  // name.
  for (const ClipDef::Label& label : tag->def().labels) {
    Clip* thing = driver.runningLevel()->find(label.name);
    if (!thing || !thing->seen() || !driver.findPoint(label.name)) continue;
    driver.move(label.name);
    if (tag->currentLabel() != label.name || !tag->seen() || !tag->box().meets(kStageRect)) continue;
    std::vector<const Clip*> characters;
    addCharacters(*driver.runningLevel(), *thing, characters);
    for (const Clip* character : characters) {
      if (tag->box().meets(character->box())) {
        faults.push_back("tick " + std::to_string(tick) + ": the tag of " + label.name + " covers " +
                         character->path());
      }
    }
  }
  return faults;
}

class NameTags : public ::testing::TestWithParam<const Walkthrough*> {};

TEST_P(NameTags, NeverCoverACharacter) {
  Driver driver;
  driver.level(GetParam()->module, GetParam()->level);
  driver.tick();
  std::vector<std::string> faults = coveredCharacters(driver, 0);
  int waited = 0;
  driver.play({.observer = [&](const Move& move) {
    // Waits with something in hand return before the count, so they do not bring the next look
    // nearer.
    if (move.kind != Move::Kind::Wait || driver.stage().dragged().exists()) return;
    if (++waited % kTicksBetweenLooks != 0) return;
    for (std::string& fault : coveredCharacters(driver, driver.stage().ticks())) faults.push_back(fault);
  }});
  EXPECT_THAT(faults, ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, NameTags, ::testing::ValuesIn(allLevels()), nameOfLevel);

}  // namespace
}  // namespace glowbox
