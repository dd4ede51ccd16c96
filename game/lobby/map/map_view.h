#pragma once

#include <vector>

#include "game/lobby/map/level_map.h"
#include "game/ui/lists/scrollable_area_controller.h"
#include "game/ui/lists/scrollable_cell.h"

namespace engine {
class Button;
class ClipPlayer;
class Image;
class ObjectTemplate;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

class ChallengeItem;

/// The older map: every level in order on a repeating set of pages, as far as ten levels beyond the highest passed,
/// with the sign on the next level. It has no chapters, locks or sequence.
class MapView : public LevelMap {
 public:
  void showChallenge(const StageList& challenge, StartWorker worker) override;

  float PAGE_HEIGHT = 0;
  int SHOW_MORE_COUNT = 10;

 private:
  ENGINE_COMPONENT(MapView, CUR_LEVEL_IN_SCREEN_RATIO, scroller, ScreenSizeNode, MapItsmsPosRoot, CurLevelSign, Cloud,
                   currLevel_Sign, sign, mLevelText);

  struct Spot {
    engine::Vec2 place;
    int page = 0;
  };

  void OnFrame() override;
  void InitItemsPos();
  void ShowSign(Spot next);
  void ScrollTo(Spot next, const Spot* current);
  void ShowTotals(const StageList& challenge);

  /// The share of the screen's height that lies below the level that is scrolled to.
  float CUR_LEVEL_IN_SCREEN_RATIO = 1.0f / 3;
  engine::Ref<ScrollableAreaController> scroller;
  engine::Ref<engine::RectTransform> ScreenSizeNode;
  /// A child for each page, whose children are the places of its levels. Read once, then destroyed.
  engine::Ref<engine::RectTransform> MapItsmsPosRoot;
  engine::Ref<engine::RectTransform> CurLevelSign;
  /// Fills the screen above the last page.
  engine::Ref<engine::RectTransform> Cloud;
  engine::Ref<engine::Image> currLevel_Sign;
  engine::Asset<engine::Sprite> sign;
  engine::Ref<engine::Text> mLevelText;

  std::vector<std::vector<engine::Vec2>> itemsPos;
  float contentHeight = 0;
};

/// One page of the older map: its scenery and its level cells.
class MapPage : public ScrollableCell {
 public:
  struct ItemData {
    ItemData(engine::Vec2 pos, std::shared_ptr<StageWrapperData> cfg) : Pos(pos), Cfg(std::move(cfg)) {}
    engine::Vec2 Pos;
    std::shared_ptr<StageWrapperData> Cfg;
  };
  struct PageData {
    PageData(bool showRoad, std::vector<ItemData> itemsData, int bgIndex)
        : ShowRoad(showRoad), ItemsData(std::move(itemsData)), BgIndex(bgIndex) {}
    /// The road in from the page below, shown each time the set of pages starts again.
    bool ShowRoad = false;
    std::vector<ItemData> ItemsData;
    /// Which page of the set it is.
    int BgIndex = 0;
  };

  void ConfigureCellData() override;
  /// Shows the scenery of that page of the set, and nothing for an index that has none.
  void ShowBoats(int bgIndex);

 private:
  ENGINE_COMPONENT(MapPage, Bg, Road, mContent, itemPrefab);

  void OnCreate() override;

  engine::Ref<engine::Image> Bg;
  engine::Ref<engine::SceneObject> Road;
  std::vector<engine::Ref<engine::SceneObject>> mContent;
  engine::Asset<engine::ObjectTemplate> itemPrefab;
  std::vector<engine::Ref<ChallengeItem>> items;
};

/// A hint laid over the map, with a close button that grows in once its opening clip has played.
class NewGuidance : public engine::Component {
 public:
  void PlayAni();
  void Close();

 private:
  ENGINE_COMPONENT(NewGuidance, btnClose);

  void OnFirstFrame() override;

  engine::Ref<engine::Button> btnClose;
  engine::Ref<engine::ClipPlayer> ani;
};
