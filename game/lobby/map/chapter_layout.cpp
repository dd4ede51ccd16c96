/*
 * Lays the normal levels out on pages that repeat the plan of a chapter, and counts what was won
 * on the way. The count and the layout depend on each other: at each chapter's end the totals so
 * far decide whether the next chapter is locked, and a locked page ends the layout. `Totals`
 * counts without pages or locks. The lookups by level then search the finished pages.
 */
#include "game/lobby/map/chapter_layout.h"

#include <algorithm>

#include "game/core/local_data/player_proxy.h"
#include "game/data/state/global_data_source.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/map/stars.h"

using Qel::Data::PlayerProxy;
using Qel::Data::ShootPhase;

namespace {

bool IsOfType(int levelID, GlobalTypes::GameType type) {
  const corvane::LevelDefine* level = Tables().GetLevelByID(levelID);
  // A level without a row is of no type.
  return level && GlobalTypes::GameType{level->gameType} == type;
}

StageList NormalLevelsOf(StageList stages) {
  // Gun stages have no challenge data and drop out here. The layout, the count and `SlotOf` rely
  // on this when they read the data unchecked.
  std::erase_if(stages, [](const auto& stage) {
    return !stage->challengeData || !IsOfType(stage->challengeData->ID, GlobalTypes::GameType::Common);
  });
  return stages;
}

/// The furthest normal level that the player has passed, or passed the hunt of.
int Progress() {
  const PlayerProxy& proxy = PlayerProxy::Instance();
  // Without a passed hunt there is no normal level to look up for it.
  if (proxy.maxlevelAnimal() == 0) return proxy.maxlevel();
  return std::max(proxy.maxlevel(), GlobalDataSource::Instance().GetJumpAnimal_Level(proxy.maxlevelAnimal()));
}

}  // namespace

ChapterLayout::ChapterLayout(const ChapterPlan& plan, const StageList& challenge) : pageHeight(plan.PAGE_HEIGHT) {
  const int highestHunt = PlayerProxy::Instance().maxlevelAnimal();
  // Hunts are counted before any page is laid out, because the first lock check already compares
  // the medals.
  for (int hunt = GlobalDataSource::kFirstAnimalLevel; hunt <= highestHunt; ++hunt) CountMedal(hunt);

  const StageList levels = NormalLevelsOf(challenge);
  const size_t pagesPerChapter = plan.itemsPos.size();
  auto next = levels.begin();
  // Levels behind a locked page get no place and are not counted either.
  while (next != levels.end() && (pages.empty() || !pages.back()->isLock)) {
    // With 3 pages to a chapter, pages 0, 3 and 6 are of kind 0 and show the road. The plan needs
    // a picture for each of its pages.
    const size_t kind = pages.size() % pagesPerChapter;
    MapPageData& page = *pages.emplace_back(std::make_shared<MapPageData>(kind == 0, plan.pictures.at(kind)));
    for (const engine::Vec2& place : plan.itemsPos[kind]) {
      if (next == levels.end()) break;
      CountMedal((*next)->challengeData->ID);
      page.ItemsData.push_back({place, *next++});
    }
    // Only the last page of a chapter can lock. With 3 pages to a chapter, the sixth page asks for
    // chapter 6 / 3 + 1 = 3.
    if (kind + 1 == pagesPerChapter) LockIfNeeded(page, static_cast<int>(pages.size() / pagesPerChapter) + 1);
  }
}

ChapterLayout ChapterLayout::Totals(const StageList& challenge) {
  ChapterLayout totals;
  const int highestHunt = PlayerProxy::Instance().maxlevelAnimal();
  for (int hunt = GlobalDataSource::kFirstAnimalLevel; hunt <= highestHunt; ++hunt) totals.CountMedal(hunt);
  for (const auto& level : NormalLevelsOf(challenge)) totals.CountMedal(level->challengeData->ID);
  return totals;
}

// A hunt adds one medal from Copper upwards, however good it is. Levels of types other than these
// two add nothing.
void ChapterLayout::CountMedal(int levelID) {
  const ShootPhase medal = PlayerProxy::Instance().getMedal(levelID);
  if (IsOfType(levelID, GlobalTypes::GameType::Common)) {
    stars += StarsOf(medal);
    if (medal == ShootPhase::Crown) ++crowns;
  } else if (IsOfType(levelID, GlobalTypes::GameType::Animal) && medal >= ShootPhase::Copper) {
    ++medals;
  }
}

void ChapterLayout::LockIfNeeded(MapPageData& lastPage, int nextChapter) const {
  const corvane::ChapterDefine* needs = Tables().GetChapterByID(nextChapter);
  // Without a row for the next chapter, the page stays open.
  if (!needs) return;
  lastPage.needStarNumber = needs->StarNumber;
  lastPage.needMedalNumer = needs->medalNumber;
  // Falling short in one of the three is enough to lock. Chapter 3 needs progress through two
  // chapters' worth of levels.
  lastPage.isLock = stars < needs->StarNumber || medals < needs->medalNumber ||
                    Progress() < (nextChapter - 1) * GlobalDataSource::kLevelsPerChapter;
}

std::optional<ChapterLayout::Slot> ChapterLayout::SlotOf(int levelID) const {
  for (int page = 0; page < std::ssize(pages); ++page) {
    const auto& items = pages[page]->ItemsData;
    for (int index = 0; index < std::ssize(items); ++index) {
      if (items[index].Cfg->challengeData->ID == levelID) return Slot{page, index};
    }
  }
  return std::nullopt;
}

engine::Vec2 ChapterLayout::PlaceOf(int levelID) const {
  const auto slot = SlotOf(levelID);
  if (!slot) return {};
  // Pages are stacked upwards: with a page height of 1000, a place at y 50 on page 2 is at 2050.
  return pages[slot->page]->ItemsData[slot->index].Pos + engine::Vec2(0, pageHeight * static_cast<float>(slot->page));
}
