#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/asset/resource.h"
#include "engine/base/math.h"
#include "game/lobby/map/level_map.h"

namespace engine {
class Sprite;
}

class ChallengeItem;

/// The pages that every chapter repeats.
struct ChapterPlan {
  float PAGE_HEIGHT = 0;
  /// For each page, the places of its levels from its lower left corner.
  std::vector<std::vector<engine::Vec2>> itemsPos;
  std::vector<engine::Asset<engine::Sprite>> pictures;
};

struct MapPageData {
  struct ItemData {
    engine::Vec2 Pos;
    std::shared_ptr<StageWrapperData> Cfg;
  };

  /// Whether it is a chapter's first page.
  bool ShowRoad = false;
  engine::Asset<engine::Sprite> Bg;
  std::vector<ItemData> ItemsData;
  /// Whether the map ends here, until the player has what the next chapter needs.
  bool isLock = false;
  int needStarNumber = 0, needMedalNumer = 0;
  /// The cells that last showed the items.
  std::vector<engine::Ref<ChallengeItem>> ItemObj;
};

/// The player's normal levels laid out on pages as far as the first locked chapter, and what was won in them.
class ChapterLayout {
 public:
  struct Slot {
    int page = 0, index = 0;
  };

  ChapterLayout() = default;
  ChapterLayout(const ChapterPlan& plan, const StageList& challenge);
  /// No pages, only what was won in every level: for a map without chapters.
  static ChapterLayout Totals(const StageList& challenge);

  /// Nothing for a level that is on no page.
  std::optional<Slot> SlotOf(int levelID) const;
  /// From the lower left corner of the first page, which is also where a level is that is on no page.
  engine::Vec2 PlaceOf(int levelID) const;

  std::vector<std::shared_ptr<MapPageData>> pages;
  int stars = 0, crowns = 0, medals = 0;

 private:
  void CountMedal(int levelID);
  void LockIfNeeded(MapPageData& lastPage, int nextChapter) const;

  float pageHeight = 0;
};
