#include "art/clip_file.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>

#include "art/sheets.h"

namespace glowbox {
namespace {

constexpr int kDeepest = 32;  // an alias can make YAML endless

Node convert(const YAML::Node& yaml, const Where& where, int depth) {
  if (depth > kDeepest) throw ArtError(where, "nested too deeply");
  Node node{.where = where};
  if (yaml.IsScalar()) {
    node.kind = Node::Kind::Text;
    node.text = yaml.Scalar();
  } else if (yaml.IsSequence()) {
    node.kind = Node::Kind::List;
    for (const auto& item : yaml)
      node.items.push_back(convert(item, {where.file, item.Mark().line + 1}, depth + 1));
  } else if (yaml.IsMap()) {
    node.kind = Node::Kind::Map;
    for (const auto& entry : yaml) {
      Node item = convert(entry.second, {where.file, entry.first.Mark().line + 1}, depth + 1);
      item.key = entry.first.Scalar();
      if (node.entry(item.key)) throw ArtError(item.where, "\"" + item.key + "\" is given twice");
      node.items.push_back(std::move(item));
    }
  }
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
  try {
    return convert(YAML::Load(readFile(file)), {file.string(), 1}, 0).asMap();
  } catch (const YAML::Exception& error) {
    throw ArtError({file.string(), error.mark.line + 1}, error.msg);
  }
}

}  // namespace glowbox
