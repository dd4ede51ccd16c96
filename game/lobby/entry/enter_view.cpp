/*
 * Shows a level's pre-battle panel and runs its bonus box. showEnterView sets the constraint and
 * weapon type, which later decide what the box holds, and compares the level with getAwardLevel to
 * choose how the panel opens. OnClickAd opens the box free or after an advert, and FillBox leaves
 * the result in Global::awardDic and, for a shotgun, in the player's range ratio. Play closes the
 * panel and hands the challenge to the loader if stamina admits it.
 */
#include "game/lobby/entry/enter_view.h"
#include "game/ui/kit/language_label.h"

#include "engine/animation/clip_player.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/message/bus.h"
#include "engine/render/sprite.h"
#include "engine/scene/registration.h"
#include "engine/tween/tween.h"
#include "engine/widget/button.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "game/core/global.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/save/player.h"
#include "game/data/tables/data_manager.h"
#include "game/hud/widgets/purchase_tip.h"
#include "game/lobby/stamina/physical_contrl.h"
#include "game/rewards/draw/random_draw_manager.h"
#include "game/services/adverts/ad_types.h"
#include "game/services/analytics/kpt_ext.h"

using WeaponType = GlobalTypes::WeaponType;

namespace {

constexpr std::string_view kEnterClip = "EnterLevelAni_1";
constexpr std::string_view kLeaveClip = "EnterLeveLdisappearAni";
constexpr std::string_view kBoxOpenClip = "Level_Box_open";
constexpr std::string_view kBoxBulletClip = "Level_Box_bullet";
constexpr std::string_view kLockTipClip = "UnlockTipsAni";
constexpr int kTimedConstraint = 1;
constexpr float kAdvertPatience = 5;
constexpr float kPlayAfterFreeBox = 0.5f;
constexpr int kMostBoxSteps = 3;
constexpr int kSecondsPerStep = 5, kRangePercentPerStep = 5;

}  // namespace

ENGINE_REGISTER(EnterView, CloseSelf, OnClickAd, OnClickPlay);

void EnterView::Verify() {
  mainAni->Require({kEnterClip, kLeaveClip});
  ani->Require({kBoxOpenClip, kBoxBulletClip, kLockTipClip});
}

void EnterView::OnFirstFrame() {
  btnClose->clicked.Add(this, [this] { CloseSelf(); });
  btnAD->clicked.Add(this, [this] { OnClickAd(); });
  btnPlay->clicked.Add(this, [this] { OnClickPlay(); });
}

void EnterView::showEnterView(const corvane::ChallengeDataDefine& challenge, LoadScene loadScene) {
  constraintType = challenge.ConstraintType;
  if (constraintType == kTimedConstraint) horizontalStripe->sprite = horizontalStripeRed;
  StageNum->text = std::to_string(challenge.ID);
  // Sets the range back to normal, so that a bonus from an earlier box doesn't carry over into
  // this battle.
  corvane::Player::Instance().SetShotgunRangeRatio(1);
  // If the level has no row, the weapon type keeps its default and the picture is left as it was.
  if (const auto* level = Tables().GetLevelByID(challenge.ID)) ShowWeaponType(level->fittedWeapon);
  EnterAniPlay(challenge.ID);
  _challenge = &challenge;
  _loadScene = std::move(loadScene);
}

void EnterView::ShowWeaponType(int fittedWeapon) {
  type = WeaponType{fittedWeapon};
  weaponType->sprite = type == WeaponType::Shotgun ? sprayer : commonWeapon;
  weaponType->SetNativeSize();
}

// With getAwardLevel at 7, level 6 plays the default clip, level 7 hides Play until the free box
// has been opened, and level 8 shows Play at once.
void EnterView::EnterAniPlay(int level) {
  if (level < getAwardLevel) {
    mainAni->Play();
    return;
  }
  btnPlay->Object().SetActive(level != getAwardLevel);
  RandomDrawManager::TurnLight(lightCircul);
  ani->Play(kBoxOpenClip);
  mainAni->Play(kEnterClip);
}

void EnterView::OnClickAd() {
  if (!_challenge) return;
  if (_challenge->ID < getAwardLevel) {
    ani->Play(kLockTipClip);
    return;
  }
  if (_challenge->ID == getAwardLevel) {
    // Switched off before the box opens, so that it gives one bonus per panel.
    btnAD->interactable = false;
    OnPlayBoxOpenAni();
    engine::Tween::Delay(this, kPlayAfterFreeBox, [this] { btnPlay->Object().SetActive(true); }).On(&Object());
    return;
  }
  // A second tap during the wait would otherwise start another request.
  if (adCor.IsPending()) return;
  SetAdvertLoading(true);
  adCor.Start(this, kAdvertPatience, [this](bool watched) {
    SetAdvertLoading(false);
    // Without a watched advert the button stays usable, so the player can try again.
    if (!watched) return Global::TipOfNoEnoughCoin()->TipsOfNoAd();
    corvane::KPTExt::LogRewardedAd("", corvane::RewardedAdType::Roller);
    btnAD->interactable = false;
    OnPlayBoxOpenAni();
  });
}

void EnterView::SetAdvertLoading(bool isLoading) {
  loading->SetActive(isLoading);
  play->SetActive(!isLoading);
}

void EnterView::OnPlayBoxOpenAni() {
  const float length = ani->Play(kBoxBulletClip);
  // Play returns the clip's length, so the sound falls at the middle of the opening.
  engine::Tween::Delay(this, length / 2, [] {
    Qel::Sound::SoundManager::Instance().Play("SE_BINGOBOARD");
  }).On(&Object());
  FillBox();
}

void EnterView::FillBox() {
  // The + 1 lets the draw reach kMostBoxSteps itself, which gives 1, 2 or 3 steps.
  const int steps = engine::Random::Range(1, kMostBoxSteps + 1);
  const int level = _challenge->ID;
  auto& awards = Global::awardDic;
  // Clearing first leaves the bonus of this level as the sole entry, even if earlier ones were
  // never used.
  awards.clear();
  // The time limit is tested before the weapon, so a timed level gives seconds whatever the
  // weapon. For 2 steps the badge reads +10s on a timed level, X2 for a rifle and +10% for a
  // shotgun. The stored number is 10, 2 or 10, in seconds, bullets or percent, so a reader of
  // awardDic has to know the kind of level.
  if (constraintType == kTimedConstraint) {
    ShowAward(*award_time, engine::Format(Translated("{0}s"), engine::Format("+{0}", steps * kSecondsPerStep)));
    awards[level] = steps * kSecondsPerStep;
  } else if (type == WeaponType::Riflt) {
    ShowAward(*award_bullet, engine::Format("X{0}", steps));
    awards[level] = steps;
  } else if (type == WeaponType::Shotgun) {
    const int percent = steps * kRangePercentPerStep;
    ShowAward(*award_range, engine::Format("+{0}{1}", percent, "%"));
    // The range grows by what the badge says.
    corvane::Player::Instance().SetShotgunRangeRatio(1 + percent / 100.0f);
    awards[level] = percent;
  }
}

void EnterView::ShowAward(engine::SceneObject& badge, const std::string& text) {
  badge.SetActive(true);
  badge.ChildAt(0)->Get<engine::Text>()->text = text;
}

void EnterView::OnClickPlay() {
  Qel::Sound::SoundManager::Instance().Play("UI_BUTTON");
  OnEnterLevel();
  engine::Bus::Broadcast("UI_OPEN", corvane::UIEnum::Battle);
}

void EnterView::OnEnterLevel() {
  // Gone by the next frame either way, so that a second tap starts nothing.
  Object().Destroy();
  // On refusal the panel is gone all the same and the level isn't loaded.
  if (!PhysicalContrl::AdmitsOrOffersRefill()) return;
  if (_challenge) _loadScene(_challenge);
}

void EnterView::CloseSelf() {
  // The object lives on until the leaving clip has run its length.
  engine::Tween::Delay(this, mainAni->Play(kLeaveClip), [this] { Object().Destroy(); }).On(&Object());
}
