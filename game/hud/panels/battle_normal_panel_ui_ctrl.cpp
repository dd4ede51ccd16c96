/*
 * Drives the HUD of a level scored by its bullets. Messages registered in Init refresh the score
 * line, the name plate and the scope picture, while OnFrame moves the score line on. OnEnter lends
 * the battle a settlement callback, through which the bullet column plays its end animation; that
 * animation's callbacks turn a bullet count into score and report the end of the match. OnExit
 * takes the settlement callback back.
 */
#include "game/hud/panels/battle_normal_panel_ui_ctrl.h"

#include "engine/routine/time.h"
#include "engine/widget/text.h"
#include "game/battle/records/player_info.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/attributes/cache_data_class.h"
#include "game/data/state/battle_data_source.h"
#include "game/targets/conditions/condition_manager.h"
#include "game/ui/animation/clip_relay.h"
#include "game/ui/framework/global_constans.h"

using Ludra::GlobalConstans;

namespace {

const auto kRegistered = Ludra::ControllerType::Of<BattleNormalPanelUICtrl>(Ludra::UITag::BattleNormal);

// Called from the end animation with a bullet count. The bonus is a float and loses its fraction
// on the cast: at a magnification of 1.5, bullets worth 15 make 22.5 and add 22.
void BulleCallBack(int count) {
  BattleDataSource& battle = BattleDataSource::Instance();
  const float bonus =
      corvane::CacheDataClass::GetScoreMagnification() * static_cast<float>(count * GlobalConstans::BulletValue);
  AnimationManager::Instance().SenAnimationPlayMessage(GlobalConstans::BattleNormalCrownAni);
  battle.SetCurrentScore(battle.CurrentScore() + static_cast<int>(bonus));
  Qel::Sound::SoundManager::Instance().Play("SE_GETCURRENCY");
}

void AllBulletAnimalEndCallBack() { BattleDataSource::Instance().matchEnd(); }

}  // namespace

void BattleNormalPanelUICtrl::Init(engine::Ref<engine::SceneObject> root) {
  using enum Ludra::UIMessageContent;
  BattlePanel::Init(root);
  scoreLine.emplace(*Child("parent/Line/Line (1)"));
  // The crown comes from scoreLine, so that has to be built first.
  s_bulletShowClass.emplace(Child("parent/BulletPoint"), scoreLine->Crown());
  s_bulletShowClass->isInfinite = false;
  s_itemUseUIClass.emplace(*this, BattleDataSource::Instance().curPlayer->levelItemIDList);
  scope.Init(*root);
  AddMessage(UpdateBattleScore, [this] { scoreLine->SetScoreAni(); });
  AddMessage(UpdateObjectName, [this] { SetName(); });
  AddMessage(SetScopeImage, [this](bool shown) { scope.Show(shown); });
}

void BattleNormalPanelUICtrl::OnEnter() {
  scoreLine->Snap();
  s_bulletShowClass->ShowBattleBullets(false);
  BattleDataSource::Instance().settlementBullet = {this, [this] { SettleBullets(); }};
  ConditionManager::Instance().CreatTimer();
  s_itemUseUIClass->Start();
}

void BattleNormalPanelUICtrl::OnFrame() { scoreLine->Advance(engine::Time::UnscaledDelta()); }

void BattleNormalPanelUICtrl::OnExit() {
  BattleDataSource::Instance().settlementBullet = nullptr;
  Child("Name")->SetActive(false);
}

void BattleNormalPanelUICtrl::Destroy() {
  BattlePanel::Destroy();
  scope.Destroy();
}

void BattleNormalPanelUICtrl::SetName() {
  const BattleDataSource& battle = BattleDataSource::Instance();
  // An empty name hides the whole plate, its score included.
  Child("Name")->SetActive(!battle.lookObjectName.empty());
  Find<engine::Text>("Name/Text")->text = battle.lookObjectName;
  Find<engine::Text>("Name/Score")->text = battle.lookObjectScore;
}

void BattleNormalPanelUICtrl::SettleBullets() {
  // Both callbacks are free functions without an owner and reach only singletons, so they do not
  // depend on the panel.
  if (IsAlive()) s_bulletShowClass->PlayEndAnimation({nullptr, AllBulletAnimalEndCallBack}, {nullptr, BulleCallBack});
}
