#pragma once

#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/scene/component.h"
#include "engine/widget/pointer.h"
#include "game/data/tables/mode_rows.h"

namespace engine {
class Button;
class TextInput;
}  // namespace engine

class DungonCellTestCtrl;
class OptionPicker;

/// A designer's panel for laying out a dungeon map: it shows a map's cells over the valley, lets them be dragged and
/// edited, and gives the map back in the tables' own form. A driver outside the game imports and exports through it.
class DungonTestCtrl : public engine::Component, public engine::DragHandler {
 public:
  static constexpr std::string_view kCellTemplate = "Prefabs/UI/DungonCellTest";

  /// Replaces every cell by those of this map content; position i becomes cell i + 1, empty ones too.
  void ImportCell(const std::vector<int>& mapContent, float backgroundHeight);
  void CreateCell(int kindID, bool isNew);
  /// The kinds by cell position, joined by "|". A deleted cell leaves a 0 below the highest cell, so that every
  /// later kind stays at its own position.
  std::string GetDungonMapInfo();
  int GetBackgroundHeight() const { return static_cast<int>(GetBgHeight()); }
  float GetBgHeight() const;
  /// One geometry row per cell, by id. Empty, with an error in the log, when a list is not whole numbers.
  std::vector<corvane::DungonInfoDefine> GetCellData() const;
  void ResortDepth();
  void OpenEditorPanel(int cellID, int kindID, const std::string& open, const std::string& broken,
                       const std::string& see);

  void OnClickOk();
  void OnClickCancel();
  void OnClickDelete();

  void OnBeginDrag(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;

  /// The point in the panel's own units under the pointer.
  std::optional<engine::Vec2> PointInPanel(const engine::PointerEvent& event) const;
  engine::Ref<engine::SceneObject> Background() const { return cellParent; }
  engine::Ref<DungonCellTestCtrl> Cell(int id) const;
  int EditedCell() const { return editorInfoID; }

 private:
  ENGINE_COMPONENT(DungonTestCtrl, cellParent, cellEditor, okBtn, cancelBtn, deletBtn, typeDropDown, kindIDInput,
                   numberInput, brokenInput, seeInput);

  void OnCreate() override;
  void CloseEditor();

  engine::Ref<engine::SceneObject> cellParent, cellEditor;
  engine::Ref<engine::Button> okBtn, cancelBtn, deletBtn;
  engine::Ref<OptionPicker> typeDropDown;
  engine::Ref<engine::TextInput> kindIDInput, numberInput, brokenInput, seeInput;

  int mCreateCellNum = 0;
  engine::OrderedMap<int, engine::Ref<DungonCellTestCtrl>> cellDict;
  std::vector<engine::Ref<DungonCellTestCtrl>> cellList;
  std::vector<std::string> options;
  int editorKindID = 0, editorInfoID = 0;
  int optionIndex = 0;
  engine::Vec2 offset;
};
