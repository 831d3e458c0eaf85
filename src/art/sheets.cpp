/*
 * Turns SVG files into text fragments and joins these again into one small SVG document for each
 * drawing asked for. A SheetReader copies every top-level element of a sheet into a Sheets,
 * putting the sheet's mark before each id and noting where links point. The Sheets constructor
 * then finds the targets left open, in its own drawings first and then in the parent's, and writes
 * their marks into the text. After that the elements and styles no longer change, so drawing()
 * locks only its cache of finished drawings. The parent is held by plain pointer and must outlive
 * its children.
 */
#include "art/sheets.h"

#include <libxml/parser.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "art/raster.h"
#include "stage/whole_file.h"

namespace glowbox {
namespace {

std::string text(const xmlChar* characters) {
  return characters ? reinterpret_cast<const char*>(characters) : "";
}

void appendEscaped(std::string& out, std::string_view raw) {
  for (const char c : raw) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
}

using XmlDocument = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

// The document is owned by the result, and its nodes die with it. BIG_LINES keeps line numbers
// right beyond 65535, where a node's own short counter ends.
XmlDocument parseXml(const std::filesystem::path& file, const std::string& content) {
  static std::once_flag ready;
  std::call_once(ready, xmlInitParser);
  const std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> parser(xmlNewParserCtxt(),
                                                                            xmlFreeParserCtxt);

  // Later errors only follow from the first.
  struct Fault {
    int line = 0;
    std::string message = "not an SVG sheet";
  } fault;
  parser->_private = &fault;
  parser->sax->serror = [](void* context, auto* error) {
    Fault& first = *static_cast<Fault*>(static_cast<xmlParserCtxt*>(context)->_private);
    if (first.line == 0 && error->level == XML_ERR_FATAL) first = {error->line, error->message};
  };
  XmlDocument document(xmlCtxtReadMemory(parser.get(), content.data(), int(content.size()), nullptr, nullptr,
                                         XML_PARSE_NONET | XML_PARSE_BIG_LINES),
                       xmlFreeDoc);
  if (!document || text(xmlDocGetRootElement(document.get())->name) != "svg")
    throw ArtError({file.string(), std::max(fault.line, 1)},
                   fault.message.substr(0, fault.message.find('\n')));
  return document;
}

}  // namespace

std::string readFile(const std::filesystem::path& file) {
  // Hundreds of times the largest of the pack's own: every styled drawing's document holds its style sheets.
  constexpr size_t kLargestArtFile = size_t{16} << 20;
  WholeFile whole = readWholeFile(file, kLargestArtFile);
  if (whole.outcome != WholeFile::Outcome::Read) throw ArtError({file.string(), 1}, whole.fault());
  // A member of a local is not moved by a plain return, so without std::move all the bytes would
  // be copied.
  return std::move(whole.bytes);
}

// Reads one sheet into its owner's elements, and joins the links that stay within it.
class SheetReader {
 public:
  SheetReader(Sheets& sheets, const std::filesystem::path& file) : sheets_(sheets), file_(file.string()) {}

  void read() {
    // Sheets read earlier have their elements in the same deque. Links are joined from here on
    // only, because owners_ knows the ids of this sheet alone.
    const size_t first = sheets_.elements_.size();
    const std::string content = readFile(file_);
    // Of what the sheet holds rather than where it lies, so that copies of the game in other folders draw
    // the same documents.
    mark_ = "s" + std::to_string(std::hash<std::string>()(content)) + "-";
    // The temporary document lives until the end of this statement, so whatever is kept from its
    // nodes must be copied into strings.
    readChildren(*xmlDocGetRootElement(parseXml(file_, content).get()));
    // This waits for the whole sheet, as a link may point forward. A link to a nested id gets the
    // top-level element around it as its target, since only whole elements can be put into a
    // document.
    for (size_t i = first; i < sheets_.elements_.size(); ++i)
      for (auto& link : sheets_.elements_[i].links)
        if (const auto own = owners_.find(link.id); own != owners_.end()) link.target = own->second;
  }

 private:
  using Element = Sheets::Element;

  Where where(const xmlNode& node) const { return {file_, int(xmlGetLineNo(&node))}; }

  // The children of defs are read as if they stood at the top, so a group in there with an id is a
  // drawing as well.
  void readChildren(const xmlNode& parent) {
    for (const xmlNode* node = parent.children; node; node = node->next) {
      if (node->type != XML_ELEMENT_NODE) continue;
      const std::string tag = text(node->name);
      if (tag == "defs")
        readChildren(*node);
      else if (tag == "style")
        sheets_.style_ += node->children ? text(node->children->content) : "";
      else
        readElement(*node, tag == "g");
    }
  }

  void readElement(const xmlNode& node, bool isDrawing) {
    // The reference and the pointers kept in byId_ and owners_ stay good because a deque does not
    // move its elements when it grows at the end.
    Element& element = sheets_.elements_.emplace_back(Element{.mark = mark_, .where = where(node)});
    write(node, element);
    const xmlAttr* id = xmlHasProp(&node, BAD_CAST "id");
    // Other elements keep an empty id: links from their own sheet still reach them through
    // owners_, but other sheets and drawing() do not.
    if (!isDrawing || !id || !id->children) return;
    element.id = text(id->children->content);
    const auto [known, fresh] = sheets_.byId_.emplace(element.id, &element);
    if (!fresh)
      throw ArtError(element.where, "\"" + element.id + "\" is also drawn at " + known->second->where.text());
  }

  // Appends the node and all below it, depth first. Text only ever grows here, so an element's
  // links are listed by rising offset, which the Sheets constructor relies on.
  void write(const xmlNode& node, Element& element) {
    std::string& out = element.text;
    if (node.type == XML_TEXT_NODE) appendEscaped(out, text(node.content));
    if (node.type != XML_ELEMENT_NODE) return;
    out += "<" + text(node.name);
    for (const xmlAttr* attribute = node.properties; attribute; attribute = attribute->next)
      writeAttribute(text(attribute->name), attribute->children ? text(attribute->children->content) : "",
                     node, element);
    out += ">";
    for (const xmlNode* child = node.children; child; child = child->next) write(*child, element);
    out += "</" + text(node.name) + ">";
  }

  // With url(#glow) as the value, "url(#" is written first, the link gets the id "glow" and the
  // offset just after the #, and "glow)" follows. The offset counts escaped output, not the raw
  // value. For an href of #leaf no bracket is found, and the id runs to the end.
  void writeAttribute(const std::string& name, const std::string& value, const xmlNode& node,
                      Element& element) {
    std::string& out = element.text;
    out += " " + name + "=\"";
    element.styled |= name == "class";
    if (name == "id") {
      if (!owners_.emplace(value, &element).second)
        throw ArtError(where(node), "the id \"" + value + "\" is used twice");
      // An id's own mark is known at once, while that of a link has to wait until its target is
      // found.
      out += mark_;
    }
    size_t written = 0;
    const bool links = name == "href" || value.find("url(#") != value.npos;
    if (const size_t hash = links ? value.find(name == "href" ? "#" : "(#") : value.npos;
        hash != value.npos) {
      written = value.find('#', hash) + 1;
      appendEscaped(out, value.substr(0, written));
      element.links.push_back(
          {value.substr(written, value.find(')', written) - written), where(node), out.size()});
    }
    appendEscaped(out, value.substr(written));
    out += '"';
  }

  Sheets& sheets_;
  std::string file_, mark_;
  std::map<std::string, const Element*> owners_;  // of every id, nested ones too
};

Sheets::Sheets(const std::vector<std::filesystem::path>& sheets,
               const std::vector<std::filesystem::path>& styles, const Sheets* parent)
    : parent_(parent), style_(parent ? parent->style_ : "") {
  // The order is the parent's styles, then the style files, then the sheets' own. In CSS the later
  // of two equally specific rules wins, so a child can override its parent.
  for (const auto& file : styles) style_ += readFile(file);
  for (const auto& file : sheets) SheetReader(*this, file).read();
  std::string styleElement = "<style>";
  appendEscaped(styleElement, style_);
  // Built only now, because reading the sheets still adds to style_.
  styleElement_ = std::make_unique<const SharedText>(styleElement + "</style>");

  for (Element& user : elements_) {
    // Backwards, so that the offsets still to come stay true.
    for (auto link = user.links.rbegin(); link != user.links.rend(); ++link) {
      // Only drawings can be found here, so a link into another sheet must name one and not a
      // nested id.
      if (!link->target) link->target = element(link->id);
      if (!link->target) throw ArtError(link->where, "nothing has the id \"" + link->id + "\"");
      user.text.insert(link->offset, link->target->mark);
    }
  }
}

const Sheets::Element* Sheets::element(std::string_view id) const {
  if (const auto own = byId_.find(id); own != byId_.end()) return own->second;
  return parent_ ? parent_->element(id) : nullptr;
}

Source Sheets::document(const Element& drawing, const std::string& skin) const {
  std::vector<const Element*> used{&drawing};
  // The list grows while it is walked, hence the index. Leaving out what is already listed ends
  // circular links and keeps each element to one copy.
  for (size_t i = 0; i < used.size(); ++i)
    for (const auto& link : used[i]->links)
      if (!std::ranges::count(used, link.target)) used.push_back(link.target);

  std::string out;
  // One group for each class, so that both ".liam .far" and ".far" match. Used drawings are skinned too.
  std::string closing;
  // A skin of "liam far" opens a group for liam with one for far inside it, and closing collects
  // an end tag for each.
  std::istringstream classes(skin);
  for (std::string name; classes >> name; closing += "</g>") {
    out += "<g class=\"";
    appendEscaped(out, name);
    out += "\">";
  }
  out += "<defs>";
  // Starts at 1, since the drawing itself follows the defs.
  for (size_t i = 1; i < used.size(); ++i) out += used[i]->text;
  return {std::ranges::any_of(used, &Element::styled) ? styleElement_.get() : nullptr,
          out + "</defs>" + drawing.text + closing};
}

const Drawing* Sheets::drawing(std::string_view id, std::string_view skin) const {
  const Element* found = element(id);
  if (!found) return nullptr;
  // The parent's own copy serves all its children, unless their styles might dress it differently.
  if (!byId_.contains(id) && (skin.empty() || style_.size() == parent_->style_.size()))
    return parent_->drawing(id, skin);

  std::string classes(skin);
  std::ranges::replace(classes, ',', ' ');
  // The skin "liam,far" on "arm" gives "arm (liam far)". This name is also the cache key, so the
  // same classes in another order make a second drawing.
  const std::string name = classes.empty() ? found->id : found->id + " (" + classes + ")";
  const std::lock_guard lock(mutex_);
  auto& drawing = drawings_[name];
  if (!drawing) {
    // The content is asked for later, perhaps on another thread and without the lock. That works
    // because document() reads only what is fixed after construction, and it needs this Sheets to
    // stay at its address.
    drawing = drawingFromSvg(name, found->where, classes.empty() ? Ink::Required : Ink::Optional,
                             [this, found, classes] { return document(*found, classes); });
    made_.insert(drawing.get());
  }
  return drawing.get();
}

bool Sheets::owns(const Drawing* drawing) const {
  const std::lock_guard lock(mutex_);
  return made_.contains(drawing);
}

std::vector<std::string> Sheets::names() const {
  std::vector<std::string> names;
  for (const Element& own : elements_)
    if (!own.id.empty()) names.push_back(own.id);
  return names;
}

}  // namespace glowbox
