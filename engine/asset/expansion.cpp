/*
 * Turns documents with parameters, sums, repetition and inheritance into plain data. `SplitByPath`
 * makes one document for each path and stores the values of its turn under `params`; `Expand`
 * reads `params` into a scope and lays the entries over whatever the document extends. `Expander`
 * does this by recursion: `Apply` and `ApplyMap` write into a target that may already hold
 * inherited values, while `Evaluate` starts from an empty one.
 */
#include "engine/asset/expansion.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/asset/arithmetic.h"
#include "engine/base/format.h"

namespace engine {
namespace {

/// The values that `$name` can stand for; later ones hide earlier ones.
using Scope = std::vector<Data>;

constexpr int kDeepestExtension = 32;

// An otherwise bare value that carries the place of `place`, so that later errors still name a
// line in the content.
Data Like(const Data& place, Data::Shape shape, std::string key = {}, std::string scalar = {}) {
  return {shape, std::move(key), std::move(scalar), {}, place.file, place.line};
}

Data* EntryOf(Data& map, std::string_view key) {
  const auto found =
      std::find_if(map.children.begin(), map.children.end(), [&](const Data& e) { return e.key == key; });
  return found == map.children.end() ? nullptr : &*found;
}

// The reference lasts only until the map gains or loses an entry.
Data& EntryOrNew(Data& map, const std::string& key) {
  if (Data* entry = EntryOf(map, key)) return *entry;
  return map.children.emplace_back(Like(map, Data::Shape::Null, key));
}

void Remove(Data& map, std::string_view key) {
  std::erase_if(map.children, [&](const Data& entry) { return entry.key == key; });
}

// The target keeps its own key, so a value can come from a parameter of another name.
void Assign(Data& target, Data value) {
  value.key = std::move(target.key);
  target = std::move(value);
}

std::vector<Data> OneOrMany(const Data& data) { return data.IsScalar() ? std::vector{data} : data.Items(); }

// A name starts with a small letter and goes on with letters, digits and underscores. For "$5" or
// "$Name" this gives 0, and the dollar sign stays as text.
size_t NameLength(std::string_view text) {
  if (text.empty() || !std::islower(static_cast<unsigned char>(text[0]))) return 0;
  return std::find_if(text.begin(), text.end(), [](unsigned char c) { return !std::isalnum(c) && c != '_'; }) -
         text.begin();
}

// Searches from the back, which is what makes later values hide earlier ones.
const Data& Lookup(const Scope& scope, std::string_view name, const Data& where) {
  const auto found = std::find_if(scope.rbegin(), scope.rend(), [&](const Data& value) { return value.key == name; });
  if (found == scope.rend()) where.Fail(fmt::format("unknown parameter '${}'", name));
  return *found;
}

std::string FillText(std::string_view text, const Scope& scope, const Data& where) {
  std::string filled;
  while (!text.empty()) {
    const size_t opening = text.starts_with("${") ? 2 : text.starts_with('$') ? 1 : 0;
    const size_t length = opening ? NameLength(text.substr(opening)) : 0;
    if (length) filled += Lookup(scope, text.substr(opening, length), where).Text();
    if (!length) filled += text.front();
    // Skips the name and its marks: `$size` takes 4 + 1 characters and `${size}` takes 4 + 3. Text
    // filled in is not scanned again.
    text.remove_prefix(std::min(text.size(), length ? length + 2 * opening - 1 : 1));
  }
  return filled;
}

Data FillScalar(const Data& scalar, const Scope& scope) {
  const std::string_view text = scalar.scalar;
  // A scalar that is just `$name` becomes the value itself, so a parameter can pass on a list, a
  // map or nothing; within longer text only scalars fit.
  if (text.size() > 1 && text[0] == '$' && NameLength(text.substr(1)) == text.size() - 1) {
    return Lookup(scope, text.substr(1), scalar);
  }
  Data filled = Like(scalar, Data::Shape::Scalar, {}, FillText(text, scope, scalar));
  if (text.starts_with("= ")) {
    // Parameters are filled in as text before the sum is worked out: with `i` at 3, "= $i * 0.5"
    // becomes "= 3 * 0.5" and then "1.5".
    const auto result = Calculate(std::string_view(filled.scalar).substr(1));
    if (!result) scalar.Fail(fmt::format("cannot work out '{}'", filled.scalar));
    // Nine digits hide rounding, so 0.1 + 0.2 is written "0.3". Adding 0.0 turns a negative zero
    // into "0".
    filled.scalar = fmt::format("{:.9g}", *result + 0.0);
  }
  return filled;
}

/// Lays a finished value over another.
void Merge(Data& target, Data value) {
  // Only two maps merge, entry by entry; in any other pairing, lists included, the new value
  // replaces the old one whole. {x: 1, y: 2} under {y: 3} gives {x: 1, y: 3}.
  if (!target.IsMap() || !value.IsMap()) return Assign(target, std::move(value));
  for (Data& entry : value.children) {
    Data& merged = EntryOrNew(target, entry.key);
    Merge(merged, std::move(entry));
  }
}

class Expander {
 public:
  explicit Expander(const BaseFinder& findBase) : findBase(findBase) {}

  Data Document(const Data& document, const Scope& arguments) {
    // A chain of bases that leads back to itself would never end, so nesting beyond the limit is
    // an error. Bases named side by side do not add up, as the depth falls again after each.
    if (++depth > kDeepestExtension) document.Fail("this document extends itself");
    Scope scope;
    for (const Data& parameter : document["params"].Entries()) {
      // Parameters are settled in written order, so a default can use those before it. An argument
      // is taken as it is, having been evaluated in the scope of the document that passed it.
      const auto given =
          std::find_if(arguments.begin(), arguments.end(), [&](const Data& a) { return a.key == parameter.key; });
      scope.push_back(given == arguments.end() ? Evaluate(parameter, scope) : *given);
    }
    Data result;
    // These keys describe the document itself and must not reach one that extends it.
    ApplyMap(result, document, scope, {"path", "kind", "params"});
    --depth;
    return result;
  }

  /// One scope for each turn of the node's `each`, or just `scope`.
  std::vector<Scope> Turns(const Data& node, const Scope& scope) {
    if (!node.IsMap() || !node["each"]) return {scope};
    const Data each = Evaluate(node["each"], scope);
    const int count = each.IsScalar() ? each.Int() : static_cast<int>(each.Items().size());
    // A count of 3 gives `i` 0 to 2 and `n` 1 to 3. A list gives one turn per item and adds that
    // item's entries last, so they hide an outer parameter of the same name. A negative count
    // gives no turns.
    std::vector<Scope> turns(std::max(count, 0), scope);
    for (int i = 0; i < count; ++i) {
      turns[i].push_back(Like(each, Data::Shape::Scalar, "i", std::to_string(i)));
      turns[i].push_back(Like(each, Data::Shape::Scalar, "n", std::to_string(i + 1)));
      if (!each.IsList()) continue;
      for (const Data& value : each.Items()[i].Entries()) turns[i].push_back(value);
    }
    return turns;
  }

  // The result keeps the key of `value` even when the content comes from a parameter. `Document`
  // relies on this to match arguments with parameters by name.
  Data Evaluate(const Data& value, const Scope& scope) {
    Data result = Like(value, Data::Shape::Null, value.key);
    Apply(result, value, scope);
    return result;
  }

 private:
  void Apply(Data& target, const Data& value, const Scope& scope) {
    if (value.IsScalar()) Merge(target, FillScalar(value, scope));
    if (value.IsMap()) ApplyMap(target, value, scope, {});
    if (!value.IsList()) return;
    // Lists do not merge: the new one is built in full and then replaces the target. An item with
    // `each` adds one element per turn, possibly none.
    Data list = Like(value, Data::Shape::List);
    for (const Data& item : value.children) {
      if (item.IsMap() && item["each"]) {
        for (const Scope& turn : Turns(item, scope)) list.children.push_back(Evaluate(item, turn));
      } else {
        list.children.push_back(Evaluate(item, scope));
      }
    }
    Assign(target, std::move(list));
  }

  void ApplyMap(Data& target, const Data& map, const Scope& scope, std::initializer_list<std::string_view> skipped) {
    if (!target.IsMap()) Assign(target, Like(map, Data::Shape::Map));
    const bool extends = static_cast<bool>(map["extends"]);
    // Bases go in before the map's own entries, so that those lie on top.
    if (extends) Extend(target, map, scope);
    // From here on, errors about the result name the map that was applied last, not its base.
    target.file = map.file;
    target.line = map.line;
    for (const Data& entry : map.children) {
      // `with` is an ordinary key unless `extends` stands beside it.
      if (entry.key == "each" || (extends && (entry.key == "extends" || entry.key == "with"))) continue;
      if (std::find(skipped.begin(), skipped.end(), entry.key) != skipped.end()) continue;
      if (entry.IsMap() && entry["each"]) {
        // The key is filled in anew for each turn, so "Slot$n" with `each: 2` makes "Slot1" and
        // "Slot2".
        for (const Scope& turn : Turns(entry, scope)) ApplyEntry(target, entry, turn);
      } else {
        ApplyEntry(target, entry, scope);
      }
    }
  }

  void Extend(Data& target, const Data& map, const Scope& scope) {
    Scope arguments;
    for (const Data& argument : map["with"].Entries()) arguments.push_back(Evaluate(argument, scope));
    // Every base receives all the arguments, but each argument must be declared by at least one of
    // them. What is left over after the last base is reported as unknown.
    Scope unused = arguments;
    for (const Data& path : OneOrMany(Evaluate(map["extends"], scope))) {
      const Data* base = findBase(path.Text());
      if (!base) path.Fail(fmt::format("there is no '{}' to extend", path.Text()));
      for (const Data& parameter : (*base)["params"].Entries()) {
        std::erase_if(unused, [&](const Data& argument) { return argument.key == parameter.key; });
      }
      // Bases are merged in written order, so a later one overrides an earlier one.
      Merge(target, Document(*base, arguments));
    }
    if (!unused.empty()) map["with"].Fail(fmt::format("unknown parameter '{}'", unused.front().key));
  }

  void ApplyEntry(Data& map, const Data& entry, const Scope& scope) {
    std::string key = FillText(entry.key, scope, entry);
    Data& parent = Descend(map, key);
    // An entry without a value removes an inherited one. Removing what is not there fails, which
    // catches misspelt names.
    if (entry.IsNull()) {
      if (!EntryOf(parent, key))
        entry.Fail(fmt::format("there is no '{}' to remove; an empty one is written {{}}", key));
      Remove(parent, key);
    } else if (key.ends_with('+')) {
      key.pop_back();
      // The "+" comes off first, so the items join the inherited list instead of making a second
      // entry.
      Append(EntryOrNew(parent, key), Evaluate(entry, scope));
    } else if (!entry.IsScalar() || FillScalar(entry, scope)) {  // A parameter that is nothing sets nothing.
      // The test above comes before `EntryOrNew`, which would otherwise leave an empty entry
      // behind.
      Apply(EntryOrNew(parent, key), entry, scope);
    }
  }

  /// For "/Box/Close", returns the child "/Box" and leaves "/Close" in `key`.
  static Data& Descend(Data& map, std::string& key) {
    // The search starts behind the leading slash, so "/Box" alone counts as a plain key.
    const size_t slash = key.starts_with('/') ? key.find('/', 1) : std::string::npos;
    if (slash == std::string::npos) return map;
    Data* child = EntryOf(map, key.substr(0, slash));
    if (!child) return map;  // A clip may name a path whole; building a template refuses it.
    key.erase(0, slash);
    return Descend(*child, key);
  }

  static void Append(Data& list, const Data& more) {
    // Appending to a key that does not exist yet starts a new list.
    if (list.IsNull()) Assign(list, Like(more, Data::Shape::List));
    if (!list.IsList()) more.Fail("only a list can be appended to");
    list.children.insert(list.children.end(), more.Items().begin(), more.Items().end());
  }

  // Held by reference, so the finder must outlive the expander.
  const BaseFinder& findBase;
  int depth = 0;
};

}  // namespace

Data Expand(const Data& document, const BaseFinder& findBase) { return Expander(findBase).Document(document, {}); }

std::vector<Data> SplitByPath(const Data& document) {
  // Needs a name of its own, because a temporary would be gone before `expander` is used.
  const BaseFinder noBases = [](std::string_view) { return nullptr; };
  Expander expander(noBases);
  std::vector<Data> documents;
  for (const Scope& turn : expander.Turns(document, {})) {
    Data single = document;
    Remove(single, "each");
    if (!turn.empty()) {
      Data parameters = Like(document, Data::Shape::Map);
      // The turn's values come first so that the document's own defaults can refer to them. One
      // set twice keeps the later value, as in a scope.
      for (const Data& value : turn) Assign(EntryOrNew(parameters, value.key), value);
      for (const Data& value : document["params"].Entries()) {
        // A parameter that the turn has set already is left out, so the turn's value wins over the
        // default.
        if (!EntryOf(parameters, value.key)) parameters.children.push_back(value);
      }
      Assign(EntryOrNew(single, "params"), std::move(parameters));
    }
    // Only the turn's values can be used in a path, not the document's parameters. With `each: 2`,
    // "slot$n" gives the documents "slot1" and "slot2".
    for (const Data& path : OneOrMany(expander.Evaluate(document.Required("path"), turn))) {
      Assign(EntryOrNew(single, "path"), path);
      documents.push_back(single);
    }
  }
  return documents;
}

}  // namespace engine
