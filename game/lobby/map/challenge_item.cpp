/*
 * Fills a reusable map cell with one of four looks and answers its taps. A stage record without
 * challenge data becomes a gun stage; the others become a hunt, a timed level or a normal level,
 * according to the tables. Setting up a record first opens the cell, then the look or the level's
 * standing may close it through `Refuse`, which stores the tip that `OnClick` shows instead of
 * entering. Player progress decides the standing, while the global current level decides which
 * cell is animated and which one sends off the pending currency.
 */
#include "game/lobby/map/challenge_item.h"

#include "engine/animation/clip_player.h"
#include "engine/base/format.h"
#include "engine/render/sprite.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registration.h"
#include "engine/tween/tween.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "game/core/global.h"
#include "game/core/local_data/player_proxy.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/state/global_data_source.h"
#include "game/data/state/ui_manager.h"
#include "game/data/tables/data_manager.h"
#include "game/hud/currency/currency_ani_ctrl.h"
#include "game/lobby/entry/to_evaluate.h"
#include "game/lobby/map/stars.h"
#include "game/lobby/shell/level_start.h"
#include "game/ui/framework/global_constans.h"
#include "game/ui/toasts/alert_tips.h"

using corvane::LevelDefine;
using engine::Ref;
using Qel::Data::PlayerProxy;
using Qel::Data::ShootPhase;

ENGINE_REGISTER(ChallengeItem, OnClick);

namespace {

constexpr int kHuntText = 40007;
constexpr int kPassLevelFirstText = 60019;
constexpr int kPassHuntFirstText = 60020;
constexpr int kAlreadyPassedText = 60021;

bool IsHunt(const LevelDefine& level) { return Global::GameType{level.gameType} == Global::GameType::Animal; }

int HighestLevel() { return PlayerProxy::Instance().maxlevel(); }

engine::Asset<engine::Sprite> LevelIcon(const LevelDefine& level) {
  if (level.AnimalIcon.empty()) return nullptr;
  const auto atlas = GlobalDataSource::Instance().GetAsset(Ludra::PoolType::UI_Game, Ludra::UIAtlas::AnimalIcon);
  return atlas->GetSprite(level.AnimalIcon);
}

/// The image is hidden for a level that has no icon.
void ShowLevelIcon(engine::Image& image, const LevelDefine& level) {
  image.Object().SetActive(!level.AnimalIcon.empty());
  if (!level.AnimalIcon.empty()) image.sprite = LevelIcon(level);
}

}  // namespace

void ChallengeItem::PrepareIcon(int levelID) {
  const LevelDefine* level = Tables().GetLevelByID(levelID);
  // An unknown level and a level that names no icon both come out as null here, so neither
  // prepares anything.
  if (const auto icon = level ? LevelIcon(*level) : nullptr) icon->PrepareTexture();
}

void ChallengeItem::ConfigureCellData(std::shared_ptr<StageWrapperData> wData, Ref<CurrencyAniCtrl> currencyAni) {
  // Must come before the looks below, which may refuse the tap again. A reused cell would
  // otherwise keep the refusal of its previous level.
  m_isCanClick = true;
  // A gun stage gets 0 in both, and `OnLevelEnter` opens no panel for 0.
  m_LevelID = id = wData->challengeData ? wData->challengeData->ID : 0;
  if (!wData->challengeData) return ShowGunStage(wData->stageInsertIndex);

  // The level of a challenge record must have a row in the level table.
  const LevelDefine& level = *Tables().GetLevelByID(id);
  if (IsHunt(level)) {
    ShowHunt(level);
    // A hunt has its own rule for being open and returns here, so it takes no part in the standing
    // or the currency flight below.
    return GuardHunt(level);
  }
  const int next = HighestLevel() + 1;
  // With 7 as the highest level, 7 is passed, 8 is current and 9 is closed.
  const Standing standing = id < next ? Standing::Passed : id == next ? Standing::Current : Standing::Closed;
  if (Global::Enum_ConstraintType{wData->challengeData->ConstraintType} == Global::Enum_ConstraintType::Time) {
    ShowTimedLevel(level, standing);
  } else {
    ShowCommonLevel(level, standing);
  }
  ShowStanding(standing);
  FlyInPendingCurrency(currencyAni);
}

// Levels that are unknown or no hunt leave the cell as it was. `id` and the click state are not
// touched: on a new cell they are 0 and true, so a tap goes straight to `OnLevelEnter` with the
// hunt's number.
void ChallengeItem::UpdateLevelItem(int levelID) {
  const LevelDefine* level = Tables().GetLevelByID(levelID);
  if (!level || !IsHunt(*level)) return;
  m_LevelID = levelID;
  ShowHunt(*level);
  BattleDataSource::Instance().animalHeadIconName = level->AnimalIcon;
}

void ChallengeItem::ShowLook(const Ref<engine::SceneObject>& look) {
  for (const auto& each : {go_Common, go_Time, go_Gun, go_Animal}) each->SetActive(each == look);
}

void ChallengeItem::ShowGunStage(int stageInsertIndex) {
  ShowLook(go_Gun);
  gun_normal->SetActive(HighestLevel() >= stageInsertIndex);
  gun_gray->SetActive(HighestLevel() < stageInsertIndex);
}

void ChallengeItem::ShowHunt(const LevelDefine& level) {
  ShowLook(go_Animal);
  const ShootPhase medal = PlayerProxy::Instance().getMedal(level.ID);
  // Any medal other than None and Fail counts as a passed hunt.
  mapItemBG->sprite = medal == ShootPhase::None   ? btn_laterAnimal
                      : medal == ShootPhase::Fail ? btn_FailAnimal
                                                  : btn_PassAnimal;
  ShowLevelIcon(*iconImage, level);
  levelIDText->text = engine::Format(Global::GetLanguage(kHuntText, "HUNT {0:D2}"), level.realID);
}

void ChallengeItem::GuardHunt(const LevelDefine& level) {
  constexpr int kFirstHunt = GlobalDataSource::kFirstAnimalLevel;
  const int opensAt = Ludra::GlobalConstans::minAnimalOpenLevel();
  // The lower bound makes the first hunt the next one for a player whose highest hunt is still 0.
  const int next = std::max(PlayerProxy::Instance().maxlevelAnimal() + 1, kFirstHunt);
  if (HighestLevel() >= opensAt && id <= next) return;
  // The first hunt's tip names the normal level that opens hunting. A later hunt's tip names the
  // hunt before it by its displayed number, so the one shown as 5 asks for 4.
  Refuse(id == kFirstHunt ? engine::Format(Global::GetLanguage(kPassLevelFirstText), opensAt)
                          : engine::Format(Global::GetLanguage(kPassHuntFirstText), level.realID - 1));
}

void ChallengeItem::ShowTimedLevel(const LevelDefine& level, Standing standing) {
  const bool passed = standing == Standing::Passed;
  ShowLook(go_Time);
  bg_Time->sprite = passed ? btn_Pass_time : standing == Standing::Current ? btn_curr_time : btn_later_time;
  bg_Time->SetNativeSize();
  text_Time->text = text_time_open->text = std::to_string(level.realID);
  // Both texts hold the same number, and the standing picks the one that is seen.
  text_Time->SetEnabled(!passed);
  text_time_open->SetEnabled(passed);
  // Unlike a normal level, a timed level can't be entered again once passed. A closed one is
  // refused later, in `ShowStanding`.
  if (passed) Refuse(Global::GetLanguage(kAlreadyPassedText));
}

void ChallengeItem::ShowCommonLevel(const LevelDefine& level, Standing standing) {
  ShowLook(go_Common);
  bg_Common->sprite = standing == Standing::Passed ? btn_Pass : standing == Standing::Current ? btn_curr : btn_later;
  text_Common->text = std::to_string(level.realID);
  ShowLevelIcon(*levelIcon, level);
  SetLevelType(level, standing == Standing::Closed);
  ShowMedal(id == unrevealedLevel);
}

void ChallengeItem::SetLevelType(const LevelDefine& level, bool closed) {
  const Global::WeaponType weapon{level.fittedWeapon};
  const bool isShotgun = weapon == Global::WeaponType::Shotgun_Range;
  levelInfoImg->Object().SetActive(isShotgun || weapon == Global::WeaponType::Riflt_Range);
  // For any other weapon the badge is inactive, so it doesn't matter that this still picks a
  // sprite.
  levelInfoImg->sprite =
      isShotgun ? (closed ? weapon_sprayer_black : weapon_sprayer) : (closed ? weapon_common_black : weapon_common);
}

// Hiding goes through alpha and scale and not through the active flag, so a prize that was won is
// active even while it can't be seen. Every call sets alpha and scale in both directions, because
// the cell may come from a level where they differed.
void ChallengeItem::ShowMedal(bool hidden) {
  const ShootPhase medal = PlayerProxy::Instance().getMedal(id);
  const bool crowned = medal == ShootPhase::Crown;
  const auto show = [hidden](engine::SceneObject& prize, bool won) {
    prize.SetActive(won);
    prize.SetLocalScale(1);
    for (const auto& image : prize.GetAllInChildren<engine::Image>()) image->SetAlpha(hidden ? 0 : 1);
  };
  // A reveal that was cut short must not go on in the cell's next level.
  go_Common->Get<engine::ClipPlayer>()->Stop();
  Medal->SetActive(StarsOf(medal) > 0);
  show(*Medal->Child("Crown"), crowned);
  Medal->Child("StarGray")->SetActive(!crowned);
  Medal->Child("StarGray")->SetLocalScale(hidden ? 0 : 1);
  // Two stars activate the siblings 0 and 1. A crown takes the place of the whole row.
  for (const auto& star : Medal->Child("Star")->Children())
    show(*star, !crowned && star->SiblingIndex() < StarsOf(medal));
}

void ChallengeItem::ShowStanding(Standing standing) {
  // Closed level 12 asks the player to pass 11.
  if (standing == Standing::Closed) Refuse(engine::Format(Global::GetLanguage(kPassLevelFirstText), id - 1));
  const bool invites = standing == Standing::Current && Global::currLevel() == 0;
  // With 7 as the highest level and 8 as the current one, cell 7 plays the animation and cell 8
  // does not, since cell 8 invites only while no current level is set.
  const bool wasJustLeft = id == HighestLevel() && Global::currLevel() == id + 1;
  if (invites || wasJustLeft) ani->Play("ButtonUnlockAni");
}

// Only `ConfigureCellData` makes the cell clickable again.
void ChallengeItem::Refuse(std::string tip) {
  m_isCanClick = false;
  m_unlockTipContent = std::move(tip);
}

void ChallengeItem::FlyInPendingCurrency(Ref<CurrencyAniCtrl> currencyAni) {
  constexpr float kForgetLevelDelay = 0.1f, kFlyDelay = 0.3f;
  if (!currencyAni || Global::currLevel() == 0 || !UIManager::HasTempCurrency()) return;
  // Just one level's cell sends the currency off: with a current level of 8 it is cell 7, or cell
  // 8 if `NextIsMachine` is set.
  if (id != Global::currLevel() - (Global::NextIsMachine ? 0 : 1)) return;
  // The current level is cleared after a delay, so cells that are set up in the same pass can
  // still compare themselves with it. Once it is 0, the check at the top keeps a later setup from
  // starting another flight.
  engine::Tween::Delay(nullptr, kForgetLevelDelay, [] { Global::SetCurrLevel(0); });
  engine::Tween::Delay(this, kFlyDelay, [this, currencyAni] { currencyAni->PlayCurrencyAni(this); }).On(&Object());
}

void ChallengeItem::OnClick() {
  if (!m_isCanClick) return AlertTips::ShowTips(m_unlockTipContent);
  UIManager::CancelCurrCoroutine();
  // A cell without a record has to be let through by its own test, or it would match an
  // `assessmentLevel` of 0. For the assessment level the prompt opens instead and is given this
  // cell.
  if (id == 0 || id != Global::assessmentLevel()) return OnLevelEnter();
  engine::Spawn("UnPack/EvaluationOfPromptNew")->Get<ToEvaluate>()->item = this;
}

void ChallengeItem::OnLevelEnter() {
  if (m_LevelID != 0) LevelStart::OpenPanel(m_LevelID);
}

void ChallengeItem::ShowPressed(bool pressed) {
  constexpr float kPressedScale = 1.05f;
  btn->SetLocalScale(pressed ? kPressedScale : 1);
  OnClicklight->SetEnabled(pressed);
}
