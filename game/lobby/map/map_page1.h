#pragma once

#include <vector>

#include "game/lobby/map/chapter_layout.h"
#include "game/ui/lists/scrollable_area_controller.h"
#include "game/ui/lists/scrollable_cell.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// The chapter map's list of pages.
class ScrollableAreaController1 : public ScrollableAreaController {
 public:
  /// From the first page, through the cells that it already has.
  void ShowPages(const std::vector<std::shared_ptr<MapPageData>>& pages);

 private:
  ENGINE_COMPONENT(ScrollableAreaController1);
};

/// Shows one page of the chapter map: its scenery, its level cells, and the sign or the lock of a chapter.
class MapPage1 : public ScrollableCell {
 public:
  using PageData = MapPageData;

  void ConfigureCellData() override;

 private:
  ENGINE_COMPONENT(MapPage1, Bg, Road, chapterText, lockGameObject, number_star, number_medal, lockChapterText, cells);

  void OnCreate() override { OnInit(); }
  void ShowLevels(PageData& page);

  engine::Ref<engine::Image> Bg;
  /// The sign at a chapter's start.
  engine::Ref<engine::SceneObject> Road;
  engine::Ref<engine::SceneObject> lockGameObject;
  engine::Ref<engine::Text> chapterText, lockChapterText, number_star, number_medal;
  /// The parent of `items`.
  engine::Ref<engine::SceneObject> cells;
  std::vector<engine::Ref<ChallengeItem>> items;
};
