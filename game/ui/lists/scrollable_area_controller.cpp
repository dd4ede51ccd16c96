/*
 * Moves a fixed set of cells along a list of any length. `Init` must run first: it finds the
 * scroll view, settles the cell sizes and fills the pool. `InitializeWithData` takes cells from
 * the pool and binds them to the first items. After that `OnFrame` derives the first visible row
 * from how far the content has moved, and for each row passed `RecycleRow` carries cells from one
 * end of `cellsInUse` to the other and binds them anew.
 */
#include "game/ui/lists/scrollable_area_controller.h"

#include "engine/input/input.h"
#include "engine/scene/registration.h"
#include "engine/widget/canvas.h"
#include "engine/widget/scroll_view.h"
#include "game/ui/lists/scrollable_cell.h"

using engine::Vec2;
using engine::Vec3;

ENGINE_REGISTER(ScrollableAreaController);

void ScrollableAreaController::Init() {
  rect = Get<engine::ScrollView>();
  content = rect->content;
  const Vec2 viewport = engine::RectTransform::AreaOf(rect->Viewport()).Size();
  const Vec2 design = engine::Canvas::Of(Object())->Root().designSize;
  // Rounded up so that a partly visible row counts: a viewport of 250 with rows of 100 gives 3,
  // and the spare row below makes 4. Scaling afterwards only enlarges the cells, so the count
  // still suffices.
  visibleCellsRowCount = engine::CeilToInt(horizontal() ? viewport.x / cellWidth : viewport.y / cellHeight);
  if (adapationType == AdapationType::Scale) ScaleForWideScreen(design);
  if (adapationType == AdapationType::ModifyColumns) FitColumns(viewport, design);
  // Has to follow `FitColumns`, which may change the number of columns.
  visibleCellsTotalCount = NUMBER_OF_COLUMNS * (visibleCellsRowCount + 1);

  for (int i = 0; i < visibleCellsTotalCount; ++i) {
    const auto cell = cellPrefab->Object().Instantiate(&content->Object());
    cell->SetLayer(Object().Layer());
    cell->SetLocalScale(cell->LocalScale() * adaptationScale);
    cell->SetActive(false);
    localCellsPool.push_back(cell->Get<ScrollableCell>());
  }
  content->Object().SetActive(false);
}

void ScrollableAreaController::ScaleForWideScreen(Vec2 design) {
  const Vec2 ratio = engine::Screen::Size() / design;
  // Only a screen relatively wider than the design goes on. For a design of 1920x1080, a screen of
  // 2400x1080 gives ratios 1.25 and 1, so cells grow by 1.25.
  if (ratio.x <= ratio.y) return;
  adaptationScale = ratio.x / ratio.y;
  cellWidth *= adaptationScale;
  cellHeight *= adaptationScale;
}

void ScrollableAreaController::FitColumns(Vec2 viewport, Vec2 design) {
  const int across = horizontal() ? 1 : 0;
  float& pitch = horizontal() ? cellHeight : cellWidth;
  // At least one column, even if the viewport is narrower than a cell, since the next line divides
  // by the count.
  const int authoredColumns =
      std::exchange(NUMBER_OF_COLUMNS, std::max(engine::FloorToInt(viewport[across] / pitch), 1));
  const float slot = viewport[across] / NUMBER_OF_COLUMNS;
  const float stretch = horizontal() && !Reverse ? slot * authoredColumns / design.y : 1;
  // The pitch less the offset on both sides is the cell's own size, which is then centred in its
  // slot. With a viewport of 500, pitch 120, offset 10 and no stretch: 4 columns, slots of 125,
  // cells of 100, new offset 12.5.
  cellOffset[across] = stretch * (slot - (pitch - 2 * cellOffset[across])) / 2;
  pitch = stretch * slot;
}

void ScrollableAreaController::InitializeWithData(std::vector<std::any> list) {
  // The resting offset is taken only on the first fill. On a later one the content may already be
  // scrolled, and measuring from there would shift every row.
  if (cellsInUse.empty()) initpostion = ContentOffset();
  localCellsPool.insert(localCellsPool.end(), cellsInUse.begin(), cellsInUse.end());
  cellsInUse.clear();
  // If the content is still scrolled, the next `OnFrame` walks the cells from row 0 to the right
  // place.
  initialIndex = 0;
  content->Object().SetActive(true);
  allCellsData = std::move(list);
  if (horizontal()) content->SetWidth(cellWidth * RowCount());
  if (!horizontal()) content->SetHeight(cellHeight * RowCount());

  for (int index = 0; index < visibleCellsTotalCount && !localCellsPool.empty(); ++index) {
    ScrollableCell& cell = *cellsInUse.emplace_back(localCellsPool.front());
    localCellsPool.pop_front();
    // Activated before `Bind`, because binding may switch a cell without an item off again.
    cell.Object().SetActive(true);
    // Earlier items get the higher sibling index: of 8 cells the first gets 7 and the last 0. The
    // marker is then put above them all.
    Bind(cell, index, visibleCellsTotalCount - 1 - index);
  }
  if (curPlayer) curPlayer->SetSiblingIndex(visibleCellsTotalCount);
}

void ScrollableAreaController::Bind(ScrollableCell& cell, int index, int drawingOrder) {
  // Whole division gives the row and the remainder the column: item 7 in 3 columns is row 2,
  // column 1.
  const float row = static_cast<float>(index / NUMBER_OF_COLUMNS);
  const float column = static_cast<float>(index % NUMBER_OF_COLUMNS);
  const Vec2 place = horizontal() ? Vec2(row, -column) : Vec2(column, Reverse ? row : -row);
  cell.Object().SetLocalPosition(FirstCellPosition() + Vec3(place * Vec2(cellWidth, cellHeight), 0));

  // A cell beyond the list is still placed, but gets an empty item and keeps its sibling index.
  const bool inList = index >= 0 && index < std::ssize(allCellsData);
  if (inList) cell.Object().SetSiblingIndex(drawingOrder);
  cell.Init(this, inList ? allCellsData[index] : std::any(), index);
  cell.ConfigureCellData();
}

void ScrollableAreaController::OnFrame() {
  if (cellsInUse.empty()) return;
  // Goes row by row even after a long jump, because `RecycleRow` replaces just one row of cells.
  for (const int wanted = FirstVisibleRow(); initialIndex != wanted;) {
    const bool forward = wanted > initialIndex;
    initialIndex += forward ? 1 : -1;
    RecycleRow(initialIndex, forward);
  }
}

int ScrollableAreaController::FirstVisibleRow() const {
  const float scrolled = (ContentOffset() - initpostion) / (horizontal() ? cellWidth : cellHeight);
  // Content moves left, or down in a reversed list, as the list advances, hence the minus sign.
  // The result is capped so that the spare row stays within the list: 10 rows with 3 visible stop
  // at row 6, whose cells cover rows 6 to 9.
  const int row = horizontal() || Reverse ? -static_cast<int>(scrolled) : engine::FloorToInt(scrolled);
  // For a list shorter than the viewport this is negative: the spare rows then lie before the first one.
  return std::min(std::max(row, 0), RowCount() - visibleCellsRowCount - 1);
}

void ScrollableAreaController::RecycleRow(int row, bool forward) {
  // `row` is the new first row; going forward, the row to fill is the one at the far end. With 2
  // columns and 8 cells, advancing to row 1 binds items 8 and 9; returning to row 0 binds items 0
  // and 1.
  const int firstIndex = forward ? visibleCellsTotalCount + NUMBER_OF_COLUMNS * (row - 1) : NUMBER_OF_COLUMNS * row;
  for (int column = 0; column < NUMBER_OF_COLUMNS; ++column) {
    // Going back, each cell lands in front of the previous column's, so the deque is ordered by
    // row but not within one.
    std::rotate(cellsInUse.begin(), forward ? cellsInUse.begin() + 1 : cellsInUse.end() - 1, cellsInUse.end());
    ScrollableCell& cell = forward ? *cellsInUse.back() : *cellsInUse.front();
    // Mirrors the sibling index, so that the topmost of 8 cells, 7, drops to 0 on entering at the
    // end, and the reverse on the way back.
    Bind(cell, firstIndex + column, visibleCellsTotalCount - 1 - cell.Object().SiblingIndex());
  }
}

void ScrollableAreaController::moveNext(bool right) {
  const int last = RowCount() - visibleCellsRowCount - 1;
  initialIndex = right ? std::min(initialIndex + 1, last) : std::max(initialIndex - 1, 0);
}

int ScrollableAreaController::RowCount() const {
  // Rounds up, so a partly filled last row counts: 7 items in 3 columns make 3 rows.
  return (static_cast<int>(allCellsData.size()) + NUMBER_OF_COLUMNS - 1) / NUMBER_OF_COLUMNS;
}

float ScrollableAreaController::ContentOffset() const { return getContentLocalPostion()[horizontal() ? 0 : 1]; }

bool ScrollableAreaController::horizontal() const { return rect->horizontal; }

Vec2 ScrollableAreaController::GetContentSize() const { return content->Size(); }

void ScrollableAreaController::SetContentSize(Vec2 size) { content->SetSize(size); }

Vec3 ScrollableAreaController::getContentLocalPostion() const {
  // There is no content before `Init`; until then the position getters return zero and the setters
  // do nothing.
  return content ? content->Object().LocalPosition() : Vec3();
}

void ScrollableAreaController::setContentLocalPostion(Vec3 pos) {
  if (content) content->Object().SetLocalPosition(pos);
}

Vec2 ScrollableAreaController::getContentAnchoredPosition() const {
  return content ? content->AnchoredPosition() : Vec2();
}

void ScrollableAreaController::setContentAnchoredPosition(Vec2 pos) {
  if (content) content->SetAnchoredPosition(pos);
}
