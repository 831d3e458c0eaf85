#include "picture_rules.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <numbers>
#include <tuple>

#include "driver/driver.h"
#include "shell/pack.h"
#include "stage/stage.h"

namespace glowbox {
namespace {

// What a drawing may lean past a line before anyone sees it.
constexpr float kSlack = 6;
// The top band, where the buttons are.
constexpr float kTopBand = 64;
// A head is about so many times the distance between the eyes across, at the face socket's scale.
constexpr float kEyesAcross = 48, kHeadsAcross = 2.4f;
// A tail leads to a face that lies within so many heads' radii of its last dot, or across the line of its
// dots, and along it no further on past the last dot, or back behind it.
constexpr float kTailNear = 2.4f, kTailAcross = 1.2f, kTailAlong = 3.5f, kTailBehind = 1.f;
// The carried copy may be so much larger or smaller than where it stood.
constexpr float kSizeSpread = 1.33f;

struct Face {
  const Clip* clip;
  Point at;
  float scale;
  bool person;  // and not an animal

  float radius() const { return scale * kEyesAcross * kHeadsAcross / 2; }
};

// Seen, and not faded out, nor in something faded out.
bool shown(const Clip& clip) {
  for (const Clip* each = &clip; each->exists(); each = &each->parent()) {
    if (each->stance().alpha <= 0) return false;
  }
  return clip.seen();
}

// The one drawing that its own picture shows, if that is all it shows.
const Drawing* drawingOf(const Clip& clip) {
  if (!clip.picture()) return nullptr;
  DrawList list;
  clip.picture()->paint({list, {}});
  return list.ops.size() == 1 ? list.ops.front().drawing : nullptr;
}

// What is drawn of it and in it, leaving out touch areas, what is hidden, what a crop cuts away, and the
// drawing `apart`.
Rect ink(const Clip& clip, const Drawing* apart = nullptr) {
  if (!shown(clip)) return {};
  Rect all = apart && drawingOf(clip) == apart ? Rect{} : clip.inkBox();
  for (const auto& child : clip.children()) all = all.united(ink(*child, apart));
  if (const auto crop = clip.cropBox()) all = all.intersection(*crop);
  return all;
}

// Everywhere that drawing is drawn, in and below the clip.
Rect inkOf(const Clip& clip, const Drawing* drawing) {
  if (!shown(clip)) return {};
  Rect all = drawingOf(clip) == drawing ? clip.inkBox() : Rect{};
  for (const auto& child : clip.children()) all = all.united(inkOf(*child, drawing));
  return all;
}

void gatherFaces(const Clip& clip, std::vector<Face>& faces) {
  if (!shown(clip)) return;
  if (clip.picture()) {
    std::optional<Face> face;
    bool hands = false;
    clip.sockets([&](std::string_view socket, const Matrix& matrix) {
      if (socket == "face") face = Face{&clip, matrix.origin(), matrix.magnification(), false};
      hands = hands || socket == "near-hand";
    });
    if (face && kStageRect.contains(face->at)) {
      face->person = hands;
      faces.push_back(*face);
    }
  }
  for (const auto& child : clip.children()) gatherFaces(*child, faces);
}

// By its nearest named holder, from the level.
std::string nameIn(const Clip& level, const Clip& clip) {
  const Clip* named = &clip;
  while (named->exists() && !named->hasName()) named = &named->parent();
  const std::string path = named->path(), from = level.path() + ".";
  return path.starts_with(from) ? path.substr(from.size()) : path;
}

float distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

// How far `inner` reaches past `outer`, on its worst side.
float overreach(const Rect& inner, const Rect& outer) {
  return std::max({outer.x - inner.x, inner.right() - outer.right(), outer.y - inner.y,
                   inner.bottom() - outer.bottom(), 0.f});
}

// The side where the inner box reaches furthest out.
std::string_view sideOfOverreach(const Rect& inner, const Rect& outer) {
  const float left = outer.x - inner.x, right = inner.right() - outer.right(), top = outer.y - inner.y,
              bottom = inner.bottom() - outer.bottom();
  const float most = std::max({left, right, top, bottom});
  return most == left ? "left" : most == right ? "right" : most == top ? "top" : "bottom";
}

std::string px(float amount) { return std::to_string(static_cast<int>(std::lround(amount))) + " px"; }

std::string at(Point point) {
  return " at " + std::to_string(std::lround(point.x)) + "," + std::to_string(std::lround(point.y));
}

// Of each wish in a move's reason, as "wish h_tap and seen x".
std::vector<std::string> wishesIn(const std::string& reason) {
  std::vector<std::string> labels;
  const std::string_view mark = "wish ";
  for (size_t at = reason.find(mark); at != std::string::npos; at = reason.find(mark, at + 1)) {
    if (at > 0 && (reason[at - 1] != ' ' || reason.substr(0, at).ends_with("not "))) continue;
    const size_t start = at + mark.size();
    labels.push_back(reason.substr(start, reason.find(' ', start) - start));
  }
  return labels;
}

// Whether it is a wish, or a choice of wishes, and so one of them must show.
bool onlyWishes(const std::string& reason) {
  for (size_t start = 0; start != std::string::npos;) {
    if (reason.compare(start, 5, "wish ") != 0) return false;
    const size_t next = reason.find(" or ", start);
    start = next == std::string::npos ? next : next + 4;
  }
  return !reason.empty();
}

// A bubble at rest: its cloud holds the picture `hint`, and the tail is the bubble's other drawing. A wish
// picture may bring a tail of its own, in the same drawing.
struct Bubble {
  const Clip* clip;
  const Clip* hint;
  const Drawing* tailDrawing;
  Rect cloud, tail;
  DrawList cloudInk;  // on the stage
};

std::optional<Bubble> bubbleOf(const Clip& hint) {
  const Clip& cloud = hint.parent();
  const Clip& bubble = cloud.parent();
  if (!bubble.exists() || !shown(hint) || bubble.currentFrame() <= 1 || bubble.playing()) return std::nullopt;
  Bubble found{&bubble, &hint, nullptr, {}, {}, {}};
  for (const auto& child : cloud.children()) {
    if (child.get() == &hint || child->hasName()) continue;
    found.cloud = found.cloud.united(ink(*child));
    if (shown(*child)) child->paint(found.cloudInk, cloud.stageMatrix());
  }
  // A tail that a level turns to aim it goes by the name "tail"; a bubble may hold it in a clip of its own.
  const auto tailDrawingOf = [](const Clip& tail) {
    if (tail.picture() || tail.children().size() != 1) return drawingOf(tail);
    return drawingOf(*tail.children().front());
  };
  for (const auto& child : bubble.children()) {
    if (child.get() != &cloud && (!child->hasName() || child->name() == "tail") && tailDrawingOf(*child))
      found.tailDrawing = tailDrawingOf(*child);
  }
  if (found.tailDrawing) found.tail = inkOf(bubble, found.tailDrawing);
  if (found.cloud.empty()) return std::nullopt;
  return found;
}

void gatherBubbles(const Clip& clip, std::vector<Bubble>& bubbles) {
  if (!shown(clip)) return;
  for (const auto& child : clip.children()) {
    // A bubble itself may be called "hint" too.
    const auto bubble = child->name() == "hint" ? bubbleOf(*child) : std::nullopt;
    if (bubble) {
      bubbles.push_back(*bubble);
    } else {
      gatherBubbles(*child, bubbles);
    }
  }
}

// The tail's last dot: the corner of its drawing farthest from the cloud.
Point tailEnd(const Bubble& bubble) {
  const Rect& tail = bubble.tail;
  const Point middle = bubble.cloud.centre();
  Point end = tail.centre();
  for (const Point corner : {Point{tail.x, tail.y}, Point{tail.right(), tail.y}, Point{tail.x, tail.bottom()},
                             Point{tail.right(), tail.bottom()}}) {
    if (distance(corner, middle) > distance(end, middle)) end = corner;
  }
  return end;
}

// Within the oval that fills the box, where a cloud hides what lies under it.
bool withinOval(Point point, const Rect& box) {
  const Point middle = box.centre();
  const float dx = (point.x - middle.x) / (box.width / 2), dy = (point.y - middle.y) / (box.height / 2);
  return dx * dx + dy * dy < 1;
}

// The farthest that the picture's ink lies from its cloud's, within the box: a box can hold what pokes out
// between the cloud's puffs, or across a corner.
std::pair<float, Point> beyondCloud(const Bubble& bubble) {
  DrawList picture;
  bubble.hint->paint(picture, bubble.hint->parent().stageMatrix());
  std::erase_if(picture.ops,
                [&](const DrawOp& op) { return op.drawing && op.drawing == bubble.tailDrawing; });
  const Rect box = ink(*bubble.hint, bubble.tailDrawing);
  constexpr float kStep = 3;
  const auto cloudWithin = [&](Point point, float reach) {
    for (int turn = 0; turn < 8; ++turn) {
      const float angle = turn * std::numbers::pi_v<float> / 4;
      if (bubble.cloudInk.covers({point.x + reach * std::cos(angle), point.y + reach * std::sin(angle)}))
        return true;
    }
    return false;
  };
  std::pair<float, Point> farthest{0, {}};
  for (float y = box.y + kStep / 2; y < box.bottom(); y += kStep) {
    for (float x = box.x + kStep / 2; x < box.right(); x += kStep) {
      const Point point{x, y};
      if (bubble.cloudInk.covers(point) || !picture.covers(point)) continue;
      float reach = kStep;
      while (reach < 40 && !cloudWithin(point, reach)) reach += kStep;
      if (reach > farthest.first) farthest = {reach, point};
    }
  }
  return farthest;
}

// What a wish's picture draws, in its own space, only roughly, so that two equal pictures compare equal.
std::vector<std::tuple<const Drawing*, int, int, int>> sketchOf(const Clip& picture) {
  DrawList list;
  for (const auto& child : picture.children()) child->paint(list, {});
  std::vector<std::tuple<const Drawing*, int, int, int>> sketch;
  for (const DrawOp& op : list.ops) {
    if (op.kind != DrawOp::Kind::Sprite) continue;
    const Point at = op.matrix.origin();
    sketch.emplace_back(op.drawing, std::lround(at.x / 8), std::lround(at.y / 8),
                        std::lround(op.matrix.magnification() * 10));
  }
  return sketch;
}

// Whoever the move is for: the nearest figure that holds its target, looking outwards from the target no
// further than the level's own children.
std::vector<const Face*> wishersOf(const Clip& level, const Clip& target, const std::vector<Face>& faces) {
  std::vector<const Face*> found;
  for (const Clip* around = &target; around->exists() && around != &level; around = &around->parent()) {
    for (const Face& face : faces) {
      if (around->contains(*face.clip)) found.push_back(&face);
    }
    if (!found.empty() || &around->parent() == &level) break;
  }
  return found;
}

// The pointing hand, as the common one draws it last.
const Drawing* handDrawing(Driver& driver) {
  const ClipDef* hand = driver.pack().commonArt().find("Hand");
  if (!hand || hand->placements.empty() || !hand->placements.back().picture) return nullptr;
  DrawList list;
  hand->placements.back().picture->paint({list, {}});
  return list.ops.size() == 1 ? list.ops.front().drawing : nullptr;
}

void gatherHands(const Clip& clip, const Drawing* hand, std::vector<const Clip*>& hands) {
  if (!shown(clip)) return;
  if (drawingOf(clip) == hand) hands.push_back(&clip);
  for (const auto& child : clip.children()) gatherHands(*child, hand, hands);
}

std::string sideOf(const Rect& box) {
  if (box.x < -kSlack) return "left";
  if (box.right() > kStageRect.right() + kSlack) return "right";
  if (box.y < -kSlack) return "top";
  return "bottom";
}

}  // namespace

std::string_view nameOf(Flaw flaw) {
  switch (flaw) {
    case Flaw::Spills: return "picture outside its cloud";
    case Flaw::TailAway: return "tail away from the wisher";
    case Flaw::TailHidden: return "tail hidden in its cloud";
    case Flaw::CoversFace: return "bubble over a face";
    case Flaw::HandOverFace: return "hand over a face";
    case Flaw::SamePicture: return "one picture for two wishes";
    case Flaw::OtherSize: return "carried at another size";
    case Flaw::CutOff: return "cut off by the stage's edge";
    case Flaw::UnderTopBand: return "under the top band";
  }
  return "";
}

std::string_view spelling(Flaw flaw) {
  switch (flaw) {
    case Flaw::Spills: return "Spills";
    case Flaw::TailAway: return "TailAway";
    case Flaw::TailHidden: return "TailHidden";
    case Flaw::CoversFace: return "CoversFace";
    case Flaw::HandOverFace: return "HandOverFace";
    case Flaw::SamePicture: return "SamePicture";
    case Flaw::OtherSize: return "OtherSize";
    case Flaw::CutOff: return "CutOff";
    case Flaw::UnderTopBand: return "UnderTopBand";
  }
  return "";
}

void PictureRules::note(const std::string& subject, Flaw flaw, const std::string& words,
                        const std::string& where) {
  const bool again = std::ranges::any_of(
      blemishes_, [&](const Blemish& each) { return each.subject == subject && each.flaw == flaw; });
  if (!again)
    blemishes_.push_back({subject, flaw, (where.empty() ? where_ : where) + " " + subject + ": " + words});
}

void PictureRules::judgeTail(const Rect& dropped) {
  if (!tail_) return;
  const Tail tail = *std::exchange(tail_, std::nullopt);
  if (tail.heads.empty()) return;
  std::vector<std::string> wishers = tail.wishers;
  if (!dropped.empty() && !wishers.empty()) {
    const auto nearDrop = std::ranges::min_element(
        tail.heads, {}, [&](const Head& head) { return distance(head.at, dropped.centre()); });
    wishers.push_back(nearDrop->who);
  }
  // Across the line of the dots, and along it past the last one, in heads' radii.
  const Point way = tail.end - tail.from;
  const float length = std::max(1.f, std::hypot(way.x, way.y));
  const auto miss = [&](const Head& head) {
    const Point off = head.at - tail.end;
    const float along = (off.x * way.x + off.y * way.y) / length / head.radius;
    const float across = std::abs(off.x * way.y - off.y * way.x) / length / head.radius;
    const float onTheLine = std::max({across - kTailAcross, along - kTailAlong, -along - kTailBehind, 0.f});
    return std::min(onTheLine, std::max(distance(head.at, tail.end) / head.radius - kTailNear, 0.f));
  };
  const auto isWisher = [&](const Head& head) {
    return std::ranges::find(wishers, head.who) != wishers.end();
  };
  // A person whom the press is for must be the one it leads to; otherwise anyone may have wished for it.
  const bool forPerson =
      std::ranges::any_of(tail.heads, [&](const Head& head) { return head.person && isWisher(head); });
  const Head* nearest = nullptr;
  float nearestMiss = 0;
  for (const Head& head : tail.heads) {
    const float off = miss(head);
    if ((!forPerson || isWisher(head)) && (!nearest || off < nearestMiss)) {
      nearest = &head;
      nearestMiss = off;
    }
  }
  if (!nearest || nearestMiss <= 0) return;
  const std::string saying = "tail ends " + px(distance(tail.end, nearest->at)) + " from the face of " +
                             nearest->who +
                             (forPerson ? ", who is " + tail.goal : ", the face it comes nearest");
  note(tail.wish, Flaw::TailAway, saying, tail.where);
}

void PictureRules::finish() { judgeTail({}); }

void PictureRules::compareWith(const std::string& bubble, const std::string& wish, Sketch sketch,
                               const Move& move) {
  // The same thing again, in another place, asks for the same.
  const auto kind = [](std::string path) {
    std::erase_if(path, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    return path;
  };
  const std::string asks = move.describe() + (move.goal.empty() ? "" : " for " + move.goal);
  const std::string meaning = kind(move.path) + " " + kind(move.goal);
  if (sketch.empty() || !pictures_.try_emplace({bubble, wish}, Picture{sketch, asks, meaning}).second) return;
  for (const auto& [key, picture] : pictures_) {
    if (key.first == bubble && key.second != wish && picture.sketch == sketch && picture.meaning != meaning) {
      note(wish, Flaw::SamePicture,
           "asks to " + asks + ", in the same picture as " + key.second + ", which asks to " + picture.asks);
      return;
    }
  }
}

void PictureRules::look(Driver& driver, const Move& move) {
  const Clip* running = driver.runningLevel();
  if (!running) return;
  const Clip& level = *running;
  if (start_ < 0) start_ = driver.stage().ticks();
  if (move.kind == Move::Kind::Wait || move.kind == Move::Kind::Rub) return;
  if (tail_ && move.kind == Move::Kind::Press) judgeTail({});
  ++steps_;
  const View view(level);
  where_ =
      "step " + std::to_string(steps_) + " (tick " + std::to_string(driver.stage().ticks() - start_) + ")";

  std::vector<Face> faces;
  gatherFaces(level, faces);
  std::vector<Bubble> bubbles;
  gatherBubbles(level, bubbles);
  const Clip& dragged = driver.stage().dragged();
  // Faces in a wish's picture, or on what hangs on the pointer, are no one's to cover.
  std::erase_if(faces, [&](const Face& face) {
    return (dragged.exists() && dragged.contains(*face.clip)) ||
           std::ranges::any_of(bubbles,
                               [&](const Bubble& bubble) { return bubble.clip->contains(*face.clip); });
  });

  if (!hand_) hand_ = handDrawing(driver);
  std::vector<const Clip*> hands;
  // A hand that shows where to drop what is carried stands for the moment of the drop itself.
  if (hand_ && !dragged.exists()) gatherHands(level, hand_, hands);
  for (const Clip* hand : hands) {
    const Rect box = hand->inkBox();
    for (const Face& face : faces) {
      if (box.contains(face.at))
        note(nameIn(level, *hand), Flaw::HandOverFace,
             "over the face of " + nameIn(level, *face.clip) + at(face.at));
    }
  }

  const std::vector<std::string> wishes = wishesIn(move.reason);
  const bool read = std::ranges::any_of(bubbles, [&](const Bubble& bubble) {
    return std::ranges::find(wishes, bubble.hint->currentLabel()) != wishes.end();
  });
  if (onlyWishes(move.reason) && !read) unread_.push_back(where_ + ": " + move.reason);
  for (const Bubble& bubble : bubbles) {
    const std::string wish(bubble.hint->currentLabel());
    if (std::ranges::find(wishes, wish) == wishes.end()) continue;

    const Rect picture = ink(*bubble.hint, bubble.tailDrawing);
    const float spill = overreach(picture, bubble.cloud);
    if (spill > kSlack) {
      note(wish, Flaw::Spills,
           "picture " + px(spill) + " outside its cloud, at the " +
               std::string(sideOfOverreach(picture, bubble.cloud)));
    } else if (const auto [beyond, where] = beyondCloud(bubble); beyond > kSlack) {
      note(wish, Flaw::Spills, "picture " + px(beyond) + " outside its cloud's edge" + at(where));
    }
    const float cut = overreach(bubble.cloud, kStageRect);
    if (cut > kSlack) note(wish, Flaw::CutOff, "cloud " + px(cut) + " past the stage's edge");

    for (const Face& face : faces) {
      if (bubble.cloud.contains(face.at)) {
        note(wish, Flaw::CoversFace, "cloud over the face of " + nameIn(level, *face.clip) + at(face.at));
        break;
      }
    }

    if (move.kind == Move::Kind::Press)
      compareWith(nameIn(level, *bubble.clip), wish, sketchOf(*bubble.hint), move);

    const std::string& goal = move.goal.empty() ? move.path : move.goal;
    if (bubble.tail.empty()) continue;
    const Point end = tailEnd(bubble);
    if (withinOval(end, bubble.cloud))
      note(wish, Flaw::TailHidden, "last dot" + at(end) + " within the cloud");
    tail_ = {wish, where_, goal, bubble.tail.centre(), end, {}, {}};
    for (const Face& face : faces) {
      tail_->heads.push_back({nameIn(level, *face.clip), face.at, face.radius(), face.person});
    }
    // A press on someone is theirs to ask for; a thing to be brought may be for anyone.
    if (move.kind == Move::Kind::Press && move.goal.empty()) {
      for (const Face* wisher : wishersOf(level, view.object(move.path), faces)) {
        tail_->wishers.push_back(nameIn(level, *wisher->clip));
      }
    }
  }
  // Someone who is taken may be the one who wished, or be brought to whoever did.
  if (move.kind != Move::Kind::Press) judgeTail(view.box(move.path));

  if (dragged.exists() && dragged.name() != compared_ && !taken_.path.empty()) {
    compared_ = dragged.name();
    std::vector<Face> own;
    gatherFaces(dragged, own);
    const float head =
        own.empty() ? 0
                    : std::ranges::max_element(own, {}, [](const Face& face) { return face.scale; })->scale;
    // A thing may come from a heap of it, or a box; a figure is itself wherever it is.
    const float ratio = head > 0 && taken_.head > 0 ? head / taken_.head : 1;
    if (ratio > kSizeSpread || ratio < 1 / kSizeSpread) {
      note(compared_, Flaw::OtherSize,
           "drawn " + std::to_string(ratio).substr(0, 4) + " times the size of " + taken_.path +
               " where it stood");
    }
  }
  if (!dragged.exists()) compared_.clear();

  if (move.kind == Move::Kind::Press) {
    const Clip& target = view.object(move.path);
    const Rect drawn = ink(target);
    std::vector<Face> own;
    gatherFaces(target, own);
    taken_ = {move.path, 0};
    for (const Face& face : own) taken_.head = std::max(taken_.head, face.scale);

    // Scenery may run on past the edge; a thing to press may not.
    const bool scenery = drawn.width > kStageRect.width / 2 || drawn.height > kStageRect.height / 2;
    const float cut = overreach(drawn, kStageRect);
    if (!drawn.empty() && !scenery && cut > kSlack) {
      note(move.path, Flaw::CutOff, px(cut) + " past the " + sideOf(drawn) + " edge");
    }
    if (!drawn.empty() && !scenery && drawn.y < kTopBand - kSlack && drawn.bottom() > kTopBand) {
      note(move.path, Flaw::UnderTopBand, px(kTopBand - drawn.y) + " under the top band");
    }
  }
}

}  // namespace glowbox
