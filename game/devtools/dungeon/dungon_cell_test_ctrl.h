#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/widget/pointer.h"
#include "game/data/tables/mode_rows.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class DungonTestCtrl;

/// One cell of the map being laid out: its place, its kind and the cells that it opens, breaks and reveals.
class DungonCellTestCtrl : public engine::Component, public engine::DragHandler {
 public:
  /// A new cell without a kind, low on the map.
  void InitData(int id, float backgroundHeight);
  /// A cell of the tables' map, at the place that its geometry row gives.
  void LoadData(int id, int kindID);
  /// The values of the editor box, as typed.
  void UpdateData(int kindID, std::string open, std::string broken, std::string see);
  /// Throws when a list holds something other than whole numbers.
  corvane::DungonInfoDefine GetInfoData() const;
  int GetCellID() const { return cellID; }
  int GetDungonKindID() const { return dungonKindID; }
  int SortIndex() const { return sortIndex; }
  const std::string& OpenText() const { return cellOpenNum; }

  void OnBeginDrag(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;

  engine::Ref<DungonTestCtrl> canvasCtrl;

 private:
  ENGINE_COMPONENT(DungonCellTestCtrl, btn, cellIndexStr, dungonKindStr);

  void OnCreate() override;
  void ShowKind();
  void TakeSortIndex();
  engine::Vec2 Place() const;
  void SetPlace(engine::Vec2 place);
  std::optional<engine::Vec2> PointerInPanel(const engine::PointerEvent& event) const;

  engine::Ref<engine::Button> btn;
  engine::Ref<engine::Text> cellIndexStr, dungonKindStr;

  int cellID = 0;
  int dungonKindID = 0;
  std::string cellOpenNum, cellBrokenNum, cellSeeNum;
  float posZ = 0;
  engine::Vec2 offset;
  int sortIndex = 0;
  bool dragged = false;
};
