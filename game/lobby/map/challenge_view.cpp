/*
 * Cuts the stage list into pages as large as the cell prefab's grid and hands them to the page
 * view, whose buttons move one page at a time. Apart from that, it sorts the challenge rows into
 * two maps by the game type of their level.
 */
#include "game/lobby/map/challenge_view.h"

#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/widget/button.h"
#include "game/core/local_data/player_proxy.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/map/challenge_page.h"
#include "game/ui/lists/page_view.h"

ENGINE_REGISTER(ChallengeView, Close);

void ChallengeView::OnFirstFrame() {
  BtnRight->clicked.Add(this, [this] { scrollMgr->PageTo(scrollMgr->CurrentPage() + 1); });
  BtnLeft->clicked.Add(this, [this] { scrollMgr->PageTo(scrollMgr->CurrentPage() - 1); });
}

void ChallengeView::showChallenge(const StageList& challenge, StartWorker worker) {
  // Inactive children are searched too, so the list is found even while it is switched off.
  if (!scrollMgr) scrollMgr = Object().GetInChildren<PageView>(engine::Inactive::Include);
  const ChallengePage& cell = *scrollMgr->CellPrefab()->Object().Get<ChallengePage>();
  // At least 1, since a step of 0 would keep the loop below from ending.
  const size_t perPage = std::max(cell.CellCount(), 1);
  std::vector<std::any> pages;
  // 25 stages at 12 to a page give pages of 12, 12 and 1. An empty list still gives one empty
  // page.
  for (size_t first = 0; first < challenge.size() || pages.empty(); first += perPage) {
    const size_t last = std::min(first + perPage, challenge.size());
    pages.emplace_back(StageList(challenge.begin() + std::min(first, last), challenge.begin() + last));
  }
  // An item of another type casts to null and is ignored. The worker is captured by value because
  // it is called after this method has returned.
  scrollMgr->itemworker = {nullptr, [worker](std::any stage) {
                             if (const auto* record = std::any_cast<std::shared_ptr<StageWrapperData>>(&stage)) {
                               worker(*record);
                             }
                           }};
  scrollMgr->InitializeWithData(std::move(pages));
  const int maxlevel = Qel::Data::PlayerProxy::Instance().maxlevel();
  scrollMgr->SetPage((maxlevel + 1) / static_cast<int>(perPage));
}

void ChallengeView::Close() { Object().Destroy(); }

ChallengeManager& ChallengeManager::instance() {
  static ChallengeManager created = [] {
    ChallengeManager manager;
    manager.InitChallengeData();
    return manager;
  }();
  return created;
}

void ChallengeManager::InitChallengeData() {
  commonChallengeData.clear();
  practiceChallengeData.clear();
  // The maps hold pointers into the table, so they are valid only as long as its rows stay where
  // they are. If two rows share an ID, the later one wins.
  for (const auto& row : Tables().ChallengeData) {
    (GetGameType(row.ID) == GlobalTypes::GameType::Common ? commonChallengeData : practiceChallengeData)[row.ID] = &row;
  }
}

GlobalTypes::GameType ChallengeManager::GetGameType(int level) {
  const auto* row = Tables().GetLevelByID(level);
  // A level without a row gets the type whose value is 0.
  return GlobalTypes::GameType{row ? row->gameType : 0};
}
