/*
 * Turns rows as people write them, with presets, labels and rows nested in rows, into plain table
 * rows, in two passes. In the first, AddRow merges a row's layers into fields and Expand makes a
 * draft of them, coming back to itself for each nested row. Drafts hold pieces of text rather than
 * values, because a reference may name a row that is added later. Finish, the second pass, looks
 * the references up and converts the text, so it must come after the last AddRow; a preset must be
 * added before the rows that use it.
 */
#include "tools/pack/tables/row_expander.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/base/format.h"

namespace tablepack {
namespace {

constexpr int kDeepestPreset = 16;

/// Removes a name from a row's fields and gives its strongest value.
std::optional<Source> Take(std::map<std::string, std::vector<Source>>& fields, const std::string& name) {
  // Taking the name out keeps Expand from treating it as a cell later. The last value is the
  // strongest because MergeLayer appends in order of strength.
  const auto field = fields.extract(name);
  return field ? std::optional(field.mapped().back()) : std::nullopt;
}

std::vector<Source> SplitText(const Source& value, const std::string& separator) {
  std::vector<Source> parts;
  for (const std::string& part : engine::Split(value.Text(), separator)) parts.push_back(value.WithText(part));
  return parts;
}

// Text for a string column passes unchanged, a float must be finite, and a whole-number column
// also accepts true and false as 1 and 0.
TableSet::Value Convert(const Column& column, const std::string& text, const std::string& where) {
  if (column.kind == gridloom::FieldType::String) return text;
  if (column.kind == gridloom::FieldType::Float) {
    if (const auto number = engine::ParseFloat(text); number && std::isfinite(*number)) return *number;
    throw SourceError(where, fmt::format("{}: '{}' is not a number", column.name, text));
  }
  if (text == "true" || text == "false") return static_cast<int>(text == "true");
  if (const auto number = engine::ParseInt(text)) return *number;
  throw SourceError(where, fmt::format("{}: '{}' is not a whole number", column.name, text));
}

}  // namespace

void RowExpander::AddPreset(const Table& table, const std::string& name, const Source& preset) {
  // try_emplace leaves the first preset in place, so the message can tell where it stands.
  const auto [first, isNew] = presets.try_emplace({table.name, name}, preset);
  if (!isNew) preset.Fail(fmt::format("{} preset '{}' is already at {}", table.name, name, first->second.Where()));
}

void RowExpander::AddRow(const Table& table, const std::vector<Source>& layers) {
  const Fields fields = Merge(table, layers);
  const auto key = fields.find(table.columns.front().name);
  if (key == fields.end()) layers.back().Fail("the row has no id");
  const int id = key->second.back().Int();
  if (id > kLargestWrittenId) layers.back().Fail(fmt::format("ids go up to {}", kLargestWrittenId));
  // Must be set before Expand, which numbers nested rows from here. The start depends only on the
  // written id: id 3 gives kFirstAssignedId + 3 * kIdsPerRow, whatever the order of rows. Negative
  // ids start where 0 does.
  firstFreeId = kFirstAssignedId + std::max(id, 0) * kIdsPerRow;
  Expand(table, fields, layers.back());
}

RowExpander::Fields RowExpander::Merge(const Table& table, const std::vector<Source>& layers) const {
  Fields fields;
  for (const Source& layer : layers) MergeLayer(table, layer, fields, 0);
  return fields;
}

// Appends the layer's values to the fields, those of its presets first, so that its own come last
// and win. If presets a and b give a speed of 1 and 2 and the row gives 3, the list is 1, 2, 3 and
// a plain cell takes 3.
void RowExpander::MergeLayer(const Table& table, const Source& layer, Fields& fields, int depth) const {
  // Presets that lead back to themselves would recurse without end; a straight chain more than 16
  // deep is refused as well.
  if (depth > kDeepestPreset) layer.Fail("the preset is like itself");
  const auto entries = layer.Entries();
  // Presets need a pass of their own, since "like" may stand anywhere among the entries.
  for (const auto& [name, value] : entries) {
    if (name != "like") continue;
    for (const Source& presetName : value.Items()) {
      const auto preset = presets.find({table.name, presetName.Text()});
      if (preset == presets.end()) value.Fail(fmt::format("{} has no preset '{}'", table.name, presetName.Text()));
      MergeLayer(table, preset->second, fields, depth + 1);
    }
  }
  for (const auto& [name, value] : entries) {
    if (name == "like") continue;
    const auto column = table.FindColumn(name);
    // Filed under the column's own name, so that layers which spell it differently still override
    // each other. A name without a column is kept for sections, labels and targets.
    fields[column ? table.columns[*column].name : name].push_back(value);
  }
}

// Declares the row before anything nested in it, because nested rows store its id and must not be
// given the same one. `fields` is a copy that the steps use up: what Declare and
// ExpandLevelTargets take out is not seen by the loop. The returned draft is used after further
// drafts are added, so `drafts` must keep its elements in place.
RowExpander::Draft& RowExpander::Expand(const Table& table, Fields fields, const Source& at) {
  Draft& row = Declare(table, fields, at);
  if (table.name == "Level") ExpandLevelTargets(row, fields);
  for (const auto& [name, values] : fields) {
    if (const auto section = table.sections.find(name); section != table.sections.end()) {
      ExpandSection(row, section->second, values);
    } else {
      ExpandCell(row, name, values.back());
    }
  }
  return row;
}

// Gives the row its written id or else the first free one of its table: if firstFreeId and the
// next are taken, it gets firstFreeId + 2. A written id that is taken is an error, as is a label
// used twice in one table.
RowExpander::Draft& RowExpander::Declare(const Table& table, Fields& fields, const Source& at) {
  int id = firstFreeId;
  if (const auto key = Take(fields, table.columns.front().name)) {
    id = key->Int();
  } else {
    while (drafts.contains({table.name, id})) ++id;
  }

  const auto [entry, isNew] = drafts.try_emplace({table.name, id}, Draft{&table, id, at.Where()});
  if (!isNew) at.Fail(fmt::format("{} {} is already at {}", table.name, id, entry->second.where));
  if (const auto label = Take(fields, "label"); label && !labels.try_emplace({table.name, label->Text()}, id).second) {
    label->Fail(fmt::format("another {} row is labelled '{}'", table.name, label->Text()));
  }
  return entry->second;
}

void RowExpander::ExpandSection(const Draft& owner, const Section& section, const std::vector<Source>& layers) {
  const Table& table = schema.Get(section.table);
  const auto addRow = [&](const std::vector<Source>& rowLayers) {
    Fields fields = Merge(table, rowLayers);
    const Source& at = rowLayers.back();
    for (const std::string& column : section.ownerColumns) {
      // try_emplace fills in the owner's id only where the row has not set that column itself.
      fields.try_emplace(column, std::vector{at.WithText(std::to_string(owner.id))});
    }
    Expand(table, fields, at);
  };

  // A single row is merged from all layers, so a stronger one may change just some fields. A list
  // replaces the weaker layers outright, and each item becomes a row.
  if (!layers.back().IsList()) return addRow(layers);
  for (const Source& row : layers.back().Items()) addRow({row});
}

// Fills the level's cells from its shorthand. Rounds of [[5, 6], [7]] give the text "5&6|7", and
// each target in them joins the level's group as those under "targets" do.
void RowExpander::ExpandLevelTargets(Draft& level, Fields& fields) {
  if (const auto targets = Take(fields, "targets")) {
    for (const Source& target : targets->Items()) AddLevelTarget(level, target);
  }

  const auto rounds = Take(fields, "rounds");
  if (!rounds) return;
  // The empty first piece only carries the place, which Resolve reads from the front piece when a
  // conversion fails.
  Pieces text{{.where = rounds->Where()}};
  std::string beforeRound;
  for (const Source& round : rounds->Items()) {
    text.push_back({std::exchange(beforeRound, "|")});
    std::string beforeTarget;
    for (const Source& target : round.Items()) {
      text.push_back({std::exchange(beforeTarget, "&")});
      text.push_back(AddLevelTarget(level, target));
    }
  }
  level.cells[*level.table->FindColumn("roundTargetIds")] = {text};
}

RowExpander::Piece RowExpander::AddLevelTarget(Draft& level, const Source& target) {
  const Table& targets = schema.Get("TargetData");
  Fields fields = target.IsMap() ? Merge(targets, {target}) : Fields();
  // Taken out before Expand, which would look for a column of that name.
  const auto price = Take(fields, "price");
  const std::string id = target.IsMap() ? std::to_string(Expand(targets, fields, target).id) : target.Text();

  const Fields membership{{"GroupID", {target.WithText(std::to_string(level.id))}},
                          {"TargetID", {target.WithText(id)}}};
  Expand(schema.Get("TargetGroup"), membership, target);

  if (price) {
    const auto parts = price->Items();
    if (parts.size() != 2) price->Fail("expected [currency, amount]");
    // All prices of a level share one text, joined by "|": targets 3 and 4 in currency 1 give
    // "3:1:200|4:1:50". Only a target written as a map can have a price, so its id is already a
    // number here.
    auto& prices = level.cells[*level.table->FindColumn("timeTargetPrice")];
    const char* separator = prices.empty() ? "" : "|";
    prices.resize(1);
    prices.front().push_back(
        {fmt::format("{}{}:{}:{}", separator, id, schema.EnumValue("CurrencyType", parts[0]), parts[1].Int())});
  }
  return {id, targets.name, target.Where()};
}

void RowExpander::ExpandCell(Draft& row, const std::string& name, const Source& value) {
  const auto number = row.table->FindColumn(name);
  if (!number) value.Fail(fmt::format("{} has no column '{}'", row.table->name, name));
  // Merging has left one entry for each column, so a filled cell can only come from
  // ExpandLevelTargets.
  if (row.cells.contains(*number)) value.Fail(fmt::format("'{}' is already filled by the level's targets", name));

  const Column& column = row.table->columns[*number];
  auto& cell = row.cells[*number];
  for (const Source& item : column.isList ? value.Items() : std::vector{value}) {
    cell.push_back(ExpandValue(row, column.rule, item));
  }
}

// The separator is tested first, because a joined value's parts have rules of their own and come
// back here one by one.
RowExpander::Pieces RowExpander::ExpandValue(const Draft& row, const ValueRule& rule, const Source& value) {
  if (!rule.separator.empty()) return ExpandJoined(row, rule, value);
  if (!rule.table.empty()) return {ExpandReference(schema.Get(rule.table), value)};
  if (!rule.enumeration.empty()) {
    return {{.text = std::to_string(schema.EnumValue(rule.enumeration, value)), .where = value.Where()}};
  }

  const std::string text = value.Text();
  if (rule.asset && !text.empty() && text != "none") {
    // What follows a '#' is a target's override clip, not part of its template's name.
    const std::string name = text.substr(0, text.find('#', 1));
    assets.push_back({rule.asset->kind, name, rule.asset->places, row.table->name, row.id, value.Where()});
  }
  return {{.text = text, .where = value.Where()}};
}

RowExpander::Pieces RowExpander::ExpandJoined(const Draft& row, const ValueRule& rule, const Source& value) {
  const auto items = value.IsList() || value.IsMap() ? value.Items() : SplitText(value, rule.separator);
  const ValueRule plain;
  Pieces joined{{.where = value.Where()}};
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) joined.push_back({rule.separator});
    // The last rule serves all further items: with two rules, four items use rules 0, 1, 1 and 1.
    const ValueRule& element = rule.elements.empty() ? plain : rule.elements[std::min(i, rule.elements.size() - 1)];
    std::ranges::move(ExpandValue(row, element, items[i]), std::back_inserter(joined));
  }
  return joined;
}

RowExpander::Piece RowExpander::ExpandReference(const Table& table, const Source& value) {
  // A reference by id or label keeps its table's name, so that Resolve can look it up at the end.
  // A row written in place is expanded now, and its id needs no lookup.
  if (!value.IsMap()) return {value.Text(), table.name, value.Where()};
  return {.text = std::to_string(Expand(table, Merge(table, {value}), value).id), .where = value.Where()};
}

void RowExpander::Finish(TableSet& result) const {
  result.assets = assets;
  for (const auto& [key, draft] : drafts) {
    try {
      // Resolve runs before the left side creates an entry, so a row that fails leaves none
      // behind, and the others still go on.
      result.rows[draft.table->number][draft.id] = Resolve(draft);
    } catch (const SourceError& error) {
      result.errors.push_back(error.what());
    }
  }
}

TableSet::Row RowExpander::Resolve(const Draft& draft) const {
  // Column 0 is the id, which Declare took out of the fields, so no cell fills it again.
  TableSet::Row row{{0, {draft.id}}};
  for (const auto& [column, values] : draft.cells) {
    for (const Pieces& pieces : values) {
      std::string text;
      for (const Piece& piece : pieces) text += Resolve(piece);
      row[column].push_back(Convert(draft.table->columns[column], text, pieces.front().where));
    }
  }
  return row;
}

std::string RowExpander::Resolve(const Piece& piece) const {
  // Pieces without a table are plain text, and an empty reference stays empty.
  if (piece.table.empty() || piece.text.empty()) return piece.text;
  // Text that reads as a number is always an id, so a label made only of digits cannot be referred
  // to.
  if (const auto id = engine::ParseInt(piece.text)) {
    // 0 and negative ids stand for no row.
    if (*id <= 0 || drafts.contains({piece.table, *id})) return piece.text;
  } else if (const auto label = labels.find({piece.table, piece.text}); label != labels.end()) {
    return std::to_string(label->second);
  }
  throw SourceError(piece.where, fmt::format("{} has no row '{}'", piece.table, piece.text));
}

}  // namespace tablepack
