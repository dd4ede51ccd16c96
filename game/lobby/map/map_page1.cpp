/*
 * Shows the pages of a chapter layout in a scrolling list. The list passes on shared pointers, so
 * a page cell works on the layout's own data and writes back into it which level cells now show
 * its items.
 */
#include "game/lobby/map/map_page1.h"

#include "engine/base/format.h"
#include "engine/render/sprite.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "game/core/global.h"
#include "game/data/tables/level_rows.h"
#include "game/lobby/map/challenge_item.h"
#include "game/ui/framework/global_constans.h"

ENGINE_REGISTER(ScrollableAreaController1);
ENGINE_REGISTER(MapPage1);

void ScrollableAreaController1::ShowPages(const std::vector<std::shared_ptr<MapPageData>>& pages) {
  if (!content) Init();
  // A map that is shown again would otherwise keep its old scroll offset.
  setContentAnchoredPosition({});
  InitializeWithData(std::vector<std::any>(pages.begin(), pages.end()));
}

void MapPage1::ConfigureCellData() {
  constexpr int kChapterText = 40006;
  const auto* data = DataAs<std::shared_ptr<PageData>>();
  if (!data) return;
  PageData& page = **data;
  // The page needs at least one item. With 20 levels to a chapter, a page that begins at level 21
  // gives 21 / 20 + 1 = 2. The first item is used because level 20, the last of chapter 1, would
  // already give 2.
  const int chapter = page.ItemsData.front().Cfg->challengeData->ID / Ludra::GlobalConstans::OneChapterLevelCount + 1;
  Bg->sprite = page.Bg;
  Road->SetActive(page.ShowRoad);
  chapterText->text = engine::Format(Global::GetLanguage(kChapterText, "CHAPTER {0}"), chapter);
  lockGameObject->SetActive(page.isLock);
  lockChapterText->text = engine::Format(Global::GetLanguage(kChapterText, "CHAPTER {0}"), chapter + 1);
  number_star->text = std::to_string(page.needStarNumber);
  number_medal->text = std::to_string(page.needMedalNumer);
  ShowLevels(page);
}

void MapPage1::ShowLevels(PageData& page) {
  const size_t count = page.ItemsData.size();
  while (items.size() < count) items.push_back(engine::Spawn(ChallengeItem::kTemplate, cells)->Get<ChallengeItem>());
  // The list of cells only grows, so a page with fewer items takes just the front of it.
  page.ItemObj.assign(items.begin(), items.begin() + count);
  for (size_t i = 0; i < items.size(); ++i) {
    items[i]->Object().SetActive(i < count);
    if (i >= count) continue;
    items[i]->ConfigureCellData(page.ItemsData[i].Cfg, currencyAniCtrl);
    engine::RectTransform::Of(items[i]->Object()).SetAnchoredPosition(page.ItemsData[i].Pos);
  }
}
