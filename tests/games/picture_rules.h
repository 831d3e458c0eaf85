#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "driver/walkthrough.h"

// Looks at each picture of a walkthrough, as the stage lays it out, for what makes a wish or an action hard
// to read: a bubble whose picture spills out of its cloud, whose tail leads away from whoever wishes, that
// covers a face, or that looks like another wish's; a hand over a face; a carried copy drawn at another size
// than where it stood; a thing to press that the stage's edge or the top band cuts off.
namespace glowbox {

class Driver;
class Drawing;

enum class Flaw {
  Spills,
  TailAway,
  TailHidden,
  CoversFace,
  HandOverFace,
  SamePicture,
  OtherSize,
  CutOff,
  UnderTopBand
};

// In words, and as it is written in the table of known flaws.
std::string_view nameOf(Flaw flaw);
std::string_view spelling(Flaw flaw);

struct Blemish {
  std::string subject;  // the wish's label, or the carried copy, or what is pressed
  Flaw flaw;
  std::string words;  // where and by how much, at the first picture that shows it
};

class PictureRules {
 public:
  // Called with each move of a walkthrough, just before it is made.
  void look(Driver& driver, const Move& move);
  // After the last move.
  void finish();
  const std::vector<Blemish>& blemishes() const { return blemishes_; }
  // Moves for a wish whose bubble could not be told apart from the rest of the picture.
  const std::vector<std::string>& unread() const { return unread_; }

 private:
  void note(const std::string& subject, Flaw flaw, const std::string& words, const std::string& where = {});
  using Sketch = std::vector<std::tuple<const Drawing*, int, int, int>>;
  // Two wishes that ask for different moves must look different.
  void compareWith(const std::string& bubble, const std::string& wish, Sketch sketch, const Move& move);
  // Once the next move shows where a taken person goes.
  void judgeTail(const Rect& dropped);

  struct Head {
    std::string who;
    Point at;
    float radius;
    bool person;
  };
  struct Tail {
    std::string wish, where, goal;
    Point from, end;  // the middle of the dots, and the last one
    std::vector<Head> heads;
    std::vector<std::string> wishers;  // none where the move is for no one
  };

  struct Taken {
    std::string path;
    float head = 0;  // the largest face's scale, or 0 for a thing
  };

  const Drawing* hand_ = nullptr;  // the pointing hand's
  int steps_ = 0, start_ = -1;
  std::string where_;  // the picture: its step and tick
  Taken taken_;
  std::string compared_;  // the copy last measured against where it was taken from
  std::optional<Tail> tail_;
  struct Picture {
    Sketch sketch;
    std::string asks, meaning;
  };
  std::map<std::pair<std::string, std::string>, Picture> pictures_;  // by bubble and wish, as first seen
  std::vector<Blemish> blemishes_;
  std::vector<std::string> unread_;
};

// A flaw that is known, and still to be mended, in one level.
struct KnownBlemish {
  std::string_view level;  // as "Vetmend 2"
  std::string_view subject;
  Flaw flaw;
};

const std::vector<KnownBlemish>& knownBlemishes();

}  // namespace glowbox
