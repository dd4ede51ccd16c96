/*
 * Shows the crown's condition in one of two forms, chosen by Init from the level's weapon: a heart
 * for a rifle, pips for a shotgun. OnShootFinished breaks the heart, and PlayFlyAnimation fills a
 * pip by way of OnGetEnergon once the object lands. Init has to run first, as it sets the
 * crownPower that the pips are counted against.
 */
#include "game/hud/score/crown_access_info.h"

#include "engine/animation/clip_player.h"
#include "engine/render/sprite.h"
#include "engine/scene/registration.h"
#include "engine/tween/tween.h"
#include "engine/widget/image.h"
#include "game/battle/records/battle_enums.h"
#include "game/core/sound/sound_manager.h"
#include "game/data/tables/data_manager.h"

using engine::Tween;
using Qel::Sound::SoundManager;

namespace {

Tween FlyOnto(const engine::Ref<engine::SceneObject>& go, const engine::SceneObject& place) {
  constexpr float kSeconds = 0.5f;
  Tween::Scale(go, 1, kSeconds);
  return Tween::Move(go, place.Position(), kSeconds);
}

}  // namespace

ENGINE_REGISTER(CrownAccessInfo);

GlobalTypes::WeaponType CrownAccessInfo::Init(int lv) {
  const corvane::LevelDefine& level = *Tables().GetLevelByID(lv);
  const GlobalTypes::WeaponType type{level.fittedWeapon};
  crownPower = level.crownPower;
  if (IsRifle(type)) {
    go_heart_red->sprite = heart_red;
    go_heart_gray->sprite = heart_gray;
    ShowWholeHeart();
  } else if (IsShotgun(type)) {
    for (int i = crownPower + 1; i < energyParent->ChildCount(); ++i) energyParent->ChildAt(i)->SetActive(false);
  } else {
    // Other weapons leave both displays as the scene has them.
    return type;
  }
  go_heart->SetActive(IsRifle(type));
  go_energy->SetActive(IsShotgun(type));
  return type;
}

void CrownAccessInfo::ShowWholeHeart() {
  go_heart_red->Object().SetActive(true);
  go_heart_gray->Object().SetActive(false);
}

void CrownAccessInfo::OnShootFinished(GlobalTypes::WeaponType type, bool isBelleDie) {
  // isDie is set last in the test, so only a kill with a rifle sets it, and the heart breaks once.
  if (!IsRifle(type) || !isBelleDie || std::exchange(isDie, true)) return;
  SoundManager::Instance().Play("SE_HEART_BROKEN");
  ani->Play("HeartBrokenAni");
}

engine::Ref<engine::SceneObject> CrownAccessInfo::NextPip() const {
  // Pips fill from the far end: with a crownPower of 3 the children 2, 1 and 0 follow each other,
  // and further energy stays on 0.
  return energyParent->ChildAt(std::clamp(crownPower - energyCount - 1, 0, energyParent->ChildCount() - 1));
}

void CrownAccessInfo::OnGetEnergon() {
  constexpr float kFullDelay = 0.5f;
  NextPip()->Get<engine::ClipPlayer>()->Play("EneryAni");
  // Equality lets the closing animation start once, however much energy follows.
  if (++energyCount != crownPower) return;
  Tween::Delay(this, kFullDelay, [this] {
    SoundManager::Instance().Play("SE_PITH_ON");
    ani->Play("EnergyCollectedAni");
  }).On(&Object());
}

void CrownAccessInfo::PlayFlyAnimation(engine::Ref<engine::SceneObject> go) {
  FlyOnto(go, *NextPip()).Then(this, [this, go] {
    go->SetActive(false);
    OnGetEnergon();
  });
}

void CrownAccessInfo::PlayFlyTargetLogoAni(engine::Ref<engine::SceneObject> go) {
  FlyOnto(go, go_heart_red->Object()).Then(this, [this, go] {
    SoundManager::Instance().Play("SE_GETCURRENCY");
    go->SetActive(false);
    ShowWholeHeart();
  });
}
