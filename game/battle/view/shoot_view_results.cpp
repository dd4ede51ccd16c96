/*
 * Takes the battle screen from play to its result panel. The quit and fail paths first close the
 * battle's widgets; the panel is then either opened by tag after a delay kept by the mediator, or
 * spawned at once and told the result when this view has faded out. The win, crown and countdown
 * settlements skip that closing step and give the spawned panel a link back to this view before
 * they start it.
 */
#include "engine/render/sprite_page.h"
#include "engine/scene/object_template.h"
#include "engine/widget/graphic.h"
#include "engine/widget/rect_transform.h"
#include "game/battle/flow/shoot_mediator.h"
#include "game/battle/records/player_info.h"
#include "game/battle/view/shoot_view.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/state/ui_manager.h"
#include "game/hud/settlement/countdown_settlement.h"
#include "game/hud/settlement/crown_settlement_panel.h"
#include "game/hud/settlement/game_win_settle.h"
#include "game/hud/waves/target_state_contrl_ui.h"
#include "game/modes/dungeon/dungon_settle_panel.h"
#include "game/modes/ranking/ranking_settle_panel.h"
#include "game/rewards/draw/reward_info_contrl.h"
#include "game/ui/framework/ui_base_controller.h"

namespace {

using engine::Tween;
using Ludra::UITag;

constexpr float kPanelDelay = 1;
constexpr float kWinPanelDelay = 2;
constexpr float kQuickSlide = 0.3f;

void Open(UITag tag) { Ludra::UIBaseController::Instance()->OpenControllerr(tag); }

void SlideOffTop(engine::RectTransform& widget, float seconds) {
  constexpr float kAboveScreen = 330;
  Tween::MoveAnchored(&widget.Object(), {widget.AnchoredPosition().x, kAboveScreen}, seconds);
}

}  // namespace

void ShootView::CloseWidgets() {
  // The end panels open a second or two after this, and their multipliers draw from the rewards page, which a battle
  // otherwise sends only once a gold badge or a widened spread is about to show. It goes in parts, so that no decoded
  // copy lies beside all that the battle holds at its end.
  engine::SpritePage::SendInParts("rewards");
  // These three may be absent in a battle, but targetStateContrlUI is used unchecked and must be
  // set by now.
  if (gobuff) gobuff->SetActive(false);
  if (goHand) goHand->SetActive(false);
  if (rewardCtrl) rewardCtrl->OnSettle();
  targetStateContrlUI->OnGameOver();
  // The panel is still to come, so the weapon button is locked for the wait; this call leaves it
  // visible.
  AllowWeaponSwitch(false);
}

void ShootView::QuitBattleAni() {
  CloseWidgets();
  // The tag is chosen now and captured by value, so the delayed call does not touch this view. A
  // timed battle waits 1 second, another one 2.
  const UITag panel = IsTimed() ? UITag::CountDownPanel : UITag::BattleBalancePanel;
  mMediator->Later(IsTimed() ? kPanelDelay : kWinPanelDelay, [panel] { Open(panel); });
}

void ShootView::OnFail() {
  CloseWidgets();
  // A recorded reason has its own panel, which opens at once; without one, the panel follows after
  // 1 second whether the battle is timed or not.
  if (BattleDataSource::Instance().failReason != FailReason::None) return Open(UITag::FailReason);
  const UITag panel = IsTimed() ? UITag::CountDownPanel : UITag::BattleBalancePanel;
  mMediator->Later(kPanelDelay, [panel] { Open(panel); });
}

void ShootView::OnDungonQuit(bool isWin, engine::Action<> callBack) {
  CloseWidgets();
  const auto panel = engine::Spawn("Prefabs/UI/DungonSettlePanel")->Get<DungonSettlePanel>();
  // The panel exists from here on but learns the outcome only when the fade ends, about 1.3
  // seconds later (1 of waiting, 0.3 of fading). CurPlayer() is read at that moment, while isWin
  // and callBack are copies taken now.
  FadeOutThen({this, [=, this] { panel->OnDungonSettle(CurPlayer(), isWin, callBack); }});
}

void ShootView::OnRankingQuit(bool isWin, engine::Action<> callBack) {
  CloseWidgets();
  const auto panel = engine::Spawn("Prefabs/UI/RankingSettlePanel")->Get<RankingSettlePanel>();
  FadeOutThen({this, [=, this] { panel->ShowWinOrFail(CurPlayer(), isWin, callBack); }});
}

void ShootView::FadeOutThen(engine::Action<> opener) {
  HideWindWidgets();
  // The fade below works on the whole view, so the view needs its group alpha first.
  Object().GetOrAdd<engine::GroupAlpha>();
  tweenDungonSettle = Tween::Alpha(&Object(), 0, kQuickSlide).After(kPanelDelay).Then(this, std::move(opener));
}

void ShootView::OnSettle() {
  constexpr float kSeconds = 0.5f;
  constexpr float kBesideScreen = 150;
  // The top bar keeps its x and the weapon button its y, so each leaves the screen in a straight
  // line.
  SlideOffTop(*rectTop, kSeconds);
  Tween::MoveAnchored(btn_weapon, {kBesideScreen, engine::RectTransform::Of(*btn_weapon).AnchoredPosition().y},
                      kSeconds);
  HideWindWidgets();
}

void ShootView::SettleOfWin(const Qel::Data::PlayerShootParam& param, engine::Action<> callBack) {
  const auto panel = engine::Spawn("UnPack/SettlePanelOfWinNew")->Get<GameWinSettle>();
  panel->view = this;
  HideWindWidgets();
  panel->SettleAniPlay(param, std::move(callBack));
}

void ShootView::SettleOfCrown(const Qel::Data::PlayerShootParam& param, engine::Action<> callBack) {
  const auto path = UIManager::isNewCrownSettle ? "UnPack/SettlePanelOfCrownNew" : "UnPack/SettlePanelOfCrown";
  // Spawned beneath this view, unlike the win and countdown panels, which are given no parent.
  const auto panel = engine::Spawn(path, &Object())->Get<CrownSettlementPanel>();
  panel->view = this;
  panel->OnCrownEnter(param, *proChallengData, std::move(callBack));
}

void ShootView::CountdownLevelSettle(const Qel::Data::PlayerShootParam& param) {
  const auto panel = engine::Spawn("UnPack/CountDowSettle")->Get<CountdownSettlement>();
  panel->view = this;
  // The currency is settled before the box moves. The box then changes parent, and grows and
  // travels over the same 0.3 seconds, so both end together; on arrival it is hidden and the
  // panel's own entrance takes over.
  panel->OnSettleCurrency(param);
  boxTrans->SetParent(panel->parents);
  Tween::Scale(boxTrans, 1, kQuickSlide);
  Tween::Move(boxTrans, panel->rectTrans->Position(), kQuickSlide).Then(this, [this, panel] {
    SlideOffTop(*rectTop, kQuickSlide);
    panel->PalyEnterAni();
    boxTrans->SetActive(false);
  });
}
