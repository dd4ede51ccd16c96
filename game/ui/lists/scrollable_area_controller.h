#pragma once

#include <any>
#include <deque>

#include "engine/scene/component.h"

namespace engine {
class RectTransform;
class ScrollView;
}  // namespace engine

class ScrollableCell;

/// Shows a long list on its object's scroll view through just enough cells to cover the viewport and one row more. A
/// row runs across the scrolling direction; the one that leaves at one edge is bound to new items and enters at the
/// other.
class ScrollableAreaController : public engine::Component {
 public:
  enum class AdapationType {
    Default,
    ModifyColumns,  // As many columns as fit, with the cells centred in their share.
    Scale,          // Larger cells on a screen that is wider than the design.
  };

  /// Makes a batch of cells, and hides the content until there is data.
  void Init();
  /// Shows the list from its start.
  virtual void InitializeWithData(std::vector<std::any> list);
  /// Steps the first row without moving the content, until the next frame works it out again.
  void moveNext(bool right);

  bool horizontal() const;
  engine::Vec2 GetContentSize() const;
  void SetContentSize(engine::Vec2 size);
  engine::Vec3 getContentLocalPostion() const;
  void setContentLocalPostion(engine::Vec3 pos);
  engine::Vec2 getContentAnchoredPosition() const;
  void setContentAnchoredPosition(engine::Vec2 pos);
  engine::Vec3 FirstCellPosition() const { return {cellOffset * adaptationScale, 0}; }
  const std::deque<engine::Ref<ScrollableCell>>& CellsInUse() const { return cellsInUse; }
  engine::Ref<ScrollableCell> CellPrefab() const { return cellPrefab; }

  int NUMBER_OF_COLUMNS = 1;
  float cellWidth = 30, cellHeight = 25;
  /// A marker in the content that stays above the cells.
  engine::Ref<engine::SceneObject> curPlayer;
  /// Carried for the cells, which call it with their item.
  engine::Action<std::any> itemworker;

 protected:
  void OnFrame() override;
  void OnDestroy() override { itemworker = nullptr; }
  int RowCount() const;

  engine::Ref<engine::ScrollView> rect;
  engine::Ref<engine::RectTransform> content;

 private:
  ENGINE_COMPONENT(ScrollableAreaController, cellPrefab, NUMBER_OF_COLUMNS, Reverse, cellWidth, cellHeight, cellOffset,
                   adapationType, curPlayer);

  void FitColumns(engine::Vec2 viewport, engine::Vec2 design);
  void ScaleForWideScreen(engine::Vec2 design);
  float ContentOffset() const;
  int FirstVisibleRow() const;
  void RecycleRow(int row, bool forward);
  void Bind(ScrollableCell& cell, int index, int drawingOrder);

  engine::Ref<ScrollableCell> cellPrefab;
  /// A vertical list grows upwards.
  bool Reverse = false;
  engine::Vec2 cellOffset;
  AdapationType adapationType = AdapationType::Default;

  float adaptationScale = 1;
  int visibleCellsRowCount = 0;
  int visibleCellsTotalCount = 0;
  std::deque<engine::Ref<ScrollableCell>> localCellsPool;
  /// From the first row to the last.
  std::deque<engine::Ref<ScrollableCell>> cellsInUse;
  std::vector<std::any> allCellsData;
  int initialIndex = 0;
  float initpostion = 0;
};
