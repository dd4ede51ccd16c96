/*
 * Plays a level's award as a short scene and applies its effect when the ball lands.
 * CheckCurrAward looks the award up in Global::awardDic and picks one of three rewards, each of
 * which fills the label and hands PlayAni a destination and a callback. PlayAni then runs across
 * frames and clears the dictionary once the callback is done.
 */
#include "game/hud/awards/award_info.h"

#include "engine/base/format.h"
#include "engine/render/camera.h"
#include "engine/render/effects/world_sprite.h"
#include "engine/render/sprite.h"
#include "engine/scene/registration.h"
#include "engine/tween/tween.h"
#include "engine/widget/canvas.h"
#include "engine/widget/image.h"
#include "engine/widget/text.h"
#include "game/battle/flow/static_object_manager.h"
#include "game/battle/view/shoot_view.h"
#include "game/core/global.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/tables/data_manager.h"

using engine::Tween;
using Qel::Sound::SoundManager;

ENGINE_REGISTER(AwardInfo);
ENGINE_REGISTER(AniamtionAudioEvent, PlaySound);

void AwardInfo::CheckCurrAward(const corvane::ChallengeDataDefine& proChallengData) {
  const auto award = Global::awardDic.find(proChallengData.ID);
  // isEnter is set only when an award was found, because the second test is skipped otherwise.
  // Both refusals also empty the dictionary.
  if (award == Global::awardDic.end() || std::exchange(isEnter, true)) return Global::awardDic.clear();
  shootView = Object().GetInParents<ShootView>();
  type = Global::WeaponType{Tables().GetLevelByID(proChallengData.ID)->fittedWeapon};
  mark->SetActive(true);
  // The time limit decides first, so a timed shotgun level gives seconds and not range.
  if (Global::Enum_ConstraintType{proChallengData.ConstraintType} == Global::Enum_ConstraintType::Time) {
    OnRewardTime(award->second);
  } else if (type == Global::WeaponType::Shotgun) {
    OnRewardAttackRange(award->second);
  } else if (type == Global::WeaponType::Riflt) {
    OnRewardTheBullets(award->second);
  }
}

void AwardInfo::OnRewardTime(int vaule) {
  constexpr float kFlight = 0.5f;
  Label(awardTime, engine::Format("+{0}{1}", vaule, "s"));
  // vaule is captured by copy, since the callback runs after this method has returned.
  Start(PlayAni(kFlight, countDownPos->Position(), [this, vaule] { shootView->OnRewardTime(vaule); }));
}

void AwardInfo::OnRewardTheBullets(int vaule) {
  constexpr float kFlight = 0.7f;
  Label(awardBullet, engine::Format("+{0}", vaule));
  Start(PlayAni(kFlight, bulletCountPos->Position(), [this, vaule] { shootView->OnRewardBulltes(vaule); }));
}

void AwardInfo::OnRewardAttackRange(int vaule) {
  constexpr float kFlight = 0.2f, kFade = 0.5f;
  Label(awardRanage, engine::Format("+{0}{1}", vaule, "%"));
  const auto eyeCamera = BattleDataSource::Instance().mainCamera;
  if (!StaticObjectManager::goCrossHair || !eyeCamera) return;
  // The crosshair's world position goes through the battle camera to the screen, and from there
  // back to a point for this widget. If that last step gives nothing, the ball heads for the
  // widget's own position.
  const engine::Vec2 onScreen(eyeCamera->WorldToScreen(StaticObjectManager::goCrossHair->Position()));
  Start(PlayAni(kFlight, engine::ScreenToWorld(Object(), onScreen).value_or(Object().Position()), [this] {
    Tween::Alpha(&awardInfo->Object(), 0, kFade);
    Tween::Alpha(&awardLogo->Object(), 0, kFade);
    ReplaceCrossHair();
  }));
}

void AwardInfo::Label(engine::Asset<engine::Sprite> icon, std::string text) {
  awardLogo->sprite = std::move(icon);
  awardLogo->SetNativeSize();
  awardInfo->text = std::move(text);
}

// The parameters are taken by value because the coroutine outlives the caller's arguments. For a
// time award the ball lands after 0.3 + 0.2 + 0.6 + 0.5 = 1.6 seconds.
engine::Routine AwardInfo::PlayAni(float flyTime, engine::Vec3 pos, std::function<void()> apply) {
  constexpr float kDelay = 0.3f, kGrowSeconds = 0.2f, kHoldSeconds = 0.6f, kShrinkSeconds = 1;
  co_await Tween::Scale(goBall, 1, kGrowSeconds).After(kDelay);
  SoundManager::Instance().Play("SE_BINGOBOARD");
  co_await engine::Seconds(kHoldSeconds);
  // Not awaited, so the one-second shrink runs alongside the shorter flight.
  Tween::Scale(goBall, type == Global::WeaponType::Riflt ? 0 : 0.5f, kShrinkSeconds);
  co_await Tween::Move(goBall, pos, flyTime);
  mark->SetActive(false);
  apply();
  SoundManager::Instance().Play("SE_RESULT_TROPHY");
  Global::awardDic.clear();
}

void AwardInfo::ReplaceCrossHair() const {
  // Checked again because the crosshair may have gone during the flight.
  if (!StaticObjectManager::goCrossHair) return;
  for (const auto& part : StaticObjectManager::goCrossHair->GetAllInChildren<engine::WorldSprite>()) {
    part->sprite = part->Object().Name().find("Ring") != std::string::npos ? crosshairCircle : crosshairPoint;
  }
}

void AniamtionAudioEvent::PlaySound(std::string_view sound) { SoundManager::Instance().Play(sound); }
