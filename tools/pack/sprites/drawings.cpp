/*
 * Parses SVG files into trees of plain strings, then writes the sprites found in them back out as
 * separate documents. Library loads the palette and the whole set of files first, because a sprite
 * may refer to an id in a file read later. Draw writes one sprite through Write, Resolve and Copy,
 * which call one another: an attribute that refers to a definition pulls that definition into the
 * same Output, along with what it refers to in turn. ReadDrawings then rejects names that are used
 * twice. Mistakes are thrown as runtime errors.
 */
#include "tools/pack/sprites/drawings.h"

#include <libxml/parser.h>
#include <yaml-cpp/yaml.h>

#include <map>
#include <set>
#include <sstream>

#include "engine/base/format.h"
#include "engine/platform/files.h"

namespace pack {
namespace {

namespace fs = std::filesystem;

// The three colour rows share their weights, so the result is one brightness with a bluish tint:
// black becomes .14 .17 .24 and white, adding .18 + .35 + .07 = .60, becomes .74 .77 .84. The last
// row keeps the alpha. Without the sRGB setting the sums would be done on linear values and come
// out differently.
constexpr std::string_view kGreyFilter =
    R"(<filter id="greyed" color-interpolation-filters="sRGB"><feColorMatrix )"
    R"(values=".18 .35 .07 0 .14 .18 .35 .07 0 .17 .18 .35 .07 0 .24 0 0 0 1 0"/></filter>)";
const std::set<std::string> kColourAttributes = {"fill", "stroke", "color", "stop-color", "flood-color"};
const std::set<std::string> kColourKeywords = {"none", "currentColor", "inherit", "transparent"};
// Read by the packer itself and left out of the SVG that Write produces.
const std::set<std::string> kSpriteAttributes = {"each", "slice", "pivot", "density", "grey"};

/// An XML element, or a run of text when it has no tag.
struct Element {
  std::string tag, text, where;
  std::map<std::string, std::string> attributes;
  std::vector<Element> children;

  // A missing attribute and an empty one look the same here; callers that must tell them apart ask
  // `attributes` directly.
  std::string Get(const std::string& name) const { return attributes.contains(name) ? attributes.at(name) : ""; }
  [[noreturn]] void Fail(const std::string& problem) const { throw std::runtime_error(where + ": " + problem); }
};

std::string TextOf(const xmlChar* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

Element ToElement(const xmlNode& node, const fs::path& file) {
  // The position is stored now because the libxml2 nodes are gone by the time a mistake in the
  // drawing is found.
  Element element{.tag = TextOf(node.name), .where = fmt::format("{}:{}", file.string(), node.line)};
  for (const xmlAttr* attribute = node.properties; attribute; attribute = attribute->next) {
    element.attributes[TextOf(attribute->name)] = attribute->children ? TextOf(attribute->children->content) : "";
  }
  for (const xmlNode* child = node.children; child; child = child->next) {
    // Other kinds of node, such as comments, are dropped.
    if (child->type == XML_ELEMENT_NODE) element.children.push_back(ToElement(*child, file));
    if (child->type == XML_TEXT_NODE) element.children.push_back({.text = TextOf(child->content)});
  }
  return element;
}

Element ParseFile(const fs::path& file) {
  // Whitespace between tags is dropped and nothing is fetched from the network. The document is
  // freed on return, which is fine because ToElement copies its strings.
  const std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> document(
      xmlReadFile(file.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOBLANKS), xmlFreeDoc);
  if (!document) throw std::runtime_error(file.string() + ": not well-formed");
  return ToElement(*xmlDocGetRootElement(document.get()), file);
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream stream(text);
  return {std::istream_iterator<std::string>(stream), {}};
}

/// `$1` stands for the first of the values, `$2` for the second...
void Substitute(Element& element, const std::vector<std::string>& values) {
  const auto fill = [&](std::string& text) {
    for (size_t i = 0; i < values.size(); ++i) text = engine::Replace(text, fmt::format("${}", i + 1), values[i]);
  };
  fill(element.text);
  for (auto& [name, value] : element.attributes) fill(value);
  for (Element& child : element.children) Substitute(child, values);
}

/// Replaces every descendant that says `each="a b,c"` by one copy for each word.
void SpellOutVariants(Element& parent) {
  std::vector<Element> children;
  for (Element& child : parent.children) {
    // With `each="red,1 blue,2"` the element becomes two copies, the first with `$1` as red and
    // `$2` as 1. An element without the attribute is kept once, as it is.
    const std::vector<std::string> variants = Words(child.Get("each"));
    child.attributes.erase("each");
    if (variants.empty()) children.push_back(child);
    for (const std::string& variant : variants) Substitute(children.emplace_back(child), engine::Split(variant, ','));
  }
  parent.children = std::move(children);
  // Runs after the copies are filled in, so an inner `each` may itself contain `$1` from the outer
  // one. It also means that the outer values claim a `$1` anywhere inside, before the inner list
  // is looked at.
  for (Element& child : parent.children) SpellOutVariants(child);
}

/// A shorter list repeats: one number stands for all, and two for the horizontal and the vertical ones.
template <size_t count>
std::array<float, count> Numbers(const Element& element, const std::string& attribute, float fallback) {
  std::array<float, count> numbers;
  numbers.fill(fallback);
  const std::vector<std::string> words = Words(element.Get(attribute));
  if (words.empty()) return numbers;
  // For four numbers, one, two or four words pass and three or five fail. "12 8" is read as 12 8
  // 12 8.
  if (count % words.size() != 0) element.Fail(fmt::format("'{}' takes {} numbers", attribute, count));
  for (size_t i = 0; i < count; ++i) {
    const std::optional<float> number = engine::ParseFloat(words[i % words.size()]);
    if (!number) element.Fail(fmt::format("'{}' must be plain numbers", attribute));
    numbers[i] = *number;
  }
  return numbers;
}

std::string Escaped(const std::string& text) {
  // The ampersand has to go first, or those of the other two replacements would be escaped again.
  return engine::Replace(engine::Replace(engine::Replace(text, "&", "&amp;"), "<", "&lt;"), "\"", "&quot;");
}

/// All the SVG files, which may refer to each other's ids.
class Library {
 public:
  explicit Library(const fs::path& content) {
    for (const auto& entry : YAML::LoadFile(content / "palette.yaml")) {
      palette[entry.first.Scalar()] = entry.second.Scalar();
    }
    for (const fs::path& path : engine::ListFiles(content / "sprites", engine::Subfolders::Include)) {
      // The first step of the relative path is the topic: "kit" for kit/shapes.svg. A file lying
      // directly in the folder yields its own name, from which Add takes off the extension.
      if (path.extension() == ".svg") Add(path, *fs::relative(path, content / "sprites").begin());
    }
  }

  std::vector<Drawing> Drawings() const {
    std::vector<Drawing> drawings;
    for (const File& file : files) {
      for (const Element& element : file.root.children) {
        if (element.tag != "svg") continue;
        drawings.push_back(Draw(file, element, false));
        if (element.attributes.contains("grey")) drawings.push_back(Draw(file, element, true));
      }
    }
    return drawings;
  }

 private:
  struct File {
    std::string topic;
    /// Its `svg` children are the sprites.
    Element root;
    // These point into `root`, so the tree must not change once it is indexed.
    std::map<std::string, const Element*> ids;
  };

  /// The text of one drawing while it is put together.
  struct Output {
    std::string definitions;
    // Keyed by the element's address, so a definition used several times in a drawing is written
    // once.
    std::map<const Element*, std::string> copiedAs;
  };

  void Add(const fs::path& path, const fs::path& topic) {
    File& file = files.emplace_back(File{topic.stem(), ParseFile(path)});
    // A root with a width is itself a sprite, named after the file unless it has an id. Wrapping
    // it in a parent without a tag gives it the same shape as a file of many sprites, and lets its
    // own `each` be spelt out too.
    if (file.root.attributes.contains("width")) {
      file.root.attributes.try_emplace("id", path.stem());
      file.root = Element{.children = {file.root}};
    }
    // Must come before the indexing, since it rebuilds the vectors that the ids point into.
    SpellOutVariants(file.root);
    IndexIds(file, file.root);
  }

  static void IndexIds(File& file, const Element& element) {
    // When an id occurs twice in a file, the first in document order wins.
    if (element.attributes.contains("id")) file.ids.try_emplace(element.Get("id"), &element);
    for (const Element& child : element.children) IndexIds(file, child);
  }

  Drawing Draw(const File& file, const Element& element, bool grey) const {
    Drawing drawing{.name = element.Get(grey ? "grey" : "id"),
                    .topic = file.topic,
                    .where = element.where,
                    .size = {Numbers<1>(element, "width", 0)[0], Numbers<1>(element, "height", 0)[0]},
                    .border = Numbers<4>(element, "slice", 0),
                    .pivot = Numbers<2>(element, "pivot", 0.5f),
                    .density = Numbers<1>(element, "density", kDefaultDensity)[0]};
    const auto [width, height] = drawing.size;
    // A missing width or height was read as 0 and is caught here, as is an empty `grey`, which
    // would leave the grey copy without a name.
    if (drawing.name.empty() || width <= 0 || height <= 0) element.Fail("a sprite needs an id, a width and a height");
    Output output;
    // Has to run before the text below is formatted, as it also fills `output.definitions`.
    const std::string body = Write(file, element, output);
    drawing.svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}" preserveAspectRatio="none" )"
        R"(stroke-linejoin="round" stroke-linecap="round" font-family="Roboto" font-weight="900" text-anchor="middle">)"
        R"svg(<defs>{}{}</defs><g {}>{}</g></svg>)svg",
        width, height, output.definitions, grey ? kGreyFilter : "", grey ? R"svg(filter="url(#greyed)")svg" : "", body);
    return drawing;
  }

  std::string Write(const File& file, const Element& element, Output& output, const std::string& id = {}) const {
    if (element.tag.empty()) return Escaped(element.text);
    // Definitions are left out where they stand; Copy brings in those that are used.
    if (element.tag == "defs") return {};
    std::string text = "<" + element.tag + (id.empty() ? "" : fmt::format(R"( id="{}")", id));
    for (const auto& [name, value] : element.attributes) {
      // Original ids are dropped, so they can't clash with the d0, d1... that Copy hands out.
      if (name == "id" || kSpriteAttributes.contains(name)) continue;
      text += fmt::format(R"( {}="{}")", name, Escaped(Resolve(file, element, name, output)));
    }
    text += ">";
    for (const Element& child : element.children) text += Write(file, child, output);
    return text + "</" + element.tag + ">";
  }

  std::string Resolve(const File& file, const Element& element, const std::string& attribute, Output& output) const {
    constexpr std::string_view kUrl = "url(#";
    const std::string value = element.Get(attribute);
    if (attribute == "href" && value.starts_with('#')) return "#" + Copy(file, element, value.substr(1), output);
    if (value.starts_with(kUrl) && value.ends_with(')')) {
      // For `url(#glow)`, 10 characters less the 5 in front and the closing bracket leave the 4 of
      // "glow".
      const std::string id = value.substr(kUrl.size(), value.size() - kUrl.size() - 1);
      return fmt::format("url(#{})", Copy(file, element, id, output));
    }
    // Beyond hex colours and the keywords, a colour must be a palette name: even a CSS name such
    // as "red" fails unless the palette lists it.
    if (!kColourAttributes.contains(attribute) || value.starts_with('#') || kColourKeywords.contains(value)) {
      return value;
    }
    if (!palette.contains(value)) element.Fail(fmt::format("'{}' is not in the palette", value));
    return palette.at(value);
  }

  /// Copies a definition into the output under an id of its own, so that two files may use the same one.
  std::string Copy(const File& file, const Element& user, const std::string& id, Output& output) const {
    const File& owner = OwnerOf(file, user, id);
    const Element* definition = owner.ids.at(id);
    const auto [copy, isNew] = output.copiedAs.try_emplace(definition, fmt::format("d{}", output.copiedAs.size()));
    // The name is recorded before the definition is written, so one that leads back to itself
    // finds its name instead of recursing without end. Its own references are looked up from the
    // owner's file, not the user's.
    if (isNew) output.definitions += Write(owner, *definition, output, copy->second);
    return copy->second;
  }

  /// The user's own file if it has the id, else the kit's, else the first that does.
  const File& OwnerOf(const File& file, const Element& user, const std::string& id) const {
    if (file.ids.contains(id)) return file;
    const File* owner = nullptr;
    for (const File& other : files) {
      // A match in the kit replaces an earlier one from elsewhere, but no other match does.
      if (other.ids.contains(id) && (!owner || other.topic == "kit")) owner = &other;
    }
    if (!owner) user.Fail(fmt::format("nothing has the id '{}'", id));
    return *owner;
  }

  std::map<std::string, std::string> palette;
  // A deque, because adding a file must not move the earlier ones, whose ids hold pointers into
  // them.
  std::deque<File> files;
};

}  // namespace

std::vector<Drawing> ReadDrawings(const fs::path& content) {
  std::vector<Drawing> drawings = Library(content).Drawings();
  std::map<std::string, std::string> places;
  for (const Drawing& drawing : drawings) {
    // Names are compared in lower case, so "Coin" and "coin" clash. The names of grey copies count
    // as well.
    const auto [first, isNew] = places.try_emplace(engine::ToLower(drawing.name), drawing.where);
    if (!isNew) {
      throw std::runtime_error(
          fmt::format("{}: the sprite '{}' is already drawn at {}", drawing.where, drawing.name, first->second));
    }
  }
  return drawings;
}

}  // namespace pack
