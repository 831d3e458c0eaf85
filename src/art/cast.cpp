/*
 * Reads the blocks of .puppets files and turns a direction into a score that a Performance plays.
 * The constructor sorts blocks into puppets and routines, builds the puppets, forebears first, and
 * only then the routines, which are tried against their owner's rig. perform finds the puppet and
 * has compose lay posture, action, mood and keys into one score. Lookups that fail in a troupe go
 * on to its parent, so the parent cast must outlive this one.
 */
#include "art/cast.h"

#include <utility>

#include "art/puppet_performance.h"

namespace glowbox {

using namespace puppet;

namespace {

constexpr int kFramesBetweenActions = 4;
// Each round appends all the cues of the line's actions again, so this bounds the size of a score.
constexpr int kMostTimes = 100;

struct Puppet {
  bool performs = false;            // a kind only hands things down
  std::vector<std::string> family;  // itself first
  std::string usualPosture;
  // The forebear's statements come before the puppet's own.
  std::vector<Statement> statements;
  std::shared_ptr<const Rig> rig;
};

// A posture or an action.
struct Routine {
  std::vector<Cue> cues;
  std::string posture;  // that an action takes unless the line names one
};

// The posture is the empty string for a routine that serves any posture, so the key then ends in a
// space: "action person wave ".
std::string routineKey(const std::string& verb, const std::string& owner, const std::string& name,
                       const std::string& posture) {
  return verb + " " + owner + " " + name + " " + posture;
}

// The line's mood comes in only where the action names one, so that the lips still move in between.
std::vector<Cue> inMood(std::vector<Cue> cues, const std::optional<std::string>& mood) {
  for (Cue& cue : cues) {
    // Without a mood on the line, the cue's own mood is not even taken, and so stays. With one,
    // take drops every mention before the new one goes in.
    if (mood && cue.settings.take("mood")) cue.settings.pairs.push_back({"mood", *mood});
  }
  return cues;
}

}  // namespace

struct Cast::Troupe {
  const Troupe* parent = nullptr;
  std::map<std::string, Puppet, std::less<>> puppets;
  std::map<std::string, Routine> routines;

  // A puppet defined here hides one of the same name in the parent.
  const Puppet* findPuppet(std::string_view name) const {
    const auto found = puppets.find(name);
    if (found != puppets.end()) return &found->second;
    return parent ? parent->findPuppet(name) : nullptr;
  }

  const Puppet& puppet(const std::string& name, const Where& where) const {
    if (const Puppet* found = findPuppet(name)) return *found;
    throw ArtError(where, "there is no puppet '" + name + "'");
  }

  // The nearest in the family wins; for each of them, the one written for this posture.
  const Routine* findRoutine(const std::string& verb, const Puppet& puppet, const std::string& name,
                             const std::string& posture = "") const {
    // The owner counts first, then the posture, then the troupe. A parent's routine written for
    // this very posture thus beats a general one of this troupe for the same owner, but a general
    // one of the puppet itself beats both kinds of its forebear.
    for (const std::string& owner : puppet.family) {
      for (const auto& key : {routineKey(verb, owner, name, posture), routineKey(verb, owner, name, "")}) {
        for (const Troupe* troupe = this; troupe; troupe = troupe->parent) {
          const auto found = troupe->routines.find(key);
          if (found != troupe->routines.end()) return &found->second;
        }
      }
    }
    return nullptr;
  }

  const Routine& routine(const std::string& verb, const Puppet& puppet, const std::string& name,
                         const Where& where, const std::string& posture = "") const {
    if (const Routine* found = findRoutine(verb, puppet, name, posture)) return *found;
    throw ArtError(where, puppet.family.front() + " has no " + verb + " '" + name + "'");
  }

  // Defines the forebear first, so that the order of the files does not matter.
  void addPuppet(const std::string& name, std::map<std::string, Block>& waiting) {
    // The entry leaves `waiting` before its forebear is looked up, so two puppets that name each
    // other end in a "no puppet" error and not in endless recursion. `name` must not refer to the
    // key inside `waiting`, which is gone after this statement while the name is still used.
    auto [head, body] = std::move(waiting.extract(name).mapped());
    Puppet added;
    if (const auto forebear = head.settings.take("from")) {
      if (waiting.contains(*forebear)) addPuppet(*forebear, waiting);
      // A copy of the whole forebear, which the lines below extend: a family of (b, c) becomes (a,
      // b, c) for a new puppet a.
      added = puppet(*forebear, head.where);
    }
    // Set from the puppet's own verb, so that a puppet made from a kind performs although the kind
    // does not.
    added.performs = head.verb == "puppet";
    added.family.insert(added.family.begin(), name);
    added.usualPosture = head.settings.take("usually").value_or(added.usualPosture);
    head.finish();
    added.statements.insert(added.statements.end(), body.begin(), body.end());
    // The copied rig is still the forebear's, so a new one is built from the joined statements.
    // The forebear keeps its own.
    added.rig = std::make_shared<Rig>(added.statements);
    puppets[name] = std::move(added);
  }

  // Needs the owner's puppet in place, since its rig supplies the channels.
  void addRoutine(Block block, const std::string& owner) {
    Statement& head = block.head;
    if (owner.empty()) throw ArtError(head.where, "say whose it is first, with a line like 'for person'");
    const Puppet& performer = puppet(owner, head.where);
    const std::string key =
        routineKey(head.verb, owner, head.takeName(), head.settings.take("in").value_or(""));
    Routine added;
    added.posture = head.settings.take("usually").value_or("");
    for (Statement& line : block.body) {
      const int frame = parseWhole(line.verb, line.where);
      // Frames start at 0 or later and rise strictly: after a key at 5, another at 5 is refused.
      if (frame < 0 || (!added.cues.empty() && frame <= added.cues.back().frame)) {
        throw ArtError(line.where, "keys must be in rising order");
      }
      added.cues.push_back({frame, std::move(line.settings), line.where});
    }
    head.finish();

    // The track and the words are dropped again. This append only tries the cues against the
    // owner's channels while the file is being read.
    Vocabulary words;
    Track().append(added.cues, 0, performer.rig->channels(), words);
    // Only the same verb, owner, name and posture within this troupe clash. A parent's routine may
    // be redefined, and findRoutine meets the new one first.
    if (!routines.emplace(key, std::move(added)).second) throw ArtError(head.where, "this is defined twice");
  }

  // Only the first word can be a posture, and it is removed, so that the words left are all
  // actions. An unknown action falls back on the usual posture here and is refused later, in
  // compose.
  std::string takePosture(const Puppet& performer, Settings& settings) const {
    if (settings.words.empty()) return performer.usualPosture;
    const std::string first = settings.words.front();
    if (findRoutine("posture", performer, first)) {
      settings.words.erase(settings.words.begin());
      return first;
    }
    const Routine* action = findRoutine("action", performer, first);
    return action && !action->posture.empty() ? action->posture : performer.usualPosture;
  }

  // Works on its own copy of the direction, which it empties step by step; `where` and `settings`
  // refer into that copy.
  Score compose(const Puppet& performer, Direction direction, Pace pace) const {
    const Channels& channels = performer.rig->channels();
    const Where& where = direction.where;
    Settings& settings = direction.settings;
    Score score;
    score.words = performer.rig->words();
    score.pace = pace;
    // An empty name still adds an entry, with an empty track, so a puppet without any posture is
    // allowed.
    const auto addPosture = [&](const std::string& name, int from, int reached) {
      Track track;
      if (!name.empty())
        track.append(routine("posture", performer, name, where).cues, 0, channels, score.words);
      score.postures.push_back({from, reached, std::move(track)});
    };

    // The posture must be taken before the words become the actions. Emptying the words then
    // leaves only name=value pairs for score.settings below.
    const std::string posture = takePosture(performer, settings);
    const std::vector<std::string> actions = std::exchange(settings.words, {});
    const int times = parseWhole(settings.take("times").value_or("1"), where);
    if (times < 1 || times > kMostTimes) throw ArtError(where, "times= is out of range");
    // Written from 1 but kept from 0: beat=5 is stored as 4.
    if (const auto beat = settings.take("beat")) score.beat = parseWhole(*beat, where) - 1;

    const auto mood = settings.take("mood");
    if (mood) score.mood.append({{0, {{}, {{"mood", *mood}}}, where}}, 0, channels, score.words);
    score.settings.append({{0, settings, where}}, 0, channels, score.words);
    addPosture(posture, 0, 0);
    for (int round = 0; round < times; ++round) {
      for (const std::string& name : actions) {
        // One action repeated follows on without a gap; with two or more, each is appended with
        // the gap.
        score.action.append(inMood(routine("action", performer, name, where, posture).cues, mood),
                            actions.size() > 1 ? kFramesBetweenActions : 0, channels, score.words);
      }
    }
    if (score.beat && !score.action.beat()) throw ArtError(where, "the action has no key marked 'beat'");
    // With 20 frames, beat=20 is stored as 19 and fits, while beat=21 is refused. A pace of 0
    // frames sets no upper limit.
    if (score.beat && (*score.beat < 0 || (pace.frames > 0 && *score.beat >= pace.frames))) {
      throw ArtError(where, "beat= lies outside the placement");
    }

    std::vector<Cue> cues;
    for (auto& key : direction.keys) {
      if (const auto name = key.settings.take("posture")) {
        // The change runs from the key before, or from 0, to this key: with keys at 10 and 20, a
        // posture on the second spans 10 to 20.
        addPosture(*name, cues.empty() ? 0 : cues.back().frame, key.frame);
      }
      cues.push_back({key.frame, std::move(key.settings), where});
    }
    if (!cues.empty()) score.keys.append(cues, 0, channels, score.words);
    return score;
  }
};

Cast::Cast(const std::vector<std::filesystem::path>& files, const Cast* parent)
    : troupe_(std::make_unique<Troupe>()) {
  if (parent) troupe_->parent = parent->troupe_.get();

  std::map<std::string, Block> puppets;
  std::vector<std::pair<Block, std::string>> routines;
  for (const auto& file : files) {
    // Starts empty for each file, so a 'for' line does not reach into the next one.
    std::string owner;
    for (Block& block : readBlocks(file)) {
      Statement& head = block.head;
      if (head.verb == "for" && block.body.empty()) {
        owner = head.takeName();
        head.finish();
      } else if (head.verb == "puppet" || head.verb == "kind") {
        owner = head.takeName();
        // Copies the block, since `head` refers into it and is still needed for the error.
        if (!puppets.emplace(owner, block).second)
          throw ArtError(head.where, "'" + owner + "' is defined twice");
      } else if (head.verb == "posture" || head.verb == "action") {
        routines.emplace_back(std::move(block), owner);
      } else {
        throw ArtError(head.where, "expected kind, puppet, posture, action, or 'for' on a line of its own");
      }
    }
  }
  while (!puppets.empty()) troupe_->addPuppet(std::string(puppets.begin()->first), puppets);
  // Only now are all puppets known, so a routine may stand before its puppet or in another file.
  for (auto& [block, owner] : routines) troupe_->addRoutine(std::move(block), owner);
}

// Defined here because Troupe is an incomplete type in the header, where the unique_ptr could not
// delete it.
Cast::~Cast() = default;

// False for a kind, even though other puppets can be made from it.
bool Cast::has(std::string_view puppet) const {
  const Puppet* found = troupe_->findPuppet(puppet);
  return found && found->performs;
}

bool Cast::hasSocket(std::string_view puppet, std::string_view socket) const {
  const Puppet* found = troupe_->findPuppet(puppet);
  return found && std::ranges::any_of(found->rig->layers(), [&](const Layer& layer) {
           return layer.kind == Layer::Kind::Socket && layer.name == socket;
         });
}

PicturePtr Cast::perform(const Direction& direction, Pace pace, Wardrobe& wardrobe) const {
  const Puppet& puppet = troupe_->puppet(direction.subject, direction.where);
  return std::make_shared<Performance>(puppet.rig, puppet.family, troupe_->compose(puppet, direction, pace),
                                       wardrobe);
}

}  // namespace glowbox
