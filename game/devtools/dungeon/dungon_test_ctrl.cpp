/*
 * Builds a map's cells from its list of kinds, lets them be edited, and reads them back as a kind
 * string and geometry rows. Cells are held twice: cellDict finds them by id, and cellList holds
 * the order for drawing or export, so creation and deletion must change both. A click on a cell
 * opens the editor box, whose OK button writes the typed values back to the cell named by
 * editorInfoID. Dragging the panel itself scrolls the background that carries the cells.
 */
#include "game/devtools/dungeon/dungon_test_ctrl.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/widget/button.h"
#include "engine/widget/canvas.h"
#include "engine/widget/rect_transform.h"
#include "engine/widget/text_input.h"
#include "game/core/core.h"
#include "game/core/loading/res_loader_mgr.h"
#include "game/data/tables/data_manager.h"
#include "game/devtools/dungeon/dungon_cell_test_ctrl.h"
#include "game/devtools/dungeon/option_picker.h"

ENGINE_REGISTER(DungonTestCtrl, OnClickOk, OnClickCancel, OnClickDelete);

namespace {

// In the order of dungonType, which starts at 1: type 3 is entry 2.
const std::vector<std::string> kTypeNames = {"狙击枪", "散弹枪", "兵工厂", "子弹", "boss战"};

// "12" gives 12, while "12a", "" and numbers too large for an int give nothing.
std::optional<int> WholeNumber(const std::string& text) {
  try {
    size_t end = 0;
    const int number = std::stoi(text, &end);
    return end == text.size() ? std::optional(number) : std::nullopt;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

void DungonTestCtrl::OnCreate() {
  // The tables may be in use already; loading them again would move their rows.
  if (!DataManager::Instance().csvData) DataManager::Instance().InitData();
  cellEditor->SetActive(false);
  okBtn->clicked.Add(this, [this] { OnClickOk(); });
  cancelBtn->clicked.Add(this, [this] { OnClickCancel(); });
  deletBtn->clicked.Add(this, [this] { OnClickDelete(); });
  typeDropDown->changed.Add(this, [this](int index) { optionIndex = index; });
  options = kTypeNames;
}

float DungonTestCtrl::GetBgHeight() const { return engine::RectTransform::Of(*cellParent).Height(); }

engine::Ref<DungonCellTestCtrl> DungonTestCtrl::Cell(int id) const {
  const auto* found = cellDict.Find(id);
  return found ? *found : nullptr;
}

void DungonTestCtrl::ImportCell(const std::vector<int>& mapContent, float backgroundHeight) {
  auto& background = engine::RectTransform::Of(*cellParent);
  background.SetAnchoredPosition({0, 0});
  background.SetHeight(backgroundHeight);
  for (const auto& cell : cellList) {
    if (cell) cell->Object().DestroyNow();
  }
  cellDict.clear();
  cellList.clear();
  // The counter has to restart before the loop, since it supplies the ids: the content 4, 0, 7
  // becomes cells 1, 2 and 3.
  mCreateCellNum = editorKindID = editorInfoID = optionIndex = 0;
  typeDropDown->ClearOptions();
  for (const int kind : mapContent) CreateCell(kind, false);
  ResortDepth();
}

void DungonTestCtrl::CreateCell(int kindID, bool isNew) {
  const auto original = QelCore::Core::ResLoader->Load(kCellTemplate);
  // Leaves before the counter moves, so a template that does not load uses up no id.
  if (!original) return;
  ++mCreateCellNum;
  const auto object = original->Instantiate(cellParent);
  object->SetName(fmt::format("DungonCell{0}", mCreateCellNum));
  object->SetLocalScale(1.0f);
  const auto cell = object->Get<DungonCellTestCtrl>();
  cell->canvasCtrl = Get<DungonTestCtrl>();
  if (isNew) {
    cell->InitData(mCreateCellNum, GetBgHeight());
  } else {
    cell->LoadData(mCreateCellNum, kindID);
  }
  cellDict[mCreateCellNum] = cell;
  cellList.push_back(cell);
}

std::string DungonTestCtrl::GetDungonMapInfo() {
  // Sorting puts the highest id last for the next line. It also replaces the depth order in
  // cellList, but the widgets keep their sibling positions until ResortDepth sorts again.
  std::ranges::sort(cellList, {}, [](const auto& cell) { return cell->GetCellID(); });
  const int highest = cellList.empty() ? 0 : cellList.back()->GetCellID();
  std::string text;
  // With cell 2 deleted, cells 1 and 3 of kinds 4 and 7 give "4|0|7".
  for (int id = 1; id <= highest; ++id) {
    const auto cell = Cell(id);
    text += (id == 1 ? "" : "|") + std::to_string(cell ? cell->GetDungonKindID() : 0);
  }
  return text;
}

std::vector<corvane::DungonInfoDefine> DungonTestCtrl::GetCellData() const {
  std::vector<corvane::DungonInfoDefine> rows;
  try {
    // One unreadable list gives up the whole export, so no caller gets part of a map.
    for (const auto& cell : cellList) rows.push_back(cell->GetInfoData());
  } catch (const std::exception& failure) {
    engine::LogError("The map cannot be exported: {}", failure.what());
    return {};
  }
  // cellList may be in depth order here, so the rows are sorted on their own.
  std::ranges::sort(rows, {}, &corvane::DungonInfoDefine::ID);
  return rows;
}

void DungonTestCtrl::ResortDepth() {
  // Stable, so cells at the same height keep their order from before.
  std::ranges::stable_sort(cellList, {}, [](const auto& cell) { return cell->SortIndex(); });
  // The cells take the last places among the siblings: with 5 children and 3 cells they get 2, 3
  // and 4, and the other children stay behind them.
  const int behind = cellParent->ChildCount() - static_cast<int>(cellList.size());
  for (int i = 0; i < std::ssize(cellList); ++i) cellList[i]->Object().SetSiblingIndex(behind + i);
}

void DungonTestCtrl::OpenEditorPanel(int cellID, int kindID, const std::string& open, const std::string& broken,
                                     const std::string& see) {
  editorInfoID = cellID;
  editorKindID = kindID;
  cellEditor->SetActive(true);
  if (kindID <= 0) {
    kindIDInput->SetValue("");
  } else if (const auto* kind = Tables().GetDungonKindsByID(kindID)) {
    kindIDInput->SetValue(std::to_string(kind->ID));
    optionIndex = kind->dungonType - 1;
  }
  // CloseEditor leaves the picker empty, so it is filled on each opening. SetValue comes last
  // because ClearOptions puts the choice back to 0; none of these calls emits the changed signal.
  typeDropDown->ClearOptions();
  typeDropDown->AddOptions(options);
  typeDropDown->SetValue(optionIndex);
  numberInput->SetValue(open);
  brokenInput->SetValue(broken);
  seeInput->SetValue(see);
}

void DungonTestCtrl::CloseEditor() {
  cellEditor->SetActive(false);
  editorKindID = editorInfoID = optionIndex = 0;
  typeDropDown->ClearOptions();
}

void DungonTestCtrl::OnClickOk() {
  const auto kind = WholeNumber(kindIDInput->Value());
  const auto cell = Cell(editorInfoID);
  // An unknown kind or a cell that is gone leaves the box open and the cell untouched. The three
  // lists are taken as typed and are first checked on export.
  if (!kind || !Tables().GetDungonKindsByID(*kind) || !cell) return;
  cell->UpdateData(*kind, numberInput->Value(), brokenInput->Value(), seeInput->Value());
  CloseEditor();
}

void DungonTestCtrl::OnClickCancel() { CloseEditor(); }

void DungonTestCtrl::OnClickDelete() {
  // Ids start at 1, so 0 means that no cell is being edited. The counter is not lowered on
  // deletion, so a deleted id stays unused until the next import.
  if (const auto cell = editorInfoID > 0 ? Cell(editorInfoID) : nullptr) {
    std::erase(cellList, cell);
    cellDict.erase(editorInfoID);
    cell->Object().Destroy();
  }
  CloseEditor();
}

std::optional<engine::Vec2> DungonTestCtrl::PointInPanel(const engine::PointerEvent& event) const {
  return engine::ScreenToLocal(Object(), event.position);
}

void DungonTestCtrl::OnBeginDrag(const engine::PointerEvent& event) {
  if (const auto point = PointInPanel(event))
    offset = engine::RectTransform::Of(*cellParent).AnchoredPosition() - *point;
}

void DungonTestCtrl::OnDrag(const engine::PointerEvent& event) {
  if (const auto point = PointInPanel(event)) {
    // Scrolls up and down only, with x held at 0. A background at y -50 pressed at y 20 gets
    // offset -70, and a pointer at y 60 then moves it to -10.
    engine::RectTransform::Of(*cellParent).SetAnchoredPosition({0, point->y + offset.y});
  }
}

void DungonTestCtrl::OnEndDrag(const engine::PointerEvent&) { offset = {}; }
