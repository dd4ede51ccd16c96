/*
 * Steps through the usable weapons of one type, equips the one reached and has a subclass show its
 * model. Every accepted change goes through OnCurrentIndexChange, which sets the definition,
 * updates the shop data and then calls ShowModel. One subclass passes the model's path over the
 * bus, and the other slides pooled models itself. The subclasses call Fill from their own
 * constructors, since ShowModel is still pure virtual while the base is being built.
 */
#include "game/lobby/entry/popups/weapon_carousels.h"

#include "engine/message/bus.h"
#include "game/data/state/battle_data_source.h"
#include "game/data/tables/weapon_rows.h"
#include "game/progression/shop/weapon_shop_data.h"
#include "game/ui/pools/object_pool.h"

using engine::Bus;

namespace {

constexpr float kSlideDistance = 2;
constexpr float kModelScale = 0.8f;

// Clears the caller's reference before pushing, so an empty reference or a repeated call does
// nothing.
void ReturnToPool(engine::Ref<engine::SceneObject>& model) {
  if (const auto returned = std::exchange(model, nullptr)) Ludra::ObjectPool::Ensure().Push(returned);
}

}  // namespace

void WeaponCarousel::Fill(GlobalTypes::WeaponType weaponType) {
  int inUse = 0;
  weaponDefineList = BattleDataSource::Instance().GetCanUseWeaponListByWeaponType(weaponType, inUse);
  // A negative index, for a weapon in use that is not listed, becomes 0. Filling already equips
  // the weapon it starts on; an empty list equips and shows nothing.
  if (!weaponDefineList.empty()) OnCurrentIndexChange(std::max(inUse, 0));
}

void WeaponCarousel::SetCurrentIndex(int value) {
  if (value >= 0 && value < ListCount() && value != s_currentIndex) OnCurrentIndexChange(value);
}

int WeaponCarousel::CurrentWeaponID() const { return weaponDefine ? weaponDefine->id : -1; }

std::string WeaponCarousel::CurrentWeaponName() const { return weaponDefine ? weaponDefine->name : ""; }

void WeaponCarousel::OnCurrentIndexChange(int value) {
  // The exchange yields the old index, so going from 2 to 1 compares 1 < 2 and is towards the
  // first, while 0 to 1 is not.
  const bool towardsFirst = value < std::exchange(s_currentIndex, value);
  weaponDefine = weaponDefineList.at(value);
  WeaponShopData& shop = BattleDataSource::Instance().GetWeaponShopData();
  shop.RefreshFromSave();
  shop.EquipWeapon(weaponDefine->id);
  ShowModel("NewWeaponModel/" + weaponDefine->srcName, towardsFirst);
}

void BattleUI_WeaponShowControll::ShowModel(const std::string& path, bool towardsFirst) {
  if (Bus::HasListener("OpenWeaponShow")) Bus::Broadcast("OpenWeaponShow");
  if (Bus::HasListener("WeaponShop_CreatWeapon")) Bus::Broadcast("WeaponShop_CreatWeapon", path);
  // Runs at once, as there is no slide to wait for. For the first weapon this happens inside the
  // constructor, before a caller can have set the event.
  moveOverEvent();
}

void BattleUI_WeaponShowControll::CloseShowcase() {
  if (Bus::HasListener("CloseWeaponShow")) Bus::Broadcast("CloseWeaponShow");
}

BattleUI_WeaponShowControll_move::BattleUI_WeaponShowControll_move(GlobalTypes::WeaponType weaponType,
                                                                   engine::Ref<engine::SceneObject> weaponPoint)
    : s_weaponPoint(weaponPoint) {
  // The weapon point must be set by now, because Fill leads to ShowModel, which puts the model
  // under it.
  Fill(weaponType);
}

void BattleUI_WeaponShowControll_move::ShowModel(const std::string& path, bool towardsFirst) {
  // The model that this tween moves is about to become the outgoing one, and must not be pulled by
  // two tweens.
  s_tweenNewWeaponMove.Cancel();
  const auto outgoing = std::exchange(s_currentWeaponObject, CreatWeaponObject(path));
  if (outgoing) {
    OldWeaponMove(outgoing, towardsFirst);
    // Browsing from index 0 to 1 starts the new model at z = 2 and sends the old one to -2; going
    // back swaps the signs. The first model has no predecessor and stays at 0, but its tween still
    // runs, so moveOverEvent still follows.
    s_currentWeaponObject->SetLocalPosition({0, 0, towardsFirst ? -kSlideDistance : kSlideDistance});
  }
  s_tweenNewWeaponMove =
      engine::Tween::MoveLocalZ(s_currentWeaponObject, 0, MoveNeedTime).Then(nullptr, [this] { moveOverEvent(); });
}

void BattleUI_WeaponShowControll_move::OldWeaponMove(engine::Ref<engine::SceneObject> model, bool towardsFirst) {
  s_tweenOldWeaponMove.Cancel();
  // Only one outgoing model is kept. If the player browses again within the second, the earlier
  // one goes back to the pool at once, after its tween is cancelled.
  ReturnToPool(s_oldWeaponObject);
  s_oldWeaponObject = model;
  s_tweenOldWeaponMove = engine::Tween::MoveLocalZ(model, towardsFirst ? kSlideDistance : -kSlideDistance, MoveNeedTime)
                             .Then(nullptr, [this] { ReturnToPool(s_oldWeaponObject); });
}

engine::Ref<engine::SceneObject> BattleUI_WeaponShowControll_move::CreatWeaponObject(
    const std::string& weaponAssetPath) const {
  // The pool hands out any idle object of a key, so each model needs a key of its own.
  const auto model =
      Ludra::ObjectPool::Ensure().Pop({Ludra::PoolType::UI_Game, "Weapon/" + weaponAssetPath}, weaponAssetPath);
  model->SetParent(s_weaponPoint, engine::Keep::LocalPose);
  // A model that slid out was pooled away from the centre, so its pose is reset before the scale
  // is set.
  model->ResetLocalPose();
  model->SetLocalScale(engine::Vec3(kModelScale));
  return model;
}

// The tweens stop first, because they move these models and their callbacks use this object.
// Calling it again, as the destructor may, finds both references empty.
void BattleUI_WeaponShowControll_move::Destroy() {
  s_tweenOldWeaponMove.Cancel();
  s_tweenNewWeaponMove.Cancel();
  ReturnToPool(s_oldWeaponObject);
  ReturnToPool(s_currentWeaponObject);
}
