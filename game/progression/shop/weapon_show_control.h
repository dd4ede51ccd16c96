#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/battle/camera/camera_around_points.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

/// Shows a weapon's model behind the shop's screens and the level popups. It is worked by messages alone.
class WeaponShowControl : public engine::Component {
 private:
  ENGINE_COMPONENT(WeaponShowControl, m_weaponPoint, m_autoRotate, m_bgCanvas, m_sceneCamera);

  void OnCreate() override { popupPosition = Object().Position(); }
  void OnEnable() override;
  void OnDisable() override;

  void OpenWeaponShop();
  void CloseWeaponShop();
  void OpenWeaponShow();
  void CloseWeaponShow();
  void CreatWeapon(const std::string& path);
  void CreatMove(int part);
  void ResetMove();
  void ReturnWeapon();
  void StopTurning();

  engine::Ref<engine::SceneObject> m_weaponPoint;
  /// Turns the weapon while it is enabled.
  engine::Ref<engine::Component> m_autoRotate;
  engine::Ref<engine::Canvas> m_bgCanvas;
  engine::Ref<engine::Camera> m_sceneCamera;

  /// The UI's camera, from the first opening of the shop on.
  engine::Ref<engine::Camera> s_camera;
  engine::Vec3 shopPosition;
  /// Out of that camera's sight, which would draw a popup's weapon a second time.
  engine::Vec3 popupPosition;
  engine::Ref<engine::SceneObject> s_weapon;
  std::optional<CameraAroundPoints> s_cameraAroundPoints;
};
