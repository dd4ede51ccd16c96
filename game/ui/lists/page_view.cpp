/*
 * Adds paging to the recycled list. Loading data works out one normalised scroll position per
 * page, the end of a drag picks a page, and `PageTo` sets the target towards which `OnFrame` then
 * glides.
 */
#include "game/ui/lists/page_view.h"

#include "engine/routine/time.h"
#include "engine/scene/registration.h"
#include "engine/widget/scroll_view.h"

ENGINE_REGISTER(PageView, PageTo);

void PageView::InitializeWithData(std::vector<std::any> list) {
  const int count = static_cast<int>(list.size());
  if (CellsInUse().empty()) Init();
  // Must come before the positions are worked out, since it sets the content width they divide by.
  // Four pages of width 100 give 0, 1/3, 2/3 and 1.
  ScrollableAreaController::InitializeWithData(std::move(list));
  posList = {0};
  for (int page = 1; page < count - 1; ++page) posList.push_back(cellWidth * page / (content->Width() - cellWidth));
  posList.push_back(1);
}

void PageView::PageTo(int index) {
  if (!HasPage(index)) return;
  SetPageIndex(index);
  targethorizontal = posList[index];
  isDrag = stopMove = false;
  startTime = 0;
}

void PageView::SetPage(int index) {
  if (!HasPage(index)) return;
  rect->SetHorizontalPosition(posList[index]);
  SetPageIndex(index);
}

void PageView::SetPageIndex(int index) {
  if (std::exchange(currentPageIndex, index) != index) OnPageChanged(index);
}

void PageView::OnBeginDrag(const engine::PointerEvent& event) {
  if (!rect) return;
  isDrag = true;
  startDragHorizontal = rect->NormalizedPosition().x;
}

void PageView::OnEndDrag(const engine::PointerEvent& event) {
  if (!rect) return;
  const float dragged = (rect->NormalizedPosition().x - startDragHorizontal) * RowCount();
  int pages = static_cast<int>(dragged);
  // A drag of less than a page still turns it when `sensitivity` makes up the rest: at 0.3, a drag
  // of 0.8 pages gives floor(1.1) = 1, one of 0.6 gives 0.
  if (pages == 0) pages = engine::FloorToInt(std::abs(dragged) + sensitivity) * (dragged > 0 ? 1 : -1);
  PageTo(engine::Clamp(currentPageIndex + pages, 0, RowCount() - 1));
}

void PageView::OnFrame() {
  ScrollableAreaController::OnFrame();
  if (isDrag || stopMove) return;
  startTime += engine::Time::Delta();
  const float progress = startTime * smooting;
  // Ends the scroll view's own motion, which would otherwise pull against the glide. At `smooting`
  // 4 the glide lasts a quarter of a second.
  rect->StopMovement();
  rect->SetHorizontalPosition(engine::Lerp(rect->NormalizedPosition().x, targethorizontal, progress));
  stopMove = progress >= 1;
}
