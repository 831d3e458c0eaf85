/*
 * Builds a puppet's skeleton, layers and channels from its statements, and turns a pose into a
 * matrix for each joint. Statements are handled in order, and a joint can refer only to joints
 * that came before it, so solve() gets by with a single pass over the list. Handlers take their
 * settings out of the statement, and the constructor rejects what is left. Joints, layers and
 * manners share one set of channels and one vocabulary, so a condition, a mood or a blink must
 * follow the statements that declare its channels.
 */
#include "art/puppet_rig.h"

#include <utility>

#include "art/two_bone.h"

namespace glowbox::puppet {
namespace {

using Kind = Channels::Kind;

// One number serves for both coordinates, since front() and back() are then the same: "2" gives
// {2, 2}. Callers that want a single number read x.
Point takePoint(Statement& statement, std::string_view name, Point otherwise) {
  const auto text = statement.settings.take(name);
  if (!text) return otherwise;
  const std::vector<float> numbers = parseNumbers(*text, 1, 2, statement.where);
  return {numbers.front(), numbers.back()};
}

Matrix takeAttitude(Statement& statement) {
  const Point scale = takePoint(statement, "scale", {1, 1});
  return Matrix{}.rotated(takePoint(statement, "rotate", {}).x).scaled(scale.x, scale.y);
}

std::vector<std::string> splitInto(size_t count, const std::string& text, char separator,
                                   const Where& where) {
  std::vector<std::string> items = split(text, separator);
  if (items.size() != count)
    throw ArtError(where, "'" + text + "' should be " + std::to_string(count) + " names");
  return items;
}

bool isBone(const Statement& statement) { return statement.verb == "joint" || statement.verb == "limb"; }

// A joint or limb that is named again amends the first, and keeps its place.
std::vector<Statement> amended(std::vector<Statement> statements) {
  // After "joint arm on=body at=1,2", a line "joint arm at=3,4" leaves one joint that still hangs
  // on body but sits at 3,4. Keeping its place matters because later statements look up joints
  // that are already there.
  std::vector<Statement> result;
  for (Statement& next : statements) {
    const auto first = std::ranges::find_if(result, [&](const Statement& s) {
      return isBone(next) && s.verb == next.verb && !s.settings.words.empty() &&
             !next.settings.words.empty() && s.settings.words.front() == next.settings.words.front();
    });
    if (first == result.end()) {
      result.push_back(std::move(next));
      continue;
    }
    // Takes the name off, so that the loop over the words below adds only flags and does not
    // repeat the name.
    next.takeName();
    for (const auto& pair : next.settings.pairs) {
      // Removes the old value first, so that the new one replaces it and does not stand beside it.
      first->settings.take(pair.name);
      first->settings.pairs.push_back(pair);
    }
    for (const auto& word : next.settings.words) first->settings.words.push_back(word);
    first->where = next.where;
  }
  return result;
}

// Lies along x from one point to the other; `length` is what it was drawn at.
Matrix bone(Point from, Point to, float length, float thickness) {
  // The point (length, 0) lands on `to`, so the drawing stretches along x, while its y axis gets
  // length `thickness` whatever the stretch. From 0,0 to 0,10 with length 5 and thickness 1, x
  // maps to (0, 2) and y to (-1, 0). The lower bound avoids a division by zero when the points
  // coincide.
  const Point span = to - from;
  const float across = thickness / std::max(std::hypot(span.x, span.y), 1e-3f);
  return {span.x / length, span.y / length, -span.y * across, span.x * across, from.x, from.y};
}

}  // namespace

bool Condition::holds(const Pose& pose) const {
  // All tests must pass, so a condition without tests holds.
  return std::ranges::all_of(tests, [&](const Test& test) {
    return (std::ranges::find(test.words, pose[test.slot]) != test.words.end()) == test.wanted;
  });
}

Rig::Rig(std::vector<Statement> statements) {
  // The origin is joint 0, the parent of joints that name no other. solve() starts at 1 and leaves
  // its matrix as the caller made it.
  joints_.emplace_back().name = "origin";
  skin_ = channels_.declare("skin", Kind::Word, {}, Vocabulary::kNothing);
  squash_ = channels_.declare("squash", Kind::Number, {}, 1);

  for (Statement& statement : amended(std::move(statements))) {
    const std::string& verb = statement.verb;
    if (verb == "joint") {
      addJoint(statement);
    } else if (verb == "limb") {
      addLimb(statement);
    } else if (verb == "part" || verb == "socket") {
      addLayer(statement, verb == "part" ? Layer::Kind::Part : Layer::Kind::Socket);
    } else if (verb == "submerge") {
      addLayer(statement, Layer::Kind::Submerge);
    } else {
      addManner(statement);
    }
    statement.finish();
    // Checked after each statement because a limb adds three joints at once.
    if (joints_.size() > kJoints) throw ArtError(statement.where, "the puppet has too many joints");
  }
}

size_t Rig::jointNamed(const std::string& name, const Where& where) const {
  // Searches only the joints added so far. That keeps parents, targets and level joints ahead of
  // those that use them, as solve() needs.
  const auto found = std::ranges::find(joints_, name, &Joint::name);
  if (found == joints_.end()) throw ArtError(where, "there is no joint '" + name + "' yet");
  return found - joints_.begin();
}

void Rig::addJoint(Statement& statement) {
  Settings& settings = statement.settings;
  const Where& where = statement.where;
  Joint joint;
  joint.name = statement.takeName();
  joint.parent = jointNamed(settings.take("on").value_or("origin"), where);
  joint.at = takePoint(statement, "at", {});
  joint.gain = takePoint(statement, "gain", {1, 1});
  joint.swing = takePoint(statement, "swing", {1, 1}).x;
  joint.attitude = takeAttitude(statement);
  joint.breathes = settings.takeWord("breathes");
  joint.mirrored = settings.takeWord("flip");
  // Joints that name the same channel share its slots, so one setting can move several of them,
  // each by its own gain and swing.
  if (auto name = settings.take("slide")) joint.slide = channels_.declare(*name, Kind::Offset, where);
  if (auto name = settings.take("turn")) joint.turn = channels_.declare(*name, Kind::Turn, where);
  if (auto name = settings.take("level")) joint.level = jointNamed(*name, where);
  joints_.push_back(std::move(joint));
}

void Rig::addLimb(Statement& statement) {
  const Where& where = statement.where;
  const std::vector<std::string> names = splitInto(3, statement.takeName(), ',', where);
  Limb limb;
  limb.target = jointNamed(statement.require("to"), where);
  limb.lengths = takePoint(statement, "lengths", {});
  // The default of 0, 0 fails here too, which makes lengths= compulsory; bone() divides by both.
  if (limb.lengths.x <= 0 || limb.lengths.y <= 0) throw ArtError(where, "a limb needs two lengths=");
  limb.hang = takePoint(statement, "hang", {});
  limb.thickness = takePoint(statement, "thickness", {1, 1}).x;
  if (auto name = statement.settings.take("bend"))
    limb.bend = channels_.declare(*name, Kind::Number, where, 1);

  // `upper` is the index that the first of the three new joints will get. solveLimb() writes to it
  // and to the two after it, so they must stay next to each other and in this order.
  const size_t root = jointNamed(statement.require("from"), where), upper = joints_.size();
  for (const std::string& name : names) {
    Joint& joint = joints_.emplace_back();
    joint.name = name;
    joint.parent = root;
    joint.solvedByLimb = true;
  }
  // Set by index once all three are in, since adding joints may move the earlier ones in memory.
  joints_[upper].limb = limb;
}

void Rig::addLayer(Statement& statement, Layer::Kind kind) {
  Settings& settings = statement.settings;
  const Where& where = statement.where;
  Layer layer;
  layer.kind = kind;
  layer.where = where;
  // Read before the layer's own channel is declared, so the channels that it tests must already
  // exist.
  layer.condition = takeCondition(statement);
  if (kind == Layer::Kind::Part || kind == Layer::Kind::Socket) {
    layer.name = statement.takeName();
    layer.joint = jointNamed(statement.require("on"), where);
    layer.offset = Matrix{}.translated(takePoint(statement, "at", {})) * takeAttitude(statement);
  }
  if (kind == Layer::Kind::Socket) {
    // A socket's name is also its channel: setting it to a word names the thing to hold, and at
    // rest it holds nothing.
    layer.slot = channels_.declare(layer.name, Kind::Word, where, Vocabulary::kNothing);
  } else if (kind == Layer::Kind::Part) {
    if (auto name = settings.take("by"))
      layer.slot = channels_.declare(*name, Kind::Word, where, Vocabulary::kPlain);
    layer.skin = settings.take("skin").value_or("");
    layer.optional = settings.takeWord("optional");
  }

  // Layers are painted in list order, so a later one covers an earlier one. "under" inserts before
  // the named layer and "over" after it; with neither, the new layer goes on top. If both are
  // given, "under" decides.
  auto place = layers_.end();
  const auto under = settings.take("under"), over = settings.take("over");
  if (under || over) {
    const std::string& name = under ? *under : *over;
    place = std::ranges::find(layers_, name, &Layer::name);
    if (place == layers_.end()) throw ArtError(where, "there is no part or socket '" + name + "'");
    if (!under) ++place;
  }
  layers_.insert(place, std::move(layer));
}

// The statements that say how channels are named and set.
void Rig::addManner(Statement& statement) {
  Settings& settings = statement.settings;
  const Where& where = statement.where;
  if (statement.verb == "switch") {
    // Emptying the settings here lets finish() pass. The value becomes the rest only if the
    // channel is new; for one already declared, declare() leaves the rest alone, and "set" is the
    // way to change it.
    for (const auto& [name, value] : std::exchange(settings.pairs, {})) {
      channels_.declare(name, Kind::Word, where, words_.number(value, where));
    }
  } else if (statement.verb == "pair") {
    for (const auto& [name, value] : std::exchange(settings.pairs, {})) {
      const auto members = splitInto(2, value, ',', where);
      // The two names are not checked here: an unknown one throws when a setting first uses the
      // pair.
      channels_.pair(name, members[0], members[1]);
    }
  } else if (statement.verb == "absolute") {
    for (const auto& name : std::exchange(settings.words, {})) channels_.makeAbsolute(name, where);
  } else if (statement.verb == "mood") {
    const std::string name = statement.takeName();
    Pose trial = unsetPose();
    // Written to a throwaway pose just to check names and values, so that a mistake is reported at
    // the mood's own line and not where the mood is used.
    channels_.write(settings, trial, words_, where);
    channels_.addMood(name, std::exchange(settings, {}));
  } else if (statement.verb == "blink") {
    // The condition has to be taken out first, or write() would look for channels called "if" and
    // "unless".
    blinks_ = takeCondition(statement);
    channels_.write(std::exchange(settings, {}), blinking_, words_, where);
  } else if (statement.verb == "set") {
    channels_.setRest(std::exchange(settings, {}), words_, where);
  } else {
    throw ArtError(where, "a puppet has no '" + statement.verb + "'");
  }
}

Condition Rig::takeCondition(Statement& statement) {
  Condition condition;
  // "if=hand:fist,open" passes when the word channel "hand" holds either word, and "unless" turns
  // that round. The pairs are walked by hand because a statement may have several conditions, and
  // all of them are kept.
  for (const auto& [name, text] : statement.settings.pairs) {
    if (name != "if" && name != "unless") continue;
    const auto sides = splitInto(2, text, ':', statement.where);
    Condition::Test test{channels_.slot(sides[0], Kind::Word, statement.where), {}, name == "if"};
    for (const auto& word : split(sides[1], ',')) test.words.push_back(words_.number(word, statement.where));
    condition.tests.push_back(std::move(test));
  }
  std::erase_if(statement.settings.pairs, [](const auto& p) { return p.name == "if" || p.name == "unless"; });
  return condition;
}

void Rig::blink(Pose& pose) const {
  if (!blinks_.holds(pose)) return;
  for (size_t i = 0; i < channels_.size(); ++i) {
    // Only the slots that the blink sets are replaced; the rest of the face stays as posed.
    if (!std::isnan(blinking_[i])) pose[i] = blinking_[i];
  }
}

void Rig::solve(const Pose& pose, float breath, Joints& joints) const {
  for (size_t i = 1; i < joints_.size(); ++i) {
    const Joint& joint = joints_[i];
    if (joint.limb) solveLimb(i, pose, joints);
    // The first joint of a limb has just been solved together with the next two, so all three skip
    // the ordinary steps.
    if (joint.solvedByLimb) continue;

    Point at = joint.at;
    // The gain scales each axis: a slide of 10,4 with a gain of 0.5,1 moves the joint by 5,4.
    if (joint.slide)
      at = at + Point{pose[*joint.slide] * joint.gain.x, pose[*joint.slide + 1] * joint.gain.y};
    Matrix matrix = joints[joint.parent].translated(at);
    if (joint.level) {
      const Matrix& level = joints[*joint.level];
      // Takes direction and scale from the level joint but keeps its own position, so it follows
      // its parent without leaning with it.
      matrix = {level.a, level.b, level.c, level.d, matrix.tx, matrix.ty};
    }
    if (joint.mirrored) matrix = matrix.scaled(-1, 1);
    if (joint.turn) {
      const float* turn = &pose[*joint.turn];
      // A swing of 0 drops the turn's shift as well as its rotation, though its scale still
      // applies below. With a swing of 0.5, a turn of 30 rotates by 15 degrees.
      if (joint.swing != 0) matrix = matrix.translated({turn[1], turn[2]}).rotated(turn[0] * joint.swing);
      matrix = matrix.scaled(turn[3], turn[4]);
    }
    if (joint.breathes) {
      // Width changes inversely to height, so the area stays the same: 0.8 high is 1.25 wide. The
      // floor of 0.1 keeps the division from blowing up when a pose squashes to 0 or less.
      const float squash = std::max(pose[squash_] * breath, 0.1f);
      matrix = matrix.scaled(1 / squash, squash);
    }
    joints[i] = matrix * joint.attitude;
  }
}

// A limb is solved in the space that its target moves in, so arms lean with the body and legs do not.
void Rig::solveLimb(size_t index, const Pose& pose, Joints& joints) const {
  const Limb& limb = *joints_[index].limb;
  // Root and target are brought into this space by the inverse, and the bones are brought back by
  // `space` below.
  const Matrix space = joints[joints_[limb.target].parent], inverse = space.inverse();
  const Point root = inverse(joints[joints_[index].parent].origin());
  const Point target = inverse(joints[limb.target].origin());
  const auto [middle, end] = limb.bend ? reachLeg(root, target, limb.lengths, pose[*limb.bend])
                                       : reachArm(root, target, limb.lengths, limb.hang);
  const Point forearm = end - middle;
  joints[index] = space * bone(root, middle, limb.lengths.x, limb.thickness);
  joints[index + 1] = space * bone(middle, end, limb.lengths.y, limb.thickness);
  // The third joint starts at the limb's end and points on along the forearm. Passing the
  // forearm's actual length as the drawn length gives it a scale of 1, so what hangs there is not
  // stretched with the bones.
  joints[index + 2] = space * bone(end, end + forearm, std::max(std::hypot(forearm.x, forearm.y), 1e-3f), 1);
}

}  // namespace glowbox::puppet
