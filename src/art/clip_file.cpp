#include "art/clip_file.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>

#include "art/sheets.h"

namespace glowbox {
namespace {

constexpr int kDeepest = 32;
// Without aliases a file holds fewer values than bytes; with them it could hold more than any memory.
constexpr size_t kSpareValues = 10000;

class Converter {
 public:
  explicit Converter(const std::string& file, size_t bytes) : file_(file), budget_(bytes + kSpareValues) {}

  Node convert(const YAML::Node& yaml, int line, int depth) {
    const Where where{file_, line};
    if (depth > kDeepest) throw ArtError(where, "nested too deeply");
    if (budget_-- == 0) throw ArtError(where, "its aliases expand beyond measure");
    Node node{.where = where};
    if (yaml.IsScalar()) {
      node.kind = Node::Kind::Text;
      node.text = yaml.Scalar();
    } else if (yaml.IsSequence()) {
      node.kind = Node::Kind::List;
      for (const auto& item : yaml) node.items.push_back(convert(item, item.Mark().line + 1, depth + 1));
    } else if (yaml.IsMap()) {
      node.kind = Node::Kind::Map;
      for (const auto& entry : yaml) {
        Node item = convert(entry.second, entry.first.Mark().line + 1, depth + 1);
        item.key = entry.first.Scalar();
        if (node.entry(item.key)) throw ArtError(item.where, "\"" + item.key + "\" is given twice");
        node.items.push_back(std::move(item));
      }
    }
    return node;
  }

 private:
  const std::string& file_;
  size_t budget_;
};

template <class T>
void append(std::string& out, const T& value) {
  out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <class T>
T take(std::string_view& in) {
  T value;
  std::memcpy(&value, in.data(), sizeof value);
  in.remove_prefix(sizeof value);
  return value;
}

void appendText(std::string& out, const std::string& text) {
  append(out, text.size());
  out += text;
}

std::string takeText(std::string_view& in) {
  const auto size = take<size_t>(in);
  std::string text(in.substr(0, size));
  in.remove_prefix(size);
  return text;
}

// All of a file's nodes stand in the one file, which is left out.
void pack(const Node& node, std::string& out) {
  append(out, node.kind);
  append(out, node.where.line);
  appendText(out, node.key);
  appendText(out, node.text);
  append(out, node.items.size());
  for (const Node& item : node.items) pack(item, out);
}

Node unpacked(std::string_view& in, const std::string& file) {
  Node node{.kind = take<Node::Kind>(in)};
  node.where = {file, take<int>(in)};
  node.key = takeText(in);
  node.text = takeText(in);
  node.items.resize(take<size_t>(in));
  for (Node& item : node.items) item = unpacked(in, file);
  return node;
}

}  // namespace

const Node* Node::entry(std::string_view name) const {
  const auto found = std::ranges::find(items, name, &Node::key);
  return found == items.end() ? nullptr : &*found;
}

const std::string& Node::asText() const {
  if (kind != Kind::Text) throw ArtError(where, "expected one line");
  return text;
}

const std::vector<Node>& Node::asMap() const {
  if (kind != Kind::Map && kind != Kind::Nothing) throw ArtError(where, "expected \"name: value\" entries");
  return items;
}

std::vector<Node> readClipFile(const std::filesystem::path& file) {
  // A game's art is read again each time it is entered, and parsing is most of the cost of that, while what
  // it yields is small beside the clips made of it. So each file's entries are kept for as long as its text
  // stays the same: packed into one block, since many small pieces kept among the clips' would hold on to
  // the memory that those give back.
  struct Parsed {
    std::string text, packed;
  };
  static std::mutex mutex;
  static std::map<std::string, Parsed> parsed;

  const std::string name = file.string();
  std::string text = readFile(file);
  {
    const std::lock_guard lock(mutex);
    if (const auto known = parsed.find(name); known != parsed.end() && known->second.text == text) {
      std::string_view packed = known->second.packed;
      return unpacked(packed, name).items;
    }
  }
  Node entries;
  try {
    entries = Converter(name, text.size()).convert(YAML::Load(text), 1, 0);
    entries.asMap();
  } catch (const YAML::Exception& error) {
    throw ArtError({name, error.mark.line + 1}, error.msg);
  }
  std::string packed;
  pack(entries, packed);
  const std::lock_guard lock(mutex);
  parsed.insert_or_assign(name, Parsed{std::move(text), std::move(packed)});
  return std::move(entries.items);
}

}  // namespace glowbox
