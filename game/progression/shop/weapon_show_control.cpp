/*
 * Places the weapon showcase and the model in it, driven by messages on the bus. Opening the shop
 * puts the showcase where the UI camera rests, refreshes the shop data and enters the requested
 * screen; the separate weapon show uses another place and a camera of its own. At most one pooled
 * model is on display, and its points serve the camera's close-ups of the parts.
 */
#include "game/progression/shop/weapon_show_control.h"

#include "engine/message/bus.h"
#include "engine/render/camera.h"
#include "engine/scene/registration.h"
#include "engine/widget/canvas.h"
#include "game/data/state/battle_data_source.h"
#include "game/progression/shop/weapon_shop_data.h"
#include "game/ui/framework/ludra_utils.h"
#include "game/ui/pools/object_pool.h"

using engine::Bus;

namespace {

constexpr float kCloseUpSeconds = 0.8f;
constexpr float kFullViewSeconds = 1;

}  // namespace

ENGINE_REGISTER(WeaponShowControl);

void WeaponShowControl::OnEnable() {
  Bus::ListenPermanently("OpenWeaponShop", this, [this] { OpenWeaponShop(); });
  Bus::ListenPermanently("CloseWeaponShop", this, [this] { CloseWeaponShop(); });
  Bus::ListenPermanently("OpenWeaponShow", this, [this] { OpenWeaponShow(); });
  Bus::ListenPermanently("CloseWeaponShow", this, [this] { CloseWeaponShow(); });
  Bus::ListenPermanently("WeaponShop_CreatWeapon", this, [this](const std::string& path) { CreatWeapon(path); });
  Bus::ListenPermanently("WeaponShop_CreatMove", this, [this](int part) { CreatMove(part); });
  Bus::ListenPermanently("WeaponShop_ResetMove", this, [this] { ResetMove(); });
}

void WeaponShowControl::OnDisable() {
  // Must name each message of `OnEnable`, as the handlers hold `this` and would otherwise stay on
  // the bus.
  for (const char* message : {"OpenWeaponShop", "CloseWeaponShop", "OpenWeaponShow", "CloseWeaponShow",
                              "WeaponShop_CreatWeapon", "WeaponShop_CreatMove", "WeaponShop_ResetMove"}) {
    Bus::Remove(message, this);
  }
}

void WeaponShowControl::OpenWeaponShop() {
  // The showcase is laid out as seen from its own origin, so it goes to where the camera rests.
  if (const auto camera = Ludra::Utils::CreatUICanvas(); std::exchange(s_camera, camera) != camera) {
    // Read only when the camera is a new one, since `CreatMove` may have moved a known one away
    // from its resting place.
    shopPosition = camera->Object().Position();
    Object().SetRotation(camera->Object().Rotation());
  }
  // Needed on every opening, because `OpenWeaponShow` moves the showcase to `popupPosition`.
  Object().SetPosition(shopPosition);
  m_bgCanvas->Object().SetActive(true);
  m_bgCanvas->SetCamera(s_camera);

  BattleDataSource& shared = BattleDataSource::Instance();
  WeaponShopData& shop = shared.GetWeaponShopData();
  // Comes before `EnterPanel`, which may look for the equipped weapon and then alerts the
  // listeners.
  shop.RefreshFromSave();
  shop.EnterPanel(shared.gotoWeaponShopState);
  // If the flag was off, it kept a weapon chosen beforehand through this opening; from here on,
  // lists select their equipped weapon again.
  shop.isAutoSetWeaponIndex = true;
  m_autoRotate->SetEnabled(true);
}

void WeaponShowControl::CloseWeaponShop() {
  m_bgCanvas->Object().SetActive(false);
  ReturnWeapon();
  StopTurning();
}

void WeaponShowControl::OpenWeaponShow() {
  Object().SetPosition(popupPosition);
  m_sceneCamera->Object().SetActive(true);
  StopTurning();
}

void WeaponShowControl::CloseWeaponShow() {
  m_sceneCamera->Object().SetActive(false);
  ReturnWeapon();
}

void WeaponShowControl::CreatWeapon(const std::string& path) {
  ReturnWeapon();
  s_weapon = Ludra::ObjectPool::Ensure().Pop({Ludra::PoolType::UI_Main, path}, path);
  s_weapon->SetParent(m_weaponPoint, engine::Keep::LocalPose);
  s_weapon->ResetLocalPose();
  s_weapon->SetLayerRecursively(m_weaponPoint->Layer());
  const auto points = s_weapon->Find("PointList");
  // Built from where the showcase stands now, so the showcase must be in place before a model is
  // asked for. A model without a PointList gets an empty set of points.
  s_cameraAroundPoints.emplace(Object().Position(), Object().Rotation(),
                               points ? points->Children() : std::vector<CameraAroundPoints::ObjectRef>());
}

void WeaponShowControl::CreatMove(int part) {
  StopTurning();
  if (s_camera && s_cameraAroundPoints) s_cameraAroundPoints->CreatMove(&s_camera->Object(), part, kCloseUpSeconds);
}

void WeaponShowControl::ResetMove() {
  if (s_camera && s_cameraAroundPoints) s_cameraAroundPoints->Reset(&s_camera->Object(), kFullViewSeconds);
  m_autoRotate->SetEnabled(true);
}

void WeaponShowControl::ReturnWeapon() {
  // The pointer is cleared as the model goes back, so a second call returns nothing twice.
  if (const auto weapon = std::exchange(s_weapon, nullptr)) Ludra::ObjectPool::Ensure().Push(weapon);
}

void WeaponShowControl::StopTurning() {
  // Turned back to zero, so that a close-up or the next turn starts from a known angle.
  m_autoRotate->Object().SetLocalRotation({});
  m_autoRotate->SetEnabled(false);
}
