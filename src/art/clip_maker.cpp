/*
 * Turns the entries of clip files into clip definitions, each made once for every distinct set of
 * arguments. The constructor reads all entries and then defines those that need no arguments. The
 * placer calls back into clipFor with the directions it places, so defining one clip first defines
 * the clips it shows, however the files order them. Definitions live in defs_ and refer to each
 * other by pointer. Names not found here are sought in the parent, which must outlive this maker.
 */
#include "art/clip_maker.h"

#include <algorithm>

namespace glowbox {
namespace {

constexpr std::string_view kClipKeys[] = {"frames",  "labels", "stopped", "show",  "poses", "over",
                                          "presses", "touch",  "button",  "takes", "clip",  "pivot"};
constexpr std::string_view kNameLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";

using Arguments = std::map<std::string, std::string>;

std::string substituted(std::string text, const Arguments& arguments, const Where& where) {
  for (size_t at = 0; (at = text.find('$', at)) != text.npos;) {
    // The name is the longest run of letters, digits and underscores: "$ab" asks for "ab", even
    // where there is a parameter "a".
    const size_t end = std::min(text.find_first_not_of(kNameLetters, at + 1), text.size());
    const auto argument = arguments.find(text.substr(at + 1, end - at - 1));
    if (argument == arguments.end()) throw ArtError(where, text.substr(at, end - at) + " is not a parameter");
    text.replace(at, end - at, argument->second);
    // Goes on behind the inserted value, so a '$' inside an argument is not expanded again and the
    // loop ends.
    at += argument->second.size();
  }
  return text;
}

void substitute(Node& node, const Arguments& arguments) {
  node.key = substituted(node.key, arguments, node.where);
  node.text = substituted(node.text, arguments, node.where);
  for (Node& item : node.items) substitute(item, arguments);
}

// A missing flag counts as false.
bool isTrue(const Node* flag) {
  if (flag && flag->text != "true" && flag->text != "false")
    throw ArtError(flag->where, "expected true or false");
  return flag && flag->text == "true";
}

int parseLength(std::string_view text, const Where& where) {
  const int frames = parseWhole(text, where);
  if (frames < 1) throw ArtError(where, "a clip has at least one frame");
  return frames;
}

// Makes the given point the new origin: with a pivot of "10,5", a key at (30, 5) moves to (20, 0).
// It has to run after everything is placed, or later placements would miss the shift.
void movePivot(ClipDef& def, const Node& pivot) {
  const auto xy = parseNumbers(pivot.asText(), 2, 2, pivot.where);
  const Matrix shift = Matrix{}.translated({-xy[0], -xy[1]});
  if (def.touchArea) def.touchArea = shift(*def.touchArea);
  for (Placement& placement : def.placements) {
    if (placement.mask) throw ArtError(pivot.where, "a clip with a mask cannot move its pivot");
    if (placement.rides >= 0) continue;
    if (placement.crop) placement.crop = shift(*placement.crop);
    for (Motion::Key& key : placement.motion.keys) key.stance.position = shift(key.stance.position);
  }
}

// A parameter without a value has no default, so such an entry cannot be defined until a use
// supplies it.
bool needsArguments(const Node& entry) {
  const Node* takes = entry.entry("takes");
  return takes && std::ranges::count(takes->asMap(), Node::Kind::Nothing, &Node::kind);
}

}  // namespace

// The placer's callback holds this object's address, so a maker must stay where it was built.
ClipMaker::ClipMaker(const std::vector<std::filesystem::path>& files, const Sheets& sheets, const Cast& cast,
                     const ClipMaker* parent)
    : parent_(parent), placer_(sheets, cast, [this](Direction& direction) { return clipFor(direction); }) {
  for (const auto& file : files) {
    for (Node& node : readClipFile(file)) {
      // Left whole if the name is taken.
      const auto [known, fresh] = entries_.try_emplace(node.key, std::move(node));
      if (!fresh) throw ArtError(node.where, node.key + " is also defined at " + known->second.where.text());
    }
  }
  for (const auto& [name, node] : entries_) {
    Direction plain{.subject = name, .where = node.where};
    // Assigned and not just added: if an earlier entry used this template with other values,
    // publish has already entered that use under the name. The form with the defaults replaces it
    // here.
    if (!needsArguments(node)) classes_[name] = clipFor(plain);
  }
  // From now on publish does nothing, so later sketches leave the classes as they are.
  settled_ = true;
}

const Node* ClipMaker::entry(std::string_view name) const {
  if (const auto own = entries_.find(name); own != entries_.end()) return &own->second;
  return parent_ ? parent_->entry(name) : nullptr;
}

const ClipDef* ClipMaker::find(std::string_view className) const {
  if (const auto own = classes_.find(className); own != classes_.end()) return own->second;
  return parent_ ? parent_->find(className) : nullptr;
}

// In the map's order, sorted by name, and without the parent's classes.
std::vector<std::string> ClipMaker::classNames() const {
  std::vector<std::string> names;
  for (const auto& [name, def] : classes_) names.push_back(name);
  return names;
}

// A template's class stands for its first use.
void ClipMaker::publish(const ClipDef& def) {
  // emplace keeps the first definition published under a name.
  if (!settled_ && !def.className.empty()) classes_.emplace(def.className, &def);
}

// Takes the template's arguments out of the direction, so that what remains there concerns the
// placement alone. Returns null if the name is known neither as an entry nor as a class.
const ClipDef* ClipMaker::clipFor(Direction& direction) {
  const Node* found = entry(direction.subject);
  if (!found) return find(direction.subject);  // perhaps a pose's clip
  // The parent defined its plain entries when it was built. Its templates, however, are made here,
  // into this maker's own defs_, as the arguments may be new.
  if (!found->entry("takes") && !entries_.contains(found->key)) return parent_->find(found->key);

  std::string signature = found->key;
  Arguments given;
  const Node body = filledIn(*found, direction, signature, given);
  // Defining the entry can call clipFor again and add to made_, but references into a std::map
  // stay valid. If the definition fails, null stays behind and the next use tries again.
  const ClipDef*& made = made_[signature];
  if (!made) {
    try {
      made = &defs_.emplace_back(defineEntry(*found, body));
    } catch (const ArtError& error) {
      // A value that the use gave is the use's fault, wherever it was found wanting.
      for (const auto& [name, value] : given)
        if (!value.empty() && error.fault().find("\"" + value + "\"") != std::string::npos)
          throw ArtError(direction.where, error, found->key);
      // A fault that quotes none of the given values belongs to the entry itself and passes
      // unchanged.
      throw;
    }
    publish(*made);
  }
  return made;
}

// The entry with the arguments that the use gives it, which are also appended to `signature` and kept in
// `given`.
Node ClipMaker::filledIn(const Node& entry, Direction& use, std::string& signature,
                         std::map<std::string, std::string>& given) const {
  Node body = entry;
  const Node* takes = entry.entry("takes");
  if (!takes) return body;
  Arguments arguments;
  for (const Node& parameter : takes->asMap()) {
    const auto value = use.settings.take(parameter.key);
    if (!value && parameter.kind == Node::Kind::Nothing)
      throw ArtError(use.where, entry.key + " needs " + parameter.key + "=");
    // Defaults are left out, so that a fault in one is not blamed on the use.
    if (value) given[parameter.key] = *value;
    arguments[parameter.key] = value ? *value : parameter.asText();
    // Defaults count too: "door" with the values red and 2 gives "door\nred\n2", whether 2 was
    // written out or left to the default. Both uses then share one definition.
    signature += "\n" + arguments[parameter.key];
  }
  substitute(body, arguments);
  return body;
}

ClipDef ClipMaker::defineEntry(const Node& entry, const Node& body) {
  // Goes by the entry and not by its arguments, so a template that uses itself with other values
  // is refused as well.
  if (!underway_.insert(&entry).second) throw ArtError(entry.where, entry.key + " contains itself");
  ClipDef def = body.kind == Node::Kind::Text ? defineLine(body) : define(body);
  def.className = entry.key;
  // Skipped when the definition throws, which is why sketch clears the set before it starts.
  underway_.erase(&entry);
  return def;
}

// A bare use of another clip is that clip under a new name; any other line is a clip that shows it.
ClipDef ClipMaker::defineLine(const Node& line) {
  Direction direction = parseDirection(line.text, line.where);
  // clipFor strips the arguments from this copy. The full direction is still needed below, where
  // the placer looks the clip up anew.
  Direction rest = direction;
  if (const ClipDef* other = clipFor(rest); other && rest.settings.empty() && rest.keys.empty())
    return *other;
  return clipShowing(std::move(direction));
}

// Takes "clip" and "frames" out before the placer sees the rest, as they describe the new clip and
// not what it shows.
ClipDef ClipMaker::clipShowing(Direction direction) {
  ClipDef def{.className = direction.settings.take("clip").value_or("")};
  if (const auto frames = direction.settings.take("frames"))
    def.frames = parseLength(*frames, direction.where);
  placer_.place(def, "", std::move(direction), {1, def.frames});
  return def;
}

ClipDef ClipMaker::define(const Node& body) {
  for (const Node& item : body.asMap())
    if (!std::ranges::count(kClipKeys, item.key))
      throw ArtError(item.where, "a clip has no \"" + item.key + "\"");

  const Node* poses = body.entry("poses");
  ClipDef def{.startsStopped = poses || isTrue(body.entry("stopped")),
              .handCursor = isTrue(body.entry("button"))};
  if (const Node* name = body.entry("clip")) def.className = name->asText();
  if (const Node* frames = body.entry("frames")) def.frames = parseLength(frames->asText(), frames->where);
  if (const Node* presses = body.entry("presses"))
    def.presses = parsePresses(presses->asText(), presses->where);
  if (const Node* touch = body.entry("touch")) def.touchArea = parseRect(touch->asText(), touch->where);
  // Must come before the placing, since poses can raise def.frames, on which the spans below
  // depend.
  readLabels(def, poses, body.entry("labels"));

  placeAll(def, body.entry("show"), {1, def.frames});
  // Poses are placed between "show" and "over", the first on frame 1.
  for (size_t i = 0; poses && i < poses->items.size(); ++i) placePose(def, poses->items[i], int(i) + 1);
  placeAll(def, body.entry("over"), {1, def.frames});
  if (const Node* pivot = body.entry("pivot")) movePivot(def, *pivot);
  return def;
}

void ClipMaker::readLabels(ClipDef& def, const Node* poses, const Node* labels) {
  for (size_t i = 0; poses && i < poses->asMap().size(); ++i) {
    const Node& pose = poses->items[i];
    const int frame = int(i) + 1;
    // Three poses under "frames: 2" make a clip of three frames.
    def.frames = std::max(def.frames, frame);
    // A key made only of digits is no label but a check on the count: the third pose may be called
    // "3" or "open", but not "4".
    if (pose.key.find_first_not_of("0123456789") != pose.key.npos)
      def.labels.push_back({pose.key, frame});
    else if (pose.key != std::to_string(frame))
      throw ArtError(pose.where, "this is frame " + std::to_string(frame) + ", not " + pose.key);
  }
  for (size_t i = 0; labels && i < labels->asMap().size(); ++i) {
    const Node& label = labels->items[i];
    const int frame = parseWhole(label.asText(), label.where);
    if (frame < 1 || frame > def.frames) throw ArtError(label.where, "there is no frame " + label.text);
    def.labels.push_back({label.key, frame});
  }
  // Labels on the same frame keep their order, those of poses first.
  std::ranges::stable_sort(def.labels, {}, &ClipDef::Label::frame);
}

// A map becomes a clip of its own, and so does a line with clip= or frames= whose subject is not
// an entry. Anything else is placed straight into this clip, for the one frame.
void ClipMaker::placePose(ClipDef& def, const Node& pose, int frame) {
  if (pose.kind == Node::Kind::Map) return placeInner(def, define(pose), pose.where, frame);
  if (pose.kind == Node::Kind::Text) {
    const Direction direction = parseDirection(pose.text, pose.where);
    const auto ownsTimeline = [](const Settings::Pair& pair) {
      return pair.name == "clip" || pair.name == "frames";
    };
    if (!entry(direction.subject) && std::ranges::any_of(direction.settings.pairs, ownsTimeline))
      return placeInner(def, clipShowing(direction), pose.where, frame);
  }
  placeAll(def, &pose, {frame, frame});
}

void ClipMaker::placeInner(ClipDef& def, ClipDef inner, const Where& where, int frame) {
  // Only this maker's own entries clash; a name that the parent uses may be taken again.
  if (const Node* other = entry(inner.className); other && entries_.contains(inner.className))
    throw ArtError(where, inner.className + " is also defined at " + other->where.text());
  // Lets clipFor find the pose's clip by its class name, as it has no entry.
  publish(defs_.emplace_back(std::move(inner)));
  def.placements.push_back({.span = {frame, frame}, .clip = &defs_.back()});
}

// A list may hold further lists or maps, all over the same span. A map's keys are handed to the
// placer as names, while lines outside a map get an empty one.
void ClipMaker::placeAll(ClipDef& def, const Node* node, FrameSpan span) {
  if (!node || node->kind == Node::Kind::Nothing) return;
  if (node->kind == Node::Kind::Text)
    return placer_.place(def, "", parseDirection(node->text, node->where), span);
  for (const Node& item : node->items) {
    if (node->kind == Node::Kind::List)
      placeAll(def, &item, span);
    else
      placer_.place(def, item.key, parseDirection(item.asText(), item.where), span);
  }
}

// Each call adds a definition that stays as long as the maker, so the reference remains valid but
// repeated sketches add up.
const ClipDef& ClipMaker::sketch(std::string_view line) {
  // An earlier sketch that threw may have left entries marked, which would now seem to contain
  // themselves.
  underway_.clear();
  return defs_.emplace_back(clipShowing(parseDirection(line, {"the line", 1})));
}

}  // namespace glowbox
