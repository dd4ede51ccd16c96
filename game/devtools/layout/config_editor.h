#pragma once

#include <filesystem>
#include <vector>

namespace corvane {

struct LevelDefine;
struct TargetDataDefine;
struct TargetGroupDefine;

/// Keeps the rows that the layout camera hands over as table text in the data folder's "layout" folder, one file per
/// table, from which a designer copies them into the content. A row that comes again replaces its earlier text.
class ConfigEditor {
 public:
  static std::filesystem::path Folder();

  /// Its camera pose, field of view and shadow plane.
  static void ModifyLevelData(const LevelDefine& row);
  /// The placed targets' rows, then the group rows that make new ones members of the level.
  static void ModifyTargetData2Excel(const std::vector<TargetDataDefine>& targets,
                                     const std::vector<TargetGroupDefine>& groups);
};

}  // namespace corvane
