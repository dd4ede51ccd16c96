/*
 * Drives the lobby's background layer: the currency counters, the feature buttons and the panels
 * they open. Enabling refreshes the counters and decides which buttons show, the first frame adds
 * the entrance clip and loads the arsenal scene, and disabling resets the lobby sequence. Bus
 * messages update counters and the task marker in between. Buttons that replace the lobby go
 * through LeaveLobby(), while the task and evaluation buttons spawn their panels over it.
 */
#include "game/lobby/shell/game_bg_view.h"

#include "engine/animation/clip_player.h"
#include "engine/message/bus.h"
#include "engine/platform/preferences.h"
#include "engine/render/sprite.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "game/core/global.h"
#include "game/core/local_data/player_proxy.h"
#include "game/core/scene_name.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/features/contrast_test.h"
#include "game/data/save/player.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/state/global_data_source.h"
#include "game/data/tables/data_manager.h"
#include "game/lobby/entry/to_evaluate.h"
#include "game/lobby/sequence/main_map_show_controller.h"
#include "game/lobby/shell/finger_guide.h"
#include "game/lobby/shell/game_view.h"
#include "game/lobby/shell/stab_close.h"
#include "game/lobby/shell/ui_book_mark_panel.h"
#include "game/rewards/gold/ad_get_gold_panel.h"
#include "game/rewards/tasks/task_manager.h"
#include "game/ui/framework/ui_base_controller.h"

using corvane::ContrastTest;
using corvane::Player;
using engine::Bus;

ENGINE_REGISTER(GameBGView, OnClickBtnWeapon, OnClickBtnEvaluate, OnClickBtnADGold, OnClickBtnDungon, EnterAdReward,
                OnClickBtnLottery, OnClickBtnTask, AnimationEnd);

namespace {

int HighestLevel() { return Qel::Data::PlayerProxy::Instance().maxlevel(); }

void CloseShopPanels() {
  using enum Ludra::UITag;
  // There may be no panel controller yet, in which case there is nothing to close.
  const auto panels = Ludra::UIBaseController::Instance();
  if (!panels) return;
  for (const auto tag : {WeaponMainUIPanel, WeaponChooseUIPanel, WeaponUpgradeUIPanel, StorePanel}) {
    panels->CloseController(tag);
  }
}

}  // namespace

void GameBGView::OnCreate() {
  Bus::ListenPermanently("RefreshTaskRedPoint", this, [this] { RefreshTaskRedPoint(); });
  Bus::ListenPermanently("SetGoldNumber", this, [this](int dollars) { SetGoldNumber(dollars); });
  Bus::ListenPermanently("SetDiamondNumber", this, [this](int diamonds) { SetDiamondNumber(diamonds); });
}

void GameBGView::OnEnable() {
  Refresh();
  btnAdReward->SetActive(UIManager::IsOpenAdRewardFun());
  ShowDungeonButton();
  btnLottery->SetActive(ContrastTest::AddLottery10());
  btnTask->SetActive(TaskManager::IsOpenTask());
  RefreshTaskRedPoint();
  // Both conditions must hold. The button itself may be absent, hence the null check below.
  const bool offersGold = ContrastTest::IsWeaponLevelUp() && HighestLevel() >= UIBookMarkPanel::ADGold_OPEN_LEVEL;
  if (btnAdGold) btnAdGold->SetActive(offersGold);
}

void GameBGView::ShowDungeonButton() {
  constexpr std::string_view kSeenKey = "DUNGON_MODEL_UNLOCK";
  const bool open = ContrastTest::AddDungeonExpedition() && HighestLevel() >= UIBookMarkPanel::DUNGEON_OPEN_LEVEL;
  btnDungon->SetActive(open);
  // The guide appears only the first time the button is open. The key is stored before the guide
  // is shown, so later visits return here.
  if (!open || engine::Preferences::Has(kSeenKey)) return;
  engine::Preferences::SetInt(kSeenKey, 1);
  goGuide->SetActive(true);
}

void GameBGView::OnFirstFrame() {
  m_btnWeapon->SetActive(ContrastTest::IsNoStab());
  BtnEvaluate->SetActive(Global::assessmentLevel() >= 0);
  // The entrance clip plays only when the player comes from the splash scene, not on a return from
  // elsewhere.
  if (Global::preScene == SceneName::SplashScene) PlayAni();
  CloseShopPanels();
  // Cleared before loading, so that true means this load has finished. The callback has no owner
  // and captures nothing, so it does not depend on this view.
  isAddArsenal_upgradeOver = false;
  GlobalDataSource::Instance().AdditiveLoadScene(SceneName::Arsenal_upgrade,
                                                 {nullptr, [] { isAddArsenal_upgradeOver = true; }});
}

void GameBGView::OnDisable() {
  isAddArsenal_upgradeOver = false;
  BattleDataSource& battle = BattleDataSource::Instance();
  // With the flag cleared, the next Refresh() shows full balances. Resetting the sequence drops
  // its steps, so none of them is resumed against this lobby.
  battle.isLevelEnd = false;
  battle.MainMapShowController().Reset();
}

void GameBGView::PlayAni() {
  constexpr std::string_view kClip = "EnterMapViewAni";
  constexpr float kSpeed = 0.7f;
  ani->PlaybackOf(kClip).speed = kSpeed;
  ani->Play(kClip);
}

// The hand comes back each time this event fires until OnClickBtnTask() clears the guide flag.
void GameBGView::AnimationEnd() {
  if (!TaskManager::Instance().IsOpenTask() || !Player::Instance().HasNeedGuid(Global::GuidType::Task)) return;
  // Half the button's size is an offset from its origin: 200 by 100 gives (100, 50), the upper
  // right corner if the pivot is centred. The point goes through world space because the hand is
  // parented to this object and placed in its local coordinates.
  const engine::Vec3 corner = btnTask->PointToWorld({engine::RectTransform::AreaOf(*btnTask).Size() / 2.0f, 0});
  FingerGuide::ShowGuideHand(&Object(), Object().PointToLocal(corner), FingerGuide::FingerDirection::Right, false);
}

// After a battle the cached gains are held back from the counters: a balance of 500 with 80 cached
// shows 420, and 500 once isLevelEnd is false.
void GameBGView::Refresh() {
  const BattleDataSource& battle = BattleDataSource::Instance();
  SetGoldNumber(Player::Instance().Dollars() - (battle.isLevelEnd ? battle.cacheGoldNumber : 0));
  SetDiamondNumber(Player::Instance().Diamonds() - (battle.isLevelEnd ? battle.cacheDiamondNumber : 0));
}

void GameBGView::SetGoldNumber(int dollars) { dollarTxt->text = BattleDataSource::Numdispose(dollars); }

void GameBGView::SetDiamondNumber(int diamonds) { diamondTxt->text = BattleDataSource::Numdispose(diamonds); }

void GameBGView::RefreshTaskRedPoint() {
  if (!TaskManager::Instance().IsOpenTask()) return;
  // One marker serves both kinds of task, so it goes out only when neither has anything to report.
  taskRedPoint->SetActive(Player::Instance().IsDailyTaskRedPoint() || Player::Instance().IsMainTaskRedPoint());
}

void GameBGView::showWinOrLoseBg(const Qel::Data::PlayerShootParam& result) {
  bgImg->sprite = result.winLose == Qel::Data::WinOrLose::Win ? winBg : loseBg;
  bgImg->Object().SetActive(true);
}

void GameBGView::OnClickBtnWeapon() {
  if (StabClose::single) StabClose::single->OnClickWeapon();
}

void GameBGView::OnClickBtnEvaluate() {
  UIManager::CancelCurrCoroutine();
  Qel::Sound::PlayClick();
  // The panel is given the level after the highest one, so 12 becomes 13.
  engine::Spawn("UnPack/EvaluationOfPromptNew")->Get<ToEvaluate>()->level = HighestLevel() + 1;
}

void GameBGView::OnClickBtnADGold() {
  LeaveLobby();
  const corvane::LevelDefine* level = Tables().GetLevelByID(HighestLevel(), &Tables().Level.front());
  // The base amount is the sum of the level's three star rewards: 100, 50 and 50 make 200.
  engine::Spawn("Prefabs/UI/AdGetGoldPanel")->Get<AdGetGoldPanel>()->goldBaseNumber =
      level->coinsStar1 + level->coinsStar2 + level->coinsStar3;
}

void GameBGView::OnClickBtnDungon() {
  LeaveLobby();
  engine::Spawn("Prefabs/UI/DungonCanvas");
}

void GameBGView::EnterAdReward() {
  Qel::Sound::PlayClick();
  LeaveLobby();
  engine::Spawn("UnPack/AdRewardPanel");
}

void GameBGView::OnClickBtnLottery() {
  Qel::Sound::PlayClick();
  LeaveLobby();
  engine::Spawn("Prefabs/UI/LotteryPanel");
}

// The lobby stays alive under the task panel, so the guide hand has to be removed here, and its
// flag cleared to keep it from returning.
void GameBGView::OnClickBtnTask() {
  UIManager::CancelCurrCoroutine();
  Qel::Sound::PlayClick();
  engine::Spawn("UnPack/TaskPanel");
  FingerGuide::CloseGuid();
  Player::Instance().SetGuid(Global::GuidType::Task, false);
}

// Cancels the running coroutine before the objects go, and resets the current level to 0. The
// bookmark panel is destroyed separately and may be absent, while gameView must be set.
void GameBGView::LeaveLobby() {
  UIManager::CancelCurrCoroutine();
  Global::SetCurrLevel(0);
  if (gameView->uiBookMarkPanel) gameView->uiBookMarkPanel->Object().Destroy();
  gameView->Object().Destroy();
  UIManager::HandleTempCurrency();
}
