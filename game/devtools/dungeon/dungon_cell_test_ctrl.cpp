/*
 * Keeps one cell's place, kind and three number lists, and mirrors the id and kind on its widget.
 * The place lives only in the widget's transform, while the lists stay as typed text and are
 * parsed when GetInfoData builds a row. A click hands the current values to the panel in
 * canvasCtrl, which answers through UpdateData. A drag moves the cell in the panel's units, then
 * takes a new sort index and has the panel reorder its cells.
 */
#include "game/devtools/dungeon/dungon_cell_test_ctrl.h"

#include <cmath>

#include "engine/base/format.h"
#include "engine/scene/registration.h"
#include "engine/widget/button.h"
#include "engine/widget/image.h"
#include "engine/widget/rect_transform.h"
#include "engine/widget/text.h"
#include "game/data/tables/data_manager.h"
#include "game/devtools/dungeon/dungon_test_ctrl.h"

ENGINE_REGISTER(DungonCellTestCtrl);

namespace {

constexpr engine::Color kEmpty{0.5f, 0.5f, 0.5f, 1};
constexpr engine::Color kFilled{1, 1, 1, 1};
/// A new cell appears this far above the bottom of the valley.
constexpr float kNewCellHeight = 100;

// The cells 3 and 5 become "3|5"; an empty list becomes an empty string.
std::string Joined(const std::vector<int>& cells) {
  std::string text;
  for (const int cell : cells) text += (text.empty() ? "" : "|") + std::to_string(cell);
  return text;
}

std::vector<int> Cells(const std::string& text) {
  std::vector<int> cells;
  for (const std::string& part : engine::Split(text, '|')) {
    // Empty parts are skipped, so "" gives no cells and "3||5" gives 3 and 5.
    if (part.empty()) continue;
    size_t end = 0;
    int cell = 0;
    try {
      cell = std::stoi(part, &end);
    } catch (const std::logic_error&) {
      // Zero never equals the size of a non-empty part, so text that stoi rejects or finds too
      // large fails the same check as "3x", where only one character was read.
      end = 0;
    }
    if (end != part.size()) throw std::invalid_argument(fmt::format("'{}' is not a cell number", part));
    cells.push_back(cell);
  }
  return cells;
}

}  // namespace

void DungonCellTestCtrl::OnCreate() {
  btn->clicked.Add(this, [this] {
    // A drag that ends over the cell is no press on it.
    if (std::exchange(dragged, false)) return;
    if (canvasCtrl) canvasCtrl->OpenEditorPanel(cellID, dungonKindID, cellOpenNum, cellBrokenNum, cellSeeNum);
  });
}

engine::Vec2 DungonCellTestCtrl::Place() const { return engine::RectTransform::Of(Object()).AnchoredPosition(); }

void DungonCellTestCtrl::SetPlace(engine::Vec2 place) {
  engine::RectTransform::Of(Object()).SetAnchoredPosition(place);
}

// Negated so that lower cells sort later: a cell at y 250 gets -250 and comes before one at y 100
// with -100.
void DungonCellTestCtrl::TakeSortIndex() { sortIndex = static_cast<int>(std::nearbyint(-Place().y)); }

void DungonCellTestCtrl::ShowKind() {
  cellIndexStr->text = std::to_string(cellID);
  dungonKindStr->text = dungonKindID > 0 ? std::to_string(dungonKindID) : "";
  btn->Get<engine::Image>()->colour = dungonKindID > 0 ? kFilled : kEmpty;
}

void DungonCellTestCtrl::InitData(int id, float backgroundHeight) {
  cellID = id;
  dungonKindID = 0;
  cellOpenNum = cellBrokenNum = cellSeeNum = "";
  posZ = 0;
  // In the valley's own coordinates, which count from its bottom as the map does.
  SetPlace({0, kNewCellHeight});
  offset = {};
  ShowKind();
  TakeSortIndex();
}

void DungonCellTestCtrl::LoadData(int id, int kindID) {
  cellID = id;
  dungonKindID = kindID;
  cellOpenNum = cellBrokenNum = cellSeeNum = "";
  posZ = 0;
  // A cell without a geometry row stays at the origin with empty lists.
  SetPlace({});
  if (const auto* info = Tables().GetDungonInfoByID(id)) {
    cellOpenNum = Joined(info->openNumber);
    cellBrokenNum = Joined(info->brokenNumber);
    cellSeeNum = Joined(info->seeNumber);
    SetPlace({info->posX, info->posY});
    posZ = info->posZ;
  }
  offset = {};
  ShowKind();
  // Must follow SetPlace, since the index is read from the current place.
  TakeSortIndex();
}

void DungonCellTestCtrl::UpdateData(int kindID, std::string open, std::string broken, std::string see) {
  dungonKindID = kindID;
  cellOpenNum = std::move(open);
  cellBrokenNum = std::move(broken);
  cellSeeNum = std::move(see);
  ShowKind();
}

// The kind is not part of this row; it leaves through the panel's map string.
corvane::DungonInfoDefine DungonCellTestCtrl::GetInfoData() const {
  corvane::DungonInfoDefine row;
  row.ID = cellID;
  row.openNumber = Cells(cellOpenNum);
  row.brokenNumber = Cells(cellBrokenNum);
  row.seeNumber = Cells(cellSeeNum);
  row.posX = Place().x;
  row.posY = Place().y;
  row.posZ = posZ;
  return row;
}

std::optional<engine::Vec2> DungonCellTestCtrl::PointerInPanel(const engine::PointerEvent& event) const {
  return canvasCtrl ? canvasCtrl->PointInPanel(event) : std::nullopt;
}

void DungonCellTestCtrl::OnBeginDrag(const engine::PointerEvent& event) {
  dragged = true;
  // Keeps the grabbed spot under the pointer: a cell at x 10 pressed at x 15 gets offset -5, so a
  // pointer at x 25 puts it at x 20.
  if (const auto point = PointerInPanel(event)) offset = Place() - *point;
}

void DungonCellTestCtrl::OnDrag(const engine::PointerEvent& event) {
  if (const auto point = PointerInPanel(event)) SetPlace(*point + offset);
}

void DungonCellTestCtrl::OnEndDrag(const engine::PointerEvent&) {
  offset = {};
  TakeSortIndex();
  if (canvasCtrl) canvasCtrl->ResortDepth();
}
