/*
 * Builds the map that has no chapters. The page patterns are read once from a template in the
 * scene and repeated until the records or the allowed look ahead run out. While the pages are
 * built, the spots of the next and the current level are noted, which then place the sign and set
 * the scroll offset. Every frame a cloud is fitted into the gap above the content. Each page fills
 * its own reused level cells, and a separate guide plays its opening clip before its main one.
 */
#include "game/lobby/map/map_view.h"

#include <map>

#include "engine/animation/clip_player.h"
#include "engine/message/bus.h"
#include "engine/render/sprite.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/tween/tween.h"
#include "engine/widget/button.h"
#include "engine/widget/image.h"
#include "engine/widget/rect_transform.h"
#include "engine/widget/text.h"
#include "game/core/global.h"
#include "game/core/loading/res_loader_mgr.h"
#include "game/core/local_data/player_proxy.h"
#include "game/data/save/player.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/state/global_data_source.h"
#include "game/data/tables/level_rows.h"
#include "game/lobby/map/challenge_item.h"
#include "game/lobby/map/chapter_layout.h"
#include "game/lobby/shell/game_view.h"
#include "game/ui/widgets/user_mono_class.h"

using engine::RectTransform;
using engine::Vec2;

ENGINE_REGISTER(MapView);
ENGINE_REGISTER(MapPage);
ENGINE_REGISTER(NewGuidance, PlayAni, Close);

void MapView::showChallenge(const StageList& challenge, StartWorker worker) {
  // Only the first call finds the root, since `InitItemsPos` destroys it and clears the reference.
  // Later calls use the places already read.
  if (MapItsmsPosRoot) InitItemsPos();
  currLevel_Sign->sprite = sign;
  currLevel_Sign->SetNativeSize();

  const int maxlevel = Qel::Data::PlayerProxy::Instance().maxlevel();
  const int nextLevel = maxlevel + 1, currLevel = Global::currLevel();
  const int records = static_cast<int>(challenge.size());
  std::vector<std::any> pages;
  std::map<int, Spot> spots;
  // `c` counts the records placed so far and `t` the pages, while `j` starts again with each pass
  // through the patterns.
  int c = 0, t = 0;
  while (c < records && c < maxlevel + SHOW_MORE_COUNT) {
    // The limit is checked before a page and not within it, so the last page is filled up. With a
    // highest level of 7, 10 more to show and 8 places to a page, `c` runs 0, 8, 16, 24: page
    // three begins because 16 < 17.
    for (size_t j = 0; j < itemsPos.size() && c < records && c < maxlevel + SHOW_MORE_COUNT; ++j) {
      std::vector<MapPage::ItemData> items;
      for (size_t k = 0; k < itemsPos[j].size() && c + static_cast<int>(k) < records; ++k) {
        const auto& record = challenge[c + k];
        items.emplace_back(itemsPos[j][k], record);
        const int id = record->challengeData ? record->challengeData->ID : 0;
        // A record without data has ID 0, which must not match a current level of 0, as that means
        // none is set.
        if ((id == currLevel && currLevel != 0) || id == nextLevel) spots[id] = {itemsPos[j][k], t};
      }
      // Has to happen while `items` still holds the records, before they are moved into the page.
      c += static_cast<int>(items.size());
      pages.emplace_back(
          MapPage::PageData(j == 0 && c != static_cast<int>(items.size()), std::move(items), static_cast<int>(j)));
      ++t;
    }
    // Without patterns nothing is ever placed, and the outer loop would not end.
    if (itemsPos.empty()) break;
  }
  mLevelText->text = std::to_string(nextLevel);

  scroller->itemworker = {nullptr, [worker](std::any stage) {
                            if (const auto* record = std::any_cast<std::shared_ptr<StageWrapperData>>(&stage)) {
                              worker(*record);
                            }
                          }};
  scroller->Init();
  scroller->InitializeWithData(std::move(pages));

  // If the next level was not placed, the lookup adds a value-initialised spot.
  const Spot next = spots[nextLevel];
  ShowSign(next);
  ScrollTo(next, currLevel != 0 ? &spots[currLevel] : nullptr);
  // Measured once the pages are in; `OnFrame` uses it to find the gap above them.
  contentHeight = scroller->GetContentSize().y;
  ShowTotals(challenge);
}

void MapView::ShowTotals(const StageList& challenge) {
  // No sequence flies the last battle's winnings in here, so the counters show the totals at once.
  const ChapterLayout totals = ChapterLayout::Totals(challenge);
  GlobalDataSource& shared = GlobalDataSource::Instance();
  // Passes differences, not totals: with 40 stars stored and 43 counted, the call gets 3. The
  // shown numbers are copied after it, so that they take the updated values.
  shared.UpdateUseProgress(totals.stars - shared.starNumber, totals.medals - shared.medalNumber);
  shared.showStarNumber = shared.starNumber;
  shared.showMedalNumber = shared.medalNumber;
  // The counters in the lobby's top bar can be refreshed only if its view exists.
  if (GameView::root) GameView::root->Child("TOP/Point/UITopInfo/topLeft/User")->Get<UserMonoClass>()->UpdateUnm();
  BattleDataSource& battle = BattleDataSource::Instance();
  battle.cacheGoldNumber = battle.cacheDiamondNumber = 0;
  engine::Bus::Broadcast("SetGoldNumber", corvane::Player::Instance().Dollars());
  engine::Bus::Broadcast("SetDiamondNumber", corvane::Player::Instance().Diamonds());
}

// Turns the template into plain positions: each child is a page pattern and each grandchild a
// level's place, in sibling order. That order decides which level goes where.
void MapView::InitItemsPos() {
  // Must be read before the root is destroyed below.
  PAGE_HEIGHT = MapItsmsPosRoot->Height();
  itemsPos.clear();
  for (const auto& page : MapItsmsPosRoot->Object().Children()) {
    auto& places = itemsPos.emplace_back();
    for (const auto& place : page->Children()) places.push_back(RectTransform::Of(*place).AnchoredPosition());
  }
  MapItsmsPosRoot->Object().DestroyNow();
  MapItsmsPosRoot = nullptr;
}

void MapView::ShowSign(Spot next) {
  constexpr float kJumpDelay = 0.2f;
  constexpr Vec2 kSignOffset{-5, 2};
  const auto player = CurLevelSign->Get<engine::ClipPlayer>();
  const float showSeconds = player->Play("CurLevelSignShow");
  // The jump starts 0.2 seconds after the first clip has ended. The player is checked again
  // because it may be gone by then.
  engine::Tween::Delay(this, showSeconds + kJumpDelay, [player] {
    if (player) player->Play("CurLevelSignJump");
  }).On(&Object());
  // A place is relative to its own page, so the heights of the pages below are added.
  CurLevelSign->SetAnchoredPosition(next.place + Vec2(0, PAGE_HEIGHT * next.page) + kSignOffset);
  CurLevelSign->Object().SetAsLastSibling();
}

// On a screen 900 high with a ratio of 0.5, a next level at 2000 has an offset of 2000 - 450 =
// 1550. Without a current level the content moves by -1550, which puts the next level 450 above
// the bottom. With a current level at 1800 it moves by 300 - 1350 = -1050, which puts that one at
// 750, a third of a screen higher.
void MapView::ScrollTo(Spot next, const Spot* current) {
  const float screenHeight = ScreenSizeNode->Height();
  const float below = screenHeight * CUR_LEVEL_IN_SCREEN_RATIO;
  const float offset = next.place.y + PAGE_HEIGHT * next.page - below;
  // The level is already at or below the wanted height, so the map stays at its start.
  if (offset <= 0) return;
  const float shift = current ? screenHeight / 3 - (current->place.y + PAGE_HEIGHT * current->page - below) : -offset;
  scroller->setContentAnchoredPosition({0, shift});
}

void MapView::OnFrame() {
  const float screenHeight = ScreenSizeNode->Height();
  // With a screen height of 900, a scroll offset of -1550 and content 2300 high, the gap is 900 +
  // 1550 - 2300 = 150. The cloud then becomes 150 high and moves down by as much. Without a gap it
  // is hidden.
  const float gapAbove = screenHeight - scroller->getContentAnchoredPosition().y - contentHeight;
  Cloud->Object().SetActive(gapAbove > 0);
  Cloud->SetAnchoredPosition({Cloud->AnchoredPosition().x, -std::max(gapAbove, 0.0f)});
  Cloud->SetHeight(std::max(gapAbove, 0.0f));
}

void MapPage::OnCreate() {
  OnInit();
  itemPrefab = Qel::Loader::ResLoaderMgr::Instance().Load(ChallengeItem::kTemplate);
}

void MapPage::ConfigureCellData() {
  const auto* page = DataAs<PageData>();
  if (!page) return;
  Road->SetActive(page->ShowRoad);
  ShowBoats(page->BgIndex);
  const size_t count = page->ItemsData.size();
  // Runs to the larger of the two counts, so one pass both creates the cells that are missing and
  // hides those left over from a fuller page.
  for (size_t i = 0; i < std::max(items.size(), count); ++i) {
    if (i >= items.size()) items.push_back(itemPrefab->Instantiate(&Object())->Get<ChallengeItem>());
    ChallengeItem& cell = *items[i];
    if (i >= count) {
      cell.Object().SetActive(false);
      continue;
    }
    const ItemData& item = page->ItemsData[i];
    cell.ConfigureCellData(item.Cfg, currencyAniCtrl);
    cell.Object().SetActive(true);
    RectTransform::Of(cell.Object()).SetAnchoredPosition(item.Pos);
    cell.m_LevelID = item.Cfg->challengeData ? item.Cfg->challengeData->ID : 0;
  }
}

void MapPage::ShowBoats(int bgIndex) {
  // An index without a picture leaves the scenery as it was.
  if (bgIndex < 0 || bgIndex >= std::ssize(mContent)) return;
  for (int i = 0; i < std::ssize(mContent); ++i) mContent[i]->SetActive(i == bgIndex);
}

void NewGuidance::OnFirstFrame() {
  btnClose->clicked.Add(this, [this] { Close(); });
}

void NewGuidance::PlayAni() {
  constexpr float kGrowSeconds = 0.2f;
  ani = Get<engine::ClipPlayer>();
  const float seconds = ani->Play("GuideStart");
  // The close button grows to full size and the main clip begins only when the opening clip has
  // run its length.
  engine::Tween::Delay(this, seconds, [this] {
    engine::Tween::Scale(&btnClose->Object(), 1, kGrowSeconds);
    ani->Play("GuideAnimation");
  }).On(&Object());
}

void NewGuidance::Close() { Object().Destroy(); }
