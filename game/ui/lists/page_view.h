#pragma once

#include "engine/base/signal.h"
#include "engine/widget/pointer.h"
#include "game/ui/lists/scrollable_area_controller.h"

/// A horizontal list that comes to rest on whole pages.
class PageView : public ScrollableAreaController, public engine::DragHandler {
 public:
  /// Needs no `Init` before it.
  void InitializeWithData(std::vector<std::any> list) override;
  /// These two ignore a page that is not there. The first glides, the second jumps.
  void PageTo(int index);
  void SetPage(int index);
  /// Changes the current page without moving.
  void SetPageIndex(int index);
  int CurrentPage() const { return currentPageIndex; }

  void OnBeginDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;

  engine::Signal<int> OnPageChanged;

 private:
  ENGINE_COMPONENT(PageView, smooting, sensitivity);

  void OnFrame() override;
  bool HasPage(int index) const { return index >= 0 && index < std::ssize(posList); }

  float smooting = 4;
  /// The share of a page by which a drag may fall short and still turn it.
  float sensitivity = 0;

  /// The scroll view's normalised position for each page.
  std::vector<float> posList;
  int currentPageIndex = 0;
  float targethorizontal = 0;
  float startDragHorizontal = 0;
  float startTime = 0;
  bool isDrag = false;
  bool stopMove = true;
};
