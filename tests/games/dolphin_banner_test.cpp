// The pool edge's banner, typed by the shared typewriter.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "levels/typewriter.h"
#include "splasha/banner_facts.h"

namespace glowbox {
namespace {

using splasha::kBannerLines;
using testing::ElementsAre;
using testing::ElementsAreArray;

struct Typed {
  std::string text;
  std::vector<int> bullets;
  // Stays zero if the typewriter never finishes, since ticks are counted from one.
  int closesOn = 0;
  std::vector<Typewriter::Step::Kind> kinds;
};

Typed typeAll(std::span<const std::string_view> lines) {
  Typewriter typewriter(lines);
  Typed typed;
  // The limit ends the loop even if kDone never comes, so a stuck typewriter fails the
  // expectations instead of hanging the test.
  for (int tick = 1; tick < 1000 && !typed.closesOn; ++tick) {
    const Typewriter::Step step = typewriter.tick();
    typed.kinds.push_back(step.kind);
    switch (step.kind) {
      case Typewriter::Step::kBullet: typed.bullets.push_back(step.line); break;
      case Typewriter::Step::kText: typed.text += step.text; break;
      case Typewriter::Step::kLineBreak: typed.text += '\n'; break;
      case Typewriter::Step::kDone: typed.closesOn = tick; break;
    }
  }
  return typed;
}

TEST(DolphinBanner, SeventeenLinesOfTheirLengthsCloseOnTheHundredAndFiftySixthTick) {
  std::vector<int> lengths;
  for (std::string_view line : kBannerLines) lengths.push_back(int(line.size()));
  // These lengths include the leading colon of a bulleted line, which is never typed.
  EXPECT_THAT(lengths, ElementsAre(43, 2, 43, 47, 12, 2, 40, 2, 45, 2, 43, 11, 2, 45, 6, 2, 41));

  const Typed typed = typeAll(kBannerLines);
  // At three characters a tick the text takes 131 ticks; 7 bullets, 17 line breaks and the closing
  // step make 156.
  EXPECT_EQ(typed.closesOn, 156);
  EXPECT_THAT(typed.bullets, ElementsAre(0, 2, 6, 8, 10, 13, 16));
  std::string shown;
  // A leading colon shows up as a bullet step, not as text, and the last line gets its break too.
  for (std::string_view line : kBannerLines) (shown += line.substr(line.starts_with(':') ? 1 : 0)) += '\n';
  EXPECT_EQ(typed.text, shown);
}

TEST(DolphinBanner, ABulletLightsOnATickOfItsOwnAndASpacerTakesTwo) {
  using enum Typewriter::Step::Kind;
  static constexpr std::array<std::string_view, 3> lines{":Ab", "  ", "cdefg"};
  const Typed typed = typeAll(lines);
  // The five letters of the last line need two text ticks, three and then two.
  EXPECT_THAT(typed.kinds, ElementsAreArray({kBullet, kText, kLineBreak, kText, kLineBreak, kText, kText,
                                             kLineBreak, kDone}));
  EXPECT_EQ(typed.text, "Ab\n  \ncdefg\n");
}

}  // namespace
}  // namespace glowbox
