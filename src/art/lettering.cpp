/*
 * Sets text letter by letter: a letter in a given colour is one drawing at a fixed font size,
 * shared by all texts and kept for the rest of the run. Each paint breaks the clip's current text
 * into lines anew, moves a pen along them and scales the whole to the style's size. Collecting
 * asks beforehand for the sample's letters and the digits; others are made when first painted.
 * Several threads may ask at once, so the table of letters has a mutex and each measurement a
 * once_flag.
 */
#include "art/lettering.h"

#include <map>
#include <mutex>

#include "art/raster.h"

namespace glowbox {
namespace {

// A style's size is reached by scaling, so one drawing serves every size: size 20 is drawn at 20 /
// 40 = 0.5.
constexpr float kDrawnSize = 40;
// Both are shares of the font size: at 40, lines are 52 apart and the first baseline lies 14 below
// the origin.
constexpr float kLineHeight = 1.3f;
constexpr float kBaselineBelowMiddle = 0.35f;

std::vector<std::string> lettersOf(std::string_view utf8) {
  std::vector<std::string> letters;
  for (const char byte : utf8) {
    // A byte of the form 10xxxxxx continues the letter before it, so C3 A9 stays one letter. A
    // stray one at the very start still opens a letter, since back() needs one.
    if ((byte & 0xC0) != 0x80 || letters.empty()) letters.emplace_back();
    letters.back() += byte;
  }
  return letters;
}

// Loading the font is slow, and each thread must do so for itself. So the first to ask, which is one that
// prepares drawings, measures all the plain letters for everybody.
float advanceOf(const std::string& letter) {
  static const auto kPlain = [] {
    std::map<std::string, float> advances;
    for (char plain = ' '; plain <= '~'; ++plain) advances[{plain}] = letterAdvance({plain});
    return advances;
  }();
  const auto known = kPlain.find(letter);
  return known != kPlain.end() ? known->second : letterAdvance(letter);
}

// A letter's drawing. It is measured along with its shape, so preparing it also loads the font.
class Letter : public Drawing {
 public:
  Letter(const std::string& letter, const std::string& colour)
      : letter_(letter), ink_(drawingFromSvg("letter " + letter, std::nullopt, Ink::Optional, [=] {
          return "<text font-size=\"" + std::to_string(int(kDrawnSize)) + "\" fill=\"#" + colour +
                 "\"><![CDATA[" + letter + "]]></text>";
        })) {}

  float advance() const {
    std::call_once(measured_, [this] { advance_ = advanceOf(letter_) * kDrawnSize; });
    return advance_;
  }
  bool blank() const { return letter_ == " "; }

  const std::string& name() const override { return ink_->name(); }
  Rect bounds() const override { return advance(), ink_->bounds(); }
  bool covers(Point point) const override { return bounds().contains(point); }
  Bitmap rasterise(float scale) const override { return ink_->rasterise(scale); }

 private:
  std::string letter_;
  std::unique_ptr<Drawing> ink_;
  mutable std::once_flag measured_;
  mutable float advance_ = 0;
};

// Letters come from the system's font and not from any library, so all libraries share them.
const Letter& letterIn(const std::string& letter, const std::string& colour) {
  static std::mutex mutex;
  // Entries are neither moved nor erased, so the references handed out stay valid while the table
  // lives.
  static std::map<std::string, Letter> letters;
  const std::lock_guard lock(mutex);
  return letters.try_emplace(colour + letter, letter, colour).first->second;
}

class Lettering : public Picture {
 public:
  Lettering(TextStyle style, std::string sample)
      : style_(std::move(style)), sample_(std::move(sample)), scale_(style_.size / kDrawnSize) {}

  void paint(const Easel& easel) const override {
    Point pen{0, kBaselineBelowMiddle * kDrawnSize};
    const Matrix matrix = easel.matrix.scaled(scale_);
    for (const Line& line : lines(easel.text)) {
      pen.x = -style_.align * widthOf(line);
      for (const Letter* letter : line) {
        if (!letter->blank()) easel.list.sprite(*letter, matrix.translated(pen));
        pen.x += letter->advance();
      }
      pen.y += kLineHeight * kDrawnSize;
    }
  }

  void collect(float scale, Needs& needs) const override {
    for (const std::string& letter : lettersOf(sample_ + "0123456789:"))
      if (letter != "\n") needs.push_back({&letterIn(letter, style_.colour), scale * scale_});
  }

 private:
  using Line = std::vector<const Letter*>;

  static float widthOf(const Line& line) {
    float width = 0;
    for (const Letter* letter : line) width += letter->advance();
    return width;
  }

  std::vector<Line> lines(std::string_view text) const {
    std::vector<Line> all(1);
    for (const std::string& letter : lettersOf(text)) {
      if (letter == "\n") {
        all.emplace_back();
        continue;
      }
      Line& line = all.back();
      line.push_back(&letterIn(letter, style_.colour));
      if (style_.width <= 0 || widthOf(line) * scale_ <= style_.width) continue;
      // The letter just added made the line too wide, so what follows the last space moves to a
      // new line and that space is dropped. If the letter is itself a space, the new line starts
      // empty. A word with no space before it runs past the width.
      const auto gap = std::find_if(line.rbegin(), line.rend(), [](const Letter* l) { return l->blank(); });
      if (gap == line.rend()) continue;
      Line lastWord(gap.base(), line.end());
      line.erase(gap.base() - 1, line.end());
      all.push_back(std::move(lastWord));
    }
    return all;
  }

  // scale_ is worked out from style_.size, so style_ must stay declared before it.
  TextStyle style_;
  std::string sample_;
  float scale_;
};

}  // namespace

PicturePtr lettering(const TextStyle& style, std::string sample) {
  return std::make_shared<Lettering>(style, std::move(sample));
}

}  // namespace glowbox
