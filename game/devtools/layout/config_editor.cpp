/*
 * Turns rows into one-line YAML entries and merges them into table files. ModifyLevelData and
 * ModifyTargetData2Excel format rows as text keyed by ID and hand them to Merge, which reads the
 * present file through ReadRows, overlays the new lines and writes the whole file back. What the
 * two methods write must begin the way ReadRows expects, or the next merge drops it.
 */
#include "game/devtools/layout/config_editor.h"

#include <map>
#include <stdexcept>

#include "engine/base/format.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "game/data/tables/level_rows.h"
#include "game/data/tables/target_rows.h"

namespace corvane {
namespace {

/// The rows of one table file, by id: "- {ID: 7, ...}" a line.
std::map<int, std::string> ReadRows(const std::filesystem::path& file) {
  std::map<int, std::string> rows;
  // A file that cannot be read counts as empty, so the first merge for a table starts from no
  // rows.
  for (const std::string& line : engine::Split(engine::ReadFile(file).value_or(""), '\n')) {
    constexpr std::string_view kStart = "- {ID: ";
    if (!line.starts_with(kStart)) continue;
    // For "- {ID: 7, posX: 1}" the prefix is 7 characters long and the comma stands at index 8, so
    // the single character "7" is parsed. Of two lines with the same id the later one stays.
    const size_t end = line.find(',', kStart.size());
    if (const auto id = engine::ParseInt(line.substr(kStart.size(), end - kStart.size()))) rows[*id] = line;
  }
  return rows;
}

void Merge(std::string_view table, const std::map<int, std::string>& changed) {
  const auto file = ConfigEditor::Folder() / (std::string(table) + ".yaml");
  auto rows = ReadRows(file);
  for (const auto& [id, line] : changed) rows[id] = line;
  // ReadRows skips this heading because it lacks the row prefix, so repeated merges do not pile up
  // headings.
  std::string text = engine::Format("# Rows of {0} placed with the layout camera.\n", table);
  for (const auto& [id, line] : rows) text += line + '\n';
  if (!engine::WriteFile(file, text)) throw std::runtime_error("Cannot write " + file.string());
}

std::string Quoted(const std::string& text) { return "\"" + engine::Replace(text, "\"", "\\\"") + "\""; }

}  // namespace

std::filesystem::path ConfigEditor::Folder() { return engine::DataFolder() / "layout"; }

void ConfigEditor::ModifyLevelData(const LevelDefine& row) {
  Merge("Level", {{row.ID, engine::Format("- {{ID: {0}, posX: {1}, posY: {2}, posZ: {3}, rotX: {4}, rotY: {5}, "
                                          "rotZ: {6}, fov: {7}, shadowPlane: {8}}}",
                                          row.ID, row.posX, row.posY, row.posZ, row.rotX, row.rotY, row.rotZ, row.fov,
                                          row.shadowPlane)}});
}

void ConfigEditor::ModifyTargetData2Excel(const std::vector<TargetDataDefine>& targets,
                                          const std::vector<TargetGroupDefine>& groups) {
  std::map<int, std::string> targetRows, groupRows;
  for (const TargetDataDefine& row : targets) {
    targetRows[row.ID] = engine::Format(
        "- {{ID: {0}, ResourceName: {1}, Life: {2}, PosX: {3}, PosY: {4}, PosZ: {5}, Scale: {6}, Material: {7}, "
        "Attrib: {8}, CtrlAniFileName: {9}, CtrlAniStartDelay: {10}, CtrlAniSpeed: {11}, DieRule: {12}, ReID: {13}}}",
        row.ID, Quoted(row.ResourceName), row.Life, row.PosX, row.PosY, row.PosZ, row.Scale, row.Material, row.Attrib,
        Quoted(row.CtrlAniFileName), row.CtrlAniStartDelay, row.CtrlAniSpeed, row.DieRule, row.ReID);
  }
  for (const TargetGroupDefine& row : groups)
    groupRows[row.ID] = engine::Format("- {{ID: {0}, GroupID: {1}, TargetID: {2}}}", row.ID, row.GroupID, row.TargetID);
  Merge("TargetData", targetRows);
  Merge("TargetGroup", groupRows);
}

}  // namespace corvane
